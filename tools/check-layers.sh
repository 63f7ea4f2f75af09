#!/usr/bin/env bash
# Prints the include graph of src/ by folder and fails on an include that points up the ladder
#   app -> convert -> source -> expr -> pool -> base
# or from one converter family (a folder under convert/) into another. Families may use what
# stands directly in convert/, which they share. The tests of a layer (a folder under tests/) may
# include only that layer and those below; tests/support and tests/capacity stand with convert,
# whose whole conversion they drive.
set -u
cd "$(dirname "$0")/../src" || exit 2
rank() {
  case "$1" in
    app) echo 5 ;; convert*) echo 4 ;; source) echo 3 ;; expr) echo 2 ;; pool) echo 1 ;; base) echo 0 ;;
    *) echo -1 ;;
  esac
}
# The folder of a path below src/, with the converter families kept apart: convert/geometry.
folder() {
  local dir=${1%/*}
  case "$dir" in
    convert/*) echo "convert/${dir#convert/}" | cut -d/ -f1-2 ;;
    *) echo "${dir%%/*}" ;;
  esac
}
declare -A edges=()
bad=0
while IFS= read -r line; do
  file=${line%%:*}
  target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")
  from=$(folder "$file")
  case "$target" in
    */*) to=$(folder "$target") ;;
    grammar.tab.h) to=expr ;;  # the generated parser, part of expr/
    *) to=$from ;;
  esac
  [ "$from" = "$to" ] && continue
  edges["$from -> $to"]=1
  rf=$(rank "${from%%/*}")
  rt=$(rank "${to%%/*}")
  if [ "$rt" -lt 0 ]; then
    echo "unknown folder: $file includes \"$target\"" >&2
    bad=1
  elif [ "$rt" -gt "$rf" ]; then
    echo "upward include: $file includes \"$target\"" >&2
    bad=1
  elif [ "$rt" -eq "$rf" ] && [ "$from" != convert ] && [ "$to" != convert ]; then
    echo "include across converter families: $file includes \"$target\"" >&2
    bad=1
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.y' -E '^#include "' . |
         sed -E 's#^\./##; s#:[0-9]+:#:#')
for edge in "${!edges[@]}"; do echo "$edge"; done | sort

test_rank() {
  case "$1" in
    support | capacity) echo 4 ;;
    *) rank "$1" ;;
  esac
}
cd ../tests || exit 2
while IFS= read -r line; do
  file=${line%%:*}
  target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")
  [[ "$target" == */* ]] || continue  # the folder's own fixtures
  rf=$(test_rank "${file%%/*}")
  rt=$(test_rank "${target%%/*}")
  if [ "$rt" -lt 0 ] || [ "$rt" -gt "$rf" ]; then
    echo "upward include in the tests: $file includes \"$target\"" >&2
    bad=1
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "' . |
         sed -E 's#^\./##; s#:[0-9]+:#:#')
exit $bad
