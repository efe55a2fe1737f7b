#!/usr/bin/env bash
# packaging/export.sh writes a commit's own bytes, whatever the clone adds:
# a smudge filter set in .git/info/attributes and .git/config, a replace
# ref of a file's blob, and a hook and an fsmonitor that would leave a
# mark. A small repository of the test's own shows each.
#
#   bash packaging/export_test.sh
set -euo pipefail
export_sh=$(realpath "$(dirname "$0")/export.sh")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home GIT_CONFIG_NOSYSTEM=1
mkdir "$HOME" "$scratch/repo"
cd "$scratch/repo"
git init -q
git config user.name test
git config user.email test@kinday.invalid
printf 'the licence\n' >LICENSE
printf '#!/bin/sh\n' >run.sh
chmod +x run.sh
mkdir report
printf 'const char* word = "energ\\355a";\n' >report/vocabulary.h
ln -s LICENSE COPYING
git add -A
git commit -qm fixture

# What the clone adds.
printf 'report/vocabulary.h filter=plant\n' >.git/info/attributes
git config filter.plant.smudge 'sed s/word/planted/'
git replace "$(git rev-parse HEAD:LICENSE)" "$(printf 'a replaced licence\n' | git hash-object -w --stdin)"
printf '#!/bin/sh\ntouch "%s"\n' "$scratch/mark" >.git/hooks/post-index-change
chmod +x .git/hooks/post-index-change
git config core.fsmonitor "$PWD/.git/hooks/post-index-change"

bash "$export_sh" "$scratch/out"
failed=0
for f in LICENSE run.sh report/vocabulary.h; do
  if ! cmp -s <(GIT_NO_REPLACE_OBJECTS=1 git cat-file blob "HEAD:$f") "$scratch/out/$f"; then
    echo "FAIL $f is not the commit's: $(head -c 80 "$scratch/out/$f")"
    failed=1
  fi
done
[[ $(stat -c %a "$scratch/out/run.sh") == 755 && $(stat -c %a "$scratch/out/LICENSE") == 644 ]] ||
  { echo "FAIL the modes: run.sh $(stat -c %a "$scratch/out/run.sh"), LICENSE $(stat -c %a "$scratch/out/LICENSE")"; failed=1; }
[[ $(readlink "$scratch/out/COPYING") == LICENSE ]] || { echo "FAIL COPYING is no link to LICENSE"; failed=1; }
[[ ! -e $scratch/mark ]] || { echo "FAIL a hook or the fsmonitor ran"; failed=1; }
exit "$failed"
