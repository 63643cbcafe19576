#!/bin/sh
# Wrong setups the judge must refuse by name instead of passing silently: each row makes one mistake
# in a copy of a well-formed case and names the message the judge must give. Then the --case forms:
# a bare name, the printed letter/name form and a glob select runs; a pattern matching nothing fails.
# Then command lines with a wrong word: each refused with a message that names it.
# usage: setups.sh <judge binary>
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
programs_of() { "$judge" list --tsv | awk -F '\t' -v l="$1" '$2 == l { print $1 }'; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0

# row: <what> | <shell step run inside the case copy's folder> | <expected message fragment>
while IFS='|' read -r what step want; do
  [ -n "$what" ] || continue
  rm -rf "$work/cases" && mkdir -p "$work/cases/e" && cp -r "$here/cases/e/basic" "$work/cases/e/basic"
  (cd "$work/cases/e/basic" && eval "$step")
  # A FIFO or a device read as a case file would hold a judge that reads it: a bound on the wait.
  msg=$(timeout 60 "$judge" lint --cases "$work/cases" 2>&1); status=$?
  run=$(timeout 60 "$judge" --bin "$here/fakes" --cases "$work/cases" 2>&1); run_status=$?
  if [ $status -ne 1 ] || ! printf '%s' "$msg" | grep -qF "$want"; then
    echo "lint, $what: expected status 1 and '$want', got status $status: $msg"; fails=1
  fi
  if [ $run_status -ne 2 ] || ! printf '%s' "$run" | grep -qF "nothing was run"; then
    echo "judge, $what: expected status 2 and no runs, got status $run_status: $run"; fails=1
  fi
done <<'ROWS'
output misspelt|mv out ouput|ouput: unknown file
expectation for an unknown program|mv out out.e_op_tre|no program 'e_op_tre' in problem e
status misspelt|echo 1 > stauts|stauts: unknown file
only naming an unknown program|echo amplitude nosuch > only|only: no program 'nosuch'
only leaving no program|echo a_sweep > only|no program 'a_sweep' in problem e
skip leaving no program|programs_of e > skip|applies to no program
limit that does not parse|echo soon > limit|limit: not a positive number
limit of zero|echo 0 > limit|limit: not a positive number
memory that does not parse|echo 1G > memory|memory: not a positive number of MiB
memory of zero|echo 0 > memory|memory: not a positive number of MiB
status that is no status|echo crash > status|status: not an exit status
limit of infinity|echo inf > limit|limit: not a positive number of seconds, at most 600
limit with an exponent|echo 1e20 > limit|limit: not a positive number of seconds, at most 600
limit past the maximum|echo 601 > limit|limit: not a positive number of seconds, at most 600
memory past the maximum|echo 1048577 > memory|memory: not a positive number of MiB, at most 1048576
status with a leading zero|echo 00 > status|status: not an exit status
status past 255|echo 256 > status.amplitude|status.amplitude: not an exit status
input that is a folder|rm in; mkdir in|in: not a regular file (a folder)
input that is a FIFO|rm in; mkfifo in|in: not a regular file (a FIFO)
input that is a device|rm in; ln -s /dev/zero in|in: not a regular file (a device)
output that links to a folder|rm out; ln -s .. out|out: not a regular file (a folder)
status that links to nothing|ln -s nowhere status|status: not a regular file (a link to nothing)
note missing|rm note|note: missing
folder for a letter that does not exist|mkdir -p ../../z/x|z: no problem 'z'
ROWS

# Whether a case lies inside the contract, against a stand-in validator that refuses any input
# holding the word "bad": the marker `outside` must agree with it.
mkdir -p "$work/tools" && printf '#!/bin/sh\nif grep -q bad "$1"; then echo "line 1, field x: must not be bad (found bad)"; exit 1; fi\n' > "$work/tools/validate_e"
chmod +x "$work/tools/validate_e"
# row: what | step in the case copy | expected status | fragment
while IFS='|' read -r what step want_status want; do
  [ -n "$what" ] || continue
  rm -rf "$work/cases" && mkdir -p "$work/cases/e" && cp -r "$here/cases/e/basic" "$work/cases/e/basic"
  (cd "$work/cases/e/basic" && eval "$step")
  msg=$("$judge" lint --contracts --cases "$work/cases" --tools "$work/tools" 2>&1); status=$?
  if [ $status -ne "$want_status" ] || ! printf '%s' "$msg" | grep -qF "$want"; then
    echo "lint --contracts, $what: expected status $want_status and '$want', got status $status: $msg"; fails=1
  fi
done <<'ROWS'
inside and not marked|:|0|well formed
bad input not marked|echo bad >> in|1|the input is outside the contract (amplitude: line 1, field x: must not be bad
bad input marked|echo bad >> in; echo "n is bad" > outside|0|well formed
marked but inside|echo "n is bad" > outside|1|outside: the validator accepts the input for every program it runs on
ROWS

# --case forms, on the self-test's own cases: every form below selects the case 'basic' of problem e.
for form in basic e/basic 'e/bas*' '*asic'; do
  out=$("$judge" --bin "$here/fakes" --cases "$here/cases" --deliverable amplitude --case "$form" --verbose 2>&1)
  printf '%s\n' "$out" | grep -q '^OK .*e/basic' || { echo "--case '$form' did not select e/basic: $out"; fails=1; }
done
if out=$("$judge" --bin "$here/fakes" --cases "$here/cases" --case nosuch 2>&1) ||
   ! printf '%s' "$out" | grep -q 'no case matches'; then
  echo "--case nosuch: expected a failure naming it, got: $out"; fails=1
fi
# Command lines the judge must refuse, naming what is wrong: arguments | status | message fragment.
# A folder to write (--out, --report) is refused before anything runs: $work/plain is a file, so
# neither it nor a folder under it can be made (as root too, whom no permission stops).
: > "$work/plain"
while IFS='|' read -r arguments want_status want; do
  [ -n "$arguments" ] || continue
  out=$(eval "\"$judge\" $arguments" 2>&1); status=$?
  if [ $status -ne "$want_status" ] || ! printf '%s' "$out" | grep -qF -- "$want"; then
    echo "judge $arguments: expected status $want_status and '$want', got status $status: $out"; fails=1
  fi
done <<'ROWS'
--case n1 --cases "$here/cases" --bin "$here/fakes"|2|no case matches --case n1
robust z|2|no problem 'z'
robust e --deliverable nosuch|2|no program 'nosuch'
robust e --deliverable a_sweep|2|no program 'a_sweep' in problem e
stress e --count abc|2|--count takes a whole number from 1 to 1000000, not 'abc'
stress e --count -5|2|--count takes a whole number from 1 to 1000000, not '-5'
stress e --seed abc|2|--seed takes a whole number
robust e --sample abc|2|--sample takes a whole number
robust e --memory -1|2|--memory takes a whole number from 0
stress e --shard 1/2|2|--shard needs --seed
stress e --tool-limit 0|2|--tool-limit takes a number of seconds above 0
stress e --limit soon|2|--limit takes a number of seconds above 0, not 'soon'
stress e --size huge|2|--size takes tiny, small, medium and large
stress e --seed 1 --seed 2|2|--seed given twice
--frobnicate|2|unknown option --frobnicate
stress e --count|2|--count needs a value
frob|2|unknown subcommand frob
list --tsv extra|2|judge list takes no words
bench /nonexistent|2|no directory /nonexistent
-j 0|2|-j takes a whole number from 1 to 4096, not '0'
--jobs many|2|--jobs takes a whole number from 1 to 4096, not 'many'
-j 2 --jobs 2|2|-j and --jobs given together
--limit 0|2|--limit takes a number of seconds above 0, not '0'
--memory -1|2|--memory takes a whole number from 0
--report|2|--report needs a value
--cases "$here/cases" --bin "$here/fakes" --report "$work/plain/report"|2|plain/report: cannot make the folder (
--cases "$here/cases" --bin "$here/fakes" --report "$work/plain"|2|plain: not a folder (judge --help
stress e --count 1 --size tiny --bin "$here/stress" --tools "$here/stress" --out "$work/plain/out"|2|plain/out: cannot make the folder (
stress e --count 1 --size tiny --bin "$here/stress" --tools "$here/stress" --out "$work/stress" --report "$work/plain"|2|plain: not a folder (judge stress --help
robust e --sample 1 --deliverable amplitude --bin "$here/fakes" --out "$work/plain/out"|2|plain/out: cannot make the folder (
robust e --sample 1 --deliverable amplitude --bin "$here/fakes" --out "$work/robust" --report "$work/plain/report"|2|plain/report: cannot make the folder (
extra|2|unknown subcommand extra
ROWS
help=$("$judge" --help) && printf '%s' "$help" | grep -q '^usage: judge' ||
  { echo "judge --help: expected the usage on standard output with status 0"; fails=1; }

[ $fails -eq 0 ] && echo "every wrong setup was refused"
exit $fails
