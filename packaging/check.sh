#!/usr/bin/env bash
# Checks one packed download against the tested builds of the tree it is
# run in (build/<preset>/): it unpacks the file in a scratch directory of
# its own, checks each file, runs each executable on every date and says
# what is wrong. Exits 0 when all is well, 1 when a check fails.
#
#   bash packaging/check.sh source  FILE
#   bash packaging/check.sh linux   FILE BUILD    (test, linux-aarch64, ...)
#   bash packaging/check.sh deb     FILE BUILD    (package, package-arm64, ...)
#   bash packaging/check.sh rpm     FILE BUILD
#   bash packaging/check.sh windows FILE
#   bash packaging/check.sh page    FILE
#   bash packaging/check.sh site    FILE
#
# Every executable runs on the first argument of each row of
# tests/argument_table.txt and on the dates of tests/whole_reports.txt,
# natively, under the emulator of its build's cache, or under Wine, and
# must exit 0 and print the bytes of the tested x86_64 build (with CR LF
# on Windows). The rpm check installs into a scratch root (rpm --root), so
# it runs as root. rpm, rpmlint, lintian and Wine get a HOME and a TMPDIR
# of their own in the scratch directory, which is removed at the end.
set -euo pipefail
shopt -s lastpipe # a check at the end of a pipe runs here, and can fail
kind=$1 file=$(realpath "$2") build=${3:-}
cd "$(dirname "$0")/.."
top=$PWD
source packaging/builds.sh
source packaging/elf.sh
version=$(cached test CMAKE_PROJECT_VERSION)
open_scratch
check=$scratch
export LC_ALL=C
failed=0

# Says what failed and marks the check failed.
fail() {
  echo "check.sh: $(basename "$file"): $*" >&2
  failed=1
}

# Every date the executables are run on, and the reference's output for
# each, with LF and with CR LF line ends.
dates=()
while IFS= read -r argument; do
  printf -v argument '%b' "$argument" # its \xHH bytes
  dates+=("$argument")
done < <(awk -F'\t' '!/^#/ && NF >= 3 { print $3 }' tests/argument_table.txt)
mapfile -t whole < <(sed -n 's/^\$ kinday //p' tests/whole_reports.txt)
dates+=("${whole[@]}")
reference=build/test/kinday
mkdir "$check/want"
for i in "${!dates[@]}"; do
  "$reference" "${dates[i]}" >"$check/want/$i.lf"
  sed 's/$/\r/' "$check/want/$i.lf" >"$check/want/$i.crlf"
done

# Runs an executable (the command in the words after $1) on every date;
# each run must exit 0 and print the reference's bytes, with line ends
# $1 (lf, or crlf for Windows). Wine hands a Windows program its command
# line in the ANSI code page, which has no form for a lone byte above
# 0x7F, so such dates run on Linux only.
compare_runs() {
  local ends=$1 i status
  shift
  for i in "${!dates[@]}"; do
    if [[ $ends == crlf && ${dates[i]} == *[$'\x80'-$'\xff']* ]]; then
      continue
    fi
    status=0
    "$@" "${dates[i]}" >"$check/got" 2>"$check/said" || status=$?
    if ((status != 0)) || ! cmp -s "$check/got" "$check/want/$i.$ends"; then
      fail "$(basename "${*: -1}") \"${dates[i]}\" exits $status and differs from $reference:" \
        "$(head -c 400 "$check/said")"
    fi
  done
}

# Fails unless the files listed one a line on standard input (with or
# without a leading ./ or /) are the words given.
expect_listed() {
  local got
  got=$(sed 's|^\./||; s|^/||' | sort)
  [[ $got == "$(printf '%s\n' "$@" | sort)" ]] || fail "holds:" $got
}

# Fails unless file $1 holds the bytes of file $2.
expect_same() {
  cmp -s "$1" "$2" || fail "${1#"$check"/} is not $2"
}

# Fails unless text file $1 holds the line $2, which tells which text it is.
expect_line() {
  grep -xF -- "$2" "$1" >/dev/null || fail "${1#"$check"/} lacks \"$2\""
}

# Fails unless both gzipped manual pages under root $1 name the version.
expect_versioned_manuals() {
  local page language pages=("$1/usr/share/man/man1/kinday.1.gz")
  for language in "${languages[@]}"; do
    pages+=("$1/usr/share/man/$language/man1/kinday.1.gz")
  done
  for page in "${pages[@]}"; do
    zcat "$page" | grep "^\.TH .*\"kinday $version\"" >/dev/null ||
      fail "${page#"$1"/} names no version $version"
  done
}

# The files that every package installs; the RPM adds its licence.
# What a package holds under /usr: the build's installed files
# (cmake/installed.cmake). The languages of the catalogues and manuals
# (cmake/languages.cmake).
packaged_files=()
if [[ $kind == deb || $kind == rpm ]]; then
  mapfile -t packaged_files < <(sed 's|^|usr/|' "build/$build/installed_files.txt")
fi
mapfile -t languages < <(cmake -P cmake/languages.cmake)

check_source() {
  tar -C "$check" -xzf "$file"
  (cd "$check/kinday-$version" && find . -type f | sed 's|^\./||') |
    expect_listed $(cd "$top" && find . -path ./build -prune -o -path ./web/node_modules -prune \
      -o -path ./dist -prune -o -type f -print | sed 's|^\./||')
  while IFS= read -r f; do
    expect_same "$check/kinday-$version/$f" "$f"
  done < <(cd "$check/kinday-$version" && find . -type f | sed 's|^\./||')
}

check_linux() {
  local dir exe info said language translated=()
  dir=kinday-$version-$(build_target "$build")-linux
  [[ $(basename "$file") == "$dir.tar.gz" ]] || fail "is not named $dir.tar.gz"
  tar -C "$check" -xzf "$file"
  for language in "${languages[@]}"; do
    translated+=("$dir/share/man/$language/man1/kinday.1" "$dir/share/locale/$language/LC_MESSAGES/kinday.mo")
  done
  (cd "$check" && find "$dir" -type f) | expect_listed "$dir/bin/kinday" \
    "$dir/share/man/man1/kinday.1" "${translated[@]}" "$dir/LICENSE" "$dir/README.md" \
    "$dir/README.es.md"
  expect_same "$check/$dir/share/man/man1/kinday.1" build/test/man/kinday.1
  for language in "${languages[@]}"; do
    expect_same "$check/$dir/share/man/$language/man1/kinday.1" "build/test/man/kinday.$language.1"
    expect_same "$check/$dir/share/locale/$language/LC_MESSAGES/kinday.mo" \
      "build/test/locale/$language/LC_MESSAGES/kinday.mo"
  done
  expect_same "$check/$dir/LICENSE" LICENSE
  expect_same "$check/$dir/README.md" README.md
  expect_same "$check/$dir/README.es.md" README.es.md
  exe=$check/$dir/bin/kinday
  info=$(file -b "$exe")
  [[ $info =~ (statically|static-pie)\ linked && $info == *", stripped"* ]] ||
    fail "bin/kinday is not static and stripped: $info"
  [[ $(elf_machine "$exe") == "$(build_column "$build" machine)" ]] ||
    fail "bin/kinday is for $(elf_machine "$exe")"
  mapfile -t run < <(runner_in "build/$build")
  compare_runs lf "${run[@]}" "$exe"
  if [[ -n ${run[*]} ]]; then
    # In 2040, past a 32-bit time_t, today is still today: faketime sets
    # the emulator's clock (a static executable of this machine's own
    # takes no LD_PRELOAD).
    said=$(faketime -f '@2040-03-01 12:00:00' "${run[@]}" "$exe" | sed -n 1p)
    [[ $said == "1 marzo 2040" ]] || fail "bin/kinday in 2040 begins \"$said\""
  else
    # Unpacked anywhere, it speaks Spanish from its own catalogue. LOCPATH
    # is a list split at ':', which the tree's path may hold: the locale
    # goes in the scratch directory.
    localedef -i es_ES -f UTF-8 "$check/es_ES.UTF-8"
    said=$(LOCPATH=$check LC_ALL=es_ES.UTF-8 "$exe" 2>&1 >/dev/full) || true
    [[ $said == "kinday: error de escritura: "* ]] || fail "bin/kinday says, in Spanish: $said"
  fi
}

check_deb() {
  local arch root=$check/root libc needs said
  arch=$(build_column "$build" deb)
  [[ $(basename "$file") == "kinday_${version}_$arch.deb" ]] || fail "is not named kinday_${version}_$arch.deb"
  [[ $(dpkg-deb -f "$file" Architecture) == "$arch" ]] || fail "is not for $arch"
  mkdir "$root"
  dpkg-deb -x "$file" "$root"
  dpkg-deb --fsys-tarfile "$file" | tar -t | grep -v '/$' | expect_listed "${packaged_files[@]}"
  needs=$(glibc_needed "$root/usr/bin/kinday")
  libc=$(dpkg-deb -f "$file" Depends | grep -o 'libc6 (>= [0-9.]*)') || true
  if [[ $libc != "libc6 (>= $needs)" ]]; then
    # Debian's cross C libraries come without their symbols, which
    # packaging/cross_symbols.sh gives dpkg-shlibdeps: without them every
    # cross package asks for the cross library's own version.
    if [[ $(dpkg --print-architecture) != "$arch" ]] &&
      ! compgen -G "/etc/dpkg/symbols/libc6-*-cross.symbols.$arch" >/dev/null; then
      fail "depends on \"$libc\", for dpkg-shlibdeps had no symbols of the $arch C library here: run packaging/cross_symbols.sh (as root) and build again"
    else
      fail "depends on \"$libc\"; its kinday needs GLIBC_$needs"
    fi
  fi
  if dpkg-deb -f "$file" Depends | grep -e '-cross' >/dev/null; then
    fail "depends on a cross package: $(dpkg-deb -f "$file" Depends)"
  fi
  [[ $(dpkg-deb -f "$file" Depends) == "$libc" ]] ||
    fail "depends on more than the C library: $(dpkg-deb -f "$file" Depends)"
  [[ $(elf_machine "$root/usr/bin/kinday") == "$(target_column_where deb "$arch" machine)" ]] ||
    fail "usr/bin/kinday is for $(elf_machine "$root/usr/bin/kinday")"
  expect_versioned_manuals "$root"
  mapfile -t run < <(runner_in "build/$build")
  compare_runs lf "${run[@]}" "$root/usr/bin/kinday"
  if ! said=$(lintian --fail-on error,warning "$file" 2>&1); then
    fail "lintian fails"
  fi
  grep -v 'root privileges' <<<"$said" >&2 || true
}

check_rpm() {
  local arch root=$check/root got want said machine language
  arch=$(build_column "$build" rpm)
  [[ $(basename "$file") == "kinday-$version-1.$arch.rpm" ]] || fail "is not named kinday-$version-1.$arch.rpm"
  local -a in_root=(rpm --root "$root" --dbpath /var/lib/rpm)
  mkdir -p "$root"
  "${in_root[@]}" --initdb
  "${in_root[@]}" --force-debian -i --nodeps --ignorearch "$file"
  want=$(elf_needs "$root/usr/bin/kinday" | sort -u)
  got=$(rpm -qp --requires "$file" | grep -v '^rpmlib(' | sort -u)
  [[ $got == "$want" ]] || fail "requires:" $got "; its kinday needs:" $want
  got=$(rpm -qp --provides "$file" | grep -cvx "kinday\(([a-z0-9_-]*)\)\? = $version-1") || true
  [[ $got == 0 ]] || fail "provides more than kinday $version-1"
  expect_same "$root/usr/share/man/man1/kinday.1.gz" build/package/kinday.1.gz
  for language in "${languages[@]}"; do
    expect_same "$root/usr/share/man/$language/man1/kinday.1.gz" "build/package/kinday.$language.1.gz"
    expect_same "$root/usr/share/locale/$language/LC_MESSAGES/kinday.mo" \
      "build/test/locale/$language/LC_MESSAGES/kinday.mo"
  done
  expect_same "$root/usr/share/licenses/kinday/LICENSE" LICENSE
  expect_same "$root/usr/share/doc/kinday/changelog.gz" build/package/changelog.gz
  rpm -qp --qf '[%{FILENAMES}\n]' "$file" | while read -r f; do [[ -d $root$f ]] || echo "$f"; done |
    expect_listed "${packaged_files[@]}" usr/share/licenses/kinday/LICENSE
  got=$(rpm -qp --qf '%{ARCH}' "$file")
  machine=$(elf_machine "$root/usr/bin/kinday")
  [[ $got == "$arch" && $(target_column_where rpm "$got" machine) == "$machine" ]] ||
    fail "is for $got; its kinday is for $machine"
  for language in "${languages[@]}"; do
    got=$(rpm -qp --qf '[%{FILENAMES} %{FILELANGS}\n]' "$file" | grep " $language\$" | sort) || true
    [[ $got == "$(printf "%s $language\n" "/usr/share/locale/$language/LC_MESSAGES/kinday.mo" \
      "/usr/share/man/$language/man1/kinday.1.gz" | sort)" ]] ||
      fail "marks as $language:" $got
  done
  got=$(rpm -qp --changelog "$file")
  [[ ${got%%$'\n'*} =~ ^\*\ (Mon|Tue|Wed|Thu|Fri|Sat|Sun)\ (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\ [0-9]{2}\ [0-9]{4}\  ]] ||
    fail "its changelog does not begin with an RPM date: ${got%%$'\n'*}"
  expect_versioned_manuals "$root"
  mapfile -t run < <(runner_in "build/$build")
  compare_runs lf "${run[@]}" "$root/usr/bin/kinday"
  "${in_root[@]}" --force-debian -e kinday
  got=$(find "$root" -path "$root/var/lib/rpm" -prune -o -type f -print)
  [[ -z $got ]] || fail "rpm -e leaves" $got
  said=$(rpmlint "$file" 2>&1) || true
  if grep ': E: ' <<<"$said" | grep -v ': E: no-signature$' >/dev/null; then
    fail "rpmlint finds errors"
  fi
  grep ': [EW]: ' <<<"$said" >&2 || true
}

check_windows() {
  local dir=kinday-$version-x86_64-windows
  local -a wineserver=(env WINEPREFIX="$top/build/windows/wineprefix" wineserver)
  local language manuals=()
  for language in "${languages[@]}"; do
    manuals+=("$dir/kinday.$language.txt")
  done
  [[ $(basename "$file") == "$dir.zip" ]] || fail "is not named $dir.zip"
  (cd "$check" && unzip -q "$file")
  (cd "$check" && find "$dir" -type f) | expect_listed "$dir/kinday.exe" "$dir/LICENSE.txt" \
    "$dir/README.txt" "$dir/LEEME.txt" "$dir/kinday.txt" "${manuals[@]}"
  expect_line "$check/$dir/README.txt" $'kinday '"$version"$' for 64-bit Windows\r'
  expect_line "$check/$dir/LEEME.txt" $'kinday '"$version"$' para Windows de 64 bits\r'
  expect_line "$check/$dir/kinday.txt" $'READING THE REPORT\r'
  expect_line "$check/$dir/kinday.es.txt" $'C\303\223MO LEER EL INFORME\r'
  sed 's/$/\r/' LICENSE >"$check/LICENSE.crlf"
  expect_same "$check/$dir/LICENSE.txt" "$check/LICENSE.crlf"
  local info
  info=$(file -b "$check/$dir/kinday.exe")
  [[ $info == *"(stripped to external PDB)"* ]] || fail "kinday.exe is not stripped: $info"
  mapfile -t run < <(runner_in build/windows)
  # Wine's prefix is the tested build's; it makes no menu entries. One
  # wineserver serves every run, kept up (-p) from the first to the last,
  # as in the build's tests: by itself it would end 3 seconds after each
  # run, and a run that starts just then would lose it.
  "${wineserver[@]}" -w
  "${wineserver[@]}" -p </dev/null >/dev/null 2>&1
  compare_runs crlf env WINEPREFIX="$top/build/windows/wineprefix" WINEDEBUG=-all \
    WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' "${run[@]}" "$check/$dir/kinday.exe"
  "${wineserver[@]}" -k
}

check_page() {
  expect_same "$file" build/web/kinday.html
}

check_site() {
  local dir=kinday-$version-site
  tar -C "$check" -xzf "$file"
  diff -r "$check/$dir" build/web/site >&2 || fail "is not build/web/site"
}

case $kind in
  source | linux | deb | rpm | windows | page | site) "check_$kind" ;;
  *)
    echo "check.sh: no check of kind $kind" >&2
    exit 2
    ;;
esac
exit "$failed"
