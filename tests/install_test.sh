#!/usr/bin/env bash
# Installs build directory BUILD under a scratch prefix as the README
# does (cmake --install, stripped), checks the installed files, and
# removes them again with the README's uninstall (the install manifest),
# which must leave no file behind.
#
#   bash tests/install_test.sh BUILD
set -euo pipefail
build=$(realpath "$1")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=$stage/usr/local
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
failed=0
# Each file of the build's list of installed files (cmake/installed.cmake),
# and no other.
mapfile -t listed <"$build/installed_files.txt"
[[ " ${listed[*]} " == *" bin/kinday "* ]] || { echo "install_test.sh: installed_files.txt lists no bin/kinday" >&2; failed=1; }
for f in "${listed[@]}"; do
  [[ -f $prefix/$f ]] || { echo "install_test.sh: no $f installed" >&2; failed=1; }
done
got=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[[ $got == "$(printf '%s\n' "${listed[@]}" | sort)" ]] ||
  { echo "install_test.sh: installs" $got >&2; failed=1; }
sections=$(readelf -S "$prefix/bin/kinday")
[[ $sections != *.symtab* ]] || { echo "install_test.sh: bin/kinday is not stripped" >&2; failed=1; }
xargs -d '\n' rm -f -- <"$build/install_manifest.txt"
rmdir "$prefix/share/doc/kinday"
left=$(find "$stage" -type f)
[[ -z $left ]] || { echo "install_test.sh: the uninstall leaves" $left >&2; failed=1; }
exit "$failed"
