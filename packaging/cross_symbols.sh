#!/usr/bin/env bash
# Gives dpkg-shlibdeps the libc symbols files of each cross target, so
# that a cross-built .deb depends on the lowest libc6 its binary needs,
# as a native one does ("libc6 (>= 2.34)"), and not on the version of
# Debian's cross packages, which have shlibs files only ("libc6 (>= 2.36)").
#
#   sudo bash packaging/cross_symbols.sh [DEBIAN-ARCH...]
#
# For each architecture (by default the cross targets of
# cmake/targets.cmake) it downloads, and does not install, the target's
# own libc6 and libgcc-s1, and installs their symbols files as the
# system-wide overrides of the cross packages that hold the same
# libraries: /etc/dpkg/symbols/libc6-arm64-cross.symbols.arm64, and so on
# (dpkg-shlibdeps(1), "Symbols files"). Nothing else of the system
# changes: apt reads the foreign package lists into a state of its own, in
# a temporary directory, and dpkg's architectures stay as they were.
set -euo pipefail
cd "$(dirname "$0")/.."

arches=("$@")
if ((${#arches[@]} == 0)); then
  mapfile -t arches < <(cmake -DCOLUMNS=deb -DCROSS=ON -P cmake/targets.cmake)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/state/lists/partial" "$work/cache/archives/partial" "$work/download"
chown -R _apt "$work" 2>/dev/null || chmod -R 777 "$work" # apt downloads as the _apt user
apt=(apt-get -qq -o "Dir::State=$work/state" -o "Dir::Cache=$work/cache"
  -o Dir::State::status=/var/lib/dpkg/status
  -o "APT::Architectures::=$(dpkg --print-architecture)")
for arch in "${arches[@]}"; do
  apt+=(-o "APT::Architectures::=$arch")
done
"${apt[@]}" update
mkdir -p /etc/dpkg/symbols
for arch in "${arches[@]}"; do
  triple=$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
  for lib in libc6:libc.so.6 libgcc-s1:libgcc_s.so.1; do
    package=${lib%%:*}
    # The cross package that holds the target's library, if any.
    cross=$(dpkg -S "/usr/$triple/lib/${lib#*:}" 2>/dev/null | cut -d: -f1) || continue
    (cd "$work/download" && "${apt[@]}" download "$package:$arch")
    mkdir "$work/$package-$arch"
    dpkg-deb -e "$work/download/${package}_"*"_$arch.deb" "$work/$package-$arch"
    install -m 644 "$work/$package-$arch/symbols" "/etc/dpkg/symbols/$cross.symbols.$arch"
    echo "cross_symbols.sh: $cross for $arch: the symbols of $package:$arch"
  done
done
