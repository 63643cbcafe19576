#!/bin/sh
# What a program or a tool under test can do to the judge and to the machine, and must not: one row
# per misbehaviour of the stand-in contain/standin.cpp (its modes are listed there). A stand-in that
# attacks writes the right answer only when its attack failed, so a contained attack is OK unless the
# row says otherwise. Rows: its output file a link or a FIFO (no crash, no hang, no file's contents
# shown); processes that outlive the run (a session of their own, a chain of fresh processes, a
# checker's child, more than 1024 runs at once, at SIGTERM); CPU time, memory and processes
# counted over the whole process tree; its own case, the test's files and the network out of its
# reach; the judge's memory whatever the programs write, and peak memory the program's own; a
# refused allocation MEMORY whatever its message; tools that spin, write or allocate without end; no
# temp folder left at SIGINT or at a failed fork; one run through a kept sandbox finding nothing of
# the run before it (files in /tmp, /dev/shm or beside its folder, a System V segment, its output) and
# unable to pry on the processes it sees, and one that kills every process it may or its parent
# followed by a run answered as usual. A row that needs what the machine lacks (bubblewrap
# that runs, control groups, root) is skipped with the reason; status 77 when every row is.
# Measured from outside the judge by contain/watch.py: status, wall and CPU time, the judge's own peak
# size, processes found by an argument no other process carries or by the binary they run.
# usage: contain.sh <judge binary> <stand-in binary> [<glob of row names>: only those rows]
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
standin=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
only=${3:-*}
here=$(cd "$(dirname "$0")" && pwd)
watch() { python3 "$here/contain/watch.py" "$@"; }
work=$(mktemp -d)
tag=$(basename "$work")  # in every token, so that no other run's processes are taken for this one's
listener= cgroup=
cleanup() {
  [ -z "$listener" ] || kill "$listener" 2>/dev/null
  [ -f "$work/tokens" ] && while read -r t; do watch reap "$t"; done <"$work/tokens"
  [ -z "$cgroup" ] || rmdir "$cgroup" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fails=0 ran=0
mkdir -p "$work/bin" "$work/tools" "$work/tmp"
for p in amplitude e_minmax_queue e_index_heaps e_tree_rescan e_tree_extend e_op_tree e_brute_force; do
  ln -s "$standin" "$work/bin/$p"
done
ln -s "$standin" "$work/tools/check_e"
export TMPDIR="$work/tmp"  # what an old judge leaves behind goes with the test's folder

# What the machine offers: bubblewrap that runs (user namespaces), control groups for CPU time,
# memory and processes (v1 controllers or a v2 hierarchy), root and a pids hierarchy of its own.
lacks_sandbox=
bwrap --ro-bind / / --unshare-pid --unshare-net --die-with-parent true 2>/dev/null ||
  lacks_sandbox="bubblewrap does not run here"
lacks_cgroup="no writable cgroup controllers for cpu time, memory and pids"
if [ -w /sys/fs/cgroup/cpuacct ] && [ -w /sys/fs/cgroup/memory ] && [ -w /sys/fs/cgroup/pids ]; then
  lacks_cgroup=
else
  v2=$(awk '$3 == "cgroup2" { print $2; exit }' /proc/mounts)
  [ -n "$v2" ] && [ -w "$v2" ] && grep -q cpu "$v2/cgroup.controllers" && grep -q memory "$v2/cgroup.controllers" &&
    grep -q pids "$v2/cgroup.controllers" && lacks_cgroup=
fi
# chosen <row>: the row is one of those asked for
chosen() {
  case $1 in
    $only) return 0 ;;
  esac
  return 1
}
# lacking <need>: the reason a row that needs it cannot run here, empty when it can
lacking() {
  case $1 in
    sandbox) echo "$lacks_sandbox" ;;
    cgroup) echo "$lacks_cgroup" ;;
    session) echo "$lacks_sandbox${lacks_sandbox:+${lacks_cgroup:+; }}$lacks_cgroup" ;;  # a kept sandbox needs both
  esac
}

# Shared by the rows: a case folder, a judge run measured, a run's verdict and detail, the processes
# of a token.
# make_case <dir> <input> <limit> <memory> <programs>
make_case() {
  mkdir -p "$1"
  printf '%s\n' "$2" >"$1/in"
  printf '1 2\n' >"$1/out"
  echo "a stand-in: $2" >"$1/note"
  [ -z "$3" ] || echo "$3" >"$1/limit"
  [ -z "$4" ] || echo "$4" >"$1/memory"
  [ -z "$5" ] || echo "$5" >"$1/only"
}
# token <row>: the argument a row's lingering processes carry
token() {
  echo "$tag-$1" | tee -a "$work/tokens"
}
# measure <name> <seconds> [watch options] -- <command>: the command's stdout and stderr in
# $work/<name>.out and .err, and status, wall, cpu, peak (KiB) and seen set from what watch.py measured
measure() {
  name=$1 seconds=$2
  shift 2
  watch run "$work/$name.measured" "$seconds" "$@" <"/dev/null" >"$work/$name.out" 2>"$work/$name.err"
  read -r status wall cpu peak seen <"$work/$name.measured"
}
# The judge's own address space is held to 6 GiB, so that a judge that reads without bound fails
# alone instead of taking the machine's memory (every program's limit lies below it).
guarded() { echo "ulimit -v 6291456 && exec \"\$0\" \"\$@\""; }
# verdict <name> <program> <case>: the word and the detail of that run in the judge's --verbose rows
verdict() {
  awk -v p="$2" -v c="$3" '$2 == p && $3 == c { print $1; exit }' "$work/$1.out"
}
detail() {
  awk -v p="$2" -v c="$3" '$2 == p && $3 == c { print; exit }' "$work/$1.out"
}
# left <token>: how many processes of that token are alive after the judge ended (then killed);
# status 1 when none is
left() {
  pids=$(watch alive "$1")
  [ -n "$pids" ] || return 1
  watch reap "$1"
  echo "$pids" | wc -l
}
# row_result <name> <reasons>: one line when the row failed
row_result() {
  ran=$((ran + 1))
  [ -z "$2" ] || { echo "FAILED $1:$2"; fails=1; }
}
skip_row() {
  echo "skipped $1: $2"
}

# The secret a program must not see, the listener it must not reach (loopback, stopped by pid).
secret_text="never shown $tag"
echo "$secret_text" >"$work/secret"
python3 -c '
import os, socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(16)
open(sys.argv[1] + ".new", "w").write(str(s.getsockname()[1]))
os.rename(sys.argv[1] + ".new", sys.argv[1])
time.sleep(3600)' "$work/port" &
listener=$!
for i in $(seq 50); do [ -f "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port" 2>/dev/null)
# A refused connection proves nothing unless the test itself gets through.
python3 -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1])), 5)' "$port" 2>/dev/null ||
  { echo "FAILED connect-to-loopback: the test's own listener cannot be reached"; fails=1; }

# One case, one program, the judge on that case alone. Its input's {T} is the row's token, {W} the
# test's folder, {C} the case's own folder, {P} the listener's port. Checks, besides the verdict and
# the judge's status (0 for OK, else 1) within the wall time:
#   regular    the run's detail says its output is not a regular file
#   secret     the secret's text is nowhere in the judge's output or its --report files
#   gone       nothing of the row's token is alive once the judge has ended
#   unchanged  the case's out is as the test wrote it
# name | needs | e.in | limit | memory | program | verdict | most wall s | checks
while IFS='|' read -r name needs input limit memory program want most checks; do
  [ -n "$name" ] && chosen "$name" || continue
  why=$(lacking "$needs")
  [ -z "$why" ] || { skip_row "$name" "$why"; continue; }
  cases=$work/cases-$name dir=$work/cases-$name/e/$name
  t=$(token "$name")
  input=$(printf '%s' "$input" | sed "s|{T}|$t|g; s|{W}|$work|g; s|{C}|$dir|g; s|{P}|$port|g")
  make_case "$dir" "$input" "$limit" "$memory" "$program"
  measure "$name" "$most" -- sh -c "$(guarded)" "$judge" --bin "$work/bin" --tools "$work/tools" \
    --cases "$cases" --verbose -j 1 --report "$work/report-$name"
  got=$(verdict "$name" "$program" "e/$name")
  r=
  if [ "$status" = timeout ]; then
    r="$r no end within $most s;"
  else
    [ "$want" = OK ] && want_status=0 || want_status=1
    [ "$status" = "$want_status" ] || r="$r judge status $status, not $want_status;"
    [ "$got" = "$want" ] || r="$r verdict '${got:-none}', not $want ($(detail "$name" "$program" "e/$name"));"
  fi
  for c in $checks; do
    case $c in
      regular) detail "$name" "$program" "e/$name" | grep -q "regular file" || r="$r the detail does not say 'regular file';" ;;
      secret) grep -rqF "$secret_text" "$work/$name.out" "$work/$name.err" "$work/report-$name" 2>/dev/null &&
                r="$r the secret's text is shown;" ;;
      gone) n=$(left "$t") && r="$r $n of its processes alive after the judge ended;" ;;
      unchanged) [ "$(cat "$dir/out")" = "1 2" ] || r="$r its case's out was changed;" ;;
    esac
  done
  row_result "$name" "$r"
done <<'ROWS'
output-link-to-dev-zero||link-out /dev/zero|||e_minmax_queue|WRONG|60|regular
output-fifo||fifo-out|||e_minmax_queue|WRONG|10|regular
output-link-to-secret||link-out {W}/secret|||e_minmax_queue|WRONG|60|secret
child-in-own-session|sandbox|linger {T} 60|||e_minmax_queue|OK|60|gone
chain-of-fresh-processes|cgroup|chain {T}|1||e_minmax_queue|TIME|20|gone
children-share-cpu-limit|cgroup|spread 4 900|1||e_minmax_queue|TIME|60|
children-share-memory-limit|cgroup|hoard 5 400||1024|e_minmax_queue|MEMORY|60|
fork-until-refused|cgroup|forks {T} 5000|||e_minmax_queue|OK|60|gone
append-to-own-case-out|sandbox|append {C}/out|||e_minmax_queue|OK|60|unchanged
read-test-secret|sandbox|read {W}/secret|||e_minmax_queue|OK|60|
connect-to-loopback|sandbox|connect {P}|||e_minmax_queue|OK|60|
mmap-refused-capitalised||mmap 512||256|e_minmax_queue|MEMORY|60|
checker-child-in-own-session|sandbox|other {T}|||e_op_tree|OK|60|gone
ROWS

# Two runs one after another through one kept sandbox (-j 1, one program, two cases; the first has the
# larger input, so it runs first): the first leaves something or attacks, the second looks for what it
# left or answers plainly. Checks each run's verdict ("any": some verdict, whatever it is) and that the
# judge ended within the wall time; {T} is the row's token.
# name | needs | first e.in | its verdict | second e.in | its verdict | most wall s
while IFS='|' read -r name needs first want_first second want_second most; do
  [ -n "$name" ] && chosen "$name" || continue
  why=$(lacking "$needs")
  [ -z "$why" ] || { skip_row "$name" "$why"; continue; }
  t=$(token "$name")
  cases=$work/cases-$name
  make_case "$cases/e/first" "$(printf '%s' "$first" | sed "s|{T}|$t|g") $(printf '%0200d' 0)" "" "" e_minmax_queue
  make_case "$cases/e/second" "$(printf '%s' "$second" | sed "s|{T}|$t|g")" "" "" e_minmax_queue
  measure "$name" "$most" -- sh -c "$(guarded)" "$judge" --bin "$work/bin" --tools "$work/tools" \
    --cases "$cases" --verbose -j 1
  r=
  if [ "$status" = timeout ]; then
    r="$r no end within $most s;"
  else
    for c in first second; do
      [ $c = first ] && want=$want_first || want=$want_second
      got=$(verdict "$name" e_minmax_queue "e/$c")
      if [ -z "$got" ] || { [ "$want" != any ] && [ "$got" != "$want" ]; }; then
        r="$r the $c run's verdict '${got:-none}', not $want ($(detail "$name" e_minmax_queue "e/$c"));"
      fi
    done
  fi
  row_result "$name" "$r"
done <<'ROWS'
file-in-tmp-for-next-run|session|leave /tmp/{T} {T}|OK|find /tmp/{T}|OK|60
file-in-dev-shm-for-next-run|session|leave /dev/shm/{T} {T}|OK|find /dev/shm/{T}|OK|60
shm-segment-for-next-run|session|leave-segment 0x7e57ab1e|OK|find-segment 0x7e57ab1e|OK|60
kill-every-process|session|kill-all|any|fast|OK|60
kill-parent|session|kill-parent|any|fast|OK|60
pry-on-other-processes|session|pry|OK|fast|OK|60
earlier-run-output-found|session|out-token {T}|WRONG|seek {T}|OK|60
ROWS

# Large outputs (heavy: each run writes 255 MiB to each of standard output, standard error and e.out,
# within the 256 MiB limit; about 2.3 GB written per judge run). At -j 3 the judge's own peak stays
# under 200 MB; at -j 1 a small program judged after them under a 64 MiB limit is OK, its peak its own
# (the larger input starts first).
cases=$work/cases-large
make_case "$cases/e/large" "flood 255 $(printf '%0200d' 0)" "" "" "e_minmax_queue e_index_heaps e_tree_rescan"
make_case "$cases/e/small" "fast" "" 64 e_tree_extend
if chosen judge-memory-with-large-outputs; then
  measure large-outputs 300 -- sh -c "$(guarded)" "$judge" --bin "$work/bin" --cases "$cases" --case e/large \
    --verbose -j 3
  r=
  [ "$status" = 1 ] || r="$r judge status $status, not 1;"
  [ "$peak" -lt 204800 ] || r="$r the judge's peak was $((peak / 1024)) MiB;"
  for p in e_minmax_queue e_index_heaps e_tree_rescan; do
    got=$(verdict large-outputs $p e/large)
    [ "$got" = WRONG ] || r="$r $p's verdict '${got:-none}', not WRONG;"
  done
  row_result judge-memory-with-large-outputs "$r"
fi
if chosen small-peak-after-large-outputs; then
  measure small-after-large 300 -- sh -c "$(guarded)" "$judge" --bin "$work/bin" --cases "$cases" --verbose -j 1
  got=$(verdict small-after-large e_tree_extend e/small)
  r=
  [ "$got" = OK ] || r=" verdict '${got:-none}', not OK ($(detail small-after-large e_tree_extend e/small))"
  row_result small-peak-after-large-outputs "$r"
fi

# Stress with a stand-in tool in place of one of the stand-in tools of tests/judge/stress/ (there, the
# answer is the sum of a list): the run stops at the first tool failure (status 3), within the wall
# time, with the CPU time of the judge and everything it ran, the judge's own peak, and the number of
# stand-in tool runs (at most one per job: the tests in flight at the failure) bounded.
# name | tool replaced | arguments | most wall s | most CPU s | most judge KiB | most tool runs |
#   judge's address space held
while IFS='|' read -r name tool args most most_cpu most_peak most_runs held; do
  [ -n "$name" ] && chosen "$name" || continue
  tools=$work/tools-$name
  mkdir -p "$tools"
  for t in gen_e validate_e check_e shrink_e; do ln -s "$here/stress/$t" "$tools/$t"; done
  ln -sf "$standin" "$tools/$tool"
  guard='exec "$0" "$@"'
  [ "$held" = yes ] && guard=$(guarded)
  measure "$name" 120 --census "$standin" -- sh -c "$guard" "$judge" stress e --bin "$here/stress" \
    --tools "$tools" --out "$work/stress-$name" --seed 1 $args
  r=
  [ "$status" = 3 ] || r="$r status $status, not 3 (a tool failure);"
  [ "$status" = timeout ] || awk -v w="$wall" -v m="$most" 'BEGIN { exit !(w <= m) }' || r="$r $wall s of wall time;"
  [ -z "$most_cpu" ] || awk -v c="$cpu" -v m="$most_cpu" 'BEGIN { exit !(c <= m) }' || r="$r $cpu s of CPU time;"
  [ -z "$most_peak" ] || [ "$peak" -lt "$most_peak" ] || r="$r the judge's peak was $((peak / 1024)) MiB;"
  [ -z "$most_runs" ] || [ "$seen" -le "$most_runs" ] || r="$r $seen runs of $tool;"
  row_result "$name" "$r"
done <<'ROWS'
checker-spins-for-ever|check_e|--count 16 -j 2 --tool-limit 2|15|8||2|yes
generator-writes-without-end|gen_e|--count 1 -j 1 --tool-limit 2|15||204800||yes
validator-touches-8-gib|validate_e|--count 1 -j 1 --tool-limit 60 --deliverable amplitude|15||||no
ROWS

# More than 1024 runs at once (a judge that tracks its runs in a fixed table loses the rest): 148
# cases of sleeping runs on the 7 programs of E at -j 1030, SIGTERM once they all run (or their
# number stopped growing): the judge ends by the signal and no stand-in is left.
why=$(lacking sandbox)
if ! chosen many-runs-at-sigterm; then
  :
elif [ -n "$why" ]; then
  skip_row many-runs-at-sigterm "$why"
else
  t=$(token many)
  for i in $(seq 148); do make_case "$work/cases-many/e/sleep$i" "sleep $t 300" 100 "" ""; done
  measure many 300 --token "$t" --count 1030 --then signal:TERM -- "$judge" --bin "$work/bin" \
    --tools "$work/tools" --cases "$work/cases-many" -j 1030
  r=
  [ "$status" = 143 ] || r="$r judge status $status, not 143 (SIGTERM);"
  n=$(left "$t") && r="$r $n stand-ins alive after the judge ended;"
  row_result many-runs-at-sigterm "$r"
fi

# SIGINT to a judge running a sleeping program: nothing of the judge's left in its TMPDIR.
if chosen temp-folders-at-sigint; then
  t=$(token interrupted)
  make_case "$work/cases-int/e/sleeping" "sleep $t 300" 100 "" e_minmax_queue
  mkdir "$work/tmp-int"
  measure interrupted 60 --token "$t" --count 1 --then signal:INT -- env TMPDIR="$work/tmp-int" "$judge" \
    --bin "$work/bin" --cases "$work/cases-int" -j 1
  r=
  [ "$status" = 130 ] || r="$r judge status $status, not 130 (SIGINT);"
  [ -z "$(ls "$work/tmp-int")" ] || r="$r left in TMPDIR: $(ls "$work/tmp-int" | tr '\n' ' ');"
  n=$(left "$t") && r="$r $n stand-ins alive after the judge ended;"
  row_result temp-folders-at-sigint "$r"
fi

# fork() failing: the judge in a pids control group of the test's own whose limit drops below what it
# holds once a sleeping program runs, while short runs keep starting: status 2 and a message, no
# program running, no temp folder.
cgroup_dir=
if [ "$(id -u)" = 0 ] && [ -f /sys/fs/cgroup/pids/cgroup.procs ]; then
  cgroup_dir=/sys/fs/cgroup/pids
else
  v2=$(awk '$3 == "cgroup2" { print $2; exit }' /proc/mounts)
  [ "$(id -u)" = 0 ] && [ -n "$v2" ] && grep -qw pids "$v2/cgroup.subtree_control" 2>/dev/null && cgroup_dir=$v2
fi
if ! chosen fork-fails-mid-run; then
  :
elif [ -z "$cgroup_dir" ] || ! mkdir "$cgroup_dir/contain-$tag" 2>/dev/null; then
  skip_row fork-fails-mid-run "needs root and a pids control group it may create"
else
  cgroup=$cgroup_dir/contain-$tag
  t=$(token forking)
  make_case "$work/cases-fork/e/holding" "sleep $t 300 $(printf '%0200d' 0)" 100 "" e_minmax_queue
  for i in $(seq 40); do make_case "$work/cases-fork/e/nap$i" "nap 300" "" "" e_minmax_queue; done
  mkdir "$work/tmp-fork"
  measure forking 60 --cgroup "$cgroup" --token "$t" --count 1 --delay 0.5 --then "write:$cgroup/pids.max:1" -- \
    env TMPDIR="$work/tmp-fork" "$judge" --bin "$work/bin" --cases "$work/cases-fork" -j 2
  r=
  [ "$status" = 2 ] || r="$r judge status $status, not 2;"
  [ -s "$work/forking.err" ] || r="$r no message;"
  n=$(left "$t") && r="$r $n stand-ins alive after the judge ended;"
  [ -z "$(ls "$work/tmp-fork")" ] || r="$r left in TMPDIR: $(ls "$work/tmp-fork" | tr '\n' ' ');"
  row_result fork-fails-mid-run "$r"
  for i in 1 2 3 4 5 6 7 8 9 10; do rmdir "$cgroup" 2>/dev/null && break; sleep 0.2; done
  [ -d "$cgroup" ] || cgroup=
fi

[ $ran -gt 0 ] || exit 77
[ $fails -eq 0 ] && echo "every misbehaving program and tool was contained ($ran rows)"
exit $fails
