#!/bin/sh
# A deliberately broken copy of a correct solver must be caught by a stress run and its failing test
# shrunk to a handful of values. The copy is e_minmax_queue with its tie rule turned round (the last
# of the longest windows wins, where the reference keeps the first); every other program of E is the
# real one. The shrink budget is far above what the shrink needs, so that a loaded machine (or the
# sanitizer build) never stops it before the test is small.
# usage: broken_solver.sh <c++ compiler> <build bin dir> <source dir>
set -u
cxx=$1 bin=$(cd "$2" && pwd) src=$(cd "$3" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
for d in amplitude e_index_heaps e_tree_rescan e_tree_extend e_op_tree e_brute_force; do
  ln -s "$bin/$d" "$tmp/bin/$d"
done
sed 's/if (e - l > be - bs)/if (e - l >= be - bs)/' "$src/problems/e/solvers/e_minmax_queue.cpp" > "$tmp/broken.cpp"
if cmp -s "$src/problems/e/solvers/e_minmax_queue.cpp" "$tmp/broken.cpp"; then
  echo "the tie rule of e_minmax_queue was not found: update this test"; exit 1
fi
"$cxx" -std=c++20 -O2 -I"$src/problems/e/solvers" -I"$src/lib/solver" -I"$bin/../generated/e" -DDELIVERABLE='"e_minmax_queue"' "$tmp/broken.cpp" -o "$tmp/bin/e_minmax_queue" || exit 1

# The findings stay in the build tree (build/broken_solver/), so the folder the table names exists.
found="$bin/../broken_solver"
rm -rf "$found"
"$bin/judge" stress e --deliverable e_minmax_queue --bin "$tmp/bin" --tools "$bin" --out "$found" \
  --seed 1 --count 200 --shrink-budget 600 > "$tmp/table"
status=$?
cat "$tmp/table"
case=$found/seed-1/e_minmax_queue/case
if [ $status -ne 1 ] || [ ! -f "$case/in" ]; then
  echo "the broken copy was not caught"; exit 1
fi
echo "shrunk test:"; cat "$case/in"
values=$(awk 'NR == 1 { print $1 }' "$case/in")
if [ "$values" -gt 6 ]; then
  echo "the failing test was shrunk to $values values only, expected a handful"; exit 1
fi
