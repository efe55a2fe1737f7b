#!/usr/bin/env bash
# The start-up check's own test: startup.sh --check must fail a kinday
# over either of its limits. Two stand-ins, each static and printing
# nothing: one runs millions of instructions in little memory, the other
# a handful of instructions in 64 MiB that the kernel fills for it
# (MAP_POPULATE), so that each limit is tried alone.
#
#   bash bench/startup_check_test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/busy.c" <<'C'
int main(void) {
  volatile unsigned long n = 0;
  for (unsigned long i = 0; i < 5000000; ++i) n += i;
  return 0;
}
C
cat >"$scratch/big.c" <<'C'
#include <sys/mman.h>
int main(void) {
  return mmap(0, 64 << 20, PROT_READ | PROT_WRITE,
              MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0) == MAP_FAILED;
}
C
failed=0
for name in busy big; do
  cc -static -O1 -o "$scratch/$name" "$scratch/$name.c"
  if runs=20 warmup=1 bash bench/startup.sh --check "$scratch/$name" "$scratch/none" "$scratch/none" \
    >"$scratch/$name.out" 2>&1; then
    echo "FAIL startup.sh --check passes the $name stand-in:" >&2
    cat "$scratch/$name.out" >&2
    failed=1
  elif ! grep -q "^startup.sh: $scratch/$name is over the limits$" "$scratch/$name.out"; then
    echo "FAIL startup.sh --check fails the $name stand-in without saying it is over:" >&2
    cat "$scratch/$name.out" >&2
    failed=1
  fi
done
((failed == 0)) && echo "startup.sh --check fails a kinday over its instructions, and one over its memory"
exit "$failed"
