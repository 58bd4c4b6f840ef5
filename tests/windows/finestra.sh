#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a user gets it, unpacked from its zip and run under
# wine with Qt's windows platform, on a private X server with openbox, at a
# Windows scale of 100 or 150 %:
#   - the window opens maximized;
#   - 1000 and 7 typed through the keystroke filter (with letters it drops)
#     and a click on "Calcolo" show 16288, and the chart's pixels are where
#     the rule puts them;
#   - angle 0 brings the failure's message, Enter takes it away and the
#     program goes on; closing the window ends it with status 0.
# What the window should show is worked out by sonda, on the same platform,
# screen and fonts. Screenshots go to CARTELLA_SCHERMATE.
#
#   bash tests/windows/finestra.sh ZIP VINO SONDA SCALA CARTELLA_SCHERMATE
set -euo pipefail

if (($# != 5)); then
    echo "usage: $0 ZIP VINO SONDA SCALA CARTELLA_SCHERMATE" >&2
    exit 2
fi
scala=$4
case $scala in
    100) schermo=1280x1024 ;;
    150) schermo=1920x1200 ;;
    *) echo "finestra.sh: the scale is 100 or 150, not $scala" >&2; exit 2 ;;
esac
if [[ -z "${FINESTRA_XVFB:-}" ]]; then
    FINESTRA_XVFB=1 exec xvfb-run -a -s "-screen 0 ${schermo}x24" bash "$0" "$@"
fi
zip=$(realpath -- "$1")
vino=$(realpath -- "$2")
sonda=$(realpath -- "$3")
schermate=$5
mkdir -p "$schermate"
schermate=$(realpath -- "$schermate")

tmp=$(mktemp -d "${TMPDIR:-/tmp}/finestra_wine.XXXXXX")
# The title, the checks and waiting, as the Debian end-to-end tests have them.
# shellcheck source=../e2e/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../e2e/comune.sh"

pulisci() {
    local stato=$?
    ((falliti == 0)) || stato=1
    ((stato == 0)) || testimonia "$schermate/al-fallimento-$scala.png"
    wineserver -k 2>/dev/null || true
    ferma
    rm -rf "$tmp"
    exit "$stato"
}
trap pulisci EXIT

# A wine prefix of its own, at the scale asked for; the program from its zip.
export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
wineboot --init
# Windows keeps its fonts, MS Sans Serif among them, in its Fonts folder;
# Debian's wine looks for its own (fonts-wine) there too, so they go there.
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
if ((scala != 100)); then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scala / 100)) /f
fi
wineserver -w
unzip -q "$zip" -d "$tmp"
programma=$(find "$tmp" -name misuradistanza.exe -print -quit)

avvia_openbox

wine "$programma" >"$tmp/programma.log" 2>&1 &
pid_programma=$!
attendi 60 trova_finestra || fatale "no window called \"$titolo\" within 60 s"

if attendi 20 massimizzata; then
    ok "the window opens maximized"
else
    ko "the window is not maximized: $(stato_wm)"
fi
read -r schermo_l schermo_a < <(xdotool getdisplaygeometry)
read -r larghezza altezza < <(dimensioni)
if ((larghezza == schermo_l && altezza > schermo_a - 100 && altezza <= schermo_a)); then
    ok "its client area is ${larghezza}x${altezza} on a ${schermo_l}x${schermo_a} screen"
else
    ko "its client area is ${larghezza}x${altezza} on a ${schermo_l}x${schermo_a} screen"
fi

prendi_focus 10

# Where Windows has "MS Sans Serif", as wine does, the window's texts use it;
# on a scaled screen that bitmap font gives way to a face that scales, here
# (wine has no Microsoft Sans Serif) the Liberation Sans of Debian.
if ((scala == 100)); then voluto="MS Sans Serif"; else voluto="Liberation Sans"; fi
carattere=$("$vino" "$sonda" carattere)
if [[ "$carattere" == "$voluto" ]]; then
    ok "the window's texts are in $carattere"
else
    ko "the window's texts are in \"$carattere\", not $voluto"
fi

# Where a control is, in the window's device pixels, worked out by sonda.
centro() { "$vino" "$sonda" centro "$1" "$larghezza" "$altezza"; }
read -r calcolo_x calcolo_y < <(centro Command1)
read -r angolo_x angolo_y < <(centro Text2)
clic() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
# Replaces the focused field's text, key by key.
digita() {
    xdotool key End shift+Home BackSpace
    xdotool type --delay 50 "$1"
}

# --- A run: 1000 and 7 -------------------------------------------------------

import -window "$wid" "$schermate/finestra-$scala-avvio.png"
# The focus starts on "Calcolo"; Tab takes it to the angle, then the depth.
xdotool key Tab
digita 'x7'
xdotool key Tab
digita '1a0 00'
clic "$calcolo_x" "$calcolo_y"
sleep 2
import -window "$wid" "$schermate/finestra-$scala.png"
# At a fractional scale wine tells Qt of a client area a few rows shorter
# than the X window it maps, and those rows stay black: not the program's
# pixels (it paints nothing black across the whole window), so they are left
# out of the comparison, and said.
confrontata=$tmp/confrontata.png
cp "$schermate/finestra-$scala.png" "$confrontata"
nere=0
riga_nera() {
    [[ "$(convert "$confrontata" -crop "${larghezza}x1+0+$((altezza - 1 - nere))" +repage \
        -format '%[fx:maxima]' info:)" == 0 ]]
}
while ((nere < 20)) && riga_nera; do nere=$((nere + 1)); done
if ((nere > 0)); then
    echo "NOTE    the bottom $nere rows of the client area are black, unpainted: left out"
    convert "$confrontata" -crop "${larghezza}x$((altezza - nere))+0+0" +repage "$confrontata"
fi
if "$vino" "$sonda" confronta "$confrontata" 1000 7 16288; then
    ok "\"x7\" and \"1a0 00\" typed and a click on \"Calcolo\" show 16288 and the chart of the rule"
else
    ko "the window after the run is not what 1000 and 7 show (see finestra-$scala.png)"
fi

# --- The failure ---------------------------------------------------------------

riquadro=""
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

clic "$angolo_x" "$angolo_y"
digita 0
clic "$calcolo_x" "$calcolo_y"
attendi 20 trova_riquadro || fatale "no message box within 20 s of a click on \"Calcolo\" with angle 0"
ok "angle 0 brings a message box"
sleep 1
import -window root "$schermate/finestra-$scala-messaggio.png"
attendi 10 attiva "$riquadro" || xdotool windowactivate "$riquadro" 2>/dev/null || true
xdotool key Return
attendi 20 nessun_riquadro || fatale "the message box is still there 20 s after Enter"
vivo || fatale "the program ended with the message box"
ok "Enter takes the message box away and the program goes on"

# --- Closing -------------------------------------------------------------------

xdotool windowactivate --sync "$wid" 2>/dev/null || true
attendi 10 attiva "$wid" || true
xdotool key alt+F4
finito() { ! vivo; }
attendi 20 finito || fatale "the program is still running 20 s after Alt+F4"
stato=0
wait "$pid_programma" || stato=$?
pid_programma=""
if ((stato == 0)); then
    ok "closing the window ends the program with status 0"
else
    ko "closing the window ends the program with status $stato"
fi

echo "finestra.sh at $scala %: $falliti checks failed"
