#!/usr/bin/env bash
# What builds.sh reads from a build's cache, on a cache written here: an
# emulator whose path has spaces stays one word, each of its arguments
# another, and a build without one has none.
#
#   bash packaging/builds_test.sh
set -euo pipefail
source "$(dirname "$0")/builds.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/with" "$scratch/without"
printf '%s\n' '# a cache' 'KINDAY_DIST_RUN:STRING=/opt/my tools/setarch;--addr-no-randomize;wine' \
  'OTHER:BOOL=ON' >"$scratch/with/CMakeCache.txt"
printf '%s\n' 'KINDAY_DIST_RUN:STRING=' >"$scratch/without/CMakeCache.txt"
mapfile -t got < <(runner_in "$scratch/with")
want=("/opt/my tools/setarch" "--addr-no-randomize" "wine")
mapfile -t none < <(runner_in "$scratch/without")
if [[ ${#got[@]} -ne 3 || ${got[0]} != "${want[0]}" || ${got[1]} != "${want[1]}" || ${got[2]} != "${want[2]}" ||
  ${#none[@]} -ne 0 || $(cache_value "$scratch/with" OTHER) != ON ]]; then
  echo "FAIL runner_in gives: $(printf '[%s] ' "${got[@]}"), and without one: ${#none[@]} words" >&2
  exit 1
fi
echo "runner_in keeps an emulator's path with spaces whole"
