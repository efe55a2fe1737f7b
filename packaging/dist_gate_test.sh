#!/usr/bin/env bash
# dist.sh makes a release of its commit and nothing else: in a clone of
# the source, each way of holding a change outside the commit, hidden or
# not, must stop it before it builds, with its reason and no dist/.
#
#   bash packaging/dist_gate_test.sh SOURCE_DIR
#
# Exits 77 (skipped) where SOURCE_DIR is not the top of a git work tree
# (a source archive, or dist.sh's export of the commit).
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) != "$source_dir" ]]; then
  echo "$source_dir is not the top of a git work tree"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home GIT_CONFIG_NOSYSTEM=1
mkdir "$HOME"
git config --global user.name test
git config --global user.email test@kinday.invalid
# A dist.sh that lets a change through goes on to build: these tools stop
# it there at once. dist.sh runs its steps with a PATH of its own, so each
# stub takes the place of the system's tool where the steps find it, in a
# mount namespace of the test's own (as root, or as an unprivileged user's
# namespace); where neither can be made, the test goes on without them.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$0: not in this test" >&2\nexit 99\n' >"$scratch/bin/stub"
chmod +x "$scratch/bin/stub"
stubbed=(cmake ctest cpack npm node em++ emcc)
stubs=""
for tool in "${stubbed[@]}"; do
  if [[ -e /usr/bin/$tool ]]; then stubs+="mount --bind $scratch/bin/stub /usr/bin/$tool && "; fi
done
# How a namespace with the stubs can be made here, if one can: tried with
# the stubs' own mounts.
namespace=()
if unshare -m sh -c "$stubs true" 2>/dev/null; then
  namespace=(unshare -m)
elif unshare -rm sh -c "$stubs true" 2>/dev/null; then
  namespace=(unshare -rm)
else
  echo "no mount namespace here: dist.sh's tools are not stubbed"
fi
in_stubs() {
  if ((${#namespace[@]})); then
    "${namespace[@]}" sh -c "$stubs exec \"\$@\"" sh "$@"
  else
    "$@"
  fi
}

# Makes a clone with the work tree's dist.sh committed in it, then runs
# the shell command $2 in it: dist.sh must refuse what it leaves.
failed=0
hole() {
  local what=$1 clone=$scratch/clone status=0
  rm -rf "$clone" "$HOME/.gitconfig.excludes"
  git clone -q "$source_dir" "$clone"
  cp "$source_dir/packaging/dist.sh" "$clone/packaging/dist.sh"
  git -C "$clone" commit -qam "the work tree's dist.sh" >/dev/null || true
  mkdir -p "$clone/web/node_modules/puppeteer-core"
  (cd "$clone" && eval "$2")
  (cd "$clone" && in_stubs bash packaging/dist.sh >"$scratch/out" 2>"$scratch/said") || status=$?
  if ((status == 0)) || ! grep -q 'a release is exactly its commit' "$scratch/said" ||
    [[ -e $clone/dist || -e $clone/build/dist-tree ]]; then
    echo "FAIL $what: dist.sh exits $status and says:"
    head -n 5 "$scratch/said"
    failed=1
  fi
}

hole "an edit" 'echo >>README.md'
hole "an untracked file" ': >kin/extra.cpp'
hole "an edit hidden by skip-worktree" 'echo >>README.md && git update-index --skip-worktree README.md'
hole "an edit hidden by assume-unchanged" 'echo >>README.md && git update-index --assume-unchanged README.md'
hole "a mode hidden by core.fileMode=false" 'git config core.fileMode false && chmod +x README.md'
hole "an untracked file hidden by status.showUntrackedFiles=no" \
  'git config status.showUntrackedFiles no && : >kin/extra.cpp'
hole "an untracked file hidden by .git/info/exclude" 'echo extra.cpp >>.git/info/exclude && : >kin/extra.cpp'
hole "an untracked file hidden by a global excludes file" \
  'echo extra.cpp >"$HOME/.gitconfig.excludes" && git config --global core.excludesFile "$HOME/.gitconfig.excludes" && : >kin/extra.cpp'
hole "a hidden CMakeUserPresets.json" \
  'echo CMakeUserPresets.json >>.git/info/exclude && echo "{\"version\": 6}" >CMakeUserPresets.json'
git config --global --unset core.excludesFile || true

# A release's time that is not seconds since 1970, in digits, or that a
# zip cannot hold (before 1980, after 2107), stops it before it exports or
# builds anything.
for epoch in abc -5 1e9 "12 34" 315532799 4354819199 99999999999; do
  rm -rf "$scratch/clone"
  git clone -q "$source_dir" "$scratch/clone"
  cp "$source_dir/packaging/dist.sh" "$scratch/clone/packaging/dist.sh"
  git -C "$scratch/clone" commit -qam "the work tree's dist.sh" >/dev/null || true
  status=0
  (cd "$scratch/clone" && SOURCE_DATE_EPOCH=$epoch in_stubs bash packaging/dist.sh >/dev/null 2>"$scratch/said") ||
    status=$?
  if ((status == 0)) || ! grep -q "SOURCE_DATE_EPOCH is '$epoch': .* from 315532800 (1980-01-01) to 4354819198 (2107-12-31)" \
    "$scratch/said" || [[ -e $scratch/clone/build/dist-tree ]]; then
    echo "FAIL SOURCE_DATE_EPOCH=$epoch: dist.sh exits $status and says:"
    head -n 5 "$scratch/said"
    failed=1
  fi
done

# The clone's hooks and fsmonitor run nowhere in dist.sh: here they would
# leave a mark while it reads the work tree's state.
rm -rf "$scratch/clone" "$scratch/mark"
git clone -q "$source_dir" "$scratch/clone"
cp "$source_dir/packaging/dist.sh" "$scratch/clone/packaging/dist.sh"
git -C "$scratch/clone" commit -qam "the work tree's dist.sh" >/dev/null || true
printf '#!/bin/sh\ntouch "%s"\n' "$scratch/mark" >"$scratch/clone/.git/hooks/post-index-change"
chmod +x "$scratch/clone/.git/hooks/post-index-change"
git -C "$scratch/clone" config core.fsmonitor "$scratch/clone/.git/hooks/post-index-change"
echo >>"$scratch/clone/README.md"  # refused, after it has read the state
(cd "$scratch/clone" && in_stubs bash packaging/dist.sh >/dev/null 2>&1) || true
if [[ -e $scratch/mark ]]; then
  echo "FAIL a hook or the fsmonitor of the clone ran in dist.sh"
  failed=1
fi
exit "$failed"
