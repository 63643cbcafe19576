#!/bin/bash
# A stress run split into shards that GNU parallel runs, on this machine or on several over ssh, then
# merged into the one table a run of all the tests prints.
#
# usage: cluster/stress-parallel.sh [--shards N] [--sshlogin SPEC]... [--judge PATH] L --out DIR [judge stress options]
#   --shards N       how many shards (default 8); shard K does the tests i with i % N == K - 1
#   --sshlogin SPEC  given to parallel as it stands: "4/:" runs 4 shards at once here, "4/user@host"
#                    4 at once on host (default "1/:"); repeat it for more machines
#   --judge PATH     the judge binary (default: build/bin/judge beside this folder)
# Every shard runs the same tests' seeds, so without --seed this script draws one fresh seed for the
# run (the judge would draw one per shard) and prints it.
# Everything after the letter goes to `judge stress` unchanged, each word one argument: parallel -q
# quotes it for the shell, here and over ssh, so no argument becomes shell code. Each shard runs -j
# tests at once, all the cores of its machine by default: with several shards on one machine, give
# -j CORES/SHARDS.
#
# Remote workers run the judge through ssh, so they need:
#   - the same checkout, built, at the same absolute path (the judge, --bin and --tools are passed as
#     absolute paths of this machine);
#   - the --out folder on a file system this machine and every worker share (NFS, for instance), at
#     the same path: each shard writes DIR/shard-K-of-N.tsv and its findings there, and the merge
#     here reads them. Nothing is copied back. Raw results files of earlier runs in DIR
#     (shard-*-of-*.tsv) are removed first; their findings folders stay.
# The shards' own tables go to DIR/shards.log, the merged table to standard output. The exit status
# is the merge's (0 every expectation held, 1 one failed, 2 the shards do not fit together), or 3 when
# a shard could not run (a missing or failing tool, a wrong command line: see DIR/shards.log).
set -u
here=$(cd "$(dirname "$0")" && pwd)
judge=$here/../build/bin/judge
shards=8
logins=()
usage() {
  echo "usage: $0 [--shards N] [--sshlogin SPEC]... [--judge PATH] L --out DIR [judge stress options]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case $1 in
    --shards) [ $# -ge 2 ] || usage; shards=$2; shift 2 ;;
    --sshlogin) [ $# -ge 2 ] || usage; logins+=(--sshlogin "$2"); shift 2 ;;
    --judge) [ $# -ge 2 ] || usage; judge=$2; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || usage
letter=$1
shift
[[ $shards =~ ^[1-9][0-9]*$ ]] || { echo "$0: --shards takes a whole number above 0, not '$shards'" >&2; exit 2; }
command -v parallel >/dev/null || { echo "$0: GNU parallel is not installed (Debian package parallel)" >&2; exit 2; }
[ -x "$judge" ] || { echo "$0: no judge at $judge (build it, or give --judge)" >&2; exit 2; }
judge=$(cd "$(dirname "$judge")" && pwd)/$(basename "$judge")
[ ${#logins[@]} -gt 0 ] || logins=(--sshlogin 1/:)

# The judge's arguments, with the out folder, --bin and --tools made absolute (a remote shell starts
# in its home folder); --shard and --merge are this script's.
args=()
out=
seeded=
while [ $# -gt 0 ]; do
  case $1 in
    --seed) seeded=1; args+=("$1"); shift ;;
    --shard|--merge) echo "$0: $1 is set by this script" >&2; exit 2 ;;
    --out|--bin|--tools)
      [ $# -ge 2 ] || usage
      [ "$1" != --out ] || mkdir -p -- "$2" || exit 2
      dir=$(cd -- "$2" 2>/dev/null && pwd) || { echo "$0: no folder $2" >&2; exit 2; }
      [ "$1" != --out ] || out=$dir
      args+=("$1" "$dir")
      shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
[ -n "$out" ] || { echo "$0: give --out DIR, a folder every worker writes to" >&2; exit 2; }
if [ -z "$seeded" ]; then
  seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  echo "$0: seed $seed (repeat the run with --seed $seed)"
  args+=(--seed "$seed")
fi

# Earlier raw results files in DIR would mix with this run's in the merge: they go (the findings
# folders they name stay).
rm -f -- "$out"/shard-*-of-*.tsv
parallel -q --joblog "$out/shards.joblog" "${logins[@]}" \
  "$judge" stress "$letter" --shard "{}/$shards" "${args[@]}" ::: $(seq 1 "$shards") > "$out/shards.log" 2>&1
# A shard ends with 1 when it finds a failure, which the merge reports; above 1 it could not run.
broken=$(awk -F'\t' 'NR > 1 && ($7 > 1 || $8 != 0) { print $NF }' "$out/shards.joblog")
if [ -n "$broken" ]; then
  echo "$0: shards could not run (see $out/shards.log):" >&2
  printf '%s\n' "$broken" >&2
  exit 3
fi
"$judge" stress "$letter" --merge "$out" --out "$out"
