#!/usr/bin/env bash
# Makes the downloads of a release in dist/, from the commit checked out:
#
#   kinday-V.tar.gz                    the source (git archive)
#   kinday-V-<target>-linux.tar.gz     x86_64, aarch64, armhf, i386, s390x:
#                                      the static, stripped kinday, its
#                                      manual pages, LICENSE and README.md
#   kinday-V-x86_64-windows.zip        kinday.exe and the same texts as
#                                      CR LF text files
#   kinday_V_<arch>.deb                amd64, arm64, armhf, i386, s390x
#   kinday-V-1.<arch>.rpm              x86_64, aarch64, armv7hl, i686, s390x
#   kinday-V.html                      the web page, when its build is set up
#   SHA256SUMS                         one line per file, for sha256sum -c
#
#   bash packaging/dist.sh
#
# V is the version of project() in CMakeLists.txt. Every target is built
# and tested once (the test, linux-*, windows and package* workflows) and
# packed from there; then every archive and package is unpacked again and
# its executable run, natively, under qemu-user or under Wine, on the
# README's date forms and the dates of tests/whole_reports.txt: each must
# print the bytes of the tested x86_64 build (with CR LF on Windows). Each
# .deb must pass lintian; each .rpm is installed into a scratch root and
# removed again, its Requires must be what its binary needs, and rpmlint
# must find no error but the missing signature (a release is signed by
# whoever publishes it). Any difference fails the script, before
# SHA256SUMS is written. The RPMs' checks run rpm --root, so as root.
#
# The bytes depend on the commit and SOURCE_DATE_EPOCH alone (the commit's
# time when it is not set), not on the directory: two runs from two
# clones give the same SHA256SUMS. Writes nothing outside dist/ and build/.
# Needs the packages of every check (README: Quick start) and zip.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^  VERSION \([0-9][0-9.]*\)$/\1/p' CMakeLists.txt)
[[ -n $version ]] || { echo "dist.sh: no VERSION in CMakeLists.txt" >&2; exit 1; }
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C  # zip's times and every sort
logs=build/dist-logs
stage=build/dist-stage
check=build/dist-check
rm -rf dist "$stage" "$check"
mkdir -p dist "$logs" "$stage" "$check"

# Linux targets: name in the file, preset, strip, how to run the archive's
# static executable, how to run the package's dynamic one, Debian arch.
linux_targets=(
  "x86_64 test strip - - amd64"
  "aarch64 linux-aarch64 aarch64-linux-gnu-strip qemu-aarch64 qemu-aarch64:-L:/usr/aarch64-linux-gnu arm64"
  "armhf linux-armhf arm-linux-gnueabihf-strip qemu-arm qemu-arm:-L:/usr/arm-linux-gnueabihf armhf"
  "i386 linux-i386 i686-linux-gnu-strip qemu-i386 qemu-i386:-L:/usr/i686-linux-gnu i386"
  "s390x linux-s390x s390x-linux-gnu-strip qemu-s390x qemu-s390x:-L:/usr/s390x-linux-gnu s390x"
)
wine_run=(env WINEPREFIX="$PWD/build/windows/wineprefix" WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml= wine)

# Runs one workflow, its output in build/dist-logs/<preset>.log; shows the
# end of that log when it fails.
workflow() {
  local log=$logs/$1.log
  echo "dist.sh: workflow $1"
  if ! cmake --workflow --preset "$1" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "dist.sh: workflow $1 failed; all of it is in $log" >&2
    exit 1
  fi
}

# Sets every file and directory under $1 to the release's time and to
# plain modes, so that an archive of it depends on its content alone.
settle() {
  find "$1" -type d -exec chmod 755 {} +
  find "$1" -type f -exec chmod 644 {} +
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# Packs directory $1 of the stage into dist/$1.tar.gz.
pack_tar() {
  tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
    --numeric-owner --format=gnu -C "$stage" -cf - "$1" | gzip -9n >"dist/$1.tar.gz"
}

# Writes the manual page $1 as plain UTF-8 text of 80 columns to $2.
manual_text() {
  LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$1" 2>/dev/null | col -bx >"$2"
}

# Writes text file $1 to $2 with CR LF line ends.
crlf() { sed 's/$/\r/' "$1" >"$2"; }

for preset in test linux-aarch64 linux-armhf linux-i386 linux-s390x windows \
  package package-arm64 package-armhf package-i386 package-s390x; do
  workflow "$preset"
done
web=0
if grep -q '"name": "web"' CMakePresets.json; then
  web=1
  workflow web
fi

# The source, as the commit holds it.
git archive --format=tar --prefix="kinday-$version/" HEAD |
  gzip -9n >"dist/kinday-$version.tar.gz"

# The Linux archives, from the tested builds.
for t in "${linux_targets[@]}"; do
  read -r name preset strip _ _ _ <<<"$t"
  dir=kinday-$version-$name-linux
  mkdir "$stage/$dir"
  cp "build/$preset/kinday" "$stage/$dir/kinday"
  "$strip" --strip-all "$stage/$dir/kinday"
  cp date/kinday.1 date/kinday.es.1 LICENSE README.md README.es.md "$stage/$dir/"
  settle "$stage/$dir"
  chmod 755 "$stage/$dir/kinday"
  pack_tar "$dir"
done

# The Windows archive: the tested kinday.exe, and the texts as Windows
# opens them.
dir=kinday-$version-x86_64-windows
mkdir "$stage/$dir"
cp build/windows/kinday.exe "$stage/$dir/"
x86_64-w64-mingw32-strip --strip-all "$stage/$dir/kinday.exe"
crlf LICENSE "$stage/$dir/LICENSE.txt"
crlf README.md "$stage/$dir/README.txt"
crlf README.es.md "$stage/$dir/LEEME.txt"
manual_text date/kinday.1 "$stage/manual.txt"
crlf "$stage/manual.txt" "$stage/$dir/kinday.txt"
manual_text date/kinday.es.1 "$stage/manual.txt"
crlf "$stage/manual.txt" "$stage/$dir/kinday.es.txt"
settle "$stage/$dir"
(cd "$stage" && find "$dir" -type f | sort | zip -X -D -q "../../dist/$dir.zip" -@)

# The packages, and the web page.
for t in "${linux_targets[@]}"; do
  read -r _ _ _ _ _ arch <<<"$t"
  suffix=${arch/amd64/}
  cp "build/package${suffix:+-$suffix}/kinday_${version}_$arch.deb" \
    "build/package${suffix:+-$suffix}/kinday-$version-1".*.rpm dist/
done
if ((web)); then
  cp build/web/kinday.html "dist/kinday-$version.html"
fi

# The checks. Every date the executables are run on: the README's forms
# and the arguments of the whole reports.
forms=(7-26-1995 7/26/1995 7.26.1995 "7 26 1995" 7/26/95 1/1/05 7 /26 7//1995
  2/30/1995 2024-05-17 5/17/24 --help)
mapfile -t whole < <(sed -n 's/^\$ kinday //p' tests/whole_reports.txt)
dates=("${forms[@]}" "${whole[@]}")
reference=build/test/kinday
want_lf=()
want_crlf=()
for d in "${dates[@]}"; do
  want_lf+=("$("$reference" "$d" | od -An -tx1)")
  want_crlf+=("$("$reference" "$d" | sed 's/$/\r/' | od -An -tx1)")
done
failed=0

# Runs an executable (a command, its words joined by ':') on every date and
# compares its output with the reference's; $2 is crlf for Windows.
compare_runs() {
  local -a run
  IFS=: read -ra run <<<"$1"
  local i got want
  for i in "${!dates[@]}"; do
    if [[ $2 == crlf ]]; then want=${want_crlf[i]}; else want=${want_lf[i]}; fi
    got=$("${run[@]}" "${dates[i]}" | od -An -tx1) || true
    if [[ $got != "$want" ]]; then
      echo "dist.sh: ${run[*]} \"${dates[i]}\" differs from $reference" >&2
      failed=1
    fi
  done
}

# Fails unless the archive's files are exactly those named.
expect_files() {
  local archive=$1 got
  shift
  got=$(cd "$check" && find "$archive" -type f | sort)
  if [[ $got != "$(printf '%s\n' "$@" | sort)" ]]; then
    echo "dist.sh: $archive holds:" $got >&2
    failed=1
  fi
}

# What an ELF executable needs, as rpm's dependency generator names it:
# each library ("libc.so.6()(64bit)" on a 64-bit target, "libc.so.6" on a
# 32-bit one), each symbol version of each, and rtld(GNU_HASH).
elf_needs() {
  local bits="" bare=""
  if [[ $(readelf -h "$1") == *"Class:"*ELF64* ]]; then bits="(64bit)" bare="()"; fi
  readelf -d "$1" | sed -n "s/.*(NEEDED).*\[\(.*\)\]/\1$bare$bits/p"
  readelf -V "$1" | awk -v bits="$bits" -v bare="$bare" '
    /File: / { sub(/.*File: /, ""); sub(/ .*/, ""); lib = $0; print lib bare bits; next }
    /Name: / && lib != "" { for (i = 1; i < NF; i++) if ($i == "Name:") print lib "(" $(i + 1) ")" bits }
    /^Version definition|^$/ { lib = "" }'
  readelf -S "$1" | grep -q '\.gnu\.hash' && echo 'rtld(GNU_HASH)'
}

# Checks RPM $1 of dist/: its Requires against its binary's needs, its
# Provides, rpmlint, and an install into a scratch root, where its kinday
# (run by $2, as for the .deb) prints the reference's bytes, and a removal
# that leaves no file behind.
check_rpm() {
  local rpm=$1 root=$check/root-$1 got want said
  mkdir -p "$root"
  rpm --root "$PWD/$root" --dbpath /var/lib/rpm --initdb
  rpm --root "$PWD/$root" --dbpath /var/lib/rpm --force-debian -i --nodeps \
    --ignorearch "dist/$rpm"
  local exe=$PWD/$root/usr/bin/kinday
  want=$(elf_needs "$exe" | sort -u)
  got=$(rpm -qp --requires "dist/$rpm" | grep -v '^rpmlib(' | sort -u)
  if [[ $got != "$want" ]]; then
    echo "dist.sh: $rpm requires:" $got "; its kinday needs:" $want >&2
    failed=1
  fi
  got=$(rpm -qp --provides "dist/$rpm" | grep -cvx "kinday\(([a-z0-9_-]*)\)\? = $version-1") || true
  if [[ $got != 0 ]]; then
    echo "dist.sh: $rpm provides more than kinday $version-1" >&2
    failed=1
  fi
  for f in /usr/bin/kinday /usr/share/man/man1/kinday.1.gz \
    /usr/share/man/es/man1/kinday.1.gz /usr/share/locale/es/LC_MESSAGES/kinday.mo \
    /usr/share/licenses/kinday/LICENSE /usr/share/doc/kinday/changelog.gz; do
    test -f "$root$f" || { echo "dist.sh: $rpm installs no $f" >&2; failed=1; }
  done
  if [[ $2 == - ]]; then compare_runs "$exe" lf; else compare_runs "$2:$exe" lf; fi
  rpm --root "$PWD/$root" --dbpath /var/lib/rpm --force-debian -e kinday
  got=$(find "$root" -path "$root/var/lib/rpm" -prune -o -type f -print)
  if [[ -n $got ]]; then
    echo "dist.sh: rpm -e $rpm leaves" $got >&2
    failed=1
  fi
  said=$(rpmlint "dist/$rpm" 2>&1) || true
  if grep ': E: ' <<<"$said" | grep -qv ': E: no-signature$'; then
    echo "dist.sh: rpmlint finds errors in $rpm:" >&2
    failed=1
  fi
  grep ': [EW]: ' <<<"$said" >&2 || true
}

echo "dist.sh: checking what was packed"
mkdir "$check/source"
tar -C "$check/source" -xzf "dist/kinday-$version.tar.gz"
if [[ $(cd "$check/source/kinday-$version" && find . -type f | sed 's|^\./||' | sort) != \
  "$(git ls-files | sort)" ]]; then
  echo "dist.sh: the source archive does not hold the commit's files" >&2
  failed=1
fi
for t in "${linux_targets[@]}"; do
  read -r name _ _ static dynamic arch <<<"$t"
  dir=kinday-$version-$name-linux
  tar -C "$check" -xzf "dist/$dir.tar.gz"
  expect_files "$dir" "$dir/kinday" "$dir/kinday.1" "$dir/kinday.es.1" \
    "$dir/LICENSE" "$dir/README.md" "$dir/README.es.md"
  file "$check/$dir/kinday" | grep -q 'statically linked.*stripped\|static-pie linked.*stripped' || {
    echo "dist.sh: $dir/kinday is not static and stripped" >&2
    failed=1
  }
  exe=$PWD/$check/$dir/kinday
  if [[ $static == - ]]; then compare_runs "$exe" lf; else compare_runs "$static:$exe" lf; fi

  deb=kinday_${version}_$arch.deb
  mkdir "$check/$deb"
  dpkg-deb -x "dist/$deb" "$check/$deb"
  test "$(dpkg-deb -f "dist/$deb" Architecture)" = "$arch" || {
    echo "dist.sh: $deb is not for $arch" >&2
    failed=1
  }
  exe=$PWD/$check/$deb/usr/bin/kinday
  if [[ $dynamic == - ]]; then compare_runs "$exe" lf; else compare_runs "$dynamic:$exe" lf; fi
  if ! said=$(lintian --fail-on error,warning "dist/$deb" 2>&1); then
    echo "dist.sh: lintian fails on $deb:" >&2
    failed=1
  fi
  grep -v 'root privileges' <<<"$said" >&2 || true

  suffix=${arch/amd64/}
  rpm=$(cd "build/package${suffix:+-$suffix}" && echo "kinday-$version-1".*.rpm)
  check_rpm "$rpm" "$dynamic"
done
dir=kinday-$version-x86_64-windows
(cd "$check" && unzip -q "../../dist/$dir.zip")
expect_files "$dir" "$dir/kinday.exe" "$dir/LICENSE.txt" "$dir/README.txt" \
  "$dir/LEEME.txt" "$dir/kinday.txt" "$dir/kinday.es.txt"
compare_runs "$(IFS=:; echo "${wine_run[*]}"):$PWD/$check/$dir/kinday.exe" crlf
env WINEPREFIX="$PWD/build/windows/wineprefix" wineserver -k || true  # none left behind
if ((web)); then
  test -s "dist/kinday-$version.html" || failed=1
fi
if ((failed)); then
  echo "dist.sh: the checks failed; dist/ has no SHA256SUMS" >&2
  exit 1
fi

(cd dist && sha256sum -- * >SHA256SUMS)
echo "dist.sh: dist/ holds, each checked:"
(cd dist && ls -l --time-style=+ -- * | awk '{ printf "  %10d  %s\n", $5, $6 }')
