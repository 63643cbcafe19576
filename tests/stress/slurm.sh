#!/bin/sh
# cluster/stress.slurm without Slurm: each array task run by hand with SLURM_ARRAY_TASK_ID and
# SLURM_ARRAY_TASK_COUNT set, then its merge step; the merged table is the table of one whole run, on
# the stand-ins of tests/judge/stress (e_minmax_queue fails). A task outside its array is refused.
# usage: slurm.sh <judge binary> <source dir>
set -u
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") src=$(cd "$2" && pwd)
fakes=$src/tests/judge/stress
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

"$judge" stress e --seed 5 --count 30 --bin "$fakes" --tools "$fakes" --out "$tmp/whole" -j 2 > "$tmp/whole.table"
echo "status $?" >> "$tmp/whole.table"
for k in 1 2 3; do
  JUDGE=$judge SLURM_ARRAY_TASK_ID=$k SLURM_ARRAY_TASK_COUNT=3 bash "$src/cluster/stress.slurm" e --seed 5 --count 30 \
    --bin "$fakes" --tools "$fakes" --out "$tmp/shards" -j 2 > /dev/null
  [ $? -le 1 ] || { echo "stress.slurm: task $k of 3 did not run"; fails=1; }
done
JUDGE=$judge bash "$src/cluster/stress.slurm" --merge e --out "$tmp/shards" > "$tmp/merged.table"
echo "status $?" >> "$tmp/merged.table"
sed -i "s|$tmp/whole/seed-5|FINDINGS|g" "$tmp/whole.table"
sed -i "s|$tmp/shards/merged-seed-5|FINDINGS|g" "$tmp/merged.table"
cmp -s "$tmp/whole.table" "$tmp/merged.table" ||
  { echo "stress.slurm: the merged table differs from the whole run's:"; diff "$tmp/whole.table" "$tmp/merged.table"; fails=1; }

out=$(JUDGE=$judge SLURM_ARRAY_TASK_ID=4 SLURM_ARRAY_TASK_COUNT=3 bash "$src/cluster/stress.slurm" e --out "$tmp/x" 2>&1)
[ $? -eq 2 ] && printf '%s' "$out" | grep -q "array job" || { echo "stress.slurm: task 4 of 3 was not refused: $out"; fails=1; }

[ $fails -eq 0 ] && echo "stress.slurm's shards merge into the whole run's table"
exit $fails
