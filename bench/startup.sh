#!/usr/bin/env bash
# Measures what one run of each shipped kinday costs beside /bin/true and
# coreutils date: instructions (valgrind callgrind), peak resident memory
# (GNU time) and wall time (hyperfine), and prints each one's ratios to
# /bin/true. The terminal rows run on a pseudo-terminal (util-linux
# script), where kinday writes UTF-8, beside /bin/true on one: once with
# LANG=C.UTF-8 and once with LANG=en_US.UTF-8, a locale that need not be
# installed. The Windows kinday.exe, where there is one, is timed under
# Wine beside Wine's own start, and only reported.
#
#   bench/startup.sh [--check] [STATIC [PACKAGE [WINDOWS]]]
#
# The kinday builds are the static archive's (build/release/kinday), the
# .deb's and the RPM's (build/package/kinday) and the zip's
# (build/windows/kinday.exe); one that is not there is left out, but for
# the static one. With --check, exits 1 when the static kinday exceeds 0.75
# times the instructions or 1.3 times the peak memory of /bin/true, or the
# package's 1.3 times its instructions, off a terminal or on one. These
# are instruction counts and memory, which do not depend on the machine's
# load; the wall times are reported only.
#
# Needs valgrind, time and hyperfine (Debian packages of the same names)
# and script (bsdutils); for the Windows row, Wine, run as the Windows
# build runs it (its cache says how).
set -euo pipefail
source "$(dirname "$0")/../packaging/builds.sh"  # runner_in

check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
kinday=${1:-build/release/kinday}
package=${2:-build/package/kinday}
windows=${3:-build/windows/kinday.exe}
[[ -x $kinday ]] || { echo "startup.sh: no executable at $kinday" >&2; exit 1; }
builds=("$kinday")
[[ -x $package ]] && builds+=("$package")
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

# Returns the mean wall time of one run, in microseconds, over $runs runs
# after $warmup (1000 and 50 unless set).
wall_us() {
  local csv
  csv=$(mktemp)
  hyperfine -N --warmup "${warmup:-50}" --runs "${runs:-1000}" --style none --export-csv "$csv" \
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

commands=("/bin/true" "date")
for k in "${builds[@]}"; do commands+=("$k" "$k 7-26-1995"); done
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
  for k in /bin/true "${builds[@]}"; do
    c=$k
    [[ $k == /bin/true ]] || c="$k 7-26-1995"
    read -ra words <<<"$c"
    t="$c ($lang terminal)"
    ins[$t]=$(terminal_instructions "$lang" "${words[@]}")
    kib[$t]=$(terminal_peak_kib "$lang" "${words[@]}")
    printf '%-56s %14s %10s %10s\n' "$t" "${ins[$t]}" "${kib[$t]}" -
  done
done

# Prints the ratios of row $1 to row $2 and checks them against the
# limits of instructions $3 and memory $4 (none for "-").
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
  if ! awk -v i="$i" -v m="$m" -v il="$3" -v ml="$4" \
    'BEGIN { exit !((il == "-" || i <= il) && (ml == "-" || m <= ml)) }'; then
    echo "startup.sh: $1 is over the limits" >&2
    over=1
  fi
}

echo
echo "ratios to /bin/true (limits: static, instructions 0.75 and memory 1.3;"
echo "package, instructions 1.3)"
compare date /bin/true - -
for k in "${builds[@]}"; do
  limits=(0.75 1.3)
  [[ $k == "$kinday" ]] || limits=(1.3 -)
  for c in "$k" "$k 7-26-1995"; do
    compare "$c" /bin/true "${limits[@]}"
  done
  for lang in "${terminals[@]}"; do
    compare "$k 7-26-1995 ($lang terminal)" "/bin/true ($lang terminal)" "${limits[@]}"
  done
done

# The Windows build under Wine, in its build's Wine prefix and as its
# tests run it (the build's emulator), beside Wine's start of a program
# that does nothing (its own hostname.exe): wall time only, for Wine's
# start is most of it.
prefix=$(realpath -m "$(dirname "$windows")/wineprefix")  # Wine wants it absolute
wine=()
if [[ -f $windows && -d $prefix ]]; then
  mapfile -t wine < <(runner_in "$(dirname "$windows")")
fi
if ((${#wine[@]})) && command -v wineserver >/dev/null; then
  export WINEPREFIX=$prefix WINEDEBUG=-all
  wineserver -p 2>/dev/null || true # one server for every run
  echo
  echo "under Wine (wall time only, reported)"
  wine_us=$(runs=30 warmup=3 wall_us "${wine[@]}" hostname)
  exe_us=$(runs=30 warmup=3 wall_us "${wine[@]}" "$windows" 7-26-1995)
  wineserver -k 2>/dev/null || true
  printf '%-56s %10s\n' "wine hostname" "${wine_us:-failed}"
  if [[ -n $wine_us && -n $exe_us ]]; then
    printf '%-56s %10s  (%s)\n' "wine $windows 7-26-1995" "$exe_us" "$(ratio "$exe_us" "$wine_us")"
  else
    printf '%-56s %10s\n' "wine $windows 7-26-1995" "${exe_us:-failed}"
  fi
fi

if ((check)); then
  exit "$over"
fi
