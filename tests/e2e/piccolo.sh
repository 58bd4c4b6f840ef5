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
# On a failure the screenshots and the logs go to $E2E_ARTEFATTI when it is
# set; otherwise they stay in a temporary folder whose path is printed.
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 PATH/TO/misuradistanza" >&2
    exit 2
fi
# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
sotto_xvfb 1280x720 "$@"
programma=$(realpath -- "$1")

inizia piccolo_e2e
isola
export QT_SCALE_FACTOR=2
avvia_openbox
avvia_programma 20 "$programma"

ripristinata() {
    local stato
    stato=$(stato_wm)
    [[ "$stato" != *_NET_WM_STATE_MAXIMIZED_VERT* && "$stato" != *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
attendi 10 massimizzata || fatale "the window does not open maximised: $(stato_wm)"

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
    quota_colore "$tmp/$1.png" "$((larghezza - 900 - 40))x$((altezza - 40))+$((x + 900))+$y" '#80FFFF'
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
