#!/usr/bin/env bash
# Makes the downloads of a release in dist/, from the commit checked out:
#
#   kinday-V.tar.gz                    the source
#   kinday-V-<target>-linux.tar.gz     x86_64, aarch64, armhf, i386, s390x:
#                                      bin/kinday (static, stripped), its
#                                      manual pages and catalogues under
#                                      share/, LICENSE and both READMEs
#   kinday-V-x86_64-windows.zip        kinday.exe, a short README.txt and
#                                      LEEME.txt, the licence and the
#                                      manual, as CR LF text files
#   kinday_V_<arch>.deb                amd64, arm64, armhf, i386, s390x
#   kinday-V-1.<arch>.rpm              x86_64, aarch64, armv7hl, i686, s390x
#   kinday-V.html                      the web page, one file
#   kinday-V-site.tar.gz               the site for a web server: the page,
#                                      its manifest, icons and worker
#   SHA256SUMS                         one line per file, for sha256sum -c
#
#   bash packaging/dist.sh             the release, in dist/
#   bash packaging/dist.sh --sums      its SHA256SUMS on standard output,
#                                      untested, and no dist/: the same
#                                      bytes from another clone
#
# A release is exactly its commit. The script refuses a work tree with
# changes to tracked files or with untracked ones, hidden or not (by
# skip-worktree or assume-unchanged, core.fileMode=false, excludes beside
# .gitignore, status.showUntrackedFiles=no), and then builds from an export
# of the commit's own objects (packaging/export.sh, in build/dist-tree/:
# none of the clone's filters, attributes, replace refs, hooks or
# fsmonitor), in new build directories, with the workflows of
# CMakePresets.json alone, each tool in an environment of the script's
# own (clean, below). V is the version of project().
#
# It builds the page and the site first (the web-page workflow), before any
# test tool is in the export, and keeps their sums; then installs the
# page's tests' tools there from the lock (npm ci), runs each workflow once
# (the windows and web workflows, and each target's linux and package ones,
# from cmake/targets.cmake), and then the dist workflow, whose tests pack
# the builds (packaging/pack.sh) and check every packed file
# (packaging/check.sh). Only when all of them pass, and the packed page and
# site are the first build's, does it write SHA256SUMS and put
# build/dist-tree/build/dist/files in dist/: a failed or interrupted run
# leaves the last dist/ as it was. The RPMs' checks run rpm --root, so the
# script runs as root.
#
# The bytes depend on the commit and SOURCE_DATE_EPOCH alone (the commit's
# time when it is not set; seconds since 1970, in digits, in the range a
# zip's dates hold: 1980 to 2107), not on the directory, the time, the
# umask or the caller's environment: the script starts again at once in an
# environment of its own (a fixed PATH, and nothing of the caller's but
# SOURCE_DATE_EPOCH, TERM and the proxy and certificate settings that npm
# ci needs), so that no caller's git, GIT_* variable, preload or tool
# reaches any of it. It writes nothing outside dist/ and build/: its tools
# get a HOME under build/dist-tree/build/ and a TMPDIR of their own,
# removed at the end. The new dist/ is made beside the last one and takes
# its place whole; a dist/ that is a mount point is filled in place, each
# file whole, from a complete copy. An interrupt, a TERM or a hang-up (or
# QUIT, as an interrupt) stops the step that runs, its whole process
# group, within seconds, and exits 130 (129 for a hang-up, 143 for TERM).
# Needs the packages of every check (README: Quick start), and the npm
# registry.
set -euo pipefail
# Those of the caller's variables that the release keeps.
kept_names=(SOURCE_DATE_EPOCH TERM NODE_EXTRA_CA_CERTS SSL_CERT_FILE SSL_CERT_DIR HTTPS_PROXY
  https_proxy HTTP_PROXY http_proxy NO_PROXY no_proxy)
own_path=/usr/sbin:/usr/bin:/sbin:/bin
# Returns whether this bash runs in the release's own environment: the
# fixed PATH and none but the kept variables (and those bash sets).
own_environment() {
  [[ $PATH == "$own_path" ]] || return 1
  local name
  for name in $(compgen -e); do
    case " ${kept_names[*]} PATH PWD OLDPWD SHLVL _ " in
      *" $name "*) ;;
      *) return 1 ;;
    esac
  done
}
if ! own_environment; then
  kept=()
  for name in "${kept_names[@]}"; do
    if [[ -n ${!name+set} ]]; then kept+=("$name=${!name}"); fi
  done
  exec /usr/bin/env -i PATH="$own_path" "${kept[@]}" /bin/bash "${BASH_SOURCE[0]}" "$@"
fi
cd "${BASH_SOURCE[0]%/*}/.."
sums_only=0
case ${1:-} in
  --sums) sums_only=1 ;;
  "") ;;
  *)
    echo "usage: bash packaging/dist.sh [--sums]" >&2
    exit 2
    ;;
esac

# Git that runs none of the clone's hooks or fsmonitor and reads no
# replace ref: the release reads its commit, and runs nothing of the
# clone's.
export GIT_NO_REPLACE_OBJECTS=1
safe_git() { git -c core.fsmonitor=false -c core.hooksPath=/dev/null "$@"; }

# Ends the Wine server of prefix $1, if one runs, and waits until it is
# gone, so that nothing writes there any more.
stop_wine() {
  [[ -d $1 ]] && command -v wineserver >/dev/null || return 0
  env -i PATH=/usr/bin:/bin WINEPREFIX="$1" wineserver -k 2>/dev/null || true
  env -i PATH=/usr/bin:/bin WINEPREFIX="$1" wineserver -w 2>/dev/null || true
}

# Says what keeps the work tree from being its commit, if anything: the
# changes and untracked files git status shows with fileMode on and every
# untracked file shown, the files marked skip-worktree (S) or
# assume-unchanged (lower case), and the untracked files that only an
# excludes file other than .gitignore hides.
hidden_changes() {
  safe_git -c core.fileMode=true status --porcelain --untracked-files=all --ignore-submodules=none
  safe_git ls-files -v | grep -E '^([a-z]|S) ' || true
  safe_git ls-files --others --exclude-per-directory=.gitignore | sed 's/^/?? /'
}
said=$(hidden_changes | sort -u)
if [[ -n $said ]]; then
  echo "dist.sh: the work tree has changes; a release is exactly its commit:" >&2
  echo "$said" >&2
  echo "dist.sh: commit or stash them first" >&2
  exit 1
fi
# How the caller reaches the npm registry (its proxy and certificates),
# for npm ci alone: they choose no byte, which the lock's hashes do.
network=()
for name in NODE_EXTRA_CA_CERTS SSL_CERT_FILE SSL_CERT_DIR HTTPS_PROXY https_proxy \
  HTTP_PROXY http_proxy NO_PROXY no_proxy; do
  if [[ -n ${!name:-} ]]; then network+=("$name=${!name}"); fi
done

# The release's time: the caller's SOURCE_DATE_EPOCH, seconds since 1970
# in digits and nothing else, or the commit's; within the dates that every
# packer holds, those of a zip (two-second steps from 1980 to 2107, in
# UTC): 1 January 1980 00:00:00 to 31 December 2107 23:59:58.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(safe_git log -1 --format=%ct)}
epoch_first=315532800 epoch_last=4354819198
if [[ ! $SOURCE_DATE_EPOCH =~ ^[0-9]{1,11}$ ]] || ((10#$SOURCE_DATE_EPOCH < epoch_first ||
  10#$SOURCE_DATE_EPOCH > epoch_last)); then
  echo "dist.sh: SOURCE_DATE_EPOCH is '$SOURCE_DATE_EPOCH': it must be seconds since 1970, in digits," \
    "from $epoch_first (1980-01-01) to $epoch_last (2107-12-31), the dates a zip holds" >&2
  exit 2
fi
umask 022 # files and directories as a packager's are, whatever the caller's

source=$PWD
child=""  # the process group of the step that runs (run, below)
exec 3>&2 # the caller's standard error, wherever a step's output goes
# Ends process group $1 and waits until none of it is left: TERM, then
# KILL for what is still there 5 seconds on.
end_group() {
  kill -TERM -- "-$1" 2>/dev/null || return 0
  local tick
  for ((tick = 0; tick < 100; tick++)); do
    kill -0 -- "-$1" 2>/dev/null || return 0
    ((tick != 50)) || kill -KILL -- "-$1" 2>/dev/null || true
    sleep 0.1
  done
}

# A signal stops the whole release, the step that runs with its process
# group and the Wine server, and says so, whatever signal comes after it:
# the last dist/ stays as it was, and a rerun may start at once. Exits
# 128 + the signal's number (QUIT as an interrupt).
stop() {
  trap '' INT TERM HUP QUIT
  if [[ -n $child ]]; then end_group "$child"; fi
  stop_wine "$source/build/dist-tree/build/windows/wineprefix"
  echo "dist.sh: interrupted; dist/ is as it was" >&3 2>/dev/null || true
  exit "$1"
}
trap 'stop 130' INT QUIT
trap 'stop 143' TERM
trap 'stop 129' HUP


# The commit alone, exported from its objects (packaging/export.sh); the
# last release's dist/ stays until this one is whole.
stop_wine "$source/build/dist-tree/build/windows/wineprefix"
rm -rf build/dist-tree
mkdir -p build
bash packaging/export.sh build/dist-tree
cd build/dist-tree
logs=build/dist-logs
mkdir -p "$logs" build/home
# Whatever the tools write for themselves stays in the build (HOME), or
# in a temporary folder of the script's own, removed at the end (TMPDIR:
# under /tmp, as a socket's path must stay short).
home=$PWD/build/home
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs a command in the release's own environment and no other: the
# system's tools (a fixed PATH, no wrapper ahead of them), the C locale,
# UTC, the release's time, and the HOME and TMPDIR above. Nothing else of
# the caller's (no compiler, flag, include path, preload or tool setting)
# reaches a build, a test or a packer.
clean_environment=(/usr/bin/env -i PATH="$own_path" HOME="$home" TMPDIR="$scratch" LC_ALL=C TZ=UTC
  SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
clean() { "${clean_environment[@]}" "$@"; }

# Runs a command in the release's environment as a process group of its
# own, and waits for it: a signal stops the whole group (below). The
# background command leads no group (this script runs no job control),
# so setsid makes its session and group in that same process: $! is the
# group's number.
run() {
  local status=0
  setsid "${clean_environment[@]}" "$@" &
  child=$!
  wait "$child" || status=$?
  child=""
  return "$status"
}

# Runs one workflow's steps, or with --sums all but its tests, with the
# output in build/dist-logs/<preset>.log and its name on standard error
# (standard output is for the sums). When one fails, says which,
# which tests failed and the end of each one's output, then stops.
workflow() {
  local log=$logs/$1.log failed_tests=build/$1/Testing/Temporary/LastTestsFailed.log
  local type step status=0
  echo "dist.sh: workflow $1" >&2
  rm -f "$failed_tests"
  if ((sums_only)); then
    while read -r type step; do
      case $type in
        configure) run cmake --preset "$step" ;;
        build) run cmake --build --preset "$step" ;;
        package) run cpack --preset "$step" ;;
      esac >>"$log" 2>&1 || status=$?
      ((status == 0)) || break
    done < <(clean cmake -DWORKFLOW="$1" -P packaging/workflows.cmake)
  else
    run cmake --workflow --preset "$1" >"$log" 2>&1 || status=$?
  fi
  ((status != 0)) || return 0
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
  echo "dist.sh: workflow $1 failed; all of it is in build/dist-tree/$log" >&2
  exit 1
}

# The page and the site first, built before any test tool has run: their
# sums, kept here, are what the packed ones must be.
workflow web-page
page_sums=$(cd build/web-page && sha256sum kinday.html site/*)

# The page's tests' tools, from the committed lock, into the export: none
# of the caller's own (web/node_modules) runs in a release. (--sums runs
# no test.)
if ((!sums_only)); then
  echo "dist.sh: the page's tests' tools (npm ci)" >&2
  run env "${network[@]}" npm ci --prefix web --no-audit --no-fund >"$logs/npm.log" 2>&1 ||
    { tail -n 40 "$logs/npm.log" >&2; exit 1; }
fi

source packaging/builds.sh
mapfile -t presets < <(linux_builds; package_builds)
for preset in windows web "${presets[@]}"; do
  workflow "$preset"
done
files=build/dist/files
if ((sums_only)); then
  run bash packaging/pack.sh "$files" >"$logs/pack.log" 2>&1 ||
    { cat "$logs/pack.log" >&2; exit 1; }
  (cd "$files" && sha256sum -- *)
  exit 0
fi
# The files, packed and checked; the page and the site against the build
# that no test tool could reach.
workflow dist
version=$(cached test CMAKE_PROJECT_VERSION)
mkdir "$scratch/site"
tar -C "$scratch/site" -xzf "$files/kinday-$version-site.tar.gz"
packed_sums=$(cp "$files/kinday-$version.html" "$scratch/site/kinday.html" &&
  cd "$scratch/site" && mv "kinday-$version-site" site && sha256sum kinday.html site/*)
if [[ $packed_sums != "$page_sums" ]]; then
  echo "dist.sh: the packed page or site is not the one built before the tests:" >&2
  diff <(echo "$page_sums") <(echo "$packed_sums") >&2 || true
  exit 1
fi
(cd "$files" && sha256sum -- * >SHA256SUMS)
# The new dist/, whole, beside the last one (in build/), then in its
# place: no signal stops the swap halfway. A mount point cannot be
# renamed: it is filled in place from the whole copy, each file written
# beside its place and renamed into it, then the last release's other
# files removed.
cd "$source"
trap '' INT TERM HUP QUIT
staged=build/dist-tree/$files
rm -rf build/dist.old
if [[ -d dist ]] && mountpoint -q dist; then
  for file in "$staged"/*; do
    cp -p "$file" "dist/.${file##*/}.new"
    mv -f "dist/.${file##*/}.new" "dist/${file##*/}"
  done
  for file in dist/* dist/.[!.]*; do
    [[ -e $file && ! -e $staged/${file##*/} ]] || continue
    rm -rf "$file"
  done
  echo "dist.sh: dist/ is a mount point: its files were replaced in place, each whole"
else
  if [[ -e dist ]]; then mv dist build/dist.old; fi
  mv "$staged" dist
  rm -rf build/dist.old
fi
echo "dist.sh: dist/ holds, each checked:"
(cd dist && ls -l --time-style=+ -- * | awk '{ printf "  %10d  %s\n", $5, $6 }')
