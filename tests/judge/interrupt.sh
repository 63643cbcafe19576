#!/bin/sh
# SIGINT or SIGTERM to the judge ends every program it is running: each runs in a process group of
# its own (so a terminal's Ctrl-C does not reach it directly), and the judge kills those groups
# before it ends by the same signal. A stand-in program that computes forever, under a long limit,
# must be gone once the judge is.
# usage: interrupt.sh <judge binary> <fake binary>
judge=$1 fake=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
mkdir -p "$work/bin" "$work/cases/e/spin"
ln -s "$fake" "$work/bin/e_minmax_queue"
ln -s "$fake" "$work/bin/e_index_heaps"
echo spin > "$work/cases/e/spin/in"; echo 100 > "$work/cases/e/spin/limit"
echo e_minmax_queue e_index_heaps > "$work/cases/e/spin/only"; echo "computes forever" > "$work/cases/e/spin/note"
printf '1 2\n' > "$work/cases/e/spin/out"  # never reached: the run is interrupted
for sig in INT TERM; do
  "$judge" --bin "$work/bin" --cases "$work/cases" -j 2 >/dev/null 2>&1 &
  pid=$!
  # Wait until both programs run (their command lines name the temporary bin folder).
  for i in $(seq 50); do
    [ "$(pgrep -f "$work/bin/" | wc -l)" -ge 2 ] && break
    sleep 0.1
  done
  [ "$(pgrep -f "$work/bin/" | wc -l)" -ge 2 ] || { echo "SIG$sig: the programs never started"; fails=1; }
  kill -$sig $pid
  wait $pid
  status=$?
  sleep 0.2
  left=$(pgrep -f "$work/bin/")
  [ -z "$left" ] || { echo "SIG$sig: programs still running after the judge ended: $left"; kill -9 $left; fails=1; }
  [ $status -gt 128 ] || { echo "SIG$sig: the judge ended with status $status, not by the signal"; fails=1; }
done
[ $fails -eq 0 ] && echo "SIGINT and SIGTERM end the judge and every program it ran"
exit $fails
