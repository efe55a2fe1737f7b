#!/usr/bin/env bash
# Writes the files of a commit of the git repository in the current
# directory into the new directory DIR, as the commit holds them: each
# object read raw (git cat-file), with none of the clone's own filters,
# attributes, replace refs, hooks or fsmonitor, which git archive or a
# checkout would apply. A file is 644, or 755 when the commit marks it
# executable; a symbolic link is a link.
#
#   bash packaging/export.sh build/dist-tree [COMMIT]    # HEAD by default
set -euo pipefail
dir=$1 commit=${2:-HEAD}
export GIT_NO_REPLACE_OBJECTS=1
# Git with no hook and no fsmonitor of the clone's.
g() { git -c core.fsmonitor=false -c core.hooksPath=/dev/null "$@"; }
mkdir "$dir"
g ls-tree -r -z --full-tree "$commit" | while IFS= read -r -d '' entry; do
  read -r mode type object <<<"${entry%%$'\t'*}"
  path=${entry#*$'\t'}
  if [[ $type != blob ]]; then
    echo "export.sh: $path is a $type, which a release cannot hold" >&2
    exit 1
  fi
  mkdir -p "$dir/$(dirname "$path")"
  case $mode in
    120000) ln -s "$(g cat-file blob "$object")" "$dir/$path" ;;
    100755) g cat-file blob "$object" >"$dir/$path" && chmod 755 "$dir/$path" ;;
    *) g cat-file blob "$object" >"$dir/$path" && chmod 644 "$dir/$path" ;;
  esac
done
