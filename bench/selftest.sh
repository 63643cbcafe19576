#!/bin/sh
# The bench table on one small generated E test, one run per program, against stand-in baselines:
# the same binaries (outputs match, a program absent from the baseline is shown as such and is no
# failure, a .work file adds a rate on both sides), then a baseline whose e_minmax_queue is really
# amplitude (CR LF output: the sides differ, and the run must fail), then no baseline at all.
# usage: selftest.sh <bin dir>
bin=$(cd "$1" && pwd)
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail() { echo "bench self-test: $1"; printf '%s\n' "$table"; exit 1; }
row() { printf '%s\n' "$table" | grep -A2 " $1 " | grep -q "$2"; }

mkdir "$t/tests" "$t/same" "$t/other"
"$bin/gen_e" 5 small >"$t/tests/small.in" || fail "gen_e failed"
printf 'amplitude\ne_minmax_queue\ne_tree_extend\n' >"$t/tests/small.run"
echo "e_minmax_queue 1000 steps" >"$t/tests/small.work"
ln -s "$bin/amplitude" "$t/same/amplitude"
ln -s "$bin/e_minmax_queue" "$t/same/e_minmax_queue"
ln -s "$bin/amplitude" "$t/other/e_minmax_queue"

table=$("$bin/judge" bench "$t/tests" --runs 1 --baseline-bin "$t/same") || fail "exit status $? against the same binaries"
row amplitude "outputs match" || fail "amplitude: no matching outputs"
row e_minmax_queue "^ *baseline .*steps/s" || fail "e_minmax_queue: no baseline rate"
row e_minmax_queue "new .*steps/s" || fail "e_minmax_queue: no new rate"
row e_tree_extend "not in the baseline" || fail "e_tree_extend: not shown as absent from the baseline"

table=$("$bin/judge" bench "$t/tests" --runs 1 --baseline-bin "$t/other" --deliverable e_minmax_queue) &&
  fail "exit status 0 although the outputs differ"
row e_minmax_queue "OUTPUTS DIFFER" || fail "e_minmax_queue: differing outputs not shown"

table=$("$bin/judge" bench "$t/tests" --runs 2) || fail "exit status $? without a baseline"
printf '%s\n' "$table" | grep -q "baseline\|ratio" && fail "baseline rows without a baseline"
row e_tree_extend "^small  *e_tree_extend  *ok " || fail "e_tree_extend: no row"
echo "bench self-test passed"
