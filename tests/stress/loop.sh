#!/bin/sh
# The setter's loop of stress runs, one row per fault it must not have: runs with different seeds share
# no test, the seed is printed and fresh by default, a shrunk case's note gives the exact generator call
# (--deliverable, --size), programs run within their problem's limits (stress, robust, the report), a
# tool that blocks or spins is a TOOL FAILURE within the tool limit, shrunk tests keep small numbers,
# and a single finding is counted in the singular.
# Stand-ins: tests/judge/stress (the answer is the sum of a list; the stand-in e_minmax_queue is wrong
# when the list holds a 7), and the real tools and programs of E and K where their limits matter.
# usage: loop.sh <judge binary> <stand-in folder>
set -u
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") stand_in=$(cd "$2" && pwd)
bin=$(dirname "$judge")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0
complain() { echo "$*"; fails=1; }

# tools <dir> <tool> <script>: the stand-in tools and programs, one tool replaced by a script (which
# may call the stand-in as $S).
tools() {
  rm -rf "$1" && mkdir -p "$1"
  for t in "$stand_in"/*; do ln -s "$t" "$1/$(basename "$t")"; done
  if [ -n "$2" ]; then rm -f "$1/$2"; printf '#!/bin/sh\nS=%s\n%s\n' "$stand_in/$2" "$3" > "$1/$2"; chmod +x "$1/$2"; fi
}
# (Test 0 of a run seeded 1 is generated from mix(mix(1) + 0) = 6791897765849424158, mix the
# splitmix64 step, worked in Python.)
# A generator that logs its arguments, one call a line, then writes the stand-in's list, with a 7
# appended when it is given a program (its contract's tests then all fail e_minmax_queue).
logging_gen='echo "$*" >> "$(dirname "$0")/calls"; "$S" "$1" "$2"; [ -z "${3:-}" ] || echo 7'
# It writes its log beside itself and runs the stand-in from the test's folder, neither of which a
# sandboxed tool may reach: the runs that use it turn the sandbox off.
unsandboxed() { JUDGE_SANDBOX=none "$judge" "$@"; }

# --- Seeds: two runs with neighbouring seeds share no test; one run's tests all differ.
tools "$tmp/t" gen_e "$logging_gen"
for seed in 1 2; do
  rm -f "$tmp/t/calls"
  unsandboxed stress e --seed $seed --count 30 --bin "$tmp/t" --tools "$tmp/t" --out "$tmp/o" -j 2 --deliverable e_op_tree \
    > "$tmp/table.$seed" 2>&1
  sort -u "$tmp/t/calls" > "$tmp/calls.$seed"
done
[ "$(wc -l < "$tmp/calls.1")" -eq 30 ] || complain "seeds: run 1 generated $(wc -l < "$tmp/calls.1") different tests, not 30"
shared=$(comm -12 "$tmp/calls.1" "$tmp/calls.2" | wc -l)
[ "$shared" -eq 0 ] || complain "seeds: runs with seeds 1 and 2 share $shared of their 30 tests"
grep -q '^stress e: seed 2, 30 tests (sizes tiny,small)$' "$tmp/table.2" ||
  complain "seeds: the run does not print its seed: $(head -n 2 "$tmp/table.2")"

# --- A fresh seed by default, printed; --seed with it repeats the run's tests.
for run in a b; do
  rm -f "$tmp/t/calls"
  unsandboxed stress e --count 6 --bin "$tmp/t" --tools "$tmp/t" --out "$tmp/o" -j 2 --deliverable e_op_tree > "$tmp/fresh.$run" 2>&1
  sort "$tmp/t/calls" > "$tmp/fresh.$run.calls"
done
seed_a=$(sed -n 's/^stress e: seed \([0-9]*\),.*/\1/p' "$tmp/fresh.a")
seed_b=$(sed -n 's/^stress e: seed \([0-9]*\),.*/\1/p' "$tmp/fresh.b")
[ -n "$seed_a" ] && [ -n "$seed_b" ] && [ "$seed_a" != "$seed_b" ] ||
  complain "fresh seed: two runs without --seed printed seeds '$seed_a' and '$seed_b'"
rm -f "$tmp/t/calls"
unsandboxed stress e --seed "${seed_a:-0}" --count 6 --bin "$tmp/t" --tools "$tmp/t" --out "$tmp/o" -j 2 --deliverable e_op_tree >/dev/null 2>&1
sort "$tmp/t/calls" | cmp -s - "$tmp/fresh.a.calls" || complain "fresh seed: --seed $seed_a did not repeat that run's tests"

# --- The note's generator call writes original.in, with --deliverable and --size given.
rm -rf "$tmp/o"
unsandboxed stress e --seed 3 --count 4 --size small,tiny --deliverable e_minmax_queue --bin "$tmp/t" --tools "$tmp/t" \
  --out "$tmp/o" -j 2 >/dev/null 2>&1
note=$tmp/o/seed-3/e_minmax_queue/case/note
call=$(sed -n 's/.*, test [0-9]* (\(gen_e [^)]*\)).*/\1/p' "$note" 2>/dev/null)
case $call in
  "gen_e "*" small e_minmax_queue") ;;
  *) complain "note: the generator call is '$call', not gen_e <seed> small e_minmax_queue: $(cat "$note" 2>&1)" ;;
esac
set -- $call
[ $# -eq 4 ] && S=$stand_in/gen_e sh -c "$logging_gen" "$tmp/t/gen_e" "$2" "$3" "$4" |
  cmp -s - "$tmp/o/seed-3/e_minmax_queue/original.in" || complain "note: '$call' does not write original.in"
grep -q 'judge stress e --seed 3 --size small,tiny --deliverable e_minmax_queue, test 0 ' "$note" ||
  complain "note: the run is not named with its seed, sizes and program: $(cat "$note")"

# --- Problem K's limits (0.75 s CPU, 1024 MiB, 256 MiB of output), not a flat 10 s: a stand-in
# k_folder_merge that spins is stopped at the limit, in stress and its report, and at ten times it in
# robust (whose inputs go beyond the largest count).
if [ -x "$bin/gen_k" ] && [ -x "$bin/k_fibonacci_prune" ]; then
  mkdir -p "$tmp/k" "$tmp/kin"
  ln -s "$bin/k_fibonacci_prune" "$tmp/k/k_fibonacci_prune"
  printf '#!/bin/sh\nwhile :; do :; done\n' > "$tmp/k/k_folder_merge"; chmod +x "$tmp/k/k_folder_merge"
  out=$("$judge" stress k --seed 1 --count 1 --deliverable k_folder_merge --bin "$tmp/k" --tools "$bin" --out "$tmp/ko" \
    --shrink-budget 0.001 --report "$tmp/kr" 2>&1)
  printf '%s' "$out" | grep -q '^limits: 0.75 s CPU, 1024 MiB, 256 MiB of output$' &&
    printf '%s' "$out" | grep -q '^k_folder_merge .*FAILED test 0 (seed [0-9]*): over the limit of 0.75 s of CPU time' ||
    complain "limits: k_folder_merge was not held to K's 0.75 s:"$(printf '\n%s' "$out")
  grep -q '"time_limit_s":0.75,"memory_mib":1024,"output_mib":256' "$tmp/kr/stress-k.json" &&
    grep -q '"verdict":"TIME"' "$tmp/kr/stress-k.json" ||
    complain "limits: the stress report does not give K's limits and the TIME: $(head -c 400 "$tmp/kr/stress-k.json")"
  echo 5 > "$tmp/kin/five"
  out=$("$judge" robust k --deliverable k_folder_merge --bin "$tmp/k" --inputs "$tmp/kin" --out "$tmp/kro" 2>&1)
  printf '%s' "$out" | grep -q 'FAILED five: over the limit of 7.5 s of CPU time' ||
    complain "limits: judge robust did not hold k_folder_merge to ten times K's 0.75 s:"$(printf '\n%s' "$out")
fi

# --- Tools that block or spin: a TOOL FAILURE within --tool-limit, naming the tool, its call and the limit.
while IFS='|' read -r what tool script want; do
  [ -n "$what" ] || continue
  tools "$tmp/b" "$tool" "$script"
  start=$(date +%s)
  out=$("$judge" stress e --seed 1 --count 3 --bin "$tmp/b" --tools "$tmp/b" --out "$tmp/bo" -j 2 --tool-limit 1 2>&1)
  status=$? took=$(($(date +%s) - start))
  [ $status -eq 3 ] && [ $took -le 8 ] && printf '%s' "$out" | grep -qF -- "$want" ||
    complain "tool limit, $what: status $status after $took s (want 3 within 8 s and '$want'):"$(printf '\n%s' "$out")
done <<'ROWS'
a checker that sleeps|check_e|sleep 60|TOOL FAILURE, the run stops: check_e /
a validator that spins|validate_e|while :; do :; done|did not end within the tool limit of 1 s (--tool-limit)
a generator that waits on a pipe|gen_e|f=$(dirname "$0")/fifo; rm -f "$f"; mkfifo "$f"; read x < "$f"|gen_e 6791897765849424158 tiny did not end within the tool limit of 1 s
ROWS

# --- Shrunk tests keep small numbers: E's real tools, and an e_minmax_queue that fails (status 1)
# when its values span 100,000,000 or more. The smallest such test by bytes, then in order, is two
# values 0 and 100000000 (a one-value test spans nothing; 0 is the shortest value; 100000000 the
# shortest and first value that far from it: -100000000 0 is a byte longer) and no query.
if [ -x "$bin/gen_e" ] && [ -x "$bin/amplitude" ]; then
  mkdir -p "$tmp/m"
  ln -s "$bin/amplitude" "$tmp/m/amplitude"
  cat > "$tmp/m/e_minmax_queue" <<EOF
#!/bin/sh
awk 'NR == 2 { lo = \$1; hi = \$1; for (i = 1; i <= NF; i++) { if (\$i < lo) lo = \$i; if (\$i > hi) hi = \$i } }
     END { exit hi - lo >= 100000000 }' e.in || exit 1
exec "$bin/amplitude"
EOF
  chmod +x "$tmp/m/e_minmax_queue"
  "$judge" stress e --seed 1 --count 40 --size tiny --deliverable e_minmax_queue --bin "$tmp/m" --tools "$bin" \
    --out "$tmp/mo" -j 2 > "$tmp/m.table" 2>&1
  got=$(cat "$tmp/mo/seed-1/e_minmax_queue/case/in" 2>/dev/null | tr '\n' '/')
  [ "$got" = "2/0 100000000/0/" ] || complain "magnitudes: the shrunk test is '$got', not '2/0 100000000/0/':"$(printf '\n'; cat "$tmp/m.table")
fi

# --- Singular counts: one generated test outside the contract, one shrink try.
tools "$tmp/s" gen_e 'echo x'
out=$("$judge" stress e --seed 1 --count 1 --bin "$tmp/s" --tools "$tmp/s" --out "$tmp/so" 2>&1)
printf '%s' "$out" | grep -q '^1 generated test was outside the contract$' ||
  complain "plurals: one test outside the contract is not counted as one:"$(printf '\n%s' "$out")

[ $fails -eq 0 ] && echo "the setter's loop holds"
exit $fails
