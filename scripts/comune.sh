# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # variables for the scripts that source it
# What the scripts here share: sudo where the script is not root, the folders
# of the cache and of the logs (MISURA_CACHE and MISURA_LOG move them),
# installing what is missing from Debian, and running a stage with a log and
# a time of its own. Sourced.

if ((EUID == 0)); then
    sudo=()
    cache=${MISURA_CACHE:-/var/cache/misuradistanza}
    temporanei=/var/tmp/misuradistanza
else
    sudo=(sudo)
    cache=${MISURA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/misuradistanza}
    temporanei=/var/tmp/misuradistanza-$(id -un)
fi
# Each stage's log is $registri/$prefisso_registri$STAGE.log.
registri=${MISURA_LOG:-$temporanei-log}
prefisso_registri=""

# Seconds as minutes and seconds.
tempo() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# Installs those of the Debian packages named that are not installed; another
# apt at work (an unattended upgrade) is waited for.
installa() {
    local mancanti=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            mancanti+=("$p")
    done
    ((${#mancanti[@]} > 0)) || return 0
    echo "Installing from Debian: ${mancanti[*]}"
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    # Through env, so that sudo passes the variable on.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        install -y -qq "${mancanti[@]}"
}

# Runs one stage, NAME COMMAND..., with its output in its own log; a failure
# ends the script with the stage's status and shows the log's end. With
# --mostra before the name the output goes to the terminal too.
fase() {
    local mostra=false
    if [[ $1 == --mostra ]]; then
        mostra=true
        shift
    fi
    local nome=$1 t0=$SECONDS stato=0
    local log=$registri/$prefisso_registri$nome.log
    shift
    echo "== $nome (log: $log)"
    # A subshell of its own, outside any condition, so that set -e holds
    # inside the stage too; in the background, so that an interruption is
    # handled at once instead of when the stage ends.
    if $mostra; then
        { (set -e; "$@") 2>&1 | tee "$log"; } &
    else
        (set -e; "$@") >"$log" 2>&1 &
    fi
    wait $! || stato=$?
    if ((stato == 0)); then
        echo "== $nome: done in $(tempo $((SECONDS - t0)))"
        return 0
    fi
    echo -n "== $nome: FAILED after $(tempo $((SECONDS - t0))) with status $stato; "
    if $mostra; then
        echo "its whole output is above"
    else
        echo "the end of its log:"
        tail -n 60 "$log"
    fi
    exit "$stato"
}
