#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line, with no display at all: --help and
# --version answer and end with 0, a wrong command line ends with one line
# and status 2, and without a display the program says so in one line and
# ends with 1 instead of aborting, also where the display it is given does
# not answer. Qt's own options still start the window.
#
#   bash tests/e2e/rigacomando.sh PATH/TO/misuradistanza VERSION
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 PATH/TO/misuradistanza VERSION" >&2
    exit 2
fi
programma=$1
versione=$2

# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
inizia rigacomando
# An empty runtime folder: no Wayland compositor's socket in it.
mkdir -m 700 "$tmp/runtime"
# An X display that no server answers.
numero=917
while [[ -e /tmp/.X11-unix/X$numero || -e /tmp/.X$numero-lock ]]; do
    numero=$((numero + 1))
done

nessun_display="misuradistanza: nessun display su cui aprire la finestra"

# Runs the program with no display in its environment but the variables
# given before "--", and the arguments after it, for at most $limite seconds
# (20 unless set); sets stato, uscita, errore.
esegui() {
    local variabili=()
    while [[ $1 != -- ]]; do
        variabili+=("$1")
        shift
    done
    shift
    stato=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$tmp/runtime" "${variabili[@]}" \
        timeout "${limite:-20}" "$programma" "$@" >"$tmp/uscita" 2>"$tmp/errore" || stato=$?
    uscita=$(cat "$tmp/uscita")
    errore=$(cat "$tmp/errore")
}

controlla() {
    local caso=$1 condizione=$2
    if eval "$condizione"; then
        ok "$caso"
    else
        ko "$caso: $condizione"
        echo "        status $stato, stdout:"
        sed 's/^/        | /' "$tmp/uscita"
        echo "        stderr:"
        sed 's/^/        | /' "$tmp/errore"
    fi
}

righe() {
    [[ -z $1 ]] && echo 0 || printf '%s\n' "$1" | wc -l
}

# --help and -h: a short Italian usage on standard output, even where a dead
# display is named, since no window is opened.
for richiesta in --help -h; do
    for ambiente in "" "DISPLAY=:$numero"; do
        esegui $ambiente -- "$richiesta"
        controlla "$richiesta $ambiente" \
            '((stato == 0)) && [[ $uscita == "Uso: misuradistanza "* && $uscita == *--version* && -z $errore ]]'
    done
done

esegui -- --version
controlla "--version" '((stato == 0)) && [[ $uscita == "misuradistanza $versione" && -z $errore ]]'

# A wrong command line: one line naming the argument, status 2.
for sbagliato in --sconosciuta -x -- file.txt -platform; do
    esegui -- "$sbagliato"
    controlla "wrong: $sbagliato" \
        '((stato == 2)) && [[ -z $uscita ]] && (($(righe "$errore") == 1)) && [[ $errore == *": $sbagliato "* ]]'
done
# --help after a wrong argument comes too late.
esegui -- --sconosciuta --help
controlla "wrong before --help" '((stato == 2)) && [[ -z $uscita ]]'

# No display: exactly one line, status 1, for X11 (Qt's default), for a
# Wayland session and for a platform chosen by QT_QPA_PLATFORM or -platform.
esegui --
controlla "no display" '((stato == 1)) && [[ -z $uscita && $errore == "$nessun_display" ]]'
esegui XDG_SESSION_TYPE=wayland --
controlla "Wayland session, no compositor" '((stato == 1)) && [[ $errore == "$nessun_display" ]]'
esegui QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9 --
controlla "QT_QPA_PLATFORM=wayland, no socket" '((stato == 1)) && [[ $errore == "$nessun_display" ]]'
esegui -- -platform xcb
controlla "-platform xcb, no DISPLAY" '((stato == 1)) && [[ $errore == "$nessun_display" ]]'
esegui DISPLAY= --
controlla "empty DISPLAY" '((stato == 1)) && [[ $errore == "$nessun_display" ]]'

# A display that is named but does not answer: Qt's own warnings, then the
# same line and status 1, not Qt's abort (134) nor its advice to reinstall.
esegui DISPLAY=":$numero" --
controlla "dead display" \
    '((stato == 1)) && [[ $(printf "%s\n" "$errore" | tail -n 1) == "$nessun_display" && $errore != *einstall* ]]'
esegui -- -display ":$numero"
controlla "dead -display" '((stato == 1)) && [[ $errore == *":$numero"*"$nessun_display" ]]'

# Qt's own options, with one dash or two and with '=', pass: on the offscreen
# platform the window opens and stays until it is stopped (timeout's 124).
limite=3 esegui -- -platform offscreen -style=Fusion -reverse --qwindowtitle prova -stylesheet= -nograb
controlla "Qt's options open the window" '((stato == 124)) && [[ -z $uscita ]]'
