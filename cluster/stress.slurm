#!/bin/bash
#SBATCH --job-name=judge-stress
#SBATCH --nodes=1
#SBATCH --ntasks=1
# A stress run as a Slurm array job: array task K runs shard K/N of the same tests, then one more job
# merges the shards into the table a run of all the tests prints.
#
# Run from a checkout (not through sbatch), it submits the campaign itself:
#   cluster/stress.slurm [--shards N] [--tasks LIST] [--cpus-per-task C] [--time T] [--partition P]
#                        [--logs DIR] [--wait] L --out DIR [judge stress options]
#   --shards N          how many shards (default 8): array tasks 1-N, shard K doing the tests i with
#                       i % N == K - 1
#   --tasks LIST        only these shards, as sbatch's --array takes them (3, or 2,5-6): a shard
#                       run again after its task died; give the campaign's --seed and options
#   --cpus-per-task C   CPUs of each task, its -j (default: the partition's CPUs shared among the
#                       N tasks, at least 1 and at most the smallest node's)
#   --time T, --partition P  given to sbatch (default: the partition's, the default partition)
#   --logs DIR          the jobs' logs (default DIR/logs of the --out folder)
#   --wait              wait for the merge and exit with its status
# It asks Slurm (sbatch --test-only) whether a task of that size can run at all before anything is
# submitted, and stops with Slurm's reason when not, rather than leave a job pending that no node
# can take. It submits the array, then the merge once, after every task has ended (afterany: a shard
# that finds a failure ends with status 1, and the merge must still run; the merge refuses, status
# 2, naming the shard that is missing). Without --seed it draws the campaign's seed and prints it.
#
# The same by hand (what the script submits), each shard one array task:
#   jobid=$(sbatch --parsable --array=1-N --cpus-per-task=C --output=LOGS/%A-%a.log cluster/stress.slurm --shards N L --out DIR --seed S [...])
#   sbatch --dependency=afterany:$jobid --output=LOGS/%j-merge.log cluster/stress.slurm --merge L --out DIR [--report DIR]
# Without --shards a task takes N from its array, which must then be 1-N; a task runs -j of the
# CPUs Slurm gave it (one unless --cpus-per-task), unless the options give -j. Without --seed, the
# array job's id is the seed (every task of one array shares it).
#
# DIR is on a file system every node shares, at the same path; the judge is build/bin/judge of the
# checkout the campaign was submitted from ($SLURM_SUBMIT_DIR by hand), or $JUDGE. The options go
# to `judge stress` as they stand, each one word: nothing is evaluated by a shell. --report R gives
# each shard R/shard-K-of-N/ and the merge R itself.
set -u
me=stress.slurm

# The judge's options with --out, --report, --bin and --tools absolute (a job starts in the folder
# it was submitted from, which need not be this one), into `args`; the folders into out and report.
absolute_options() {
  args=() out= report= seeded= jobs_given=
  while [ $# -gt 0 ]; do
    case $1 in
      --seed) seeded=1; args+=("$1"); shift ;;
      -j|--jobs|-j=*|--jobs=*) jobs_given=1; args+=("$1"); shift ;;
      --shard|--merge) echo "$me: $1 is set by this script" >&2; exit 2 ;;
      --out|--report|--bin|--tools)
        [ $# -ge 2 ] || { echo "$me: $1 takes a folder" >&2; exit 2; }
        case $1 in --out|--report) mkdir -p -- "$2" || exit 2 ;; esac
        dir=$(cd -- "$2" 2>/dev/null && pwd) || { echo "$me: no folder $2" >&2; exit 2; }
        case $1 in --out) out=$dir ;; --report) report=$dir ;; *) args+=("$1" "$dir") ;; esac
        shift 2 ;;
      *) args+=("$1"); shift ;;
    esac
  done
  [ -n "$out" ] || { echo "$me: give --out DIR, a folder every node writes to" >&2; exit 2; }
}

# The merge job: every shard file in DIR folded into one table (and one report).
if [ "${1:-}" = --merge ]; then
  [ $# -ge 2 ] || { echo "usage: $me --merge L --out DIR [--report DIR]" >&2; exit 2; }
  letter=$2
  shift 2
  absolute_options "$@"
  judge=${JUDGE:-${SLURM_SUBMIT_DIR:-.}/build/bin/judge}
  exec "$judge" stress "$letter" --merge "$out" --out "$out" ${report:+--report "$report"}
fi

shards= tasks= cpus= time= partition= logs= wait=
while [ $# -gt 0 ]; do
  case $1 in
    --shards|--tasks|--cpus-per-task|--time|--partition|--logs)
      [ $# -ge 2 ] || { echo "$me: $1 takes a value" >&2; exit 2; }
      case $1 in
        --shards) shards=$2 ;; --tasks) tasks=$2 ;; --cpus-per-task) cpus=$2 ;;
        --time) time=$2 ;; --partition) partition=$2 ;; --logs) logs=$2 ;;
      esac
      shift 2 ;;
    --wait) wait=1; shift ;;
    -*) echo "$me: unknown option $1 (the judge's options come after the letter)" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ -z "$shards" ] || [[ $shards =~ ^[1-9][0-9]*$ ]] ||
  { echo "$me: --shards takes a whole number above 0, not '$shards'" >&2; exit 2; }

# An array task: its shard. The shard count is --shards, or the array's when the array is 1-N: a
# task re-run alone (--array=3) is an array of one.
if [ -n "${SLURM_ARRAY_TASK_ID:-}" ]; then
  k=$SLURM_ARRAY_TASK_ID
  n=$shards
  if [ -z "$n" ]; then
    n=${SLURM_ARRAY_TASK_COUNT:-}
    if [ "${SLURM_ARRAY_TASK_MIN:-1}" != 1 ] || [ "${SLURM_ARRAY_TASK_MAX:-$n}" != "$n" ]; then
      echo "$me: task $k of an array that is not 1-N (${SLURM_ARRAY_TASK_MIN:-}-${SLURM_ARRAY_TASK_MAX:-}): give --shards N, the campaign's shard count" >&2
      exit 2
    fi
  fi
  if ! [[ $k =~ ^[0-9]+$ && $n =~ ^[0-9]+$ ]] || [ "$k" -lt 1 ] || [ "$k" -gt "$n" ]; then
    echo "$me: array task '$k' is not a shard of 1-$n: run it as an array job with --array=1-N, or give --shards N" >&2
    exit 2
  fi
  [ $# -ge 1 ] || { echo "usage: sbatch --array=1-N $me [--shards N] L --out DIR [judge stress options]" >&2; exit 2; }
  letter=$1
  shift
  absolute_options "$@"
  judge=${JUDGE:-${SLURM_SUBMIT_DIR:-.}/build/bin/judge}
  if [ -z "$seeded" ]; then
    [[ ${SLURM_ARRAY_JOB_ID:-} =~ ^[0-9]+$ ]] || { echo "$me: give --seed S (no SLURM_ARRAY_JOB_ID to take it from)" >&2; exit 2; }
    args+=(--seed "$SLURM_ARRAY_JOB_ID")
  fi
  # The CPUs Slurm gave this task, not every core of the node (nothing may confine the task to them).
  [ -n "$jobs_given" ] || args+=(-j "${SLURM_CPUS_PER_TASK:-1}")
  [ -z "$report" ] || args+=(--report "$report/shard-$k-of-$n")
  exec "$judge" stress "$letter" "${args[@]}" --out "$out" --shard "$k/$n"
fi
if [ -n "${SLURM_JOB_ID:-}" ]; then
  echo "$me: job $SLURM_JOB_ID is not an array task: submit it with sbatch --array=1-N, or run it outside Slurm to submit the campaign" >&2
  exit 2
fi

# Outside Slurm: submit the campaign.
[ $# -ge 1 ] || {
  echo "usage: $me [--shards N] [--tasks LIST] [--cpus-per-task C] [--time T] [--partition P] [--logs DIR] [--wait] L --out DIR [judge stress options]" >&2
  exit 2
}
letter=$1
shift
shards=${shards:-8}
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
judge=${JUDGE:-$(dirname "$script")/../build/bin/judge}
[ -x "$judge" ] || { echo "$me: no judge at $judge (build it, or set JUDGE)" >&2; exit 2; }
judge=$(cd "$(dirname "$judge")" && pwd)/$(basename "$judge")
for tool in sbatch sinfo; do
  command -v $tool >/dev/null || { echo "$me: no $tool here: run it where Slurm's commands are" >&2; exit 2; }
done
absolute_options "$@"
if [ -n "$tasks" ]; then
  [[ $tasks =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] ||
    { echo "$me: --tasks takes shard numbers as sbatch's --array does (3, or 2,5-6), not '$tasks'" >&2; exit 2; }
  for k in ${tasks//[,-]/ }; do
    [ "$k" -ge 1 ] && [ "$k" -le "$shards" ] || { echo "$me: --tasks names $k, not a shard of 1-$shards" >&2; exit 2; }
  done
  [ -n "$seeded" ] || { echo "$me: --tasks runs shards of an earlier campaign: give its --seed" >&2; exit 2; }
fi
if [ -z "$seeded" ]; then
  seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  args+=(--seed "$seed")
  echo "$me: seed $seed (repeat the campaign or one shard of it with --seed $seed)"
fi
[ -z "$report" ] || args+=(--report "$report")

# The partition's nodes (the default partition is marked * by sinfo): their CPU counts size the tasks.
nodes=$(sinfo -h -N -o '%c %P' 2>&1) || { echo "$me: sinfo failed: $nodes" >&2; exit 2; }
node_cpus=$(printf '%s\n' "$nodes" | awk -v p="$partition" '(p == "" && $2 ~ /\*$/) || $2 == p { print $1 }')
[ -n "$node_cpus" ] || { echo "$me: no node in partition '${partition:-(the default)}' (sinfo: $(printf '%s' "$nodes" | tr '\n' ';'))" >&2; exit 2; }
if [ -z "$cpus" ]; then
  cpus=$(printf '%s\n' "$node_cpus" | awk -v n="$shards" '{ total += $1; if (least == "" || $1 < least) least = $1 }
    END { c = int(total / n); if (c > least) c = least; if (c < 1) c = 1; print c }')
fi
[[ $cpus =~ ^[1-9][0-9]*$ ]] || { echo "$me: --cpus-per-task takes a whole number above 0, not '$cpus'" >&2; exit 2; }
logs=${logs:-$out/logs}
mkdir -p -- "$logs" && logs=$(cd -- "$logs" && pwd) || exit 2

resources=(--cpus-per-task="$cpus" ${time:+--time="$time"} ${partition:+--partition="$partition"})
# A job no node can take would pend for ever (reason PartitionConfig, PartitionTimeLimit): ask first.
why=$(sbatch --test-only --array="${tasks:-1-$shards}" "${resources[@]}" --output=/dev/null "$script" 2>&1) || {
  echo "$me: Slurm cannot run a task of $cpus CPUs${time:+, time $time}${partition:+ in partition $partition} (its nodes have $(printf '%s\n' "$node_cpus" | sort -n | uniq | tr '\n' ' ')CPUs): $(printf '%s' "$why" | tr '\n' ' ')" >&2
  exit 2
}

# Earlier raw results of the shards about to run would mix with theirs in the merge (a whole
# campaign: every shard file; the findings folders they name stay).
if [ -z "$tasks" ]; then
  rm -f -- "$out"/shard-*-of-*.tsv
else
  for range in ${tasks//,/ }; do
    for k in $(seq "${range%-*}" "${range#*-}"); do rm -f -- "$out/shard-$k-of-$shards.tsv"; done
  done
fi
array=$(sbatch --parsable --job-name="judge-stress-$letter" --array="${tasks:-1-$shards}" "${resources[@]}" \
  --output="$logs/%A-%a.log" --export=ALL,JUDGE="$judge" \
  "$script" --shards "$shards" "$letter" --out "$out" "${args[@]}") || exit 2
array=${array%%;*}
echo "$me: shards ${tasks:-1-$shards} of $shards as array job $array, $cpus CPUs each; logs in $logs"
merge=(sbatch --parsable --job-name="judge-merge-$letter" --dependency=afterany:"$array" --cpus-per-task=1
  ${time:+--time="$time"} ${partition:+--partition="$partition"} --output="$logs/%j-merge.log"
  --export=ALL,JUDGE="$judge" ${wait:+--wait} "$script" --merge "$letter" --out "$out" ${report:+--report "$report"})
if [ -z "$wait" ]; then
  id=$("${merge[@]}") || { echo "$me: the merge was not submitted; run it once the array is done: $judge stress $letter --merge $out --out $out" >&2; exit 2; }
  echo "$me: merge job ${id%%;*} after it: the table in $logs/${id%%;*}-merge.log"
  exit 0
fi
# sbatch --wait prints the id when the job is queued and exits with the job's status.
"${merge[@]}" > "$logs/merge.id"
status=$?
id=$(head -n 1 "$logs/merge.id")
rm -f -- "$logs/merge.id"
id=${id%%;*}
[ -z "$id" ] || cat -- "$logs/$id-merge.log"
exit $status
