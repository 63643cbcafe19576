#!/bin/sh
# cluster/stress-parallel.sh with two local workers (--sshlogin 2/:): its merged table is the table
# of one whole run, on the stand-ins of tests/judge/stress (e_minmax_queue fails); and an argument
# that holds shell code reaches the judge as a word, never run. Skipped (77) without GNU parallel.
# usage: parallel.sh <judge binary> <source dir>
set -u
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") src=$(cd "$2" && pwd)
fakes=$src/tests/judge/stress
command -v parallel >/dev/null || { echo "GNU parallel is not installed (Debian package parallel): skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

"$judge" stress e --seed 5 --count 30 --bin "$fakes" --tools "$fakes" --out "$tmp/whole" -j 2 > "$tmp/whole.table"
echo "status $?" >> "$tmp/whole.table"
bash "$src/cluster/stress-parallel.sh" --shards 3 --sshlogin 2/: --judge "$judge" e --seed 5 --count 30 \
  --bin "$fakes" --tools "$fakes" --out "$tmp/shards" -j 2 > "$tmp/merged.table"
echo "status $?" >> "$tmp/merged.table"
sed -i "s|$tmp/whole/seed-5|FINDINGS|g" "$tmp/whole.table"
sed -i "s|$tmp/shards/merged-seed-5|FINDINGS|g" "$tmp/merged.table"
cmp -s "$tmp/whole.table" "$tmp/merged.table" ||
  { echo "stress-parallel.sh: the merged table differs from the whole run's:"; diff "$tmp/whole.table" "$tmp/merged.table"; fails=1; }
[ "$(ls "$tmp/shards"/shard-*-of-3.tsv | wc -l)" -eq 3 ] || { echo "stress-parallel.sh: not 3 shard files"; fails=1; }

cd "$tmp"
bash "$src/cluster/stress-parallel.sh" --shards 2 --sshlogin 2/: --judge "$judge" e --count 2 \
  --bin "$fakes" --tools "$fakes" --out "$tmp/odd" --size 'tiny;touch injected' --deliverable '$(touch injected)' > "$tmp/odd.out" 2>&1
status=$?
[ -e "$tmp/injected" ] && { echo "stress-parallel.sh: an argument was run as shell code"; fails=1; }
[ $status -eq 3 ] && grep -qF "'\$(touch injected)'" "$tmp/odd/shards.log" ||
  { echo "stress-parallel.sh: a wrong argument did not reach the judge as it stands (status $status):"; cat "$tmp/odd.out" "$tmp/odd/shards.log"; fails=1; }

[ $fails -eq 0 ] && echo "stress-parallel.sh merges its shards into the whole run's table"
exit $fails
