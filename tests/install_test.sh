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
for f in bin/kinday share/man/man1/kinday.1.gz share/man/es/man1/kinday.1.gz \
  share/locale/es/LC_MESSAGES/kinday.mo share/doc/kinday/copyright \
  share/doc/kinday/changelog.gz; do
  [[ -f $prefix/$f ]] || { echo "install_test.sh: no $f installed" >&2; failed=1; }
done
sections=$(readelf -S "$prefix/bin/kinday")
[[ $sections != *.symtab* ]] || { echo "install_test.sh: bin/kinday is not stripped" >&2; failed=1; }
xargs -d '\n' rm -f -- <"$build/install_manifest.txt"
rmdir "$prefix/share/doc/kinday"
left=$(find "$stage" -type f)
[[ -z $left ]] || { echo "install_test.sh: the uninstall leaves" $left >&2; failed=1; }
exit "$failed"
