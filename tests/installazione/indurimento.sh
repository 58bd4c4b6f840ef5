#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the packaged program is hardened as every Debian program: the
# binary as hardening-check sees it, the build log as blhc reads it, and no
# debug sections or compiler notes left in the binary.
# Arguments: the folder of the package and its build log (scripts/pacchetto
# leaves both), the project's version, hardening-check, blhc.
set -euo pipefail

cartella=$1
versione=$2
hardening_check=$3
blhc=$4

# shellcheck source=../supporto/comune.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../supporto/comune.sh"
inizia indurimento
pacchetto=$cartella/misuradistanza_${versione}_$(dpkg --print-architecture).deb
dpkg-deb -x "$pacchetto" "$tmp"
programma=$tmp/usr/bin/misuradistanza

# What this release's toolchain gives any program: a bare one, built with the
# flags of dpkg-buildflags as debian/rules asks for them, shows which marks a
# program can carry here.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
printf 'int main() { return 0; }\n' >"$tmp/sonda.cpp"
# shellcheck disable=SC2046 # the flags are words
"${CXX:-c++}" $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) "$tmp/sonda.cpp" \
    $(dpkg-buildflags --get LDFLAGS) -o "$tmp/sonda"
sonda=$("$hardening_check" --verbose "$tmp/sonda" || true)
echo "A bare program built here:"
echo "$sonda"

# The binary: position independent, stack protector, read-only relocations
# and immediate binding, and whatever control flow marks the bare program
# carries. Left to the log below, or to a toolchain that can mark a program:
# - fortified functions: hardening-check only sees calls, and every memcpy and
#   memmove of this program is inside the inline code of std::string,
#   std::vector and Qt's arrays, whose sizes are known only at run time, so
#   that _FORTIFY_SOURCE has nothing it can check there; blhc below shows that
#   every compile had -D_FORTIFY_SOURCE.
# - control flow integrity (x86's IBT and SHSTK marks): the linker marks a
#   program only when every object in it is marked, and the C start files of
#   Debian 12 and of Debian 13 on amd64 (Scrt1.o, crti.o) carry no mark, so
#   no program built there has it, the bare one included. Where dpkg-buildflags
#   asks for -fcf-protection (Debian 13), blhc below checks that every compile
#   had it.
# - branch protection (arm64's BTI and PAC, which Debian 12's hardening-check
#   does not know): the bare program shows whether this architecture has it.
controlli=(--nofortify)
grep -q 'Control flow integrity: yes' <<<"$sonda" || controlli+=(--nocfprotection)
if grep -q 'Branch Protection:' <<<"$sonda" && ! grep -q 'Branch Protection: yes' <<<"$sonda"; then
    controlli+=(--nobranchprotection)
fi
echo "The program:"
"$hardening_check" --verbose "$programma" || true
"$hardening_check" --quiet "${controlli[@]}" "$programma" ||
    ko "hardening-check finds the binary not hardened"

# Every compile and link line of the build carries the flags of dpkg-buildflags,
# immediate binding included. Position independence needs no flag: Debian's
# compiler applies it by default, and hardening-check above finds it in the
# binary. (Asking for -fPIE everywhere would be wrong here: Qt wants the code
# that uses it compiled with -fPIC.)
"$blhc" --bindnow --line-numbers "$cartella/costruzione.log" ||
    ko "blhc finds flags missing in the build log"

# dh_strip leaves no debug information (it goes to the -dbgsym package) and no
# .comment section.
sezioni=$(readelf -S -W "$programma" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p')
inattese=$(grep -E '^\.(debug|zdebug)|^\.comment$|^\.symtab$' <<<"$sezioni" || true)
[[ -z $inattese ]] || ko "the binary keeps the sections:" $inattese
