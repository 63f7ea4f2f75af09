#!/usr/bin/env bash
# Converts the sources of one fixture folder with the real executable and compares every output
# byte for byte with the expected one, and what the run printed and its exit status.
#   folder/args        optional: the sources to name on the command line, one per line, in order
#                      (default: every *.tvs and *.tvp that is not an expected output, sorted)
#   folder/console     optional: the exact text the run must print on standard output
#   folder/stderr      optional: the exact text the run must print on standard error
#                      (default: nothing)
#   folder/status      optional: the exit status the run must end with, a number (default: 0)
#   folder/X_conv.EXT  the expected output of the source X.EXT
set -u
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fixture=$(cd "$2" && pwd)
work=$(mktemp -d)
streams=$(mktemp -d)  # the run's own streams, outside the work folder so they count as no output
trap 'rm -rf "$work" "$streams"' EXIT
for f in "$fixture"/*; do
  case "$(basename "$f")" in
    *_conv.tvs|*_conv.tvp|console|stderr|status|args) ;;
    *) cp "$f" "$work/" ;;
  esac
done
cd "$work" || exit 1
if [ -f "$fixture/args" ]; then
  mapfile -t sources < "$fixture/args"
else
  mapfile -t sources < <(ls | grep -E '\.(tvs|tvp)$' | grep -vE '_conv\.(tvs|tvp)$' | sort)
fi
"$exe" "${sources[@]}" > "$streams/stdout" 2> "$streams/stderr" < /dev/null
status=$?
failed=0
expected_status=0
[ -f "$fixture/status" ] && expected_status=$(tr -d ' \n' < "$fixture/status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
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
if [ -f "$fixture/console" ] && ! cmp -s "$fixture/console" "$streams/stdout"; then
  echo "standard output differs:"
  diff <(od -c "$fixture/console") <(od -c "$streams/stdout") | head -20
  failed=1
fi
expected_stderr=/dev/null
[ -f "$fixture/stderr" ] && expected_stderr=$fixture/stderr
if ! cmp -s "$expected_stderr" "$streams/stderr"; then
  echo "standard error differs:"
  diff <(od -c "$expected_stderr") <(od -c "$streams/stderr") | head -20
  failed=1
fi
exit $failed
