# What the release's checks read of an ELF executable, with readelf
# (sourced).

# The lowest libc6 that ELF executable $1 needs: the newest GLIBC_ version
# among its symbols.
glibc_needed() {
  readelf -V "$1" | grep -o 'Name: GLIBC_[0-9.]*' | sed 's/.*GLIBC_//' | sort -V | tail -n 1
}

# What readelf says of executable $1's machine ("AArch64").
elf_machine() {
  readelf -h "$1" | sed -n 's/^ *Machine: *//p'
}

# What an ELF executable needs, as rpm's dependency generator names it:
# each library ("libc.so.6()(64bit)" on a 64-bit target, "libc.so.6" on a
# 32-bit one), each symbol version of each, and rtld(GNU_HASH).
elf_needs() {
  local bits="" bare=""
  if [[ $(readelf -h "$1") == *"Class:"*ELF64* ]]; then bits="(64bit)" bare="()"; fi
  readelf -d "$1" | sed -n "s/.*(NEEDED).*\[\(.*\)\]/\1$bare$bits/p"
  readelf -V "$1" | awk -v bits="$bits" -v bare="$bare" '
    /File: / { sub(/.*File: /, ""); sub(/ .*/, ""); lib = $0; print lib bare bits; next }
    /Name: / && lib != "" { for (i = 1; i < NF; i++) if ($i == "Name:") print lib "(" $(i + 1) ")" bits }
    /^Version definition|^$/ { lib = "" }'
  # (No grep -q in a pipe: it may stop reading before readelf ends, and
  # under pipefail the early end fails the pipe, at random.)
  if [[ $(readelf -S "$1") == *.gnu.hash* ]]; then echo 'rtld(GNU_HASH)'; fi
}
