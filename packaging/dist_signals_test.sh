#!/usr/bin/env bash
# dist.sh stops at once when told: a hang-up, a TERM, and an interrupt
# with a second one while it stops, each sent to its process group (as a
# closed terminal, a kill or Ctrl+C send them) while its first long step
# builds, must end the release within 10 seconds, say "interrupted; dist/
# is as it was", exit 129, 143 or 130, leave no process working in its
# tree and the last dist/ as it was. (.ci/run interrupts a whole release
# in its Windows workflow too.)
#
#   bash packaging/dist_signals_test.sh     in a clean clone, as root
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p dist
# Returns what dist/ holds: each file's name and sum.
holds() { (cd dist && find . -type f -exec sha256sum {} + | sort); }
before=$(holds)

failed=0
# Sends signal $2 (and, with $3, a second signal $3 a second later) to a
# release while its first step builds, and wants exit status $1.
stop_with() {
  local want=$1 signal=$2 again=${3:-} status=0 pid waited
  set -m # a job of its own, as a terminal's is
  bash packaging/dist.sh 2>"$scratch/said" >/dev/null &
  pid=$!
  set +m
  until grep -q "^dist.sh: workflow web-page" "$scratch/said"; do
    kill -0 "$pid" 2>/dev/null || { cat "$scratch/said" >&2; exit 1; }
    sleep 0.2
  done
  sleep 3
  local sent
  sent=$(date +%s%N)
  kill "-$signal" -- "-$pid"
  if [[ -n $again ]]; then
    sleep 1
    kill "-$again" -- "-$pid" 2>/dev/null || true
  fi
  for ((waited = 0; waited < 100; waited++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL $signal $again: the release runs on 10 seconds after"
    kill -KILL -- "-$pid" 2>/dev/null || true
    failed=1
  fi
  wait "$pid" || status=$?
  echo "$signal $again: stopped in $((($(date +%s%N) - sent) / 1000000)) ms"
  if ((status != want)) || ! grep -q "^dist.sh: interrupted; dist/ is as it was$" "$scratch/said"; then
    echo "FAIL $signal $again: dist.sh exits $status (not $want) and says:"
    tail -n 5 "$scratch/said"
    failed=1
  fi
  sleep 1
  local proc
  for proc in /proc/[0-9]*; do
    if [[ $(readlink "$proc/cwd" 2>/dev/null) == "$PWD/build/dist-tree"* ]]; then
      echo "FAIL $signal $again: it leaves $(tr '\0' ' ' <"$proc/cmdline" 2>/dev/null)"
      failed=1
    fi
  done
  if [[ $(holds) != "$before" ]]; then
    echo "FAIL $signal $again: dist/ changed"
    failed=1
  fi
}

stop_with 129 HUP
stop_with 143 TERM
stop_with 130 INT INT
exit "$failed"
