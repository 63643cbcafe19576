#!/bin/bash
# A stress run split into shards that GNU parallel runs, on this machine or on several over ssh, then
# merged into the one table a run of all the tests prints.
#
# usage: cluster/stress-parallel.sh [--shards N] [--tasks LIST] [--sshlogin SPEC]... [--judge PATH] L --out DIR [judge stress options]
#   --shards N       how many shards (default 8); shard K does the tests i with i % N == K - 1
#   --tasks LIST     only these shards (3, or 2,5-6), then the merge of all N: a shard run again
#                    after it died; give the campaign's --seed and options
#   --sshlogin SPEC  given to parallel as it stands: "4/:" runs 4 shards at once here, "4/user@host"
#                    4 at once on host (default "1/:"); repeat it for more machines. The ssh command
#                    is $PARALLEL_SSH, as for parallel, or the one the login names ("2/ssh -p 2222 host")
#   --judge PATH     the judge binary (default: $JUDGE, or build/bin/judge beside this folder)
# Every shard runs the same tests' seeds, so without --seed this script draws one fresh seed for the
# run (the judge would draw one per shard) and prints it.
# Everything after the letter goes to `judge stress` unchanged, each word one argument: parallel -q
# quotes it for the shell, here and over ssh, so no argument becomes shell code. Each shard runs -j
# tests at once, all the cores of its machine by default, or $JUDGE_JOBS, which goes to the remote
# workers too: with several shards on one machine, give -j CORES/SHARDS.
#
# Remote workers run the judge through ssh, so they need (checked on each before any shard runs):
#   - the same checkout, built, at the same absolute path (the judge, --bin and --tools are passed as
#     absolute paths of this machine);
#   - the --out folder (and --report's) on a file system this machine and every worker share (NFS,
#     for instance), at the same path: each shard writes DIR/shard-K-of-N.tsv and its findings
#     there, and the merge here reads them. Nothing is copied back. Raw results files of earlier
#     runs in DIR (shard-*-of-*.tsv; with --tasks only those shards') are removed first; their
#     findings folders stay.
# --report R gives each shard R/shard-K-of-N/ and the merge R itself. The shards' own tables go to
# DIR/shards.log, the merged table to standard output. The exit status is the merge's (0 every
# expectation held, 1 one failed, 2 the shards do not fit together), 3 when a shard could not run or
# died (a missing or failing tool, a wrong command line, a killed worker: see DIR/shards.log; the
# merge then names the shard missing), or 130 (143) when interrupted (SIGINT, SIGTERM): the shards
# are stopped and nothing is merged.
set -u
me=stress-parallel.sh
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
judge=${JUDGE:-$root/build/bin/judge}
shards=8
tasks=
logins=()
usage() {
  echo "usage: $0 [--shards N] [--tasks LIST] [--sshlogin SPEC]... [--judge PATH] L --out DIR [judge stress options]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case $1 in
    --shards) [ $# -ge 2 ] || usage; shards=$2; shift 2 ;;
    --tasks) [ $# -ge 2 ] || usage; tasks=$2; shift 2 ;;
    --sshlogin) [ $# -ge 2 ] || usage; logins+=("$2"); shift 2 ;;
    --judge) [ $# -ge 2 ] || usage; judge=$2; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || usage
letter=$1
shift
[[ $shards =~ ^[1-9][0-9]*$ ]] || { echo "$me: --shards takes a whole number above 0, not '$shards'" >&2; exit 2; }
run=$(seq 1 "$shards")
if [ -n "$tasks" ]; then
  [[ $tasks =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] ||
    { echo "$me: --tasks takes shard numbers (3, or 2,5-6), not '$tasks'" >&2; exit 2; }
  run=
  for range in ${tasks//,/ }; do
    for k in $(seq "${range%-*}" "${range#*-}"); do
      [ "$k" -ge 1 ] && [ "$k" -le "$shards" ] || { echo "$me: --tasks names $k, not a shard of 1-$shards" >&2; exit 2; }
      run="$run $k"
    done
  done
fi
command -v parallel >/dev/null || { echo "$me: GNU parallel is not installed (Debian package parallel)" >&2; exit 2; }
[ -x "$judge" ] || { echo "$me: no judge at $judge (build it, or give --judge)" >&2; exit 2; }
judge=$(cd "$(dirname "$judge")" && pwd)/$(basename "$judge")
[ ${#logins[@]} -gt 0 ] || logins=(1/:)

# The judge's arguments, with the out and report folders, --bin and --tools made absolute (a remote
# shell starts in its home folder); --shard and --merge are this script's.
args=()
out= report= seeded= folders=()
while [ $# -gt 0 ]; do
  case $1 in
    --seed) seeded=1; args+=("$1"); shift ;;
    --shard|--merge) echo "$me: $1 is set by this script" >&2; exit 2 ;;
    --out|--report|--bin|--tools)
      [ $# -ge 2 ] || usage
      case $1 in --out|--report) mkdir -p -- "$2" || exit 2 ;; esac
      dir=$(cd -- "$2" 2>/dev/null && pwd) || { echo "$me: no folder $2" >&2; exit 2; }
      case $1 in --out) out=$dir ;; --report) report=$dir ;; *) args+=("$1" "$dir"); folders+=("$dir") ;; esac
      shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
[ -n "$out" ] || { echo "$me: give --out DIR, a folder every worker writes to" >&2; exit 2; }
[ -n "$seeded" ] || [ -z "$tasks" ] || { echo "$me: --tasks runs shards of an earlier run: give its --seed" >&2; exit 2; }

# What a remote worker needs, checked on each before any shard runs: the judge (and --bin, --tools)
# at the same paths, and the out and report folders shared (a file written here is read there, and
# one written there read here).
quoted() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
check_remote() {  # an sshlogin without its "N/": "host", "user@host" or "ssh -p 2222 host"
  local login=$1 ssh token shared answer
  if [[ $login == *" "* ]]; then read -r -a ssh <<< "$login"; else read -r -a ssh <<< "${PARALLEL_SSH:-ssh}"; ssh+=("$login"); fi
  token=.worker-check-$$-$RANDOM
  for shared in "$out" ${report:+"$report"}; do printf '%s\n' "$token" > "$shared/$token"; done
  local script='judge=$1 token=$2; shift 2
    [ -x "$judge" ] || { echo "no judge at $judge (the same checkout, built, at the same path)"; exit 1; }
    while [ $# -gt 1 ]; do
      if [ "$1" = shared ]; then
        [ "$(cat "$2/$token" 2>/dev/null)" = "$token" ] || { echo "$2 is not the folder this machine has there: not shared"; exit 1; }
        echo "$token" > "$2/$token.back" || { echo "cannot write in $2"; exit 1; }
      else
        [ -d "$2" ] || { echo "no folder $2"; exit 1; }
      fi
      shift 2
    done
    echo ready'
  local words=("$judge" "$token")
  for shared in "${folders[@]}"; do words+=(folder "$shared"); done
  for shared in "$out" ${report:+"$report"}; do words+=(shared "$shared"); done
  # One command line for the remote shell, each word in single quotes (a POSIX shell's quoting).
  local line="sh -c $(quoted "$script") check" word
  for word in "${words[@]}"; do line+=" $(quoted "$word")"; done
  answer=$("${ssh[@]}" "$line" < /dev/null 2>&1)
  local ok=$?
  for shared in "$out" ${report:+"$report"}; do
    if [ $ok -eq 0 ] && [ "$answer" = ready ] && [ "$(cat "$shared/$token.back" 2>/dev/null)" != "$token" ]; then
      answer="what it writes in $shared does not reach this machine: not shared" ok=1
    fi
    rm -f -- "$shared/$token" "$shared/$token.back"
  done
  [ $ok -eq 0 ] && [ "$answer" = ready ] && return 0
  echo "$me: worker '$login' cannot run shards: $(printf '%s' "$answer" | tail -n 1)" >&2
  return 1
}
sshlogins=()
for spec in "${logins[@]}"; do
  sshlogins+=(--sshlogin "$spec")
  IFS=, read -r -a each <<< "$spec"
  for login in "${each[@]}"; do
    login=${login#@*/}
    [[ $login =~ ^[0-9]+/ ]] && login=${login#*/}
    [ "$login" = : ] || check_remote "$login" || exit 2
  done
done

if [ -z "$seeded" ]; then
  seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  echo "$me: seed $seed (repeat the run with --seed $seed)"
  args+=(--seed "$seed")
fi
# Earlier raw results files in DIR would mix with this run's in the merge: they go (the findings
# folders they name stay).
if [ -z "$tasks" ]; then
  rm -f -- "$out"/shard-*-of-*.tsv
else
  for k in $run; do rm -f -- "$out/shard-$k-of-$shards.tsv"; done
fi
env=()
[ -z "${JUDGE_JOBS:-}" ] || env=(--env JUDGE_JOBS)

# parallel runs in a process group of its own (set -m), so that an interrupt reaches it once, from
# here, and it stops every shard, here and over ssh; then nothing is merged.
interrupted=
trap 'interrupted=130; kill -INT "$pid" 2>/dev/null' INT
trap 'interrupted=143; kill -TERM "$pid" 2>/dev/null' TERM HUP
set -m
parallel -q --joblog "$out/shards.joblog" "${sshlogins[@]}" "${env[@]}" \
  "$judge" stress "$letter" --shard "{}/$shards" "${args[@]}" --out "$out" \
  ${report:+--report "$report/shard-{}-of-$shards"} ::: $run > "$out/shards.log" 2>&1 < /dev/null &
pid=$!
set +m
while :; do
  wait "$pid"
  kill -0 "$pid" 2>/dev/null || break
done
if [ -n "$interrupted" ]; then
  echo "$me: interrupted: the shards were stopped and nothing was merged (see $out/shards.log)" >&2
  exit "$interrupted"
fi
# A shard ends with 1 when it finds a failure, which the merge reports; above 1 it could not run.
broken=$(awk -F'\t' 'NR > 1 && ($7 > 1 || $8 != 0) {
    k = $NF; sub(/.*--shard /, "", k); sub(/\/.*/, "", k)
    print "  shard " k ": " ($8 != 0 ? "ended by signal " $8 : "status " $7) }' "$out/shards.joblog")
if [ -n "$broken" ]; then
  echo "$me: shards could not run or died (see $out/shards.log):" >&2
  printf '%s\n' "$broken" >&2
  "$judge" stress "$letter" --merge "$out" --out "$out" ${report:+--report "$report"} >&2
  echo "$me: run them again with --tasks and the same --seed" >&2
  exit 3
fi
"$judge" stress "$letter" --merge "$out" --out "$out" ${report:+--report "$report"}
