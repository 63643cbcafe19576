#!/bin/sh
# The standard-stream build (bin/stdio/, judge --stdio) gives every case the verdict the file build
# gives. A case without an input tests the file build's message about its missing input file and is
# not run on the standard-stream build; every other run must be there on both, with the same verdict.
# With a third argument, the standard-stream programs are <bin>/stdio/<name> (judge --stdio --bin).
# usage: stdio_agree.sh <judge> <source dir> [<bin>]
set -u
judge=$1 src=$2 bin=${3:-}
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
# verdict, program, case of every run, sorted
"$judge" --verbose >"$tmp/files.out" 2>"$tmp/files.err"
if [ -n "$bin" ]; then
  "$judge" --verbose --stdio --bin "$bin" >"$tmp/stdio.out" 2>"$tmp/stdio.err"
else
  "$judge" --verbose --stdio >"$tmp/stdio.out" 2>"$tmp/stdio.err"
fi
for build in files stdio; do
  awk '$4 ~ /^[0-9]+\.[0-9]+s$/ && $3 ~ /^[a-z]\/[^:]*$/ { print $1, $2, $3 }' "$tmp/$build.out" | sort >"$tmp/$build.runs"
done
# the file build's runs less those of the cases without an input
: >"$tmp/expected.runs"
while read -r verdict program case; do
  [ -f "$src/problems/${case%%/*}/cases/${case#*/}/in" ] && echo "$verdict $program $case" >>"$tmp/expected.runs"
done <"$tmp/files.runs"
if [ ! -s "$tmp/expected.runs" ]; then
  echo "no run of the file build was read"; cat "$tmp/files.err"; exit 1
fi
if ! diff "$tmp/expected.runs" "$tmp/stdio.runs" >"$tmp/diff"; then
  echo "the builds disagree (< file build, > standard-stream build):"
  cat "$tmp/diff"
  exit 1
fi
echo "$(wc -l <"$tmp/stdio.runs") runs, the same verdicts on both builds"
