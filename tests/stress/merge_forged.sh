#!/bin/sh
# --merge trusts no field of a shard file. One honest run of the stand-ins of tests/judge/stress in 3
# shards (6 tests: e_minmax_queue fails test 3 in shard 1, test 1 in shard 2, test 2 in shard 3), then
# per row a copy of it forged as the row says, and its merge. A refused merge ends with status 2, one
# line "<file>:<line>: what is wrong" on standard error, and nothing written: no table, no findings, no
# report. Whatever the status, nothing of a folder outside the shards' reaches the findings, and no
# control byte reaches the terminal.
# usage: merge_forged.sh <judge binary> <stand-in folder>
set -u
judge=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") fakes=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

for k in 1 2 3; do
  "$judge" stress e --seed 5 --count 6 --bin "$fakes" --tools "$fakes" --out "$tmp/honest" -j 2 --shard $k/3 > /dev/null
done
# A folder elsewhere on the machine, which a forged row may name.
mkdir "$tmp/secret" && echo "words from outside the shards" > "$tmp/secret/key"
secret=$tmp/secret

# rows FILE AWK: FILE's rows rewritten by AWK (fields split at tabs; secret is the folder above).
rows() { awk -F '\t' -v OFS='\t' -v secret="$secret" "$2" "$1" > "$1.new" && mv "$1.new" "$1"; }
# at FILE CONDITION: the line of FILE's first row that meets CONDITION, in $at.
at() { at=$(awk -F '\t' "$2 { print NR; exit }" "$1"); }

# name | status | file:line the refusal names ("" for none) | what it says (or the table shows) | the forgery, run in the shards' folder
while IFS='|' read -r name status where says forgery; do
  [ -n "$name" ] || continue
  dir=$tmp/rows/$name
  mkdir -p "$dir" && cp -R "$tmp/honest" "$dir/shards"
  at=
  cd "$dir/shards" && eval "$forgery" || { echo "$name: the forgery did not apply"; fails=1; }
  cd "$tmp" || exit 1
  eval "where=\"$where\""
  timeout 30 "$judge" stress e --merge "$dir/shards" --out "$dir/out" --report "$dir/out/report" \
    > "$dir/stdout" 2> "$dir/stderr"
  got=$?
  why=
  if [ "$got" -ne "$status" ]; then
    why="$why; status $got, not $status"
  elif [ "$status" -eq 2 ]; then
    [ -s "$dir/stdout" ] && why="$why; a refused merge printed a table"
    [ -e "$dir/out" ] && why="$why; a refused merge wrote $(cd "$dir/out" && find . | tr '\n' ' ')"
    [ "$(wc -l < "$dir/stderr")" -eq 1 ] || why="$why; not one line on standard error"
    [ -z "$where" ] || grep -qF -- "$where: " "$dir/stderr" || why="$why; the refusal does not name $where"
    grep -qF -- "$says" "$dir/stderr" || why="$why; the refusal does not say: $says"
  else
    grep -qF -- "$says" "$dir/stdout" || why="$why; the table does not show: $says"
  fi
  grep -rqF "words from outside" "$dir/out" 2> /dev/null && why="$why; a file from outside the shards reached the findings"
  cat "$dir/stdout" "$dir/stderr" | tr -d '\n' | LC_ALL=C grep -q '[[:cntrl:]]' && why="$why; a control byte reached the terminal"
  if [ -n "$why" ]; then
    echo "$name:${why#;}"
    sed 's/^/  stdout: /' "$dir/stdout"
    sed 's/^/  stderr: /' "$dir/stderr"
    fails=1
  fi
done <<'ROWS'
honest|1||FAILED test 1 (seed 16247700015443706586): differs from amplitude|:
absolute_finding|2|shard-2-of-3.tsv:$at|is not a path relative to the shard file's folder|rows shard-2-of-3.tsv '$1=="shrunk" { $9=secret } 1'; at shard-2-of-3.tsv '$1=="shrunk"'
dotdot_finding|2|shard-2-of-3.tsv:$at|'../../../secret' has a part '..': not a path inside the shard file's folder|rows shard-2-of-3.tsv '$1=="shrunk" { $9="../../../secret" } 1'; at shard-2-of-3.tsv '$1=="shrunk"'
link_on_the_way|2|shard-2-of-3.tsv:$at|'seed-5-shard-2-of-3/away' passes through a link|ln -s "$secret" seed-5-shard-2-of-3/away; rows shard-2-of-3.tsv '$1=="shrunk" { $9="seed-5-shard-2-of-3/away" } 1'; at shard-2-of-3.tsv '$1=="shrunk"'
link_in_finding|2|shard-2-of-3.tsv:$at|e_minmax_queue/original.in, a link|ln -sf "$secret/key" seed-5-shard-2-of-3/e_minmax_queue/original.in; at shard-2-of-3.tsv '$1=="shrunk"'
missing_finding|2|shard-2-of-3.tsv:$at|'seed-5-shard-2-of-3/nothing' is not there|rows shard-2-of-3.tsv '$1=="shrunk" { $9="seed-5-shard-2-of-3/nothing" } 1'; at shard-2-of-3.tsv '$1=="shrunk"'
invalid_test_outside|2|shard-1-of-3.tsv:$at|is not a path relative to the shard file's folder|rows shard-1-of-3.tsv '$2=="0" && ($1=="valid" || $1=="run") { if (!done) print "invalid", $2, $3, $4, "forged", secret "/key"; done=1; next } 1'; at shard-1-of-3.tsv '$1=="invalid"'
failures_deleted|2|shard-1-of-3.tsv:$at|the run of e_minmax_queue on test 3 is due here, not a run row of 'e_index_heaps' on test '3'|for f in shard-*.tsv; do rows $f '$1=="run" && $12=="WRONG" { next } 1'; done; at shard-1-of-3.tsv '$1=="run" && $2=="3" && $5=="e_index_heaps"'
test_deleted|2|shard-2-of-3.tsv:$at|a shrunk row of 'e_minmax_queue' on test '1' where test 4's row comes|rows shard-2-of-3.tsv '$2=="4" && ($1=="valid" || $1=="run") { next } 1'; at shard-2-of-3.tsv '$1=="shrunk"'
row_twice|2|shard-2-of-3.tsv:$at|the run of e_brute_force on test 4 is due here, not a run row of 'e_op_tree' on test '4'|rows shard-2-of-3.tsv '1; $1=="run" && $2=="4" && $5=="e_op_tree"'; at shard-2-of-3.tsv '$1=="run" && $2=="4" && $5=="e_op_tree" && ++n == 2'
shrunk_without_failure|2|shard-2-of-3.tsv:$at|a shrunk row of 'e_op_tree' on test '4', which no test of shard 2 of 3 accounts for|rows shard-2-of-3.tsv '$1=="shrunk" { print; $2="e_op_tree"; $3="4" } 1'; at shard-2-of-3.tsv '$2=="e_op_tree" && $1=="shrunk"'
not_a_number|2|shard-2-of-3.tsv:$at|from_bytes is 'x', not a whole number from 0 to 1099511627776|rows shard-2-of-3.tsv '$1=="shrunk" { $4="x" } 1'; at shard-2-of-3.tsv '$1=="shrunk"'
number_overflows|2|shard-2-of-3.tsv:$at|tries is '99999999999', not a whole number from 0 to 2147483647|rows shard-2-of-3.tsv '$1=="shrunk" { $6="99999999999" } 1'; at shard-2-of-3.tsv '$1=="shrunk"'
count_not_a_number|2|shard-1-of-3.tsv:$at|count is '6x', not a whole number from 1 to 1000000|for f in shard-*.tsv; do rows $f '$1=="count" { $2="6x" } 1'; done; at shard-1-of-3.tsv '$1=="count"'
seed_not_the_tests|2|shard-2-of-3.tsv:$at|seed 1 is not test 1's, 16247700015443706586|rows shard-2-of-3.tsv '$1=="run" && $2=="1" && $5=="e_minmax_queue" { $3="1" } 1'; at shard-2-of-3.tsv '$1=="run" && $2=="1" && $5=="e_minmax_queue"'
shard_count_huge|2|shard-1-of-3.tsv:$at|the shard count is '2000000000', not a whole number from 1 to 10000|for f in shard-*.tsv; do rows $f '$1=="shard" { $3="2000000000" } 1'; done; at shard-1-of-3.tsv '$1=="shard"'
shard_file_a_fifo|2||shard-4-of-4.tsv is not a regular file|mkfifo shard-4-of-4.tsv
escape_in_failure|1||FAILED test 1 (seed 16247700015443706586): differs\x1b[2J\x1b]0;owned\x07; shrunk|rows shard-2-of-3.tsv '$1=="run" && $12=="WRONG" { $11="differs\033[2J\033]0;owned\007" } 1'
escape_in_refusal|2|shard-1-of-3.tsv:$at|the program row of e_op_tree is due here, not 'program e_op\x1b[2Jtree'|for f in shard-*.tsv; do rows $f '$1=="program" && $2=="e_op_tree" { $2="e_op\033[2Jtree" } 1'; done; at shard-1-of-3.tsv '$1=="program" && $2 ~ /^e_op.*tree$/'
ROWS

[ $fails -eq 0 ] && echo "every forged shard file is refused, naming its line"
exit $fails
