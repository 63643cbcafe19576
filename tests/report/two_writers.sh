#!/bin/sh
# Two judges writing one --report folder at once, again and again. Each time, once both have ended
# (each saying it wrote the report, status 0): cases.json and cases.xml are one run's (the same one
# program in both: each judge runs another), cases.previous.json is one run's, the page holds both
# JSON files as they stand, and nothing else is left in the folder (no temporary file).
# usage: two_writers.sh <judge binary> <source dir>
set -u
judge=$1 src=$2
cases=$src/tests/judge/cases fakes=$src/tests/judge/fakes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
r=$work/report
# The programs a file names, one line: a report of one run names one.
json_programs() { grep -o '"program":"[a-z_]*"' "$1" | sed 's/.*:"\(.*\)"/\1/' | sort -u | tr '\n' ' '; }
xml_programs() { grep -o 'classname="cases\.e\.[a-z_]*"' "$1" | sed 's/.*\.\(.*\)"/\1/' | sort -u | tr '\n' ' '; }
fails=0
round=1
while [ $round -le 100 ] && [ $fails -eq 0 ]; do
  for p in amplitude e_index_heaps; do
    "$judge" --bin "$fakes" --cases "$cases" --deliverable $p --case e/basic -j 1 --report "$r" \
      > /dev/null 2> "$work/$p.err" &
    eval "pid_$p=\$!"
  done
  for p in amplitude e_index_heaps; do
    eval "wait \$pid_$p"
    status=$?
    [ $status -eq 0 ] || { echo "round $round: the judge of $p ended with status $status: $(cat "$work/$p.err")"; fails=1; }
  done
  json=$(json_programs "$r/cases.json") xml=$(xml_programs "$r/cases.xml") previous=$(json_programs "$r/cases.previous.json")
  case $json in amplitude\ | e_index_heaps\ ) ;; *) echo "round $round: cases.json of no one run: $json"; fails=1 ;; esac
  [ "$json" = "$xml" ] || { echo "round $round: cases.json of $json, cases.xml of $xml"; fails=1; }
  case $previous in amplitude\ | e_index_heaps\ ) ;; *) echo "round $round: cases.previous.json of no one run: $previous"; fails=1 ;; esac
  for f in cases.json cases.previous.json; do
    grep -qxF -- "$(cat "$r/$f")" "$r/index.html" || { echo "round $round: index.html does not hold $f as it stands"; fails=1; }
  done
  left=$(ls -A "$r" | tr '\n' ' ')
  [ "$left" = "cases.json cases.previous.json cases.xml index.html " ] || { echo "round $round: the folder holds $left"; fails=1; }
  round=$((round + 1))
done
[ $fails -eq 0 ] && echo "two judges at once left one run's report each time"
exit $fails
