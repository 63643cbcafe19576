#!/bin/sh
# Every program of a problem that writes <letter>.out, given a valid test but no way to open its
# output (a directory of that name stands in its place), says so in one line on standard error,
# "<name>: cannot open <letter>.out", and exits with status 1. The case folders cannot express this:
# the judge runs each case in an empty directory. The test is the problem generator's tiny test for
# the program. A program whose contract stops at an assertion on the reopening of its output may
# stop there instead (expression naming <letter>.out, abort).
# usage: output_unwritable.sh <bin dir> <letter>
set -u
bin=$(cd "$1" && pwd) l=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for p in $("$bin/judge" list --tsv | awk -F '\t' -v l="$l" '$2 == l && $3 == "files" && $8 == 1 { print $1 }'); do
  dir="$scratch/$p"
  mkdir -p "$dir/$l.out"
  "$bin/gen_$l" 1 tiny "$p" > "$dir/$l.in" || { echo "gen_$l 1 tiny $p failed"; failed=1; continue; }
  (cd "$dir" && "$bin/$p" 2> "$dir/err" > /dev/null)
  status=$?
  got=$(cat "$dir/err")
  asserts=$("$bin/judge" list --tsv | awk -F '\t' -v p="$p" '$1 == p { print $6 }')
  if [ "$asserts" = 1 ] && [ "$status" -eq 134 ] && printf '%s' "$got" | grep -q "^Assertion failed: .*\"$l\.out\""; then
    :
  elif [ "$status" -ne 1 ] || [ "$got" != "$p: cannot open $l.out" ]; then
    echo "FAIL $p: status $status, stderr \"$got\", expected status 1 and \"$p: cannot open $l.out\""
    failed=1
  elif [ -n "$(ls -A "$dir/$l.out")" ]; then
    echo "FAIL $p: wrote into the $l.out directory"
    failed=1
  fi
done
[ $failed = 0 ] && echo "every problem $l program reports an output file it cannot open"
exit $failed
