#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a small screen, as a 1280 × 720 laptop at 200 % gives
# it: a private X server of that size with openbox, and Qt scaling by 2, so
# 640 × 360 logical pixels. Restored, the window fits the screen and takes
# nine tenths of it (the form, 793 × 566, does not fit), with scroll bars;
# Tab brings the submarine at the form's far right into view. The offscreen
# tests pin the rest on screens of every size.
#
#   bash tests/e2e/piccolo.sh PATH/TO/misuradistanza
#
# On a failure the screenshots and the logs stay in a temporary folder whose
# path is printed.
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 PATH/TO/misuradistanza" >&2
    exit 2
fi
if [[ -z "${PICCOLO_XVFB:-}" ]]; then
    PICCOLO_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x720x24' bash "$0" "$@"
fi
programma=$(realpath -- "$1")

tmp=$(mktemp -d "${TMPDIR:-/tmp}/piccolo_e2e.XXXXXX")
# shellcheck source=comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/comune.sh"

pulisci() {
    local stato=$?
    ((falliti == 0)) || stato=1
    ferma
    if ((stato == 0)); then
        rm -rf "$tmp"
    else
        echo "Screenshots and logs kept in $tmp"
    fi
    exit "$stato"
}
trap pulisci EXIT

isola
export QT_SCALE_FACTOR=2

avvia_openbox

"$programma" >"$tmp/programma.log" 2>&1 &
pid_programma=$!
attendi 20 trova_finestra || fatale "no window called \"$titolo\" within 20 s"

ripristinata() {
    local stato
    stato=$(stato_wm)
    [[ "$stato" != *_NET_WM_STATE_MAXIMIZED_VERT* && "$stato" != *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
attendi 10 massimizzata || fatale "the window does not open maximised: $(stato_wm)"

# The client area's place and size in device pixels: x y width height.
geometria() {
    xwininfo -id "$wid" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /^ *Width:/ { l = $2 } /^ *Height:/ { a = $2 }
        END { print x + 0, y + 0, l + 0, a + 0 }'
}

# Restored as a user does it: a double click on openbox's title bar, above
# the client area.
read -r x y _ _ < <(geometria)
xdotool mousemove 640 $((y / 2)) click --repeat 2 --delay 100 1
attendi 10 ripristinata || fatale "a double click on the title bar does not restore the window"
sleep 1
read -r x y larghezza altezza < <(geometria)
# Nine tenths of 640 × 360 logical pixels, at 2 device pixels each.
if ((larghezza == 1152 && altezza == 648)); then
    ok "restored, the client area is 1152x648 device pixels"
else
    ko "restored, the client area is ${larghezza}x${altezza}, not 1152x648"
fi
if ((x >= 0 && y > 0 && x + larghezza <= 1280 && y + altezza <= 720)); then
    ok "the window lies on the screen, its title bar too"
else
    ko "the window lies at ${x},${y} ${larghezza}x${altezza}, off the 1280x720 screen"
fi

# The pictures' light cyan (#80FFFF) in the window's right part, from 900
# device pixels across: Picture1 ends at 818, Picture2 lies beyond it.
ciano_a_destra() {
    import -window root "$tmp/$1.png" 2>/dev/null
    convert "$tmp/$1.png" -crop "$((larghezza - 900 - 40))x$((altezza - 40))+$((x + 900))+$y" \
        +repage -fill black +opaque '#80FFFF' -fill white -opaque '#80FFFF' \
        -format '%[fx:mean]' info:
}
prima=$(ciano_a_destra prima)
# The focus goes from "Calcolo" to the angle, the depth, Picture1, Picture2.
xdotool key --window "$wid" Tab Tab Tab Tab
sleep 1
dopo=$(ciano_a_destra dopo)
if awk -v p="$prima" -v d="$dopo" 'BEGIN { exit !(p == 0 && d > 0.1) }'; then
    ok "Tab to Picture2 scrolls it into view"
else
    ko "Tab to Picture2 does not scroll it into view (cyan on the right: $prima before, $dopo after)"
fi

vivo || ko "the program ended (see programma.log)"
if ((falliti > 0)); then
    import -window root "$tmp/al-fallimento.png" 2>/dev/null || true
    exit 1
fi
