# What the release's scripts know of the builds under build/ (sourced,
# from the top of the tree): each build's cache, and, from the table of
# targets (cmake/targets.cmake), which workflows make a Linux archive and
# which the packages: the names that cmake/target_presets.cmake gives
# their presets.

# Prints the value of cache variable $2 of the build in directory $1.
cache_value() {
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# Prints the value of cache variable $2 of build directory build/$1.
cached() {
  cache_value "build/$1" "$2"
}

# Prints, a word a line, the command that runs the programs of the build
# in directory $1 here: its emulator, if any.
runner_in() {
  local -a run
  IFS=';' read -ra run <<<"$(cache_value "$1" KINDAY_DIST_RUN)"
  ((${#run[@]} == 0)) || printf '%s\n' "${run[@]}"
}

# Prints the builds that make a Linux archive: test (this machine's) and
# linux-<name> for each cross target.
linux_builds() {
  echo test
  cmake -DCOLUMNS="name;qemu" -P cmake/targets.cmake | awk -F'\t' '$2 != "" { print "linux-" $1 }'
}

# Prints the builds that make the .deb and the RPM: package for this
# machine's target, package-<deb> for each cross target.
package_builds() {
  cmake -DCOLUMNS="qemu;deb" -P cmake/targets.cmake | awk -F'\t' '{ print $1 == "" ? "package" : "package-" $2 }'
}

# Prints column $2 of target $1's row of cmake/targets.cmake.
target_column() {
  cmake -DCOLUMNS="name;$2" -P cmake/targets.cmake | awk -F'\t' -v name="$1" '$1 == name { print $2 }'
}

# Prints column $3 of the row of cmake/targets.cmake whose column $1 is $2.
target_column_where() {
  cmake -DCOLUMNS="$1;$3" -P cmake/targets.cmake | awk -F'\t' -v key="$2" '$1 == key { print $2 }'
}

# Prints the target of build $1 (test or package for this machine's,
# linux-<name>, package-<deb>): its name in cmake/targets.cmake.
build_target() {
  case $1 in
    test | package) cmake -DCOLUMNS="name;qemu" -P cmake/targets.cmake | awk -F'\t' '$2 == "" { print $1 }' ;;
    linux-*) echo "${1#linux-}" ;;
    package-*) target_column_where deb "${1#package-}" name ;;
  esac
}

# Prints column $2 of the target of build $1.
build_column() {
  target_column "$(build_target "$1")" "$2"
}

# Makes the script's scratch directory, $scratch, removed when it exits,
# with a HOME and a TMPDIR of their own in it for the tools it runs.
open_scratch() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  export HOME=$scratch/home TMPDIR=$scratch/tmp
  mkdir "$HOME" "$TMPDIR"
}
