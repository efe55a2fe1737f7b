# What the release's scripts know of the builds under build/ (sourced,
# from the top of the tree): each build's cache, and which workflows of
# CMakePresets.json make a Linux archive and which the packages.

# Prints the value of cache variable $2 of build directory build/$1.
cached() {
  sed -n "s/^$2:[A-Z]*=//p" "build/$1/CMakeCache.txt"
}

# Prints the builds that make a Linux archive: test (this machine's) and
# each linux-* workflow.
linux_builds() {
  echo test
  cmake -P packaging/workflows.cmake | grep '^linux-' || true
}

# Prints the builds that make the .deb and the RPM: each package* workflow.
package_builds() {
  cmake -P packaging/workflows.cmake | grep '^package' || true
}

# Prints column $2 of target $1's row of cmake/targets.cmake.
target_column() {
  cmake -DCOLUMNS="name;$2" -P cmake/targets.cmake | awk -F'\t' -v name="$1" '$1 == name { print $2 }'
}

# Prints column $3 of the row of cmake/targets.cmake whose column $1 is $2.
target_column_where() {
  cmake -DCOLUMNS="$1;$3" -P cmake/targets.cmake | awk -F'\t' -v key="$2" '$1 == key { print $2 }'
}
