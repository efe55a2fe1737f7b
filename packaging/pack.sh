#!/usr/bin/env bash
# Packs the downloads of a release into directory OUT, from the builds of
# the tree it is run in (build/<preset>/, which dist.sh has built and
# tested), and checks nothing: the release's checks are the ctest tests of
# the dist preset (packaging/CMakeLists.txt), which run this first.
#
#   bash packaging/pack.sh OUT
#
# OUT gets the files of the README's Download table. Their bytes depend on
# the builds and SOURCE_DATE_EPOCH alone (the commit's time when it is not
# set): not on the time, the umask or the directory.
set -euo pipefail
mkdir -p "$1"
out=$(realpath "$1")
cd "$(dirname "$0")/.."
source packaging/builds.sh
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C  # zip's times and every sort
umask 022
version=$(cached test CMAKE_PROJECT_VERSION)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
rm -rf "${out:?}"/*

# Sets every file and directory under $1 to the release's time and to
# plain modes, so that an archive of it depends on its content alone.
settle() {
  find "$1" -type d -exec chmod 755 {} +
  find "$1" -type f -exec chmod 644 {} +
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# Packs directory $1 of the stage into OUT/$1.tar.gz.
pack_tar() {
  tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
    --numeric-owner --format=gnu -C "$stage" -cf - "$1" | gzip -9n >"$out/$1.tar.gz"
}

# Writes text file $1 to $2 with CR LF line ends.
crlf() { sed 's/$/\r/' "$1" >"$2"; }

# The source, as the tree holds it: the commit's files, from git archive
# or, in dist.sh's export of it, the same files.
tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
  --mode=u=rwX,go=rX --format=gnu --transform="s|^\./|kinday-$version/|" \
  --exclude=./build --exclude=./web/node_modules --exclude=./dist -cf - . |
  gzip -9n >"$out/kinday-$version.tar.gz"

# The Linux archives, from the tested builds: a tree to unpack anywhere.
mapfile -t languages < <(cmake -P cmake/languages.cmake)
for build in $(linux_builds); do
  dir=kinday-$version-$(build_target "$build")-linux
  mkdir -p "$stage/$dir/bin" "$stage/$dir/share/man/man1"
  cp "build/$build/kinday" "$stage/$dir/bin/kinday"
  "$(cached "$build" CMAKE_STRIP)" --strip-all "$stage/$dir/bin/kinday"
  cp build/test/man/kinday.1 "$stage/$dir/share/man/man1/"
  for language in "${languages[@]}"; do
    mkdir -p "$stage/$dir/share/man/$language/man1"
    cp "build/test/man/kinday.$language.1" "$stage/$dir/share/man/$language/man1/kinday.1"
  done
  cp -R build/test/locale "$stage/$dir/share/"
  cp LICENSE README.md README.es.md "$stage/$dir/"
  settle "$stage/$dir"
  chmod 755 "$stage/$dir/bin/kinday"
  pack_tar "$dir"
done

# The Windows archive: the tested kinday.exe, and plain texts as Windows
# opens them: README.txt and LEEME.txt, the English and the Spanish half
# of packaging/windows.txt with the version, and the manual pages.
dir=kinday-$version-x86_64-windows
mkdir "$stage/$dir"
cp build/windows/kinday.exe "$stage/$dir/"
"$(cached windows CMAKE_STRIP)" --strip-all "$stage/$dir/kinday.exe"
crlf LICENSE "$stage/$dir/LICENSE.txt"
sed "s/@VERSION@/$version/" packaging/windows.txt | sed '/^---$/,$d' >"$stage/text"
crlf "$stage/text" "$stage/$dir/README.txt"
sed "s/@VERSION@/$version/" packaging/windows.txt | sed '1,/^---$/d' >"$stage/text"
crlf "$stage/text" "$stage/$dir/LEEME.txt"
for page in kinday "${languages[@]/#/kinday.}"; do
  LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "build/test/man/$page.1" 2>/dev/null |
    LC_ALL=C.UTF-8 col -bx >"$stage/text"
  crlf "$stage/text" "$stage/$dir/$page.txt"
done
settle "$stage/$dir"
(cd "$stage" && find "$dir" -type f | sort | zip -X -D -q "$out/$dir.zip" -@)

# The packages, and the web page.
for build in $(package_builds); do
  cp "build/$build/kinday_${version}_$(build_column "$build" deb).deb" \
    "build/$build/kinday-$version-1.$(build_column "$build" rpm).rpm" "$out/"
done
cp build/web/kinday.html "$out/kinday-$version.html"
dir=kinday-$version-site
cp -R build/web/site "$stage/$dir"
settle "$stage/$dir"
pack_tar "$dir"
