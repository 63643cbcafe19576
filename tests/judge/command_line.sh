#!/bin/sh
# The judge's command line as people type it, one row per behaviour: the spellings it accepts
# (--opt=value, -jN, --jobs=N, problem letters in either case), what it refuses and with which
# status (usage errors 2, failed runs 1), each subcommand's own --help with its options and
# defaults, --limit as CPU time and --memory 0 as no limit in every mode, the bench's check that a
# program expected to write the reference's output did (with and without a baseline) and its one
# closing verdict line, and a run out of time shown past its limit rather than under it.
# usage: command_line.sh <judge binary> <limits stand-in binary> <source dir>
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
fake=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
cases="--bin $3/tests/judge/fakes --cases $3/tests/judge/cases"  # the self-test's stand-ins
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0

# Stand-in programs of problem E for the bench, each a folder: amplitude is E's reference and
# e_minmax_queue must write its exact output.
#   same:   both write "1 2"
#   unlike: e_minmax_queue writes "1 3"
#   ends:   the same line, CR LF against no final line feed (line ends aside, the same answer)
#   time:   amplitude sleeps 1 s of wall time (no CPU), e_minmax_queue and the exhaustive
#           e_brute_force compute without end (on the tests of spin/)
standin() {  # standin <file> <shell body>
  printf '#!/bin/sh\n%s\n' "$2" >"$1" && chmod +x "$1"
}
mkdir -p "$work/same" "$work/unlike" "$work/ends" "$work/time" "$work/tests" "$work/spin" "$work/slow"
standin "$work/same/amplitude" "printf '1 2\n' >e.out"
standin "$work/same/e_minmax_queue" "printf '1 2\n' >e.out"
standin "$work/unlike/amplitude" "printf '1 2\n' >e.out"
standin "$work/unlike/e_minmax_queue" "printf '1 3\n' >e.out"
standin "$work/ends/amplitude" "printf '1 2\r\n' >e.out"
standin "$work/ends/e_minmax_queue" "printf '1 2' >e.out"
standin "$work/time/amplitude" "sleep 1; printf '1 2\n' >e.out"
ln -s "$fake" "$work/time/e_minmax_queue"
ln -s "$fake" "$work/time/e_brute_force"
echo spin >"$work/tests/t.in"  # what the fake does; the shell stand-ins ignore it
printf 'amplitude\ne_minmax_queue\n' >"$work/tests/t.run"
echo spin >"$work/spin/t.in"
printf 'amplitude\ne_minmax_queue\ne_brute_force\n' >"$work/spin/t.run"
# An exhaustive program (e_brute_force) out of time on a case with a 0.5 s limit, as expected.
ln -s "$fake" "$work/slow/e_brute_force"
mkdir -p "$work/cases/e/past"
echo spin >"$work/cases/e/past/in"
printf '1 2\n' >"$work/cases/e/past/out"
echo e_brute_force >"$work/cases/e/past/only"
echo 0.5 >"$work/cases/e/past/limit"
echo "stand-in: computes without end" >"$work/cases/e/past/note"

# row: arguments | status | checks, separated by ";;": PATTERN (some line matches, grep -E),
# !PATTERN (no line matches), $PATTERN (the last line matches).
while IFS='|' read -r arguments want_status checks; do
  [ -n "$arguments" ] || continue
  out=$(eval "\"$judge\" $arguments" 2>&1); status=$?
  bad=
  [ "$status" -eq "$want_status" ] || bad="status $status, not $want_status"
  rest=$checks
  while [ -n "$rest" ]; do
    check=${rest%%;;*}
    case $rest in *";;"*) rest=${rest#*;;} ;; *) rest= ;; esac
    case $check in
      !*) printf '%s\n' "$out" | grep -Eq -- "${check#!}" && bad="$bad; a line matches '${check#!}'" ;;
      \$*) printf '%s\n' "$out" | tail -n 1 | grep -Eq -- "${check#?}" || bad="$bad; the last line does not match '${check#?}'" ;;
      *) printf '%s\n' "$out" | grep -Eq -- "$check" || bad="$bad; no line matches '$check'" ;;
    esac
  done
  if [ -n "$bad" ]; then
    echo "judge $arguments: ${bad#; }"
    printf '%s\n' "$out" | sed 's/^/  | /'
    fails=1
  fi
done <<'ROWS'
--problem E --deliverable amplitude --case e/basic $cases|0|^problem e: 1 program on 1 case,
--problem=e --deliverable=amplitude --case=e/basic --bin=$3/tests/judge/fakes --cases=$3/tests/judge/cases|0|^problem e: 1 program on 1 case,
-j2 --deliverable amplitude --case e/basic $cases|0|\(-j 2\): 1 OK$
--jobs=2 --deliverable amplitude --case e/basic $cases|0|\(-j 2\): 1 OK$
stress E --count=x|2|--count takes a whole number from 1 to 1000000, not 'x'
robust E --sample=1 --deliverable=amplitude --out=$work/robust|0|every program passed
bench $work/tests --problem=E --bin=$work/same --runs=1|0|^t +amplitude +ok
--verbose=yes|2|^judge: --verbose takes no value \(judge --help shows the usage\)$
stress e --frob|2|^judge: unknown option --frob \(judge stress --help shows the usage\)$
bench $work/tests --runs|2|^judge: --runs needs a value \(judge bench --help shows the usage\)$
--case nosuch $cases|2|no case matches --case nosuch
--help|0|^usage: judge ;;^       judge stress L ;;^Options of a run on the cases:;;^  --memory MIB +memory per run \(its whole process tree\), 0 for none
stress --help|0|^usage: judge stress L ;;^  --count N +tests \(default 100\)$;;^  --limit SECONDS +CPU time per program run \(default: the problem.s limit; an exhaustive$;;^  --seed S .*\(default: a fresh random one\)$;;^  --shrink-budget SECONDS .*\(default 60\)$;;!judge bench
bench --help|0|^usage: judge bench DIR;;^  --runs N .*\(default 5\)$;;^  --limit SECONDS +CPU time per run \(default 300\);;!judge stress
robust --help|0|^usage: judge robust ;;^  --memory MIB +memory per run \(its whole process tree\), 0 for none \(default: the$;;^ +problem.s limit\)$;;^  --limit SECONDS +CPU time per run \(default: ten times the problem.s limit;;!judge bench
lint --help|0|^usage: judge lint ;;^  --contracts ;;!judge robust
list --help|0|^usage: judge list \[--tsv\]$;;^  --tsv ;;!judge lint
robust E --sample 1 --deliverable amplitude --memory 0 --out $work/robust|0|every program passed
bench $work/spin --bin $work/time --runs 1 --limit 0.3 --margin-limit 0.3|0|^t +amplitude +ok ;;^t +e_minmax_queue +TIME .* >0\.300 ;;^e_minmax_queue +t +>0\.300 +0\.300 margin <1\.0x +WARNING: over the limit$;;^e_brute_force +t +>0\.300 +0\.300 margin <1\.0x +$;;$ 1 ended with status 0, 2 out of time$
bench $work/tests --bin $work/unlike --runs 1|1|^NOT THE REFERENCE'S OUTPUT e_minmax_queue on t: 4 bytes, hash [0-9a-f]{8}; the reference amplitude: ;;$: 2 ended with status 0; 1 failed \(1 outputs not the reference's\) -- FAILED$
bench $work/tests --bin $work/unlike --baseline-bin $work/unlike --runs 1|1|outputs match$;;^NOT THE REFERENCE'S OUTPUT e_minmax_queue on t: ;;$ -- FAILED$
bench $work/tests --bin $work/ends --runs 1|0|!NOT THE REFERENCE;;$^2 programs on tests, 1 run each in [0-9.]+ s \(-j [0-9]+\): 2 ended with status 0$
bench $work/tests --bin $work/same --baseline-bin $work/same --runs 1|0|$^2 programs on tests, 1 run each and side in [0-9.]+ s \(-j [0-9]+\): 2 ended with status 0$
--bin $work/slow --cases $work/cases --report $work/report|0|^  e_brute_force \(exhaustive\) +1/1 +e/past +>0\.5 +past
ROWS

# The report of that last run: a run out of time has no margin (the page shows none) rather than
# its limit over the time it was stopped at.
python3 - "$work/report/cases.json" <<'PY' || fails=1
import json, sys
m = [x for x in json.load(open(sys.argv[1]))["margins"] if x["program"] == "e_brute_force"]
if len(m) != 1 or m[0]["margin"] is not None:
    print("cases.json: e_brute_force's margin after a run out of time is not null:", m)
    sys.exit(1)
PY

[ $fails -eq 0 ] && echo "every command line did as expected"
exit $fails
