#!/usr/bin/env bash
# Makes the downloads of a release in dist/, from the commit checked out:
#
#   kinday-V.tar.gz                    the source (git archive)
#   kinday-V-<target>-linux.tar.gz     x86_64, aarch64, armhf, i386, s390x:
#                                      bin/kinday (static, stripped), its
#                                      manual pages and catalogues under
#                                      share/, LICENSE and both READMEs
#   kinday-V-x86_64-windows.zip        kinday.exe, and the same texts as
#                                      CR LF text files
#   kinday_V_<arch>.deb                amd64, arm64, armhf, i386, s390x
#   kinday-V-1.<arch>.rpm              x86_64, aarch64, armv7hl, i686, s390x
#   kinday-V.html                      the web page, one file
#   kinday-V-site.tar.gz               the site for a web server: the page,
#                                      its manifest, icons and worker
#   SHA256SUMS                         one line per file, for sha256sum -c
#
#   bash packaging/dist.sh
#
# A release is exactly its commit. The script refuses a work tree with
# changes to tracked files or with untracked ones, hidden or not (by
# skip-worktree or assume-unchanged, core.fileMode=false, excludes beside
# .gitignore, status.showUntrackedFiles=no), and then builds from an export
# of the commit (git archive HEAD, in build/dist-tree/), in new build
# directories, with no compiler or flags from the environment, and with
# the workflows of CMakePresets.json alone. V is the version of project().
# Every target is built and
# tested once (the test, windows and web workflows, and every linux-* and
# package* workflow of CMakePresets.json) and packed from there; what
# dist.sh needs of each target (its name, strip, emulator, package
# architectures) it reads from that build's cache. Then every archive and
# package is unpacked again and each file checked: each executable is
# run, natively, under qemu-user or under Wine, on the first argument of
# each row of tests/argument_table.txt and on the dates of
# tests/whole_reports.txt, and must exit 0 and print the bytes of the
# tested x86_64 build (with CR LF on Windows); each text must be the one
# it is named for. Each .deb must pass lintian, and depend on the libc6
# that its binary's symbol versions need; each .rpm is installed into a
# scratch root and removed again, its Requires must be what its binary
# needs, and rpmlint must find no error but the missing signature (a
# release is signed by whoever publishes it). The files are made in
# build/dist-new/, which becomes dist/ only once every check has passed:
# a failed run leaves no dist/ at all. The RPMs' checks run rpm --root,
# so the script runs as root.
#
# The bytes depend on the commit and SOURCE_DATE_EPOCH alone (the commit's
# time when it is not set), not on the directory: two runs from two
# clones give the same SHA256SUMS. Writes nothing outside dist/ and build/
# but a temporary locale, which it removes.
# Needs the packages of every check (README: Quick start), and the page's
# tests' tools (npm ci --prefix web).
set -euo pipefail
cd "$(dirname "$0")/.."

# Says what keeps the work tree from being its commit, if anything: the
# changes and untracked files git status shows with fileMode on and every
# untracked file shown, the files marked skip-worktree (S) or
# assume-unchanged (lower case), and the untracked files that only an
# excludes file other than .gitignore hides.
hidden_changes() {
  git -c core.fileMode=true status --porcelain --untracked-files=all --ignore-submodules=none
  git ls-files -v | grep -E '^([a-z]|S) ' || true
  git ls-files --others --exclude-per-directory=.gitignore | sed 's/^/?? /'
}
said=$(hidden_changes | sort -u)
if [[ -n $said ]]; then
  echo "dist.sh: the work tree has changes; a release is exactly its commit:" >&2
  echo "$said" >&2
  echo "dist.sh: commit or stash them first" >&2
  exit 1
fi
if [[ ! -d web/node_modules/puppeteer-core ]]; then
  echo "dist.sh: the page's tests need their tools: npm ci --prefix web" >&2
  exit 1
fi
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C  # zip's times and every sort
# No compiler and no flags but the presets' own.
unset CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS EMCC_CFLAGS
while IFS= read -r name; do unset "$name"; done < <(compgen -e | grep '^CMAKE_' || true)

# The commit alone, exported, with the page's tests' tools beside it.
source=$PWD
rm -rf dist build/dist-tree build/dist-new
mkdir -p build/dist-tree build/dist-new
git archive --format=tar HEAD | tar -x -C build/dist-tree
rm -f build/dist-tree/CMakeUserPresets.json
ln -s "$source/web/node_modules" build/dist-tree/web/node_modules
out=$source/build/dist-new
cd build/dist-tree
top=$PWD
logs=build/dist-logs
stage=build/dist-stage
check=build/dist-check
mkdir -p "$logs" "$stage" "$check"
ln -s "$out" dist

# Prints the value of cache variable $2 of build directory $1.
cached() {
  sed -n "s/^$2:[A-Z]*=//p" "build/$1/CMakeCache.txt"
}

# Runs one workflow, its output in build/dist-logs/<preset>.log. When it
# fails, says which workflow, which tests failed and the end of each
# one's output, then stops.
workflow() {
  local log=$logs/$1.log failed_tests=build/$1/Testing/Temporary/LastTestsFailed.log
  echo "dist.sh: workflow $1"
  rm -f "$failed_tests"
  if cmake --workflow --preset "$1" >"$log" 2>&1; then
    return
  fi
  if [[ -s $failed_tests ]]; then
    local name
    while IFS=: read -r _ name; do
      echo "dist.sh: workflow $1: test $name failed; the end of its output:" >&2
      awk -v name="$name" '
        index($0, " Testing: " name) && !seen { on = 1; seen = 1 }
        on { print }
        on && index($0, "\"" name "\" end time") { on = 0 }' \
        "build/$1/Testing/Temporary/LastTest.log" | tail -n 40 >&2
    done <"$failed_tests"
  else
    tail -n 40 "$log" >&2
  fi
  echo "dist.sh: workflow $1 failed; all of it is in $log" >&2
  exit 1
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
  LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$1" 2>/dev/null | LC_ALL=C.UTF-8 col -bx >"$2"
}

# Writes text file $1 to $2 with CR LF line ends.
crlf() { sed 's/$/\r/' "$1" >"$2"; }

mapfile -t presets < <(cmake -P "$top/packaging/workflows.cmake" | grep -E '^(linux-|package)')
for preset in test windows web "${presets[@]}"; do
  workflow "$preset"
done
version=$(cached test CMAKE_PROJECT_VERSION)
[[ -n $version ]] || { echo "dist.sh: no CMAKE_PROJECT_VERSION in build/test" >&2; exit 1; }
linux_builds=(test)
package_builds=()
for preset in "${presets[@]}"; do
  case $preset in
    linux-*) linux_builds+=("$preset") ;;
    package*) package_builds+=("$preset") ;;
  esac
done

# The source, as the commit holds it.
git -C "$source" archive --format=tar --prefix="kinday-$version/" HEAD |
  gzip -9n >"dist/kinday-$version.tar.gz"

# The Linux archives, from the tested builds: a tree to unpack anywhere.
for build in "${linux_builds[@]}"; do
  dir=kinday-$version-$(cached "$build" KINDAY_DIST_TARGET)-linux
  mkdir -p "$stage/$dir/bin" "$stage/$dir/share/man/man1" "$stage/$dir/share/man/es/man1"
  cp "build/$build/kinday" "$stage/$dir/bin/kinday"
  "$(cached "$build" CMAKE_STRIP)" --strip-all "$stage/$dir/bin/kinday"
  cp build/test/man/kinday.1 "$stage/$dir/share/man/man1/"
  cp build/test/man/kinday.es.1 "$stage/$dir/share/man/es/man1/kinday.1"
  cp -R build/test/locale "$stage/$dir/share/"
  cp LICENSE README.md README.es.md "$stage/$dir/"
  settle "$stage/$dir"
  chmod 755 "$stage/$dir/bin/kinday"
  pack_tar "$dir"
done

# The Windows archive: the tested kinday.exe, and the texts as Windows
# opens them.
dir=kinday-$version-x86_64-windows
mkdir "$stage/$dir"
cp build/windows/kinday.exe "$stage/$dir/"
"$(cached windows CMAKE_STRIP)" --strip-all "$stage/$dir/kinday.exe"
crlf LICENSE "$stage/$dir/LICENSE.txt"
crlf README.md "$stage/$dir/README.txt"
crlf README.es.md "$stage/$dir/LEEME.txt"
manual_text build/test/man/kinday.1 "$stage/manual.txt"
crlf "$stage/manual.txt" "$stage/$dir/kinday.txt"
manual_text build/test/man/kinday.es.1 "$stage/manual.txt"
crlf "$stage/manual.txt" "$stage/$dir/kinday.es.txt"
settle "$stage/$dir"
(cd "$stage" && find "$dir" -type f | sort | zip -X -D -q "$top/dist/$dir.zip" -@)

# The packages, and the web page.
for build in "${package_builds[@]}"; do
  cp "build/$build/kinday_${version}_$(cached "$build" KINDAY_DIST_DEB_ARCH).deb" \
    "build/$build/kinday-$version-1.$(cached "$build" KINDAY_DIST_RPM_ARCH).rpm" dist/
done
cp build/web/kinday.html "dist/kinday-$version.html"
dir=kinday-$version-site
cp -R build/web/site "$stage/$dir"
settle "$stage/$dir"
pack_tar "$dir"

# The checks. Every date the executables are run on: the first argument
# of each row of the argument table, and the arguments of the whole
# reports.
dates=()
while IFS= read -r argument; do
  printf -v argument '%b' "$argument"  # its \xHH bytes
  dates+=("$argument")
done < <(awk -F'\t' '!/^#/ && NF >= 3 { print $3 }' tests/argument_table.txt)
mapfile -t whole < <(sed -n 's/^\$ kinday //p' tests/whole_reports.txt)
dates+=("${whole[@]}")
reference=build/test/kinday
failed=0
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
      echo "dist.sh: $* \"${dates[i]}\" exits $status and differs from $reference:" >&2
      head -c 400 "$check/said" >&2
      failed=1
    fi
  done
}

# Fails unless the unpacked directory $1 of the checks holds exactly the
# files named after it.
expect_files() {
  local archive=$1 got
  shift
  got=$(cd "$check" && find "$archive" -type f | sort)
  if [[ $got != "$(printf '%s\n' "$@" | sort)" ]]; then
    echo "dist.sh: $archive holds:" $got >&2
    failed=1
  fi
}

# Fails unless file $1 holds the bytes of file $2.
expect_same() {
  cmp -s "$1" "$2" || { echo "dist.sh: $1 is not $2" >&2; failed=1; }
}

# Fails unless text file $1 holds the line $2, which tells which text it is.
expect_line() {
  grep -qxF -- "$2" "$1" || { echo "dist.sh: $1 lacks \"$2\"" >&2; failed=1; }
}

# The lowest libc6 that ELF executable $1 needs: the newest GLIBC_ version
# among its symbols.
glibc_needed() {
  readelf -V "$1" | grep -o 'Name: GLIBC_[0-9.]*' | sed 's/.*GLIBC_//' | sort -V | tail -n 1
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
  # (No grep -q in a pipe: it may stop reading before readelf ends, and
  # under pipefail the early end fails the pipe, at random.)
  if [[ $(readelf -S "$1") == *.gnu.hash* ]]; then echo 'rtld(GNU_HASH)'; fi
}

# The files that every package installs; the RPM adds its licence.
packaged_files=(usr/bin/kinday usr/share/doc/kinday/changelog.gz usr/share/doc/kinday/copyright
  usr/share/locale/es/LC_MESSAGES/kinday.mo usr/share/man/es/man1/kinday.1.gz
  usr/share/man/man1/kinday.1.gz)

# Fails unless the package's files, listed one a line on standard input,
# are the words after $1, its name.
expect_listed() {
  local package=$1 got
  shift
  got=$(sed 's|^\./||; s|^/||' | sort)
  if [[ $got != "$(printf '%s\n' "$@" | sort)" ]]; then
    echo "dist.sh: $package holds:" $got >&2
    failed=1
  fi
}

# Fails unless both gzipped manual pages under root $1 name version V.
expect_versioned_manuals() {
  local page
  for page in "$1/usr/share/man/man1/kinday.1.gz" "$1/usr/share/man/es/man1/kinday.1.gz"; do
    zcat "$page" | grep "^\.TH .*\"kinday $version\"" >/dev/null ||
      { echo "dist.sh: $page names no version $version" >&2; failed=1; }
  done
}

# The RPM architecture of an ELF executable's machine, as readelf names it.
rpm_arch_of() {
  case $(readelf -h "$1" | sed -n 's/^ *Machine: *//p') in
    "Advanced Micro Devices X86-64") echo x86_64 ;;
    AArch64) echo aarch64 ;;
    ARM) echo armv7hl ;;
    "Intel 80386") echo i686 ;;
    "IBM S/390") echo s390x ;;
    *) echo unknown ;;
  esac
}

# Checks the .deb $1 of dist/ for Debian architecture $2, whose kinday
# runs under the command in the words after $2.
check_deb() {
  local deb=$1 arch=$2 root=$check/$1 said
  shift 2
  mkdir "$root"
  dpkg-deb -x "dist/$deb" "$root"
  if [[ $(dpkg-deb -f "dist/$deb" Architecture) != "$arch" ]]; then
    echo "dist.sh: $deb is not for $arch" >&2
    failed=1
  fi
  local libc
  libc=$(dpkg-deb -f "dist/$deb" Depends | grep -o 'libc6 (>= [0-9.]*)') || true
  if [[ $libc != "libc6 (>= $(glibc_needed "$root/usr/bin/kinday"))" ]]; then
    echo "dist.sh: $deb depends on \"$libc\"; its kinday needs GLIBC_$(glibc_needed "$root/usr/bin/kinday")" >&2
    failed=1
  fi
  dpkg-deb --fsys-tarfile "dist/$deb" | tar -t | grep -v '/$' |
    expect_listed "$deb" "${packaged_files[@]}"
  if dpkg-deb -f "dist/$deb" Depends | grep -e '-cross' >/dev/null; then
    echo "dist.sh: $deb depends on a cross package: $(dpkg-deb -f "dist/$deb" Depends)" >&2
    failed=1
  fi
  expect_versioned_manuals "$root"
  compare_runs lf "$@" "$top/$root/usr/bin/kinday"
  if ! said=$(lintian --fail-on error,warning "dist/$deb" 2>&1); then
    echo "dist.sh: lintian fails on $deb:" >&2
    failed=1
  fi
  grep -v 'root privileges' <<<"$said" >&2 || true
}

# Checks the RPM $1 of dist/: its Requires against its binary's needs, its
# Provides, rpmlint, and an install into a scratch root, where its kinday
# (run under the command in the words after $1) prints the reference's
# bytes, and a removal that leaves no file behind.
check_rpm() {
  local rpm=$1 root=$top/$check/root-$1 got want said
  shift
  local -a in_root=(rpm --root "$root" --dbpath /var/lib/rpm)
  mkdir -p "$root"
  "${in_root[@]}" --initdb
  "${in_root[@]}" --force-debian -i --nodeps --ignorearch "dist/$rpm"
  want=$(elf_needs "$root/usr/bin/kinday" | sort -u)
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
  expect_same "$root/usr/share/man/man1/kinday.1.gz" build/package/kinday.1.gz
  expect_same "$root/usr/share/man/es/man1/kinday.1.gz" build/package/kinday.es.1.gz
  expect_same "$root/usr/share/locale/es/LC_MESSAGES/kinday.mo" build/test/locale/es/LC_MESSAGES/kinday.mo
  expect_same "$root/usr/share/licenses/kinday/LICENSE" LICENSE
  expect_same "$root/usr/share/doc/kinday/changelog.gz" build/package/changelog.gz
  rpm -qp --qf '[%{FILENAMES}\n]' "dist/$rpm" | while read -r f; do [[ -d $root$f ]] || echo "$f"; done |
    expect_listed "$rpm" "${packaged_files[@]}" usr/share/licenses/kinday/LICENSE
  got=$(rpm -qp --qf '%{ARCH}' "dist/$rpm")
  if [[ $got != "$(rpm_arch_of "$root/usr/bin/kinday")" || $rpm != *".$got.rpm" ]]; then
    echo "dist.sh: $rpm is for $got; its kinday is for $(rpm_arch_of "$root/usr/bin/kinday")" >&2
    failed=1
  fi
  got=$(rpm -qp --qf '[%{FILENAMES} %{FILELANGS}\n]' "dist/$rpm" | grep ' es$' | sort)
  if [[ $got != "$(printf '%s es\n' /usr/share/locale/es/LC_MESSAGES/kinday.mo /usr/share/man/es/man1/kinday.1.gz | sort)" ]]; then
    echo "dist.sh: $rpm marks as Spanish:" $got >&2
    failed=1
  fi
  got=$(rpm -qp --changelog "dist/$rpm")
  if [[ ! ${got%%$'\n'*} =~ ^\*\ (Mon|Tue|Wed|Thu|Fri|Sat|Sun)\ (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\ [0-9]{2}\ [0-9]{4}\  ]]; then
    echo "dist.sh: $rpm's changelog does not begin with an RPM date" >&2
    failed=1
  fi
  expect_versioned_manuals "$root"
  compare_runs lf "$@" "$root/usr/bin/kinday"
  "${in_root[@]}" --force-debian -e kinday
  got=$(find "$root" -path "$root/var/lib/rpm" -prune -o -type f -print)
  if [[ -n $got ]]; then
    echo "dist.sh: rpm -e $rpm leaves" $got >&2
    failed=1
  fi
  said=$(rpmlint "dist/$rpm" 2>&1) || true
  if grep ': E: ' <<<"$said" | grep -v ': E: no-signature$' >/dev/null; then
    echo "dist.sh: rpmlint finds errors in $rpm:" >&2
    failed=1
  fi
  grep ': [EW]: ' <<<"$said" >&2 || true
}

echo "dist.sh: checking what was packed"
mkdir "$check/source"
tar -C "$check/source" -xzf "dist/kinday-$version.tar.gz"
if [[ $(cd "$check/source/kinday-$version" && find . -type f | sed 's|^\./||' | sort) != \
  "$(git -C "$source" ls-files | sort)" ]]; then
  echo "dist.sh: the source archive does not hold the commit's files" >&2
  failed=1
fi
while IFS= read -r f; do
  expect_same "$check/source/kinday-$version/$f" "$f"
done < <(git -C "$source" ls-files)

# A Spanish locale of its own, for the messages of the archive's kinday.
# LOCPATH is a list split at ':', which the work tree's path may hold: the
# locale goes in a temporary folder, removed on the way out.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i es_ES -f UTF-8 "$locales/es_ES.UTF-8"
for build in "${linux_builds[@]}"; do
  dir=kinday-$version-$(cached "$build" KINDAY_DIST_TARGET)-linux
  tar -C "$check" -xzf "dist/$dir.tar.gz"
  expect_files "$dir" "$dir/bin/kinday" "$dir/share/man/man1/kinday.1" \
    "$dir/share/man/es/man1/kinday.1" "$dir/share/locale/es/LC_MESSAGES/kinday.mo" \
    "$dir/LICENSE" "$dir/README.md" "$dir/README.es.md"
  expect_same "$check/$dir/share/man/man1/kinday.1" build/test/man/kinday.1
  expect_same "$check/$dir/share/man/es/man1/kinday.1" build/test/man/kinday.es.1
  expect_same "$check/$dir/share/locale/es/LC_MESSAGES/kinday.mo" build/test/locale/es/LC_MESSAGES/kinday.mo
  expect_same "$check/$dir/LICENSE" LICENSE
  expect_same "$check/$dir/README.md" README.md
  expect_same "$check/$dir/README.es.md" README.es.md
  exe=$top/$check/$dir/bin/kinday
  info=$(file -b "$exe")
  [[ $info =~ (statically|static-pie)\ linked && $info == *", stripped"* ]] || {
    echo "dist.sh: $dir/bin/kinday is not static and stripped" >&2
    failed=1
  }
  IFS=';' read -ra run <<<"$(cached "$build" KINDAY_DIST_RUN)"
  compare_runs lf "${run[@]}" "$exe"
  if [[ $build == test ]]; then
    # Unpacked anywhere, it speaks Spanish from its own catalogue.
    said=$(LOCPATH=$locales LC_ALL=es_ES.UTF-8 "$exe" 2>&1 >/dev/full) || true
    [[ $said == "kinday: error de escritura: "* ]] || {
      echo "dist.sh: $dir/bin/kinday says, in Spanish: $said" >&2
      failed=1
    }
  fi
done
for build in "${package_builds[@]}"; do
  IFS=';' read -ra run <<<"$(cached "$build" KINDAY_DIST_RUN)"
  arch=$(cached "$build" KINDAY_DIST_DEB_ARCH)
  check_deb "kinday_${version}_$arch.deb" "$arch" "${run[@]}"
  check_rpm "kinday-$version-1.$(cached "$build" KINDAY_DIST_RPM_ARCH).rpm" "${run[@]}"
done

dir=kinday-$version-x86_64-windows
(cd "$check" && unzip -q "$top/dist/$dir.zip")
expect_files "$dir" "$dir/kinday.exe" "$dir/LICENSE.txt" "$dir/README.txt" \
  "$dir/LEEME.txt" "$dir/kinday.txt" "$dir/kinday.es.txt"
expect_line "$check/$dir/README.txt" $'## Download\r'
expect_line "$check/$dir/LEEME.txt" $'## Descargas\r'
expect_line "$check/$dir/kinday.txt" $'READING THE REPORT\r'
expect_line "$check/$dir/kinday.es.txt" $'C\303\223MO LEER EL INFORME\r'
crlf LICENSE "$check/LICENSE.crlf"
expect_same "$check/$dir/LICENSE.txt" "$check/LICENSE.crlf"
IFS=';' read -ra run <<<"$(cached windows KINDAY_DIST_RUN)"
compare_runs crlf env WINEPREFIX="$top/build/windows/wineprefix" WINEDEBUG=-all \
  WINEDLLOVERRIDES=mscoree,mshtml= "${run[@]}" "$top/$check/$dir/kinday.exe"
env WINEPREFIX="$top/build/windows/wineprefix" wineserver -k || true  # none left behind
expect_same "dist/kinday-$version.html" build/web/kinday.html
dir=kinday-$version-site
tar -C "$check" -xzf "dist/$dir.tar.gz"
diff -r "$check/$dir" build/web/site >&2 || { echo "dist.sh: $dir is not build/web/site" >&2; failed=1; }
if ((failed)); then
  echo "dist.sh: the checks failed; dist/ has no SHA256SUMS" >&2
  exit 1
fi

(cd dist && sha256sum -- * >SHA256SUMS)
rm dist
cd "$source"
mv build/dist-new dist
echo "dist.sh: dist/ holds, each checked:"
(cd dist && ls -l --time-style=+ -- * | awk '{ printf "  %10d  %s\n", $5, $6 }')
