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
# of the commit (git archive HEAD, in build/dist-tree/), in new build
# directories, with no compiler or flags from the environment, and with
# the workflows of CMakePresets.json alone. V is the version of project().
#
# It runs each workflow once (the test, windows and web workflows, and
# each target's linux and package ones, from cmake/targets.cmake), and
# then the dist workflow, whose
# tests pack the builds (packaging/pack.sh) and check every packed file
# (packaging/check.sh). Only when all of them pass does it write
# SHA256SUMS and rename build/dist-tree/build/dist/files to dist/: a failed
# run leaves no dist/. The RPMs' checks run rpm --root, so the script
# runs as root.
#
# The bytes depend on the commit and SOURCE_DATE_EPOCH alone (the commit's
# time when it is not set), not on the directory, the time or the umask.
# It writes nothing outside dist/ and build/: its tools get a HOME under
# build/dist-tree/build/ and a TMPDIR of their own, removed at the end.
# Needs the packages of every check (README: Quick start), and the page's
# tests' tools (npm ci --prefix web).
set -euo pipefail
cd "$(dirname "$0")/.."
sums_only=0
case ${1:-} in
  --sums) sums_only=1 ;;
  "") ;;
  *)
    echo "usage: bash packaging/dist.sh [--sums]" >&2
    exit 2
    ;;
esac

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
export TZ=UTC LC_ALL=C
umask 022 # files and directories as a packager's are, whatever the caller's
# No compiler and no flags but the presets' own.
unset CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS EMCC_CFLAGS
while IFS= read -r name; do unset "$name"; done < <(compgen -e | grep '^CMAKE_' || true)

# The commit alone, exported, with the page's tests' tools beside it.
source=$PWD
rm -rf dist build/dist-tree
mkdir -p build/dist-tree
git archive --format=tar HEAD | tar -x -C build/dist-tree
rm -f build/dist-tree/CMakeUserPresets.json
ln -s "$source/web/node_modules" build/dist-tree/web/node_modules
cd build/dist-tree
logs=build/dist-logs
mkdir -p "$logs" build/home
# Whatever the tools write for themselves stays in the build (HOME), or
# in a temporary folder of the script's own, removed at the end (TMPDIR:
# under the caller's, as a socket's path must stay short).
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$PWD/build/home TMPDIR=$scratch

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
        configure) cmake --preset "$step" ;;
        build) cmake --build --preset "$step" ;;
        package) cpack --preset "$step" ;;
      esac >>"$log" 2>&1 || status=$?
      ((status == 0)) || break
    done < <(cmake -DWORKFLOW="$1" -P packaging/workflows.cmake)
  else
    cmake --workflow --preset "$1" >"$log" 2>&1 || status=$?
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

source packaging/builds.sh
mapfile -t presets < <(linux_builds; package_builds)
for preset in windows web "${presets[@]}"; do
  workflow "$preset"
done
files=build/dist/files
if ((sums_only)); then
  bash packaging/pack.sh "$files" >"$logs/pack.log" 2>&1 ||
    { cat "$logs/pack.log" >&2; exit 1; }
  (cd "$files" && sha256sum -- *)
  exit 0
fi
# The files, packed and checked.
workflow dist
(cd "$files" && sha256sum -- * >SHA256SUMS)
cd "$source"
mv "build/dist-tree/$files" dist
echo "dist.sh: dist/ holds, each checked:"
(cd dist && ls -l --time-style=+ -- * | awk '{ printf "  %10d  %s\n", $5, $6 }')
