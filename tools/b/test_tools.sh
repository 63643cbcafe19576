#!/bin/sh
# test_tools.sh <bin-dir> <fixtures-dir>: runs the validator and the checker on the fixtures listed
# in cases.txt and compares each exit status and printed line with the expected ones.
bin=$1 fixtures=$2 failed=0
while IFS='|' read -r tool input output status message; do
  case $tool in ''|'#'*) continue ;; esac
  if [ "$tool" = check ]; then
    got=$("$bin/check_b" "$fixtures/$input" "$fixtures/$output"); got_status=$?
  else
    got=$("$bin/validate_b" "$fixtures/$input"); got_status=$?
  fi
  if [ "$got_status" != "$status" ] || [ "$got" != "$message" ]; then
    printf "FAIL %s %s %s: expected %s \"%s\", got %s \"%s\"\n" "$tool" "$input" "$output" "$status" "$message" "$got_status" "$got"
    failed=1
  fi
done < "$fixtures/cases.txt"
exit $failed
