#!/bin/sh
# fuzz/run checks every argument before it builds or runs anything: each wrong command line below
# ends at once with status 2 and a message naming what is wrong (no AFL++ needed).
# usage: arguments.sh <source dir>
run=$1/fuzz/run
fails=0
while IFS='|' read -r arguments want; do
  [ -n "$arguments" ] || continue
  out=$(eval "bash \"$run\" $arguments" 2>&1); status=$?
  if [ $status -ne 2 ] || ! printf '%s' "$out" | grep -qF -- "$want"; then
    echo "fuzz/run $arguments: expected status 2 and '$want', got status $status: $out"; fails=1
  fi
done <<'ROWS'
--minutes abc e|--minutes takes a whole number of minutes above 0, not 'abc'
--minutes 0 e|--minutes takes a whole number of minutes above 0, not '0'
--minutes -3 e|--minutes takes a whole number of minutes above 0, not '-3'
--jobs two e|--jobs takes a whole number (0: one per unit), not 'two'
--frobnicate|unknown option --frobnicate
ROWS
[ $fails -eq 0 ] && echo "every wrong fuzz/run command line was refused before anything ran"
exit $fails
