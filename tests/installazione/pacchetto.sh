#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that scripts/pacchetto built: what it holds and
# declares, its copyright, changelog and manual page, and that the unpacked
# program starts once, headless: it must still be running when it is stopped.
# Arguments: the folder of the package, dpkg-deb, the project's version and
# the desktop id.
set -euo pipefail

cartella=$1
dpkg_deb=$2
versione=$3
id=$4

# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
inizia pacchetto
architettura=$(dpkg --print-architecture)
pacchetto=$cartella/misuradistanza_${versione}_$architettura.deb
[[ -f $pacchetto ]] || fatale "no $pacchetto; the folder holds: $(ls "$cartella" 2>&1)"

doc=usr/share/doc/misuradistanza
contenuto=$("$dpkg_deb" -c "$pacchetto" | awk '{ print $NF }' | sed 's|^\./||')
for file in usr/bin/misuradistanza \
    "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" \
    "usr/share/icons/hicolor/32x32/apps/$id.png" \
    "usr/share/icons/hicolor/48x48/apps/$id.png" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    usr/share/man/man1/misuradistanza.1.gz \
    "$doc/copyright" "$doc/changelog.gz"; do
    grep -Fqx "$file" <<<"$contenuto" || ko "no $file in the package"
done

campo() { "$dpkg_deb" -f "$pacchetto" "$1"; }
[[ $(campo Package) == misuradistanza ]] || ko "Package is '$(campo Package)'"
[[ $(campo Version) == "$versione" ]] || ko "Version is '$(campo Version)'"
[[ $(campo Section) == science ]] || ko "Section is '$(campo Section)'"
[[ -n $(campo Maintainer) ]] || ko "no Maintainer"
[[ -n $(campo Description) ]] || ko "no Description"
nomi() { tr ',|' '\n\n' <<<"$1" | awk '{ print $1 }'; }
# The face of the window's layout, Qt's Italian texts for its own menus and
# buttons, and Qt's Wayland platform so that the window is native in a
# Wayland session instead of going through XWayland.
for raccomandato in fonts-liberation2 qt6-translations-l10n qt6-wayland; do
    nomi "$(campo Recommends)" | grep -Fqx "$raccomandato" ||
        ko "Recommends '$(campo Recommends)' lacks $raccomandato"
done

radice=$tmp/radice
"$dpkg_deb" -x "$pacchetto" "$radice"
programma=$radice/usr/bin/misuradistanza

# The package that holds a library file on this machine. dpkg may know the
# file by its path under /lib or under /usr/lib (merged /usr), or by the name
# its link points to.
pacchettoDi() {
    local percorso variante
    for percorso in "$1" "$(realpath "$1")"; do
        for variante in "$percorso" "/usr${percorso#/usr}" "${percorso#/usr}"; do
            dpkg -S "$variante" 2>/dev/null | sed -n 's/^\([^ :,]*\)[^ ]*: .*/\1/p' | head -n 1 | grep . &&
                return 0
        done
    done
    return 1
}
# Every library the program links depends on the package that provides it
# here, as dpkg-shlibdeps names it on this release (libqt6core6 on Debian 12,
# libqt6core6t64 on 13).
collegate=$(readelf -d "$programma" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -Fqx libQt6Widgets.so.6 <<<"$collegate" || ko "the program does not link Qt 6 Widgets: $collegate"
risolte=$(ldd "$programma")
for libreria in $collegate; do
    file=$(awk -v nome="$libreria" '$1 == nome && $2 == "=>" { print $3 }' <<<"$risolte")
    if [[ -z $file ]]; then
        ko "$libreria is not found on this machine"
    elif ! fornitore=$(pacchettoDi "$file"); then
        ko "no installed package holds $file ($libreria)"
    else
        nomi "$(campo Depends)" | grep -Fqx "$fornitore" ||
            ko "Depends '$(campo Depends)' lacks $fornitore, which holds $libreria"
    fi
done

# The licence as Debian states it: a machine-readable file that names
# GPL-3.0-or-later for every file and points to the system's copy of the text.
copyright=$radice/$doc/copyright
if [[ -f $copyright ]]; then
    grep -Fqx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
        ko "copyright is not in the machine-readable format"
    grep -Fqx 'Files: *' "$copyright" || ko "copyright has no paragraph for every file"
    grep -Fqx 'License: GPL-3.0-or-later' "$copyright" || ko "copyright does not name GPL-3.0-or-later"
    grep -Fq '/usr/share/common-licenses/GPL-3' "$copyright" ||
        ko "copyright does not point to /usr/share/common-licenses/GPL-3"
fi

# The changelog's latest entry is this version.
registro=$radice/$doc/changelog.gz
if [[ -f $registro ]]; then
    prima=$(zcat "$registro" | head -n 1)
    [[ $prima == "misuradistanza ($versione) "* ]] || ko "the changelog starts with '$prima'"
fi

# The manual page: section 1, this version, and it formats without a warning.
pagina=$radice/usr/share/man/man1/misuradistanza.1.gz
if [[ -f $pagina ]]; then
    intestazione=$(zcat "$pagina" | grep '^\.TH ' || true)
    [[ $intestazione == ".TH MISURADISTANZA 1 "*"\"misuradistanza $versione\""* ]] ||
        ko "the manual page's heading is '$intestazione'"
    if command -v man >/dev/null; then
        avvisi=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$pagina" 2>&1 >/dev/null || true)
        [[ -z $avvisi ]] || ko "man warns about the manual page: $avvisi"
    fi
fi

metainfo=$radice/usr/share/metainfo/$id.metainfo.xml
if [[ -f $metainfo ]]; then
    grep -Fq "<release version=\"$versione\"" "$metainfo" || ko "the metainfo has no release $versione"
fi

if ((falliti > 0)); then
    "$dpkg_deb" -I "$pacchetto" >&2
fi

# Unpacked, the program finds Qt on the system. Killed by timeout (124) it was
# still running: it started and showed its window; any other status is a
# failure to start.
stato=0
env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=offscreen timeout 5 "$programma" \
    >"$tmp/avvio.log" 2>&1 || stato=$?
if ((stato != 124)); then
    ko "the unpacked program ended with status $stato before it was stopped"
    cat "$tmp/avvio.log" >&2
fi
