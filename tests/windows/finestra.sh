#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a user gets it, unpacked from its zip and run under
# wine with Qt's windows platform, on a private X server with openbox, at a
# Windows scale of 100 or 150 %:
#   - the window opens maximized;
#   - every label shows its whole text;
#   - 1000 and 7 typed through the keystroke filter (with letters it drops)
#     and a click on "Calcolo" show 16288, the chart's pixels are where the
#     rule puts them and every label is as sonda draws it;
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
# The checks, the server, openbox and the window, as the Debian end-to-end
# tests have them.
# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
sotto_xvfb "$schermo" "$@"
zip=$(realpath -- "$1")
vino=$(realpath -- "$2")
sonda=$(realpath -- "$3")
schermate=$5
mkdir -p "$schermate"
schermate=$(realpath -- "$schermate")

inizia "finestra_wine_$scala"
artefatti=$schermate
foto_fallimento=$tmp/al-fallimento-$scala.png
# Wine takes the keys more slowly.
ritardo_tasti=50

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

# The black rows at the bottom of a maximized window's picture, at most 20.
righe_nere() {
    local l a n=0
    read -r l a < <(identify -format '%w %h\n' "$1")
    while ((n < 20)) && [[ "$(quota_colore "$1" "${l}x1+0+$((a - 1 - n))" black)" == 1 ]]; do
        n=$((n + 1))
    done
    echo "$n"
}
# First a plain white Qt window, maximized the same way: the rows that wine
# leaves black in it are wine's, not the program's.
"$vino" "$sonda" vuota >"$tmp/vuota.log" 2>&1 &
pid_vuota=$!
vuota=""
trova_vuota() { vuota=$(xdotool search --onlyvisible --name '^vuota$' 2>/dev/null | head -n 1); }
attendi 60 trova_vuota || fatale "no plain window within 60 s"
sleep 2
import -window "$vuota" "$schermate/vuota-$scala.png"
nere_vuota=$(righe_nere "$schermate/vuota-$scala.png")
wineserver -k
wait "$pid_vuota" || true

avvia_programma 60 wine "$programma"

controlla_massimizzata 20 100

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

# Every label holds its text in the window's font, as sonda lays the window
# out on the same platform; the screenshot after the run shows those labels.
if "$vino" "$sonda" etichette "$larghezza" "$altezza"; then
    ok "every label shows its whole text, the worked example in its three lines"
else
    ko "a label cuts its text, or the worked example is not in its three lines"
fi

# Where a control is, in the window's device pixels, worked out by sonda.
centro() { "$vino" "$sonda" centro "$1" "$larghezza" "$altezza"; }
read -r calcolo_x calcolo_y < <(centro Command1)
read -r angolo_x angolo_y < <(centro Text2)
clic() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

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
# than the X window it maps, and those rows stay black, in the plain window
# too: they are left out of the comparison, and said. Any other black row is
# the program's.
confrontata=$tmp/confrontata.png
cp "$schermate/finestra-$scala.png" "$confrontata"
nere=$(righe_nere "$confrontata")
if ((nere != nere_vuota)); then
    ko "the bottom $nere rows of the client area are black, $nere_vuota in a plain Qt window"
elif ((nere > 0)); then
    echo "NOTE    the bottom $nere rows are black, as in a plain Qt window (vuota-$scala.png): left out"
    convert "$confrontata" -crop "${larghezza}x$((altezza - nere))+0+0" +repage "$confrontata"
fi
if "$vino" "$sonda" confronta "$confrontata" 1000 7 16288; then
    ok "\"x7\" and \"1a0 00\" typed and a click on \"Calcolo\" show 16288 and the chart of the rule"
else
    ko "the window after the run is not what 1000 and 7 show (see finestra-$scala.png)"
fi

# --- The failure ---------------------------------------------------------------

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
