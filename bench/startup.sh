#!/usr/bin/env bash
# Measures what one run of kinday costs beside /bin/true and coreutils date:
# instructions (valgrind callgrind), peak resident memory (GNU time) and
# wall time (hyperfine), and prints kinday's ratios to /bin/true.
#
#   bench/startup.sh [--check] [path/to/kinday]
#
# The default kinday is build/release/kinday. With --check, exits 1 when
# kinday exceeds 1.15 times the instructions or 1.3 times the peak memory
# of /bin/true.
#
# Needs valgrind, time and hyperfine (Debian packages of the same names).
set -euo pipefail

check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
kinday=${1:-build/release/kinday}
[[ -x $kinday ]] || { echo "startup.sh: no executable at $kinday" >&2; exit 1; }
for tool in valgrind hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "startup.sh: needs $tool" >&2; exit 1; }
done

# Returns the instructions one run executes.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/refs:/ { gsub(",", "", $4); print $4 }'
}

# Returns the smallest peak resident set, in KiB, over five runs.
peak_kib() {
  for _ in 1 2 3 4 5; do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; done |
    sort -n | head -1
}

# Returns the mean wall time of one run, in microseconds.
wall_us() {
  local csv
  csv=$(mktemp)
  hyperfine -N --warmup 50 --runs 1000 --style none --export-csv "$csv" \
    -- "$*" >/dev/null 2>&1
  awk -F, 'NR == 2 { printf "%.0f", $2 * 1e6 }' "$csv"
  rm -f "$csv"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

commands=("/bin/true" "date" "$kinday" "$kinday 7-26-1995")
printf '%-32s %14s %10s %10s\n' command instructions peak_KiB wall_us
declare -A ins kib us
for c in "${commands[@]}"; do
  read -ra words <<<"$c"
  ins[$c]=$(instructions "${words[@]}")
  kib[$c]=$(peak_kib "${words[@]}")
  us[$c]=$(wall_us "$c")
  printf '%-32s %14s %10s %10s\n' "$c" "${ins[$c]}" "${kib[$c]}" "${us[$c]}"
done

echo
echo "ratios to /bin/true (limits: instructions 1.15, memory 1.3)"
for c in "$kinday" "$kinday 7-26-1995" "date"; do
  printf '%-32s instructions %s  memory %s  wall %s\n' "$c" \
    "$(ratio "${ins[$c]}" "${ins[/bin/true]}")" \
    "$(ratio "${kib[$c]}" "${kib[/bin/true]}")" \
    "$(ratio "${us[$c]}" "${us[/bin/true]}")"
done

if ((check)); then
  over=0
  for c in "$kinday" "$kinday 7-26-1995"; do
    awk -v i="$(ratio "${ins[$c]}" "${ins[/bin/true]}")" \
      -v m="$(ratio "${kib[$c]}" "${kib[/bin/true]}")" \
      'BEGIN { exit !(i <= 1.15 && m <= 1.3) }' || {
      echo "startup.sh: $c is over the limits" >&2
      over=1
    }
  done
  exit "$over"
fi
