#!/usr/bin/env bash
# The release's checks fail on a broken download: each row below breaks
# a copy of one packed file (DIR holds them, from pack.sh) as a faulty
# build or pack would, runs check.sh on it, and wants it to fail with the
# reason given.
#
#   bash packaging/check_faults_test.sh DIR
set -euo pipefail
files=$(realpath "$1")
cd "$(dirname "$0")/.."
tree=$PWD
source packaging/builds.sh
version=$(cached test CMAKE_PROJECT_VERSION)
open_scratch
failed=0

# Unpacks .deb $1 of DIR into directory $2 (its files and DEBIAN/).
deb_open() { dpkg-deb -R "$files/$1" "$2"; }
# Packs directory $1 back into .deb $2.
deb_close() { dpkg-deb --root-owner-group -Zgzip -b "$1" "$2" >/dev/null; }

# Repacks RPM $1 of DIR as $2 with rpmbuild: for target $3, with the
# Spanish files marked %lang(es) unless $4 is "unmarked", and with the
# header lines $5 in its rpmbuild file, if any ("Provides: more"). (A changelog's
# date in another order is no row: rpmbuild itself refuses it.)
rpm_remade() {
  local from=$files/$1 to=$2 target=$3 marked=$4 more=${5:-} work=$scratch/rpm-$RANDOM lang=""
  mkdir -p "$work/root"
  rpm --root "$work/root" --dbpath /var/lib/rpm --initdb
  rpm --root "$work/root" --dbpath /var/lib/rpm --force-debian -i --nodeps --ignorearch "$from"
  rm -rf "$work/root/var"
  [[ $marked == unmarked ]] || lang='%lang(es) '
  cat >"$work/kinday.rpmbuild" <<EOF
Name: kinday
Version: $version
Release: 1
Summary: $(rpm -qp --qf '%{SUMMARY}' "$from")
License: MIT
AutoReqProv: no
$(rpm -qp --requires "$from" | grep -v '^rpmlib(' | sed 's/^/Requires: /')
$more
%description
$(rpm -qp --qf '%{DESCRIPTION}' "$from")
%install
cp -a $work/root/. %{buildroot}/
%files
/usr/bin/kinday
/usr/share/doc/kinday
%license /usr/share/licenses/kinday/LICENSE
/usr/share/man/man1/kinday.1.gz
$lang/usr/share/man/es/man1/kinday.1.gz
$lang/usr/share/locale/es/LC_MESSAGES/kinday.mo
%changelog
$(rpm -qp --changelog "$from")
EOF
  rpmbuild -bb --quiet --target "$target" --define "_topdir $work/top" \
    --define '__spec_install_post /bin/true' --define '_build_id_links none' \
    --define 'debug_package %{nil}' --define '_binary_filedigest_algorithm 8' \
    "$work/kinday.rpmbuild" >/dev/null 2>&1
  mv "$work"/top/RPMS/*/*.rpm "$to"
}

# Unpacks archive $1.tar.gz of DIR into $scratch/$2, runs the shell
# command $3 in its folder $1, and packs it again as $scratch/$2/$1.tar.gz.
tar_remade() {
  mkdir -p "$scratch/$2"
  tar -C "$scratch/$2" -xzf "$files/$1.tar.gz"
  (cd "$scratch/$2/$1" && eval "$3")
  tar -C "$scratch/$2" -czf "$scratch/$2/$1.tar.gz" "$1"
}

# Runs check.sh (the words after $1) and wants it to fail, saying $1.
expect_caught() {
  local want=$1 said status=0
  shift
  said=$(bash packaging/check.sh "$@" 2>&1 >/dev/null) || status=$?
  if ((status != 1)) || [[ $said != *"$want"* ]]; then
    echo "FAIL: check.sh $1 $(basename "$2") ${3:-} exits $status, and does not say \"$want\":" >&2
    printf '%s\n' "$said" | tail -n 5 >&2
    failed=1
  else
    echo "ok: $(basename "$2"): $want"
  fi
}

# The source archive with a file the commit does not hold.
tar_remade "kinday-$version" extra 'touch notes.txt'
expect_caught "notes.txt" source "$scratch/extra/kinday-$version.tar.gz"

# The x86_64 archive with its executable not stripped.
dir=kinday-$version-x86_64-linux
tar_remade "$dir" unstripped-linux 'cp "$tree/build/test/kinday" bin/kinday'
expect_caught "not static and stripped" linux "$scratch/unstripped-linux/$dir.tar.gz" test

# The .deb: a Depends on a libc6 its binary does not need; on the cross
# compiler's libgcc; with the RPM's licence file; with manual pages that
# name no version; and the arm64 package built as armhf.
deb=kinday_${version}_amd64.deb
deb_open "$deb" "$scratch/deb"
sed -i 's/libc6 (>= [0-9.]*)/libc6 (>= 2.36)/' "$scratch/deb/DEBIAN/control"
mkdir -p "$scratch/libc"
deb_close "$scratch/deb" "$scratch/libc/$deb"
expect_caught "depends on \"libc6 (>= 2.36)\"" deb "$scratch/libc/$deb" package
rm -rf "$scratch/deb"

deb=kinday_${version}_armhf.deb
deb_open "$deb" "$scratch/deb"
sed -i 's/^Depends: .*/&, libgcc-s1-armhf-cross (>= 3.5)/' "$scratch/deb/DEBIAN/control"
mkdir -p "$scratch/cross"
deb_close "$scratch/deb" "$scratch/cross/$deb"
expect_caught "depends on a cross package" deb "$scratch/cross/$deb" package-armhf
rm -rf "$scratch/deb"

deb=kinday_${version}_amd64.deb
deb_open "$deb" "$scratch/deb"
mkdir -p "$scratch/deb/usr/share/licenses/kinday"
cp LICENSE "$scratch/deb/usr/share/licenses/kinday/"
mkdir -p "$scratch/licence"
deb_close "$scratch/deb" "$scratch/licence/$deb"
expect_caught "usr/share/licenses/kinday/LICENSE" deb "$scratch/licence/$deb" package
rm -rf "$scratch/deb"

deb_open "$deb" "$scratch/deb"
for page in "$scratch/deb/usr/share/man/man1/kinday.1.gz" "$scratch/deb/usr/share/man/es/man1/kinday.1.gz"; do
  zcat "$page" | sed "s/\"kinday $version\"/\"kinday\"/" | gzip -9n >"$page.new"
  mv "$page.new" "$page"
done
mkdir -p "$scratch/unversioned"
deb_close "$scratch/deb" "$scratch/unversioned/$deb"
expect_caught "names no version" deb "$scratch/unversioned/$deb" package
rm -rf "$scratch/deb"

deb_open "kinday_${version}_arm64.deb" "$scratch/deb"
sed -i 's/^Architecture: .*/Architecture: armhf/' "$scratch/deb/DEBIAN/control"
mkdir -p "$scratch/arch"
deb_close "$scratch/deb" "$scratch/arch/kinday_${version}_armhf.deb"
expect_caught "usr/bin/kinday is for AArch64" deb "$scratch/arch/kinday_${version}_armhf.deb" package-armhf
rm -rf "$scratch/deb"

# The RPM: the armhf package made for i686, and its Spanish files not
# marked.
rpm_remade "kinday-$version-1.armv7hl.rpm" "$scratch/kinday-$version-1.i686.rpm" i686 marked
expect_caught "its kinday is for ARM" rpm "$scratch/kinday-$version-1.i686.rpm" package-i386
mkdir -p "$scratch/unmarked"
rpm_remade "kinday-$version-1.x86_64.rpm" "$scratch/unmarked/kinday-$version-1.x86_64.rpm" x86_64 unmarked
expect_caught "marks as es:" rpm "$scratch/unmarked/kinday-$version-1.x86_64.rpm" package

mkdir -p "$scratch/provides"
rpm_remade "kinday-$version-1.x86_64.rpm" "$scratch/provides/kinday-$version-1.x86_64.rpm" x86_64 marked \
  "Provides: calendar-reading"
expect_caught "provides more than kinday" rpm "$scratch/provides/kinday-$version-1.x86_64.rpm" package

# An RPM whose removal leaves a file behind: its install writes one that
# it does not own (a Lua scriptlet, which needs no shell in the root).
mkdir -p "$scratch/leaves"
rpm_remade "kinday-$version-1.x86_64.rpm" "$scratch/leaves/kinday-$version-1.x86_64.rpm" x86_64 marked \
  $'%post -p <lua>\nlocal f = io.open("/usr/share/doc/kinday/state", "w") f:write("left\\n") f:close()'
expect_caught "rpm -e leaves" rpm "$scratch/leaves/kinday-$version-1.x86_64.rpm" package

# A 32-bit archive whose today is wrong in 2040, as with a 32-bit time_t:
# a small program that runs the real kinday, unless it is asked for today
# past 19 January 2038, when it gives the day its clock would have wrapped
# to.
dir=kinday-$version-i386-linux
mkdir -p "$scratch/wrapped"
tar -C "$scratch/wrapped" -xzf "$files/$dir.tar.gz" "$dir/bin/kinday"
mv "$scratch/wrapped/$dir/bin/kinday" "$scratch/wrapped/kinday.real"
cat >"$scratch/wrapped.c" <<'EOC'
#include <stdio.h>
#include <time.h>
#include <unistd.h>
int main(int argc, char** argv) {
  if (argc == 1 && time(NULL) > 2147483647) {
    puts("13 diciembre 1901");
    return 0;
  }
  execv(REAL, argv);
  return 127;
}
EOC
"$(build_column linux-i386 triple)-gcc" -O2 -static -s -D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 \
  -DREAL="\"$scratch/wrapped/kinday.real\"" -o "$scratch/wrapped/kinday" "$scratch/wrapped.c"
tar_remade "$dir" wrapped 'cp "$scratch/wrapped/kinday" bin/kinday'
expect_caught "in 2040 begins \"13 diciembre 1901\"" linux "$scratch/wrapped/$dir.tar.gz" linux-i386

# The source archive with the right names and other contents.
tar_remade "kinday-$version" source 'echo "a line of nobody'"'"'s" >>README.md'
expect_caught "README.md is not README.md" source "$scratch/source/kinday-$version.tar.gz"

# The x86_64 archive whose catalogues another user could have written:
# unpacked, it speaks English.
dir=kinday-$version-x86_64-linux
tar_remade "$dir" english 'chmod g+w share/locale'
expect_caught "says, in Spanish" linux "$scratch/english/$dir.tar.gz" test

# A .deb whose kinday prints the right bytes and exits 3: a small
# program that runs the real one and then fails.
deb=kinday_${version}_amd64.deb
deb_open "$deb" "$scratch/deb"
mv "$scratch/deb/usr/bin/kinday" "$scratch/deb/usr/bin/kinday.real"
cat >"$scratch/exits3.c" <<'EOC'
#include <libgen.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>
extern char** environ;
int main(int argc, char** argv) {
  char real[4096];
  (void)argc;
  snprintf(real, sizeof real, "%s/kinday.real", dirname(argv[0]));
  pid_t child;
  int status;
  if (posix_spawn(&child, real, NULL, NULL, argv, environ) == 0) waitpid(child, &status, 0);
  return 3;
}
EOC
cc -O2 -o "$scratch/deb/usr/bin/kinday" "$scratch/exits3.c"
strip "$scratch/deb/usr/bin/kinday"
mkdir -p "$scratch/status"
deb_close "$scratch/deb" "$scratch/status/$deb"
expect_caught "exits 3" deb "$scratch/status/$deb" package
rm -rf "$scratch/deb"

# The page and the site, each other than the tested one.
echo "<!-- planted -->" | cat "$files/kinday-$version.html" - >"$scratch/kinday-$version.html"
expect_caught "is not build/web/kinday.html" page "$scratch/kinday-$version.html"
dir=kinday-$version-site
tar_remade "$dir" site 'echo "Disallow: /" >>robots.txt'
expect_caught "is not build/web/site" site "$scratch/site/$dir.tar.gz"

# The Windows archive with its kinday.exe not stripped.
dir=kinday-$version-x86_64-windows
mkdir -p "$scratch/unstripped"
(cd "$scratch/unstripped" && unzip -q "$files/$dir.zip")
cp build/windows/kinday.exe "$scratch/unstripped/$dir/kinday.exe"
(cd "$scratch/unstripped" && zip -q -r "$scratch/unstripped/$dir.zip" "$dir")
expect_caught "kinday.exe is not stripped" windows "$scratch/unstripped/$dir.zip"

# The Windows archive with the Markdown README in place of its own text.
dir=kinday-$version-x86_64-windows
(cd "$scratch" && unzip -q "$files/$dir.zip")
sed 's/$/\r/' README.md >"$scratch/$dir/README.txt"
(cd "$scratch" && zip -q -r "$scratch/$dir.zip" "$dir")
expect_caught "README.txt lacks" windows "$scratch/$dir.zip"

exit "$failed"
