#!/usr/bin/env bash
# Measures what one run of kinday costs beside /bin/true and coreutils date:
# instructions (valgrind callgrind), peak resident memory (GNU time) and
# wall time (hyperfine), and prints kinday's ratios to /bin/true. The
# terminal rows run on a pseudo-terminal (util-linux script), where kinday
# writes UTF-8, beside /bin/true on one: once with LANG=C.UTF-8 and once
# with LANG=en_US.UTF-8, a locale that need not be installed.
#
#   bench/startup.sh [--check] [path/to/kinday]
#
# The default kinday is build/release/kinday. With --check, exits 1 when
# kinday exceeds 0.75 times the instructions or 1.3 times the peak memory
# of /bin/true, off a terminal or on one.
#
# Needs valgrind, time and hyperfine (Debian packages of the same names)
# and script (bsdutils).
set -euo pipefail

check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
kinday=${1:-build/release/kinday}
[[ -x $kinday ]] || { echo "startup.sh: no executable at $kinday" >&2; exit 1; }
for tool in valgrind hyperfine /usr/bin/time script; do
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
    sort -n | sed -n 1p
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

# Runs the command on a pseudo-terminal with LANG=$1 and no other locale
# variable.
on_terminal() {
  local lang=$1 words
  shift
  printf -v words ' %q' "$@"
  env -u LC_ALL -u LC_CTYPE LANG="$lang" script -qec "$words" /dev/null >/dev/null
}

# Returns the instructions of one run on a terminal with LANG=$1.
terminal_instructions() {
  local log
  log=$(mktemp)
  on_terminal "$1" valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    --log-file="$log" "${@:2}"
  awk '/refs:/ { gsub(",", "", $4); print $4 }' "$log"
  rm -f "$log"
}

# Returns the smallest peak resident set of five runs on a terminal with
# LANG=$1, in KiB.
terminal_peak_kib() {
  local log
  log=$(mktemp)
  for _ in 1 2 3 4 5; do
    on_terminal "$1" /usr/bin/time -o "$log" -f %M "${@:2}"
    tail -1 "$log"
  done | sort -n | sed -n 1p
  rm -f "$log"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

commands=("/bin/true" "date" "$kinday" "$kinday 7-26-1995")
terminals=(C.UTF-8 en_US.UTF-8)
printf '%-56s %14s %10s %10s\n' command instructions peak_KiB wall_us
declare -A ins kib us
for c in "${commands[@]}"; do
  read -ra words <<<"$c"
  ins[$c]=$(instructions "${words[@]}")
  kib[$c]=$(peak_kib "${words[@]}")
  us[$c]=$(wall_us "$c")
  printf '%-56s %14s %10s %10s\n' "$c" "${ins[$c]}" "${kib[$c]}" "${us[$c]}"
done
for lang in "${terminals[@]}"; do
  for c in "/bin/true" "$kinday 7-26-1995"; do
    read -ra words <<<"$c"
    t="$c ($lang terminal)"
    ins[$t]=$(terminal_instructions "$lang" "${words[@]}")
    kib[$t]=$(terminal_peak_kib "$lang" "${words[@]}")
    printf '%-56s %14s %10s %10s\n' "$t" "${ins[$t]}" "${kib[$t]}" -
  done
done

# Prints and checks the ratios of row $1 to row $2.
over=0
compare() {
  local i m
  i=$(ratio "${ins[$1]}" "${ins[$2]}")
  m=$(ratio "${kib[$1]}" "${kib[$2]}")
  if [[ -n ${us[$1]:-} ]]; then
    printf '%-56s instructions %s  memory %s  wall %s\n' "$1" "$i" "$m" \
      "$(ratio "${us[$1]}" "${us[$2]}")"
  else
    printf '%-56s instructions %s  memory %s\n' "$1" "$i" "$m"
  fi
  if [[ $1 == *kinday* ]] && ! awk -v i="$i" -v m="$m" \
    'BEGIN { exit !(i <= 0.75 && m <= 1.3) }'; then
    echo "startup.sh: $1 is over the limits" >&2
    over=1
  fi
}

echo
echo "ratios to /bin/true (limits: instructions 0.75, memory 1.3)"
for c in "$kinday" "$kinday 7-26-1995" "date"; do
  compare "$c" /bin/true
done
for lang in "${terminals[@]}"; do
  compare "$kinday 7-26-1995 ($lang terminal)" "/bin/true ($lang terminal)"
done

if ((check)); then
  exit "$over"
fi
