#!/usr/bin/env bash
# Installs the amd64 .deb FILE on this machine with dpkg, checks what a
# user gets (the manual pages in English and Spanish, the report, the
# messages in Spanish), and removes it again, whatever happens. Skipped
# (77) unless run as root on amd64 with no kinday package installed: it
# never touches a kinday the machine already has.
#
#   sudo bash packaging/deb_install_test.sh FILE
set -euo pipefail
deb=$(realpath "$1")
if ((EUID != 0)) || [[ $(dpkg --print-architecture) != amd64 ]] ||
  [[ $(dpkg-query -W -f='${Status}' kinday 2>/dev/null) == *installed* ]]; then
  echo "deb_install_test.sh: needs root, amd64 and no kinday installed: skipped"
  exit 77
fi
scratch=$(mktemp -d)
trap 'dpkg -r kinday >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
dpkg -i "$deb" >/dev/null
failed=0
fail() { echo "deb_install_test.sh: $*" >&2; failed=1; }
# (grep without -q: an early stop would fail the pipe under pipefail.)
MANPAGER=cat LC_ALL=C man kinday | grep '^READING THE REPORT' >/dev/null || fail "no English manual"
localedef -i es_ES -f UTF-8 "$scratch/es_ES.UTF-8"
MANPAGER=cat LOCPATH=$scratch LC_ALL=es_ES.UTF-8 man kinday | grep 'LEER EL INFORME' >/dev/null ||
  fail "no Spanish manual"
first=$(/usr/bin/kinday 7-26-1995 | sed -n 1p)
[[ $first == "26 julio 1995" ]] || fail "kinday 7-26-1995 begins \"$first\""
if said=$(LOCPATH=$scratch LC_ALL=es_ES.UTF-8 /usr/bin/kinday 2>&1 >/dev/full); then
  fail "kinday >/dev/full succeeded"
fi
[[ $said == "kinday: error de escritura: "* ]] || fail "in Spanish: $said"
dpkg -r kinday >/dev/null
[[ ! -e /usr/bin/kinday ]] || fail "dpkg -r leaves /usr/bin/kinday"
exit "$failed"
