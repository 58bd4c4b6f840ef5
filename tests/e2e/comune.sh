# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: the window's title, how a check is
# reported and counted, waiting for a check, the program's private
# environment, openbox, finding the program's window, its state, size and
# focus, and ending it all.
# Sourced, after the script has set tmp to its own folder; the script starts
# the program itself, its process in pid_programma and its output in
# $tmp/programma.log.

titolo="Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo"
falliti=0
pid_openbox=""
pid_programma=""
wid=""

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

# The client area's size in device pixels: width height.
dimensioni() {
    xwininfo -id "$wid" | awk -F: '/^ *Width:/ { l = $2 } /^ *Height:/ { a = $2 } END { print l + 0, a + 0 }'
}

# Whether the window with this id has the keyboard focus.
attiva() { [[ "$(xdotool getactivewindow 2>/dev/null || true)" == "$1" ]]; }
# The program's window takes the keyboard focus within so many seconds, or
# is given it.
prendi_focus() {
    attendi "$1" attiva "$wid" || xdotool windowactivate "$wid" 2>/dev/null || true
    attendi 10 attiva "$wid" || fatale "the window does not get the keyboard focus"
}

# After a failure: the whole screen into this picture, and the program's
# last lines.
testimonia() {
    import -window root "$1" 2>/dev/null || true
    echo "Last lines the program wrote:"
    tail -n 20 "$tmp/programma.log" 2>/dev/null | sed 's/^/    /' || true
}

# Ends the program and openbox, where they were started.
ferma() {
    [[ -z "$pid_programma" ]] || kill "$pid_programma" 2>/dev/null || true
    [[ -z "$pid_openbox" ]] || kill "$pid_openbox" 2>/dev/null || true
    wait 2>/dev/null || true
}
