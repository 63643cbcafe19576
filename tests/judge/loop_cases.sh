#!/bin/sh
# The setter's loop in the cases mode, one row per behaviour: `judge bless` writes an expected output
# only once the checker accepts the answer (and refuses a wrong or undecided one with the checker's
# reason, a case whose limit is out of its form, and the package's own cases); a program free to give any correct answer is judged by the
# checker where the shared `out` differs; lint reports a case that compares nothing; a broken case of
# another problem warns without stopping the run; --case repeats; a pattern choosing nothing is a
# usage error; a run narrowed by --case does not warn about the cases it left out; plurals.
#
# The stand-ins (written below) answer with the sum of the numbers in e.in: amplitude (the
# reference, CR LF) adds one where the input holds a 13, e_op_tree (any correct answer) writes the
# sum with a leading zero and adds one where the input holds a 7, e_minmax_queue (the reference's
# exact bytes) writes it with a leading zero, e_brute_force (exhaustive) as it is. Their checker
# accepts the sum in any decimal form and cannot decide an input holding the word "huge".
# usage: loop_cases.sh <judge binary>
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
bin=$work/bin
mkdir -p "$bin"
sum='s=$(awk '\''{ for (i = 1; i <= NF; i++) s += $i } END { print s + 0 }'\'' e.in)'
printf '#!/bin/sh\n%s\ngrep -qw 13 e.in && s=$((s + 1))\nprintf "%%s\\r\\n" "$s" > e.out\n' "$sum" > "$bin/amplitude"
printf '#!/bin/sh\n%s\ngrep -qw 7 e.in && s=$((s + 1))\necho "0$s" > e.out\n' "$sum" > "$bin/e_op_tree"
printf '#!/bin/sh\n%s\necho "0$s" > e.out\n' "$sum" > "$bin/e_minmax_queue"
printf '#!/bin/sh\n%s\necho "$s" > e.out\n' "$sum" > "$bin/e_brute_force"
printf '#!/bin/sh\nexec cat\n' > "$bin/a_sweep_console"
cat > "$bin/check_e" <<'EOF'
#!/bin/sh
grep -qw huge "$1" && { echo "cannot decide: the stand-in checker decides no huge test"; exit 2; }
want=$(awk '{ for (i = 1; i <= NF; i++) s += $i } END { print s + 0 }' "$1")
got=$(tr -d '\r' < "$2")
awk -v a="$got" -v b="$want" 'BEGIN { exit !(a ~ /^[0-9]+$/ && a + 0 == b + 0) }' ||
  { echo "line 1: the sum is $want, not $got"; exit 1; }
EOF
chmod +x "$bin"/*

# case <tree> <letter/name> <in> <only> [<out>]: a case folder with a note.
case_() {
  d=$work/$1/$2
  mkdir -p "$d"
  printf '%s\n' "$3" > "$d/in"; echo "$4" > "$d/only"; echo "stand-in: $3" > "$d/note"
  [ $# -lt 5 ] || printf '%s\n' "$5" > "$d/out"
}
# bless/: cases without an expected output yet.
case_ bless e/sum '1 2 3' amplitude
case_ bless e/thirteen '13' amplitude
case_ bless e/huge 'huge 1' amplitude
case_ bless e/own '1 2 3' 'amplitude e_op_tree' 6
case_ bless e/endless '1 2' amplitude
echo inf > "$work/bless/e/endless/limit"
# judged/: well-formed cases.
case_ judged e/alt '2 3' 'e_op_tree e_minmax_queue' 5
case_ judged e/seven '7' e_op_tree 7
case_ judged e/undecided 'huge 4' e_op_tree 4
case_ judged e/all '1' 'e_brute_force' 1
case_ judged e/past '1' 'e_brute_force'
# nothing/: a case whose run is held to nothing but its exit.
case_ nothing e/nothing '1' e_minmax_queue
# other/: a well-formed case of problem a beside a half-made one of e (no note, no out).
case_ other a/echo 'hi' a_sweep_console hi
mkdir -p "$work/other/e/half" && echo 1 > "$work/other/e/half/in"

# row: what | judge arguments | status | fragment of its output (both streams) | shell check after it
while IFS='|' read -r what arguments want_status want check; do
  [ -n "$what" ] || continue
  out=$(cd "$work" && eval "\"$judge\" $arguments" 2>&1); status=$?
  if [ $status -ne "$want_status" ] || ! printf '%s' "$out" | grep -qF -- "$want"; then
    echo "$what: judge $arguments: expected status $want_status and '$want', got status $status:"
    printf '%s\n' "$out"; fails=1
  elif [ -n "$check" ] && ! (cd "$work" && eval "$check"); then
    echo "$what: judge $arguments: the check '$check' failed; output:"; printf '%s\n' "$out"; fails=1
  fi
done <<ROWS
bless writes out once the checker accepts (1 + 2 + 3 = 6, CR LF read back as LF)|bless --cases bless --bin bin --tools bin e/sum|0|e/sum: wrote out: the answer of amplitude, accepted by check_e|[ "\$(cat bless/e/sum/out)" = 6 ] && [ \$(wc -c < bless/e/sum/out) -eq 2 ] && tail -n 1 bless/e/sum/note | grep -Eq '^out blessed: the answer of amplitude, accepted by check_e, at commit ([0-9a-f]{40}|unknown)'
bless refuses a wrong answer with the checker's reason|bless --cases bless --bin bin --tools bin e/thirteen|1|bless e/thirteen: refused, check_e rejects the answer of amplitude: line 1: the sum is 13, not 14|[ ! -e bless/e/thirteen/out ] && [ "\$(cat bless/e/thirteen/note)" = "stand-in: 13" ]
bless refuses an answer the checker cannot decide|bless --cases bless --bin bin --tools bin e/huge|1|check_e gives no verdict on the answer of amplitude: cannot decide: the stand-in checker decides no huge test|[ ! -e bless/e/huge/out ]
bless --program writes out.<program> the same way (06 is another form of 6)|bless --cases bless --bin bin --tools bin --program e_op_tree e/own|0|e/own: wrote out.e_op_tree: the answer of e_op_tree, accepted by check_e|[ "\$(cat bless/e/own/out.e_op_tree)" = 06 ] && [ "\$(cat bless/e/own/out)" = 6 ] && grep -q '^out.e_op_tree blessed: the answer of e_op_tree' bless/e/own/note
bless refuses a case whose limit is out of its form, running nothing|bless --cases bless --bin bin --tools bin e/endless|1|bless e/endless: refused, bless/e/endless/limit: not a positive number of seconds, at most 600|[ ! -e bless/e/endless/out ]
bless leaves the package's own cases to the hand|bless e/single_value|2|the package's own cases are written by hand|
bless: a pattern choosing nothing is a usage error|bless --cases bless --bin bin --tools bin e/nosuch|2|no case in bless matches e/nosuch|
a correct-answer program's other valid answer (05 for 2 + 3) is OK; an identical one's is not|--cases judged --bin bin --tools bin --case e/alt --verbose|1|another answer than out, accepted by check_e|printf '%s' "\$out" | grep -Eq '^OK +e_op_tree +e/alt ' && printf '%s' "\$out" | grep -qF "WRONG e_minmax_queue e/alt: line 1: expected '5\\\\n' got '05\\\\n'"
a correct-answer program's wrong answer (08 for 7) is WRONG with the checker's line|--cases judged --bin bin --tools bin --case e/seven|1|WRONG e_op_tree e/seven: check_e: line 1: the sum is 7, not 08|
an answer the checker cannot decide is WRONG with the first difference|--cases judged --bin bin --tools bin --case e/undecided|1|WRONG e_op_tree e/undecided: line 1: expected '4\n' got '04\n' (check_e: cannot decide|
lint reports a case that compares nothing|lint --cases nothing|1|nothing/e/nothing: compares nothing of the runs of e_minmax_queue|
a case that compares nothing stops the run|--cases nothing --bin bin --tools bin|2|1 mistake in the case folders; nothing was run|
a half-made case of another problem warns and does not stop the run|--cases other --bin bin --problem a|0|judge: warning: other/e/half/note: missing (say why the case exists) (2 mistakes in the cases of 'e'|printf '%s' "\$out" | grep -Eq '^problem a: [0-9]+ programs on 1 case, 1 run;'
the same half-made case stops a run of its own problem|--cases other --bin bin --problem e|2|other/e/half: compares nothing of the runs of|
--case twice chooses the cases of either pattern|--cases judged --bin bin --tools bin --case e/seven --case 'e/a*' --deliverable e_op_tree --verbose|1|e/alt|printf '%s' "\$out" | grep -q '^WRONG   e_op_tree  *e/seven '
a --case pattern choosing nothing is a usage error|--cases judged --bin bin --case nosuch|2|judge: no case matches --case nosuch|
a run narrowed by --case gives no warning about the cases it left out, and counts one case and one run in the singular|--cases judged --bin bin --case e/all --deliverable e_brute_force|0|1 program on 1 case, 1 run;|! printf '%s' "\$out" | grep -q warning && printf '%s' "\$out" | grep -q '^1 run in .*: 1 OK\$'
a whole run warns when an exhaustive program never runs past the limit, and names the case that pins nothing of it|--cases judged --bin bin --deliverable e_brute_force|0|warning: ended within the limit on e/past, whose only check is that it runs past it|
ROWS

[ $fails -eq 0 ] && echo "every row of the setter's loop holds"
exit $fails
