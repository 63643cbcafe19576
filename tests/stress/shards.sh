#!/bin/sh
# Shards merged print the table one run of all the tests prints: problem E with its real programs and
# tools (60 tests in 3 shards), and the stand-ins of tests/judge/stress (the answer is the sum of a list;
# the stand-in e_minmax_queue is wrong when the list holds a 7), whose first failure, test 1, falls in
# shard 2 while shard 1 fails later: the merged findings must hold that failure's case alone.
# The whole runs and the shards share nothing until the merge and mostly wait for the sandbox, so the
# four of them (each whole run, and each set's shards one after another into one folder) run at once.
# The shrink budget is far above what a shrink here needs, so that the load never decides where a
# shrink stops (the whole run's and the shard's would differ).
# usage: shards.sh <judge binary> <stand-in folder>
set -u
judge=$1 fakes=$(cd "$2" && pwd)
bin=$(cd "$(dirname "$judge")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

# same <what> <run dir> <merged dir> <seed>: the two tables equal, but for the findings folders' names.
same() {
  sed "s|$2/seed-$4|FINDINGS|g" "$2.table" > "$tmp/a"
  sed "s|$3/merged-seed-$4|FINDINGS|g" "$3.table" > "$tmp/b"
  cmp -s "$tmp/a" "$tmp/b" || { echo "$1: the merged table differs from the whole run's:"; diff "$tmp/a" "$tmp/b"; fails=1; }
  [ "$(tail -n 1 "$2.table")" = "$(tail -n 1 "$3.table")" ] ||
    { echo "$1: the merge ended with status $(tail -n 1 "$3.table"), the whole run with $(tail -n 1 "$2.table")"; fails=1; }
}

# run <name> <seed> <count> <programs and tools> [--shard K/N]
run() {
  name=$1 seed=$2 count=$3 dir=$4
  shift 4
  "$judge" stress e --seed "$seed" --count "$count" --bin "$dir" --tools "$dir" --out "$tmp/$name" -j 2 --shrink-budget 600 "$@" \
    >> "$tmp/$name.table"
  echo $? >> "$tmp/$name.table"
}

run whole 1 60 "$bin" &
for k in 1 2 3; do run shards 1 60 "$bin" --shard $k/3 > /dev/null; done &
run fwhole 5 30 "$fakes" &
for k in 1 2 3; do run fshards 5 30 "$fakes" --shard $k/3; done &
wait

"$judge" stress e --merge "$tmp/shards" --out "$tmp/merged" > "$tmp/merged.table"
echo $? >> "$tmp/merged.table"
same "problem e" "$tmp/whole" "$tmp/merged" 1
[ -f "$tmp/whole/shard-1-of-1.tsv" ] || { echo "the whole run wrote no raw results file"; fails=1; }

"$judge" stress e --merge "$tmp/fshards" --out "$tmp/fmerged" > "$tmp/fmerged.table"
echo $? >> "$tmp/fmerged.table"
same "stand-ins" "$tmp/fwhole" "$tmp/fmerged" 5
grep -q '^e_minmax_queue .*FAILED test 3 ' "$tmp/fshards.table" ||
  { echo "stand-ins: shard 1 was to fail e_minmax_queue on test 3 first (the fixture changed?)"; fails=1; }
found=$(cd "$tmp/fmerged/merged-seed-5" && find . | sort | tr '\n' ' ')
want=". ./e_minmax_queue ./e_minmax_queue/case ./e_minmax_queue/case/in ./e_minmax_queue/case/note ./e_minmax_queue/case/out ./e_minmax_queue/got.e_minmax_queue ./e_minmax_queue/original.in "
[ "$found" = "$want" ] || { echo "stand-ins: the merged findings hold: $found"; fails=1; }
diff -r "$tmp/fwhole/seed-5" "$tmp/fmerged/merged-seed-5" ||
  { echo "stand-ins: the merged findings differ from the whole run's"; fails=1; }
# Test 1 of seed 5 is generated from mix(mix(5) + 1) = 16247700015443706586, mix the splitmix64 step
# (worked in Python); the stand-in list it writes holds a 7, test 0's does not.
grep -q 'judge stress e --seed 5 --size tiny,small, test 1 (gen_e 16247700015443706586 small)' "$tmp/fmerged/merged-seed-5/e_minmax_queue/case/note" ||
  { echo "stand-ins: the merged case is not test 1's: $(cat "$tmp/fmerged/merged-seed-5/e_minmax_queue/case/note")"; fails=1; }

[ $fails -eq 0 ] && echo "merged shards print the whole run's table"
exit $fails
