# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share: the window's title, how a check is
# reported and counted, waiting for a check, and the program's private
# environment. Sourced, after the script has set tmp to its own folder.

titolo="Misura della distanza di un bersaglio attivo mediante la riflessione dal fondo"
falliti=0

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
