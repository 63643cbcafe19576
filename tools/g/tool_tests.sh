#!/bin/sh
# The problem g tools on hand-made tests and answers: the checker's verdicts and reasons, the
# validator's first violation, the shrinker's candidates.
#   tool_tests.sh <bin dir> <fixtures dir> <cases dir>
bin=$1 fix=$2 cases=$3
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
failures=0

# expect <status> <first line of standard output> <tool> <args...>
expect() {
  want_status=$1 want_out=$2
  shift 2
  out=$("$bin/$@" 2>/dev/null | head -n 1)
  status=$("$bin/$@" >/dev/null 2>&1; echo $?)
  if [ "$status" != "$want_status" ] || [ "$out" != "$want_out" ]; then
    echo "FAIL: $*"
    echo "  expected status $want_status, '$want_out'"
    echo "  got      status $status, '$out'"
    failures=$((failures + 1))
  fi
}

# answer <name> <bytes>: an output file in the work directory
answer() { printf "$2" > "$work/$1"; }

# Checker. "bab": 'aa' and 'bb' are the absent words of length 2.
answer aa_lf 'aa\n';   expect 0 "" check_g "$fix/bab.in" "$work/aa_lf"
answer bb_none 'bb';   expect 0 "" check_g "$fix/bab.in" "$work/bb_none"
answer aa_crlf 'aa\r\n'; expect 0 "" check_g "$fix/bab.in" "$work/aa_crlf"
answer ab 'ab\n'
expect 1 "line 1: 'ab' occurs in the text at letters 2..3" check_g "$fix/bab.in" "$work/ab"
answer aab 'aab\n'
expect 1 "line 1: 'aab' has length 3; the shortest absent words have length 2 ('aa' is one)" \
  check_g "$fix/bab.in" "$work/aab"
answer empty ''
expect 1 "line 1: no word in the output; the shortest absent words have length 2 ('aa' is one)" \
  check_g "$fix/bab.in" "$work/empty"
answer ac 'ac\n'
expect 1 "line 1, letter 2: 'c' is not one of the first k = 2 letters" check_g "$fix/bab.in" "$work/ac"
answer two 'aa\nbb\n'
expect 1 "line 2: a second word 'bb' follows the answer" check_g "$fix/bab.in" "$work/two"
# "aaababbba": every word up to length 2 and all of length 3 but 'baa'.
answer baa 'baa\n';    expect 0 "" check_g "$fix/one_missing.in" "$work/baa"
answer bab 'bab\n'
expect 1 "line 1: 'bab' occurs in the text at letters 4..6" check_g "$fix/one_missing.in" "$work/bab"
answer bb 'bb\n'
expect 1 "line 1: 'bb' occurs in the text at letters 6..7" check_g "$fix/one_missing.in" "$work/bb"
# k = 1: only n + 1 letters 'a' are absent.
answer a4 'aaaa\n';    expect 0 "" check_g "$fix/k1.in" "$work/a4"
answer a3 'aaa\n'
expect 1 "line 1: 'aaa' occurs in the text at letters 1..3" check_g "$fix/k1.in" "$work/a3"
answer a5 'aaaaa\n'
expect 1 "line 1: 'aaaaa' has length 5; the shortest absent words have length 4 ('aaaa' is one)" \
  check_g "$fix/k1.in" "$work/a5"
# The empty text: any one letter.
answer c 'c\n';        expect 0 "" check_g "$fix/empty.in" "$work/c"
answer aa_lf 'aa\n'
expect 1 "line 1: 'aa' has length 2; the shortest absent words have length 1 ('a' is one)" \
  check_g "$fix/empty.in" "$work/aa_lf"
expect 2 "cannot decide: the test is not valid (line 2, field s: length n = 3 is required (s has 2 letters))" \
  check_g "$fix/short_text.in" "$work/aa_lf"

# Validator.
test_file() { printf "$2" > "$work/$1"; }
expect 0 "" validate_g "$fix/bab.in"
test_file one_line '3 2 bab';  expect 0 "" validate_g "$work/one_line"
test_file bac '3 2\nbac\n'
expect 1 "line 2, field s, letter 3: one of the first k = 2 letters 'a'..'b' is required (got 'c')" \
  validate_g "$work/bac"
expect 1 "line 2, field s: length n = 3 is required (s has 2 letters)" validate_g "$fix/short_text.in"
test_file zero_led '03 2\nbab\n'
expect 1 "line 1, field n: a decimal integer is required (got '03')" validate_g "$work/zero_led"
test_file k27 '3 27\nbab\n'
expect 1 "line 1, field k: 1 <= k <= 26 is required (k = 27)" validate_g "$work/k27"
test_file no_k '3\n'
expect 1 "line 2, field k: missing, a decimal integer is required" validate_g "$work/no_k"
test_file trailing '3 2\nbab\nx\n'
expect 1 "line 3: nothing but whitespace may follow the text (got 'x')" validate_g "$work/trailing"
test_file text_at_zero '0 2\nab\n'
expect 1 "line 2, field s: the text must have n = 0 letters, so no token may follow k (got 'ab')" \
  validate_g "$work/text_at_zero"
test_file empty_k2 '0 2\n'
expect 0 "" validate_g "$work/empty_k2" g_trie_table
for solver in g_occurrence_levels g_window_levels g_subtree_counts; do
  expect 1 "line 1, field n: n >= 1 is required for $solver when k >= 2 (n = 0, k = 2)" \
    validate_g "$work/empty_k2" $solver
done
test_file empty_k1 '0 1\n'
expect 0 "" validate_g "$work/empty_k1" g_subtree_counts
{ printf '1000001 2\n'; head -c 1000001 /dev/zero | tr '\0' a; printf '\n'; } > "$work/long"
expect 0 "" validate_g "$work/long" g_trie_nodes
expect 1 "line 1, field n: n <= 1000000 is required for g_window_levels (n = 1000001)" \
  validate_g "$work/long" g_window_levels
# The child table of g_trie_table at exactly its slots and one node beyond.
expect 0 "" validate_g "$cases/table_exactly_full/in" g_trie_table
expect 1 "line 2, field s: nodes x k <= 33030144 is required for g_trie_table (the trie of substrings up to length 5 has 1270391 nodes, x 26 = 33030166)" \
  validate_g "$cases/table_one_node_over/in" g_trie_table
expect 0 "" validate_g "$cases/table_one_node_over/in" g_trie_nodes
expect 2 "" validate_g "$fix/bab.in" a_sweep

# Shrinker: every candidate is a valid test, no larger than the input and not equal to it; the
# empty text and the halves come first, a repeated candidate (the second half of "abcabc") is dropped.
for seed in 1 2 3 4 5 6 7 8; do
  "$bin/gen_g" $seed small > "$work/test.in"
  rm -rf "$work/c" && mkdir "$work/c"
  "$bin/shrink_g" "$work/test.in" "$work/c" || { echo "FAIL: shrink_g on seed $seed"; failures=$((failures + 1)); }
  size=$(wc -c < "$work/test.in")
  for candidate in "$work"/c/*.in; do
    [ -e "$candidate" ] || continue
    if ! "$bin/validate_g" "$candidate" > /dev/null || cmp -s "$candidate" "$work/test.in" ||
       [ "$(wc -c < "$candidate")" -gt "$size" ]; then
      echo "FAIL: shrink_g seed $seed candidate $(basename "$candidate")"
      failures=$((failures + 1))
    fi
  done
done
printf '6 3\nabcabc\n' > "$work/abc.in"
rm -rf "$work/c" && mkdir "$work/c" && "$bin/shrink_g" "$work/abc.in" "$work/c"
for pair in "0:0 3" "1:3 3 abc" "2:5 3 bcabc" ; do
  file=${pair%%:*} want=${pair#*:}
  got=$(tr '\n' ' ' < "$work/c/$file.in" | sed 's/ $//')
  [ "$got" = "$want" ] || { echo "FAIL: shrink_g candidate $file: '$got', expected '$want'"; failures=$((failures + 1)); }
done

[ $failures -eq 0 ] && echo "all tool checks passed"
[ $failures -eq 0 ]
