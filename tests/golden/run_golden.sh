#!/usr/bin/env bash
# Converts the sources of one fixture folder with the real executable and compares every output
# byte for byte with the expected one.
#   folder/args        optional: the sources to name on the command line, one per line, in order
#                      (default: every *.tvs and *.tvp that is not an expected output, sorted)
#   folder/console     optional: the exact text the run must print
#   folder/X_conv.EXT  the expected output of the source X.EXT
set -u
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fixture=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$fixture"/*; do
  case "$(basename "$f")" in
    *_conv.tvs|*_conv.tvp|console|args) ;;
    *) cp "$f" "$work/" ;;
  esac
done
cd "$work" || exit 1
if [ -f "$fixture/args" ]; then
  mapfile -t sources < "$fixture/args"
else
  mapfile -t sources < <(ls | grep -E '\.(tvs|tvp)$' | grep -vE '_conv\.(tvs|tvp)$' | sort)
fi
"$exe" "${sources[@]}" > console.out < /dev/null
status=$?
failed=0
if [ "$status" -ne 0 ]; then
  echo "exit status $status"
  failed=1
fi
for expected in "$fixture"/*_conv.tvs "$fixture"/*_conv.tvp; do
  [ -f "$expected" ] || continue
  name=$(basename "$expected")
  if [ ! -f "$name" ]; then
    echo "missing output $name"
    failed=1
  elif ! cmp -s "$expected" "$name"; then
    echo "output $name differs from the expected one:"
    diff <(od -c "$expected") <(od -c "$name") | head -40
    failed=1
  fi
done
if [ -f "$fixture/console" ] && ! cmp -s "$fixture/console" console.out; then
  echo "console text differs:"
  diff <(od -c "$fixture/console") <(od -c console.out) | head -20
  failed=1
fi
exit $failed
