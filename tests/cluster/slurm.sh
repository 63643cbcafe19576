#!/bin/bash
# cluster/stress.slurm on a real single-node Slurm that this test starts (slurm_fixture.sh):
#   - the README's Slurm commands as written (its folder made a temporary one): the campaign's
#     merged table equals one unsharded run's, the merge ran once, no log landed in the checkout;
#     then its re-run of shard 3 alone, merged again to the same table;
#   - a task larger than the node is refused before anything is submitted, with the reason;
#   - by hand (the script's header): sbatch --array, then the dependent merge, which runs once;
#     a task re-run alone without --shards is refused, naming --shards;
#   - a cancelled array task: the merge says its shard is missing; --tasks runs it again and the
#     campaign's table and findings equal the unsharded run's; --report per shard and merged.
# Skipped (77) when Slurm cannot be installed or started here.
# usage: slurm.sh <judge binary> <source dir>
set -u
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") src=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
script=$src/cluster/stress.slurm
tmp=$(mktemp -d)
. "$here/slurm_fixture.sh"
trap 'slurm_stop; rm -rf "$tmp"' EXIT
slurm_start "$tmp/slurm" || exit $?
fails=0
fail() { echo "FAIL: $*"; fails=1; }
jobs=${JUDGE_JOBS:-2}

# The merged table of a campaign's merge log against an unsharded run's table, findings folders
# named alike. $1 the unsharded table, $2 the merged one, $3 $4 their findings folders, $5 the row.
same_table() {
  sed "s|$3|FINDINGS|g" "$1" > "$1.cmp"
  sed "s|$4|FINDINGS|g" "$2" > "$2.cmp"
  cmp -s "$1.cmp" "$2.cmp" || { fail "$5: the merged table differs from the unsharded run's:"; diff "$1.cmp" "$2.cmp"; }
}

# The README's commands, /shared/stress made a folder of this test's. Each runs from the checkout,
# as the README says; no file may appear there.
readme=$(awk '/^```sh/ { inside = 1; next } /^```/ { inside = 0 } inside && /^cluster\/stress\.slurm / { print }' "$src/README.md")
[ "$(printf '%s\n' "$readme" | wc -l)" -eq 2 ] || fail "the README's Slurm commands are not the campaign and a re-run: $readme"
campaign=$(printf '%s\n' "$readme" | sed -n 1p | sed "s|/shared/stress|$tmp/readme|g")
rerun=$(printf '%s\n' "$readme" | sed -n 2p | sed "s|/shared/stress|$tmp/readme|g")
seed=$(printf '%s\n' "$campaign" | sed -n 's/.*--seed \([0-9]*\).*/\1/p')
count=$(printf '%s\n' "$campaign" | sed -n 's/.*--count \([0-9]*\).*/\1/p')
letter=$(printf '%s\n' "$campaign" | awk '{ for (i = 2; i <= NF; ++i) if ($i !~ /^-/ && $(i - 1) !~ /^--(shards|tasks)$/) { print $i; exit } }')
"$judge" stress "$letter" --seed "$seed" --count "$count" --out "$tmp/whole" -j "$jobs" > "$tmp/whole.table" 2>&1
echo "status $?" >> "$tmp/whole.table"
before=$(cd "$src" && ls -A)
# The merge log the submitter names ("the table in LOGS/ID-merge.log"), once the queue is empty.
merged_log() {
  local log
  log=$(sed -n 's/.*the table in \(.*-merge\.log\)$/\1/p' "$1")
  slurm_drain 300 || { fail "$2: jobs still queued after 300 s:"; squeue; return 1; }
  [ -n "$log" ] && [ -f "$log" ] || { fail "$2: no merge log named:"; cat "$1"; return 1; }
  cp "$log" "$3"
  # The job ended with the merge's status, which Slurm keeps while the job is remembered.
  echo "status $(scontrol show job "$(basename "$log" -merge.log)" | sed -n 's/.*ExitCode=\([0-9]*\):.*/\1/p')" >> "$3"
}
(export JUDGE=$judge; cd "$src" && eval "$campaign") > "$tmp/campaign.out" 2>&1 || { fail "the README's campaign was not submitted:"; cat "$tmp/campaign.out"; }
if merged_log "$tmp/campaign.out" "the README's campaign" "$tmp/readme.table"; then
  same_table "$tmp/whole.table" "$tmp/readme.table" "$tmp/whole/seed-$seed" "$tmp/readme/merged-seed-$seed" "the README's campaign"
  [ "$(ls "$tmp/readme/logs"/*-merge.log | wc -l)" -eq 1 ] || fail "the README's campaign: not one merge: $(ls "$tmp/readme/logs")"
  [ "$(ls "$tmp/readme"/shard-*-of-8.tsv | wc -l)" -eq 8 ] || fail "the README's campaign: not 8 shard files"
fi
rm -f "$tmp/readme/shard-3-of-8.tsv"
(export JUDGE=$judge; cd "$src" && eval "$rerun") > "$tmp/rerun.out" 2>&1 || { fail "the README's re-run was not submitted:"; cat "$tmp/rerun.out"; }
if merged_log "$tmp/rerun.out" "the README's re-run" "$tmp/rerun.table"; then
  same_table "$tmp/whole.table" "$tmp/rerun.table" "$tmp/whole/seed-$seed" "$tmp/readme/merged-seed-$seed[^ ]*" "the README's re-run"
  grep -q "shards 3 of 8 as array job" "$tmp/rerun.out" || fail "the README's re-run did not run shard 3 alone: $(cat "$tmp/rerun.out")"
fi
after=$(cd "$src" && ls -A)
[ "$before" = "$after" ] || fail "files appeared in the checkout: $(diff <(echo "$before") <(echo "$after") | grep '^>')"

# More CPUs than the node has: refused at once, with the reason, and nothing left pending.
big=$(( $(nproc) + 1 ))
out=$("$script" --shards 2 --cpus-per-task "$big" e --out "$tmp/big" --count 4 --seed 1 2>&1)
status=$?
[ $status -eq 2 ] && printf '%s' "$out" | grep -q "cannot run a task of $big CPUs.*node configuration is not available" ||
  fail "a task of $big CPUs was not refused with the reason (status $status): $out"
[ -z "$(squeue -h -o %i)" ] || { fail "a task no node can take was left in the queue:"; squeue; scancel $(squeue -h -o %i); }

# By hand, as the script's header gives it: the array, then the merge once.
fakes=$src/tests/judge/stress
"$judge" stress e --seed 5 --count 30 --bin "$fakes" --tools "$fakes" --out "$tmp/whole5" -j "$jobs" > "$tmp/whole5.table" 2>&1
echo "status $?" >> "$tmp/whole5.table"
mkdir -p "$tmp/hand/logs"
id=$(cd "$src" && JUDGE=$judge sbatch --parsable --array=1-3 --output="$tmp/hand/logs/%A-%a.log" "$script" --shards 3 e \
  --out "$tmp/hand" --seed 5 --count 30 --bin "$fakes" --tools "$fakes")
(cd "$src" && JUDGE=$judge sbatch --parsable --dependency=afterany:"$id" --output="$tmp/hand/logs/%j-merge.log" "$script" --merge e --out "$tmp/hand") > /dev/null
slurm_drain 300 || { fail "by hand: jobs still queued after 300 s"; squeue; }
merges=$(ls "$tmp/hand/logs"/*-merge.log 2>/dev/null | wc -l)
[ "$merges" -eq 1 ] || fail "by hand: the merge ran $merges times"
if [ "$merges" -ge 1 ]; then
  log=$(ls "$tmp/hand/logs"/*-merge.log | head -n 1)
  { cat "$log"; echo "status $(scontrol show job "$(basename "$log" -merge.log)" | sed -n 's/.*ExitCode=\([0-9]*\):.*/\1/p')"; } > "$tmp/hand.table"
  same_table "$tmp/whole5.table" "$tmp/hand.table" "$tmp/whole5/seed-5" "$tmp/hand/merged-seed-5" "by hand"
fi
# A re-run of one task alone, without --shards: its array is of one task, which says nothing of N.
JUDGE=$judge sbatch --wait --quiet --array=2 --output="$tmp/hand/logs/alone.log" "$script" e --out "$tmp/hand" --seed 5 --count 30 > /dev/null
status=$?
[ $status -eq 2 ] && grep -q "give --shards N" "$tmp/hand/logs/alone.log" ||
  fail "task 2 alone without --shards was not refused (status $status): $(cat "$tmp/hand/logs/alone.log")"

# A cancelled task: its programs slowed down (a stand-in that sleeps), so that it is running when
# cancelled. The merge says shard 2 is missing; --tasks 2 completes the campaign.
mkdir "$tmp/slow"
cp -p "$fakes"/* "$tmp/slow/"
# (A run sees its program's file alone, not the folder: the stand-in's lines follow the sleep.)
{ printf '#!/bin/sh\nsleep 0.5\n'; tail -n +2 "$fakes/e_op_tree"; } > "$tmp/slow/e_op_tree"
set -- e --out "$tmp/cancel" --seed 9 --count 24 --shrink-budget 600 --bin "$tmp/slow" --tools "$tmp/slow" --report "$tmp/cancel-report"
"$judge" stress e --seed 9 --count 24 --shrink-budget 600 --bin "$tmp/slow" --tools "$tmp/slow" --out "$tmp/whole9" -j "$jobs" > "$tmp/whole9.table" 2>&1
echo "status $?" >> "$tmp/whole9.table"
JUDGE=$judge "$script" --shards 3 --cpus-per-task 1 "$@" > "$tmp/cancel.out" 2>&1 || { fail "the campaign to cancel was not submitted:"; cat "$tmp/cancel.out"; }
array=$(sed -n 's/.* as array job \([0-9]*\),.*/\1/p' "$tmp/cancel.out")
for i in $(seq 1 300); do
  [ "$(squeue -h -j "${array}_2" -o %t 2>/dev/null)" = R ] && break
  sleep 0.1
done
sleep 1
scancel "${array}_2"
if merged_log "$tmp/cancel.out" "the cancelled task" "$tmp/cancel.table"; then
  grep -q "shard 2 of 3 is missing" "$tmp/cancel.table" && grep -q "^status 2" "$tmp/cancel.table" ||
    fail "the merge after a cancelled task did not say that shard 2 is missing: $(cat "$tmp/cancel.table")"
fi
[ -z "$(ps -eo args | grep -F "$tmp/slow" | grep -v grep)" ] || fail "programs of the cancelled task still run: $(ps -eo pid,args | grep -F "$tmp/slow" | grep -v grep)"
JUDGE=$judge "$script" --shards 3 --tasks 2 --wait "$@" > "$tmp/again.out" 2>&1
echo "status $?" >> "$tmp/again.out"
sed -n '/^stress e: /,$p' "$tmp/again.out" | grep -v '^judge: report written to ' > "$tmp/again.table"
grep -q "^stress e: " "$tmp/again.out" || cat "$tmp/again.out"
same_table "$tmp/whole9.table" "$tmp/again.table" "$tmp/whole9/seed-9" "$tmp/cancel/merged-seed-9" "the re-run of the cancelled shard"
diff -r "$tmp/whole9/seed-9" "$tmp/cancel/merged-seed-9" > /dev/null || fail "the re-run's findings differ from the unsharded run's"
for report in shard-1-of-3 shard-2-of-3 shard-3-of-3 .; do
  [ -s "$tmp/cancel-report/$report/stress-e.json" ] || fail "no report $tmp/cancel-report/$report/stress-e.json"
done

[ $fails -eq 0 ] && echo "stress.slurm on a real Slurm: the README's campaign and re-run, a refused request, the merge once, a cancelled task run again"
exit $fails
