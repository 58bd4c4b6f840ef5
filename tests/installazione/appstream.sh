#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the metainfo (validate) or an install tree (validate-tree) with
# appstreamcli, strict and pedantic: every error, warning, info and pedantic
# hint fails, but one. AppStream 1.0 asks for a homepage (url-homepage-missing),
# which only the program's real owner can give; that hint alone is accepted.
# Arguments: appstreamcli, validate or validate-tree, the file or folder.
set -euo pipefail

appstreamcli=$1
comando=$2
percorso=$3

stato=0
esito=$("$appstreamcli" "$comando" --no-net --strict --pedantic "$percorso" 2>&1) || stato=$?
echo "$esito"

# validate-tree indents each file's problems under its name.
segnalati=$(grep -E '^ *[EWIP]: ' <<<"$esito" || true)
accettato=': url-homepage-missing( |$)'
altri=$(grep -Ev "$accettato" <<<"$segnalati" || true)
if [[ -n $altri ]]; then
    echo "FAIL: appstreamcli $comando reports:" >&2
    echo "$altri" >&2
    exit 1
fi
# A failure that the accepted hint does not explain.
if ((stato != 0)) && ! grep -Eq "$accettato" <<<"$segnalati"; then
    echo "FAIL: appstreamcli $comando ended with status $stato" >&2
    exit 1
fi
