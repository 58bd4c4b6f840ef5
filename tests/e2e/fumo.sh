#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private X server with a real window manager, for
# what only they show: openbox opens the window maximised, the failure's
# message box is transient for the window and modal, real key events reach
# the data fields through the keystroke filter and the clipboard, and the
# program survives the failure. Layout, results and chart are pinned by the
# offscreen tests.
#
#   bash tests/e2e/fumo.sh PATH/TO/misuradistanza [PATH/TO/DESKTOP-ENTRY]
#
# With the desktop entry, the window's class must be the entry's
# StartupWMClass, so that a dock groups the window with its launcher.
#
# On a failure a screenshot and the logs go to $E2E_ARTEFATTI when it is
# set; otherwise they stay in a temporary folder whose path is printed.
set -euo pipefail

if (($# < 1 || $# > 2)); then
    echo "usage: $0 PATH/TO/misuradistanza [PATH/TO/DESKTOP-ENTRY]" >&2
    exit 2
fi
# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
# Everything below runs on a server of its own.
sotto_xvfb 1280x1024 "$@"
programma=$(realpath -- "$1")
voce=${2:-}

inizia fumo_e2e
isola
avvia_openbox
avvia_programma 20 "$programma"

# --- Maximised by the window manager ---------------------------------------

# The whole screen but for openbox's title bar.
controlla_massimizzata 10 80

if [[ -n "$voce" ]]; then
    classe=$(xprop -id "$wid" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
    classe_voce=$(sed -n 's/^StartupWMClass=//p' "$voce")
    if [[ -n "$classe" && "$classe" == "$classe_voce" ]]; then
        ok "the window's class \"$classe\" is the desktop entry's StartupWMClass"
    else
        ko "the window's class \"$classe\" is not the desktop entry's StartupWMClass \"$classe_voce\""
    fi
fi

prendi_focus 5

# --- Real key events --------------------------------------------------------

# The focused field's whole text, read back through the X primary selection
# that selecting it with Shift+Home sets.
selezione() { timeout 5 xclip -o -selection primary 2>/dev/null || true; }
contiene() {
    xdotool key End shift+Home
    [[ "$(selezione)" == "$1" ]]
}

# The focus starts on "Calcolo"; Tab takes it to the angle field.
xdotool key Tab
attendi 5 contiene 1 || fatale "after one Tab the angle field holding \"1\" does not have the focus"
digita 0
attendi 5 contiene 0 || fatale "the angle field does not hold the \"0\" typed into it"
ok "a typed 0 reaches the angle field"
xdotool key Return
sleep 1
if nessun_riquadro; then ok "Enter in the field starts no run"; else ko "Enter in the field started a run"; fi

# --- The failure ------------------------------------------------------------

xdotool key shift+Tab Return
attendi 20 trova_riquadro || fatale "no message box within 20 s of Enter on \"Calcolo\" with angle 0"
proprieta=$(xprop -id "$riquadro" WM_TRANSIENT_FOR _NET_WM_STATE 2>/dev/null || true)
proprietario=$(awk '/WM_TRANSIENT_FOR/ { print $NF }' <<<"$proprieta")
if [[ -n "$proprietario" ]] && (($(printf '%d' "$proprietario") == wid)); then
    ok "the message box is transient for the window"
else
    ko "the message box is transient for \"$proprietario\", not for the window $wid"
fi
if grep -q _NET_WM_STATE_MODAL <<<"$proprieta"; then
    ok "the message box is modal"
else
    ko "the message box is not modal: $proprieta"
fi
if attendi 10 attiva "$riquadro"; then
    ok "the message box has the keyboard focus"
else
    ko "the message box does not have the keyboard focus"
    xdotool windowactivate "$riquadro" 2>/dev/null || true
fi
xdotool key Return
attendi 20 nessun_riquadro || fatale "the message box is still there 20 s after Enter"
vivo || fatale "the program ended with the message box"
xwininfo -id "$wid" | grep -q IsViewable || fatale "the window is gone with the message box"
ok "Enter closes the message box and the program goes on"

# --- After the failure: the filter and the clipboard ------------------------

attendi 10 attiva "$wid" || fatale "the window does not get the keyboard focus back"
# Ctrl+V types a control character, which the filter drops; Ctrl+Insert is
# a key, not a character, so it still copies the field for xclip to read.
xdotool key Tab
digita 7
xdotool key Tab
printf 'zzz' | xclip -i -selection clipboard
digita '1a2,3 b-4'
xdotool key ctrl+v Escape
xdotool type --delay 30 'à5.6'
xdotool key End shift+Home ctrl+Insert
appunti() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
copiato() { [[ "$(appunti)" == '123-45.6' ]]; }
if attendi 10 copiato; then
    ok "typing \"1a2,3 b-4\", Ctrl+V, Escape and \"à5.6\" leaves \"123-45.6\""
else
    ko "the depth field should hold \"123-45.6\" but the clipboard holds \"$(appunti)\""
fi
# From the depth field, Tab passes the two pictures on its way to "Calcolo".
xdotool key Tab Tab Tab space
sleep 1
if nessun_riquadro && vivo; then
    ok "a run with angle 7 after the failure shows no message box"
else
    ko "a run with angle 7 after the failure failed"
fi
