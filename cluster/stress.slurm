#!/bin/bash
#SBATCH --job-name=judge-stress
#SBATCH --array=1-8
#SBATCH --nodes=1
#SBATCH --ntasks=1
#SBATCH --cpus-per-task=8
#SBATCH --output=judge-stress-%A-%a.log
# A stress run as a Slurm array job: array task K of N runs shard K/N of the same tests, then one
# more job merges the shards into the table a run of all the tests prints.
#
#   cd <checkout> && jobid=$(sbatch --parsable --array=1-N cluster/stress.slurm L --out DIR [judge stress options])
#   sbatch --dependency=afterany:$jobid cluster/stress.slurm --merge L --out DIR
#
# (afterany, not afterok: a shard that finds a failure ends with status 1, and the merge must still
# run; the merge refuses, status 2, when a shard did not finish.) Or, once the array is done:
#   build/bin/judge stress L --merge DIR --out DIR
#
# The array must be 1-N, every task the same arguments. DIR must be a fresh folder (the merge reads
# every shard-*-of-*.tsv in it) on a file system every node shares; the judge is build/bin/judge of the folder sbatch was called from ($SLURM_SUBMIT_DIR), or
# $JUDGE. Each shard runs its tests on the CPUs Slurm gave it (--cpus-per-task). The arguments go to
# `judge stress` as they stand, each one word: nothing is evaluated by a shell. Without --seed, the
# array job's id is the run's seed, the same for every task (the shards of one run share one).
set -u
judge=${JUDGE:-${SLURM_SUBMIT_DIR:-.}/build/bin/judge}
if [ "${1:-}" = --merge ]; then
  [ $# -ge 2 ] || { echo "usage: stress.slurm --merge L --out DIR" >&2; exit 2; }
  letter=$2
  shift 2
  out=
  while [ $# -gt 0 ]; do
    [ "$1" = --out ] && [ $# -ge 2 ] && out=$2
    shift
  done
  [ -n "$out" ] || { echo "stress.slurm --merge: give --out DIR, the shards' folder" >&2; exit 2; }
  exec "$judge" stress "$letter" --merge "$out" --out "$out"
fi
k=${SLURM_ARRAY_TASK_ID:-}
n=${SLURM_ARRAY_TASK_COUNT:-}
if ! [[ $k =~ ^[0-9]+$ && $n =~ ^[0-9]+$ ]] || [ "$k" -lt 1 ] || [ "$k" -gt "$n" ]; then
  echo "stress.slurm: run it as an array job with --array=1-N (task '$k' of '$n')" >&2
  exit 2
fi
[ $# -ge 1 ] || { echo "usage: sbatch --array=1-N stress.slurm L --out DIR [judge stress options]" >&2; exit 2; }
seeded=
for a in "$@"; do [ "$a" = --seed ] && seeded=1; done
if [ -z "$seeded" ]; then
  seed=${SLURM_ARRAY_JOB_ID:-}
  [[ $seed =~ ^[0-9]+$ ]] || { echo "stress.slurm: give --seed S (no SLURM_ARRAY_JOB_ID to take it from)" >&2; exit 2; }
  set -- "$@" --seed "$seed"
fi
exec "$judge" stress "$@" --shard "$k/$n"
