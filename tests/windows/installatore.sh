#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under wine, in a new prefix, silently (/S):
#   - it installs the program into the user's programs folder, a Start-menu
#     entry and an uninstaller that Windows lists, all for the current user;
#   - the listed uninstaller, run silently, removes all of it: afterwards the
#     user's folders hold what they held before, and the registry names the
#     program nowhere.
#
#   bash tests/windows/installatore.sh INSTALLER.exe
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 INSTALLER.exe" >&2
    exit 2
fi
installatore=$(realpath -- "$1")
# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
inizia installatore_wine

# No menu entries of the desktop here for what the installer adds.
export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH DISPLAY
wineboot --init
wineserver -w

# A Windows folder of the user's, as a folder here.
cartella() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')" | sed 's|/$||'; }
dati=$(cartella LOCALAPPDATA)
roaming=$(cartella APPDATA)
utente=$(cartella USERPROFILE)
temporanei=$(cartella TEMP)
programma="$dati/Programs/Misura della distanza"
voce="$roaming/Microsoft/Windows/Start Menu/Programs/Misura della distanza.lnk"
chiave='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\misuradistanza'

# The user's files, but for the temporary folder: wine and the uninstaller
# (which runs from a copy there) use it for themselves.
fotografia() { (cd "$utente" && find . -path "./${temporanei#"$utente"/}" -prune -o -print | sort); }
fotografia >"$tmp/prima"

wine "$installatore" /S
wineserver -w

if [[ -f "$programma/misuradistanza.exe" && -f "$programma/platforms/qwindows.dll" ]]; then
    ok "the program is installed in the user's programs folder"
else
    ko "no program in $programma"
fi
if [[ -f "$voce" ]]; then
    ok "the Start menu has \"Misura della distanza\""
else
    ko "no Start-menu entry $voce"
fi
# The shortcut starts the installed program and shows its icon.
if grep -aq 'misuradistanza.exe' "$voce" 2>/dev/null; then
    ok "the entry starts misuradistanza.exe"
else
    ko "the entry does not name misuradistanza.exe"
fi
valore() { wine reg query "$chiave" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
disinstalla=$(valore UninstallString)
if [[ "$(valore DisplayName)" == "Misura della distanza" && -n "$disinstalla" ]]; then
    ok "Windows lists the uninstaller: $disinstalla"
else
    ko "no uninstaller listed under $chiave"
fi
if grep -qi 'misuradistanza' "$WINEPREFIX/system.reg"; then
    ko "the installer wrote to the machine's registry"
else
    ok "the machine's registry is untouched: the install is the user's own"
fi

# Silently, as Windows runs a listed uninstaller with /S; it goes on from a
# copy of itself, which wineserver -w waits for.
wine "${disinstalla//\"/}" /S
wineserver -w

fotografia >"$tmp/dopo"
if diff -u "$tmp/prima" "$tmp/dopo" >"$tmp/differenze"; then
    ok "after the uninstall the user's folders hold what they held before"
else
    ko "the uninstall leaves files behind:"
    sed 's/^/    /' "$tmp/differenze"
fi
if grep -qi -e 'misuradistanza' -e 'Misura della distanza' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg"; then
    ko "the registry still names the program:"
    grep -i -e 'misuradistanza' -e 'Misura della distanza' "$WINEPREFIX/user.reg" "$WINEPREFIX/system.reg" | sed 's/^/    /'
else
    ok "the registry names the program nowhere"
fi
