#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that the tree holds what
# a desktop looks for, and nothing else: the program, one desktop entry that
# starts it, its icon at each size under the entry's icon name, and the
# metainfo that carries the entry's id.
# Arguments: cmake, the build directory, the window's caption, and
# appstreamcli (empty or NOTFOUND: the tree is not validated as a whole).
set -euo pipefail

cmake=$1
build=$2
didascalia=$3
appstreamcli=${4:-}

# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
inizia installazione
prefisso=$tmp/prefisso
"$cmake" --install "$build" --prefix "$prefisso" >"$tmp/install.log" ||
    { cat "$tmp/install.log"; fatale "cmake --install fails"; }

shopt -s nullglob
voci=("$prefisso"/share/applications/*.desktop)
((${#voci[@]} == 1)) || fatale "${#voci[@]} desktop entries installed, not one"
voce=${voci[0]}
id=$(basename "$voce" .desktop)
campo() { sed -n "s/^$1=//p" "$voce"; }

[[ -x $prefisso/bin/misuradistanza ]] || ko "bin/misuradistanza missing or not executable"
[[ $(campo Exec) == misuradistanza ]] || ko "Exec is '$(campo Exec)'"
[[ $(campo Terminal) == false ]] || ko "Terminal is '$(campo Terminal)'"
# English by default, as desktops expect, and Italian like the program where
# the desktop speaks it: the Italian comment is the window's caption.
for chiave in Name GenericName Comment Keywords; do
    [[ -n $(campo "$chiave") && -n $(campo "$chiave\\[it\\]") &&
        $(campo "$chiave") != "$(campo "$chiave\\[it\\]")" ]] ||
        ko "$chiave needs an English default and a different Italian [it] value"
done
[[ $(campo 'Comment\[it\]') == "$didascalia" ]] ||
    ko "Comment[it] '$(campo 'Comment\[it\]')' is not the caption"
icona=$(campo Icon)
[[ -n $icona && $icona != */* ]] || ko "Icon '$icona' is not an icon name"

# The width and height a PNG declares, from its header.
misura_png() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*2^24+$2*2^16+$3*2^8+$4, $5*2^24+$6*2^16+$7*2^8+$8 }'
}
attesi=(bin/misuradistanza "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    share/man/man1/misuradistanza.1
    "share/icons/hicolor/scalable/apps/$icona.svg")
for lato in 16 32 48; do
    png=share/icons/hicolor/${lato}x${lato}/apps/$icona.png
    attesi+=("$png")
    if [[ -f $prefisso/$png ]]; then
        [[ $(misura_png "$prefisso/$png") == "${lato}x${lato}" ]] ||
            ko "$png is $(misura_png "$prefisso/$png")"
    fi
done
svg=$prefisso/share/icons/hicolor/scalable/apps/$icona.svg
[[ ! -f $svg ]] || grep -q '<svg' "$svg" || ko "$icona.svg is not an SVG picture"

metainfo=$prefisso/share/metainfo/$id.metainfo.xml
if [[ -f $metainfo ]]; then
    grep -q "<id>$id</id>" "$metainfo" || ko "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        ko "metainfo does not launch $id.desktop"
    grep -q '<binary>misuradistanza</binary>' "$metainfo" ||
        ko "metainfo does not provide the binary"
fi

installati=$(cd "$prefisso" && find . -type f -printf '%P\n' | sort)
previsti=$(printf '%s\n' "${attesi[@]}" | sort)
if [[ $installati != "$previsti" ]]; then
    ko "installed files differ from the expected ones:"
    diff <(echo "$previsti") <(echo "$installati") >&2 || true
fi

# The entry, its icon and the metainfo together, as software centres read them.
if [[ -n $appstreamcli && $appstreamcli != *NOTFOUND ]]; then
    bash "$(dirname "$0")/appstream.sh" "$appstreamcli" validate-tree "$prefisso" ||
        ko "appstreamcli validate-tree"
fi
