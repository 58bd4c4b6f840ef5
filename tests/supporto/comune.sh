# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # variables for the scripts that source it
# What the shell checks share: how a check is reported and counted, the
# script's own folder and its ending with the summary line, and waiting for
# a check. For those on an X server: a server of their own, the program's
# private environment, openbox, the program's window, its state, size and
# focus, its message box, typing into a field, a colour's share of a
# screenshot, and the evidence of a failure.
#
# Sourced once the arguments are checked; a script that wants a server of
# its own then calls sotto_xvfb, and every one inizia. An X check starts the
# program with avvia_programma.
# On a failure the screenshots and logs go to $E2E_ARTEFATTI when it is set
# (the script may name another folder in artefatti); otherwise the script's
# folder is kept and its path printed.

titolo="Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo"
nome=""
tmp=""
falliti=0
artefatti=${E2E_ARTEFATTI:-}
# Where a failure's screenshot goes, once inizia has made the folder.
foto_fallimento=""
pid_openbox=""
pid_programma=""
wid=""
riquadro=""
# Milliseconds between typed keys.
ritardo_tasti=30

ok() { echo "OK      $*"; }
ko() {
    falliti=$((falliti + 1))
    echo "FAIL    $*"
}
# A check the rest depends on.
fatale() {
    ko "$*"
    exit 1
}

# Runs the script again on an X server of its own, WIDTHxHEIGHT, unless it
# runs on it already; the script's arguments follow the size.
sotto_xvfb() {
    local schermo=$1
    shift
    [[ -z "${MISURA_XVFB:-}" ]] || return 0
    MISURA_XVFB=1 exec xvfb-run -a -s "-screen 0 ${schermo}x24" bash "$0" "$@"
}

# Makes the script's folder, tmp, named after the script, and sets the
# ending.
inizia() {
    nome=$1
    tmp=$(mktemp -d "${TMPDIR:-/tmp}/$nome.XXXXXX")
    foto_fallimento=$tmp/al-fallimento.png
    trap pulisci EXIT
}

# The ending: on a failure the evidence, then everything stopped and the
# summary line; the status is 1 where a check failed, and a command that
# failed unchecked (set -e) is said too.
pulisci() {
    local stato=$?
    ((falliti == 0)) || stato=1
    ((stato == 0)) || [[ -z "$pid_openbox" ]] || testimonia "$foto_fallimento"
    # A wine prefix of the script's own: its server ends, and the prefix
    # (hundreds of megabytes) goes even where the folder is kept.
    if [[ "${WINEPREFIX:-}" == "$tmp"/* ]]; then
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    ferma
    local riga="$nome: $falliti checks failed"
    ((falliti > 0 || stato == 0)) || riga+=", but it stopped with status $stato"
    echo "$riga"
    if ((stato == 0)); then
        rm -rf "$tmp"
    elif [[ -n "$artefatti" ]]; then
        mkdir -p "$artefatti"
        cp -f "$tmp"/*.png "$tmp"/*.log "$artefatti"/ 2>/dev/null || true
        rm -rf "$tmp"
        echo "Screenshots and logs saved in $artefatti"
    else
        echo "The files of this run are kept in $tmp"
    fi
    exit "$stato"
}

# Runs a check every 0.2 s until it holds or the seconds run out.
attendi() {
    local fine=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < fine)) || return 1
        sleep 0.2
    done
}

# The program sees only this X server, a UTF-8 locale and folders of its
# own; the caller sets the scale it wants.
isola() {
    unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_STYLE_OVERRIDE
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_QPA_PLATFORMTHEME
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
    export XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
}

# Starts openbox on this X server and waits until it manages the screen.
avvia_openbox() {
    openbox >"$tmp/openbox.log" 2>&1 &
    pid_openbox=$!
    gestore_pronto() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    attendi 20 gestore_pronto || fatale "openbox does not manage the screen within 20 s"
}

# Starts the program, the command after the seconds it has to show its
# window, and sets wid to that window.
avvia_programma() {
    local secondi=$1
    shift
    "$@" >"$tmp/programma.log" 2>&1 &
    pid_programma=$!
    attendi "$secondi" trova_finestra || fatale "no window called \"$titolo\" within $secondi s"
}

vivo() { kill -0 "$pid_programma" 2>/dev/null; }
# The visible windows whose caption is the title (a regular expression for
# xdotool; the title has no special characters).
finestre() { xdotool search --onlyvisible --name "^${titolo}\$" 2>/dev/null || true; }
# Sets wid to the program's window once it shows.
trova_finestra() {
    vivo || fatale "the program ended at start (see programma.log)"
    wid=$(finestre | head -n 1)
    [[ -n "$wid" ]]
}
stato_wm() { xprop -id "$wid" _NET_WM_STATE 2>/dev/null || true; }
massimizzata() {
    local stato
    stato=$(stato_wm)
    [[ "$stato" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$stato" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# Checks that the window shows maximized within so many seconds, and that
# its client area is the whole screen but for a title bar below so many
# pixels high; sets larghezza and altezza to the client area's size.
controlla_massimizzata() {
    local secondi=$1 barra=$2 schermo_l schermo_a
    if attendi "$secondi" massimizzata; then
        ok "the window shows maximized"
    else
        ko "the window is not maximized: $(stato_wm)"
    fi
    read -r schermo_l schermo_a < <(xdotool getdisplaygeometry)
    read -r _ _ larghezza altezza < <(geometria)
    if ((larghezza == schermo_l && altezza > schermo_a - barra && altezza <= schermo_a)); then
        ok "its client area is ${larghezza}x${altezza} on a ${schermo_l}x${schermo_a} screen"
    else
        ko "its client area is ${larghezza}x${altezza} on a ${schermo_l}x${schermo_a} screen"
    fi
}

# The client area's place and size in device pixels: x y width height.
geometria() {
    xwininfo -id "$wid" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width:/ { l = $2 } /^ *Height:/ { a = $2 }
        END { print x + 0, y + 0, l + 0, a + 0 }'
}

# Whether the window with this id has the keyboard focus.
attiva() { [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$1" ]]; }
# The program's window takes the keyboard focus within so many seconds, or
# is given it.
prendi_focus() {
    attendi "$1" attiva "$wid" || xdotool windowactivate "$wid" 2>/dev/null || true
    attendi 10 attiva "$wid" || fatale "the window does not get the keyboard focus"
}

# The message box: another window with the program's caption, in riquadro.
trova_riquadro() {
    local w
    for w in $(finestre); do
        if [[ "$w" != "$wid" ]]; then
            riquadro=$w
            return 0
        fi
    done
    return 1
}
nessun_riquadro() { ! trova_riquadro; }

# Replaces the focused field's text, key by key.
digita() {
    xdotool key End shift+Home BackSpace
    xdotool type --delay "$ritardo_tasti" "$1"
}

# The share, from 0 to 1, of a picture's pixels in a rectangle (an
# ImageMagick geometry, WIDTHxHEIGHT+X+Y) that are exactly of a colour.
quota_colore() {
    convert "$1" -crop "$2" +repage -alpha set -channel RGBA -fill none +opaque "$3" +channel \
        -alpha extract -format '%[fx:mean]' info:
}

# After a failure: the whole screen into this picture, and the program's
# last lines.
testimonia() {
    import -window root "$1" 2>/dev/null || true
    echo "Last lines the program wrote:"
    tail -n 20 "$tmp/programma.log" 2>/dev/null | awk '{ print "    " $0 }' || true
}

# Ends the program and openbox, where they were started.
ferma() {
    [[ -z "$pid_programma" ]] || kill "$pid_programma" 2>/dev/null || true
    [[ -z "$pid_openbox" ]] || kill "$pid_openbox" 2>/dev/null || true
    wait 2>/dev/null || true
}
