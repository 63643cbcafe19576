#!/bin/bash
# cluster/stress-parallel.sh with workers over real ssh, an sshd on 127.0.0.1 that this test starts
# (ssh_fixture.sh), on the stand-ins of tests/judge/stress (e_minmax_queue fails):
#   - the README's command as written (user@host the test's worker, its folder a temporary one):
#     merged equal to the unsharded run;
#   - two shards over ssh and one here, with a relative --report and JUDGE_JOBS: the merged table
#     and findings equal the unsharded run's, a report per shard and a merged one, all in the
#     folder named from here, the ssh shards run with JUDGE_JOBS;
#   - a worker without the judge, or without the shared --out folder: refused before any shard runs;
#   - a killed worker: named, its shard missing in the merge; --tasks runs it again to the same table;
#   - an interrupt: every shard stopped, here and over ssh, reported as an interrupt, nothing merged.
# Skipped (77) when sshd or GNU parallel cannot be installed or started here.
# usage: parallel_ssh.sh <judge binary> <source dir>
set -u
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") src=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
script=$src/cluster/stress-parallel.sh
fakes=$src/tests/judge/stress
command -v parallel > /dev/null || { echo "GNU parallel is not installed (Debian package parallel): skipped"; exit 77; }
command -v env > /dev/null && env --default-signal=INT true 2> /dev/null || { echo "no env --default-signal: skipped"; exit 77; }
tmp=$(mktemp -d)
relative=cluster-report-$$-$RANDOM
. "$here/ssh_fixture.sh"
trap 'ssh_stop; rm -rf "$tmp"; rm -rf "${HOME:?}/$relative"' EXIT
ssh_start "$tmp/ssh" || exit $?
fails=0
fail() { echo "FAIL: $*"; fails=1; }
unset JUDGE_JOBS_SEEN

# $1 the unsharded table, $2 the merged one, $3 $4 their findings folders, $5 the row.
same_table() {
  sed "s|$3|FINDINGS|g" "$1" > "$1.cmp"
  sed "s|$4|FINDINGS|g" "$2" > "$2.cmp"
  cmp -s "$1.cmp" "$2.cmp" || { fail "$5: the merged table differs from the unsharded run's:"; diff "$1.cmp" "$2.cmp"; }
}
whole() {  # the unsharded run of seed $1, count $2, programs in $3, into $tmp/whole$1
  "$judge" stress e --seed "$1" --count "$2" --shrink-budget 600 --bin "$3" --tools "$3" --out "$tmp/whole$1" -j 2 > "$tmp/whole$1.table" 2>&1
  echo "status $?" >> "$tmp/whole$1.table"
}

# The README's command: its worker is this test's, its folder a temporary one.
line=$(awk '/^```sh/ { inside = 1; next } /^```/ { inside = 0 } inside && /^cluster\/stress-parallel\.sh / { print; exit }' "$src/README.md")
readme=$(printf '%s\n' "$line" | sed "s|/shared/stress|$tmp/readme|g; s|user@host|judgeworker|g")
seed=$(printf '%s\n' "$readme" | sed -n 's/.*--seed \([0-9]*\).*/\1/p')
count=$(printf '%s\n' "$readme" | sed -n 's/.*--count \([0-9]*\).*/\1/p')
letter=$(printf '%s\n' "$readme" | awk '{ for (i = 2; i <= NF; ++i) if ($i !~ /^-/ && $(i - 1) !~ /^--(shards|tasks|sshlogin)$/) { print $i; exit } }')
"$judge" stress "$letter" --seed "$seed" --count "$count" --out "$tmp/wholereadme" -j 2 > "$tmp/wholereadme.table" 2>&1
echo "status $?" >> "$tmp/wholereadme.table"
(export JUDGE=$judge JUDGE_JOBS=1; cd "$src" && eval "$readme") > "$tmp/readme.table" 2> "$tmp/readme.err"
echo "status $?" >> "$tmp/readme.table"
same_table "$tmp/wholereadme.table" "$tmp/readme.table" "$tmp/wholereadme/seed-$seed" "$tmp/readme/merged-seed-$seed" "the README's command"
[ -s "$tmp/readme.err" ] && { echo "its errors:"; cat "$tmp/readme.err"; }
grep -q "judgeworker" "$tmp/readme/shards.joblog" || fail "the README's command ran no shard over ssh"

# Two shards over ssh, one here; --report relative to this folder, JUDGE_JOBS to every worker.
whole 5 30 "$fakes"
cd "$tmp"
JUDGE_JOBS=1 "$script" --shards 3 --sshlogin 2/judgeworker --sshlogin 1/: --judge "$judge" e --seed 5 --count 30 --shrink-budget 600 \
  --bin "$fakes" --tools "$fakes" --out "$tmp/mixed" --report "$relative" > "$tmp/mixed.table" 2> "$tmp/mixed.err"
echo "status $?" >> "$tmp/mixed.table"
same_table "$tmp/whole5.table" "$tmp/mixed.table" "$tmp/whole5/seed-5" "$tmp/mixed/merged-seed-5" "two shards over ssh, one here"
diff -r "$tmp/whole5/seed-5" "$tmp/mixed/merged-seed-5" > /dev/null || fail "two shards over ssh, one here: the findings differ from the unsharded run's"
[ "$(awk -F'\t' 'NR > 1 && $2 == "judgeworker"' "$tmp/mixed/shards.joblog" | wc -l)" -eq 2 ] &&
  [ "$(awk -F'\t' 'NR > 1 && $2 == ":"' "$tmp/mixed/shards.joblog" | wc -l)" -eq 1 ] ||
  fail "not two shards over ssh and one here: $(cat "$tmp/mixed/shards.joblog" "$tmp/mixed.err")"
for report in shard-1-of-3 shard-2-of-3 shard-3-of-3 .; do
  [ -s "$tmp/$relative/$report/stress-e.json" ] || fail "no report $relative/$report/stress-e.json beside the command"
done
[ -e "$HOME/$relative" ] && fail "--report landed in the ssh worker's home ($HOME/$relative)"
# Every shard ran one test at a time, as JUDGE_JOBS says (its report gives the run's -j).
if [ "$(nproc)" -gt 1 ]; then
  for k in 1 2 3; do
    grep -q '"jobs": *1[,}]' "$tmp/$relative/shard-$k-of-3/stress-e.json" 2> /dev/null ||
      fail "shard $k of 3 did not run with JUDGE_JOBS=1: $(grep -o '"jobs": *[0-9]*' "$tmp/$relative/shard-$k-of-3/stress-e.json" 2>&1)"
  done
fi

# A worker without the judge (its build folder not there) or without the shared folder: refused
# with a line naming the worker and what is missing, before any shard runs.
for row in "no judge at $judge:$(dirname "$judge")" "$tmp/hidden is not the folder this machine has there:$tmp/hidden"; do
  want=${row%:*} hide=${row##*:}
  mkdir -p "$tmp/hidden"
  ssh_hide "$hide"
  out=$("$script" --shards 2 --sshlogin 1/judgeworker --sshlogin 1/: --judge "$judge" e --seed 5 --count 4 \
    --bin "$fakes" --tools "$fakes" --out "$tmp/hidden" 2>&1)
  status=$?
  ssh_hide
  [ $status -eq 2 ] && printf '%s' "$out" | grep -qF "worker 'judgeworker' cannot run shards: $want" ||
    fail "a worker missing $hide was not refused (status $status): $out"
  [ -e "$tmp/hidden/shards.joblog" ] && fail "a worker missing $hide: shards ran anyway"
  rm -rf "$tmp/hidden"
done

# Slow stand-ins (a sleep before each answer of e_op_tree), so that shards are running when a
# worker is killed or the run interrupted. A run sees its program's file alone: the stand-in's lines
# follow the sleep.
mkdir "$tmp/slow"
cp -p "$fakes"/* "$tmp/slow/"
{ printf '#!/bin/sh\nsleep 0.4\n'; tail -n +2 "$fakes/e_op_tree"; } > "$tmp/slow/e_op_tree"
whole 9 24 "$tmp/slow"
set -- --shards 3 --sshlogin 2/judgeworker --sshlogin 1/: --judge "$judge" e --seed 9 --count 24 --shrink-budget 600 \
  --bin "$tmp/slow" --tools "$tmp/slow" -j 1
# The pid of shard $1's judge once it runs (the one whose command line names $2 and the shard).
shard_pid() {
  local i pid
  for i in $(seq 1 200); do
    pid=$(ps -eo pid,args | grep -F "$2" | grep -F -- "--shard $1/3" | grep -F "$judge stress" | grep -v -e grep -e perl | awk '{ print $1; exit }')
    [ -n "$pid" ] && { echo "$pid"; return 0; }
    sleep 0.05
  done
  return 1
}
running() { ps -eo args | grep -F "$1" | grep -F "$judge stress" | grep -v grep; }

# A killed worker: shard 2's judge (over ssh) killed; the script names it and the merge says it is
# missing; --tasks 2 completes the run.
"$script" "$@" --out "$tmp/killed" > "$tmp/killed.out" 2>&1 &
run=$!
pid=$(shard_pid 2 "$tmp/killed") && kill -KILL "$pid" || fail "shard 2 of the run to kill never ran"
wait $run
status=$?
[ $status -eq 3 ] && grep -q "shard 2: ended by signal\|shard 2: status" "$tmp/killed.out" && grep -q "shard 2 of 3 is missing" "$tmp/killed.out" ||
  fail "a killed worker was not reported as its shard missing (status $status): $(cat "$tmp/killed.out")"
"$script" --tasks 2 "$@" --out "$tmp/killed" > "$tmp/again.table" 2>&1
echo "status $?" >> "$tmp/again.table"
same_table "$tmp/whole9.table" "$tmp/again.table" "$tmp/whole9/seed-9" "$tmp/killed/merged-seed-9" "the killed shard run again"

# An interrupt (SIGINT, as Ctrl-C sends it): every shard stops, here and over ssh, and the script
# says it was interrupted, status 130, without a merge. (env: a job started with & ignores SIGINT.)
env --default-signal=INT "$script" "$@" --out "$tmp/stopped" > "$tmp/stopped.out" 2>&1 &
run=$!
shard_pid 1 "$tmp/stopped" > /dev/null && shard_pid 3 "$tmp/stopped" > /dev/null || fail "the run to interrupt never ran its shards"
kill -INT $run
wait $run
status=$?
[ $status -eq 130 ] && grep -q "interrupted: the shards were stopped and nothing was merged" "$tmp/stopped.out" &&
  ! grep -q "cannot merge" "$tmp/stopped.out" || fail "an interrupt was not reported as one (status $status): $(cat "$tmp/stopped.out")"
for i in $(seq 1 50); do [ -z "$(running "$tmp/stopped")" ] && break; sleep 0.1; done
[ -z "$(running "$tmp/stopped")" ] || fail "shards still run after the interrupt: $(running "$tmp/stopped")"

[ $fails -eq 0 ] || { echo "sshd's log:"; cat "$tmp/ssh/sshd.log"; }
[ $fails -eq 0 ] && echo "stress-parallel.sh over ssh: the README's command, shards here and there merged, workers checked, a killed worker and an interrupt"
exit $fails
