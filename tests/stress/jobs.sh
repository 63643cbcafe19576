#!/bin/sh
# A stress run prints the same table, ends with the same status and writes the same findings whatever
# the number of jobs: -j 1 against -j 4 on problem E with its real programs, on a broken copy of
# e_minmax_queue (its tie rule turned round, as in broken_solver.sh) that fails and is shrunk, and on
# the stand-ins of tests/judge/stress with two seeds, each of which fails e_minmax_queue. In the last
# row the reference takes a second on test 1, e_minmax_queue's first failure, so that later tests
# fail it first in time: that one must still be the failure reported and shrunk.
# The ten runs share nothing (each has its own findings folder and table), and a run spends most of
# its time waiting for the sandbox of each program it starts, so they all run at once and are
# compared when every one has ended. A shrink that ran out of its time budget would stop after a
# number of tries that depends on the machine's load, so the budget is far above what a shrink here
# needs (the broken copy's takes some 50 tries; the default 60 s ran out at a load of 100 and more).
# usage: jobs.sh <c++ compiler> <build bin dir> <source dir>
set -u
cxx=$1 bin=$(cd "$2" && pwd) src=$(cd "$3" && pwd)
judge=$bin/judge fakes=$src/tests/judge/stress
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

mkdir "$tmp/slow"
for f in "$fakes"/*; do ln -s "$f" "$tmp/slow/"; done
"$fakes/gen_e" 6 small > "$tmp/slow.in"  # seed 5's test 1
rm "$tmp/slow/amplitude"
printf '#!/bin/sh\ncmp -s e.in "%s" && sleep 1\nexec "%s"\n' "$tmp/slow.in" "$fakes/amplitude" > "$tmp/slow/amplitude"
chmod +x "$tmp/slow/amplitude"

# start <row number> <programs> <tools> <seed> <count>: the row's -j 1 and -j 4 runs, in the background,
# each writing its table (its status last) to $tmp/<row>.j<j>.table and its findings to $tmp/<row>.j<j>/.
start() {
  for j in 1 4; do
    { "$judge" stress e --seed "$4" --count "$5" --bin "$2" --tools "$3" --out "$tmp/$1.j$j" -j $j --shrink-budget 600 \
        < /dev/null > "$tmp/$1.j$j.table"
      echo "status $?" >> "$tmp/$1.j$j.table"; } &
  done
}

# row: what | programs | tools | seed | count | must fail (1) or pass (0)
cat > "$tmp/rows" <<'ROWS'
problem e|$bin|$bin|3|40|0
broken e_minmax_queue|$tmp/broken|$bin|1|40|1
stand-ins, seed 1|$fakes|$fakes|1|20|1
stand-ins, seed 5|$fakes|$fakes|5|30|1
stand-ins, seed 5, test 1 slow|$tmp/slow|$tmp/slow|5|30|1
ROWS
# Every row but the broken copy's starts while that copy compiles.
row=0
while IFS='|' read -r what programs tools seed count want; do
  row=$((row + 1))
  [ "$what" = "broken e_minmax_queue" ] || start $row "$(eval echo "$programs")" "$(eval echo "$tools")" "$seed" "$count"
done < "$tmp/rows"

mkdir "$tmp/broken"
for d in amplitude e_index_heaps e_tree_rescan e_tree_extend e_op_tree e_brute_force; do ln -s "$bin/$d" "$tmp/broken/$d"; done
sed 's/if (e - l > be - bs)/if (e - l >= be - bs)/' "$src/problems/e/solvers/e_minmax_queue.cpp" > "$tmp/broken.cpp"
cmp -s "$src/problems/e/solvers/e_minmax_queue.cpp" "$tmp/broken.cpp" && { echo "the tie rule of e_minmax_queue was not found: update this test"; wait; exit 1; }
"$cxx" -std=c++20 -O2 -I"$src/problems/e/solvers" -I"$src/lib/solver" -I"$bin/../generated/e" -DDELIVERABLE='"e_minmax_queue"' "$tmp/broken.cpp" "$src/lib/solver/alloc_failure.cpp" \
  -o "$tmp/broken/e_minmax_queue" || { wait; exit 1; }
row=0
while IFS='|' read -r what programs tools seed count want; do
  row=$((row + 1))
  [ "$what" != "broken e_minmax_queue" ] || start $row "$(eval echo "$programs")" "$(eval echo "$tools")" "$seed" "$count"
done < "$tmp/rows"
wait

row=0
while IFS='|' read -r what programs tools seed count want; do
  row=$((row + 1))
  for j in 1 4; do
    sed -i "s|$tmp/$row.j$j|OUT|g" "$tmp/$row.j$j.table"
    rm -f "$tmp/$row.j$j/shard-1-of-1.tsv"  # its times differ from run to run
  done
  if ! cmp -s "$tmp/$row.j1.table" "$tmp/$row.j4.table"; then
    echo "$what: -j 1 and -j 4 print different tables:"; diff "$tmp/$row.j1.table" "$tmp/$row.j4.table"; fails=1
  elif ! diff -r "$tmp/$row.j1" "$tmp/$row.j4" > "$tmp/diff"; then
    echo "$what: -j 1 and -j 4 write different findings:"; cat "$tmp/diff"; fails=1
  elif [ "$(tail -n 1 "$tmp/$row.j1.table")" != "status $want" ]; then
    echo "$what: expected status $want:"; cat "$tmp/$row.j1.table"; fails=1
  fi
done < "$tmp/rows"
[ $fails -eq 0 ] && echo "-j 1 and -j 4 print and write the same"
exit $fails
