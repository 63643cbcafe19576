#!/bin/sh
# Every problem-K program whose k.out cannot be opened (a directory of that name stands in its
# place) says so in one line on standard error and exits with status 1; with k.in missing as well,
# the missing input is the one reported. The case folders cannot express this: the judge runs each
# case in an empty directory.
# usage: output_unwritable.sh <directory of the programs>
set -u
bin=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/k_unwritable_XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect <program> <with input: yes|no> <expected stderr>
expect() {
  dir="$scratch/$1.$2"
  mkdir -p "$dir/k.out"
  if [ "$2" = yes ]; then echo 5 > "$dir/k.in"; fi
  (cd "$dir" && "$bin/$1" 2> "$dir/err" > /dev/null)
  status=$?
  got=$(cat "$dir/err")
  if [ "$status" -ne 1 ] || [ "$got" != "$3" ]; then
    echo "FAIL $1 (input $2): status $status, stderr \"$got\", expected status 1, \"$3\""
    failed=1
  elif [ -n "$(ls -A "$dir/k.out")" ]; then
    echo "FAIL $1 (input $2): wrote into the k.out directory"
    failed=1
  else
    echo "ok   $1 (input $2)"
  fi
}

for p in k_fibonacci_prune k_doubling_prune k_level_formula k_cost_dp k_golden_split k_folder_merge; do
  expect "$p" yes "$p: cannot open k.out"
  expect "$p" no "$p: cannot open k.in"
done
exit $failed
