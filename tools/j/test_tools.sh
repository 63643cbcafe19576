#!/bin/sh
# The problem J tools on hand-made tests: the validator names the first violation, the checker
# accepts the true answer in any line-end form and rejects a wrong one with its reason.
# usage: test_tools.sh <bin dir> <fixtures dir>
bin=$1 fix=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# validate <name> <test bytes> <deliverable or ""> <expected line, "" for valid>
validate() {
  printf "$2" > "$tmp/t"
  got=$("$bin/validate_j" "$tmp/t" $3); status=$?
  if [ -z "$4" ] && [ $status -eq 0 ]; then return; fi
  if [ $status -ne 1 ] || [ "$got" != "$4" ]; then
    echo "validate $1: status $status, \"$got\"; expected \"$4\""; failed=1
  fi
}
validate valid '4\n1 2\n2 3\n3 4\n2\n1 1\n4 2\n2\n4 1\n1 2\n' "" ""
validate both_roles_valid '1\n1\n1 1\n1\n1 1\n' "" ""
validate n_zero '0\n0\n0\n' "" 'line 1, field n: n >= 1 is required (n = 0)'
validate loop '3\n1 2\n2 2\n0\n0\n' "" 'line 3, edge 2, field b: a != b is required (a = b = 2)'
validate repeated_edge '3\n1 2\n2 1\n0\n0\n' "" 'line 3, edge 2, field b: the edges must form a tree: 2 and 1 are already connected (a repeated edge or a cycle)'
validate cycle '4\n1 2\n2 3\n3 1\n0\n0\n' "" 'line 4, edge 3, field b: the edges must form a tree: 3 and 1 are already connected (a repeated edge or a cycle)'
validate vertex_over_n '2\n1 3\n0\n0\n' "" 'line 2, edge 1, field b: 1 <= b <= n is required (b = 3, n = 2)'
validate source_twice '2\n1 2\n2\n1 1\n1 2\n0\n' "" 'line 5, source 2, field v: each vertex is a source at most once (vertex 1 is already a source on line 4)'
validate target_twice '2\n1 2\n1\n1 1\n2\n2 1\n2 1\n' "" 'line 7, target 2, field v: each vertex is a target at most once (vertex 2 is already a target on line 6)'
validate colour_over_n '2\n1 2\n1\n1 3\n0\n' "" 'line 4, source 1, field src_color: 1 <= src_color <= n is required (src_color = 3, n = 2)'
validate colour_without_source '3\n1 2\n2 3\n1\n1 1\n1\n3 2\n' "" 'line 7, target 1, field final_color: every final colour must have a source (no source has colour 2)'
validate too_many_sources '1\n2\n' "" 'line 2, field src_cnt: 0 <= src_cnt <= n is required, one per distinct vertex (src_cnt = 2, n = 1)'
validate ends_early '2\n1 2\n1\n1\n' "" 'line 4, source 1, field src_color: a decimal integer is required (the input ends)'
validate trailing '1\n0\n0\n7\n' "" 'line 4, after the targets: only whitespace may follow the last target (found "7")'
validate leading_zero '1\n00\n0\n' "" 'line 2, field src_cnt: a decimal integer (no '"'+'"', no leading zeros) is required (found "00")'
validate plus_sign '+1\n0\n0\n' "" 'line 1, field n: a decimal integer (no '"'+'"', no leading zeros) is required (found "+1")'
validate over_32_bits '1\n0\n4294967296\n' "" 'line 3, field fixed_color_cnt: a signed 32-bit integer is required (found 4294967296)'
validate crlf_and_tabs '2\r\n1\t2\r\n1 1 1\r\n1\r\n2 1' "" ""
# Capacities: 5100 vertices and colours up to 5099 for the reference, 5555 for the others.
validate n_over_reference '5101\n' j_order_graph 'line 1, field n: n <= 5100 is required for j_order_graph (n = 5101)'
validate n_over_all '5556\n' j_random_orders 'line 1, field n: n <= 5555 is required for j_random_orders (n = 5556)'
path=$(awk 'BEGIN { for (v = 1; v < 5100; ++v) printf "%d %d\\n", v, v + 1 }')
validate colour_over_reference "5100\n${path}1\n1 5100\n0\n" j_order_graph 'line 5102, source 1, field src_color: 1 <= src_color <= 5099 is required for j_order_graph (src_color = 5100)'
validate colour_5100_for_pairs "5100\n${path}1\n1 5100\n0\n" j_pair_conflicts ""
"$bin/validate_j" "$tmp/t" j_unknown >/dev/null 2>&1
[ $? -eq 2 ] || { echo "validate: an unknown program is not a usage error"; failed=1; }

# check <fixture> <output bytes> <expected status> <expected reason, or a part of it>
check() {
  printf "$2" > "$tmp/out"
  got=$("$bin/check_j" "$fix/$1.in" "$tmp/out"); status=$?
  case "$got" in *"$4"*) ok=1 ;; *) ok=0 ;; esac
  if [ $status -ne $3 ] || [ $ok -eq 0 ]; then
    echo "check $1 on \"$2\": status $status, \"$got\"; expected $3, \"$4\""; failed=1
  fi
}
# Targets 8, 3 and 7 precede one another in a cycle: no order works.
check three_target_cycle 'NO\n' 0 ''
check three_target_cycle 'NO\r\n' 0 ''
check three_target_cycle 'NO' 0 ''
check three_target_cycle 'YES\n' 1 'line 1: the answer is YES, but no order of the 3 operations, with any choice of sources, leaves every target its final colour'
# Both targets of colour 6 can be served from vertex 7; the other source of 6 is on their way.
check own_colour_source_on_path 'YES\n' 0 ''
check own_colour_source_on_path 'NO\n' 1 'line 1: the answer is NO, but this order succeeds (target from source): 3 from 7, 4 from 7'
# Vertex 2 is the only source of colour 2 and a target of colour 1: serving it paints it over,
# and serving vertex 3 first is undone by vertex 2's path.
check target_destroys_own_source 'NO\n' 0 ''
check target_destroys_own_source 'YES\n' 1 'no order of the 2 operations'
# A target on a source of its colour is served without painting.
check target_on_own_source 'YES\n' 0 ''
check target_on_own_source 'NO\n' 1 'this order succeeds (target from source): 1 from 1'
check target_on_own_source '' 1 'line 1: the output is empty, YES or NO is required'
check target_on_own_source '\nyes\n' 1 'line 2: YES or NO is required (found "yes")'
check target_on_own_source 'YES\nYES\n' 1 'line 2: only whitespace may follow the answer (found "YES")'
check target_on_own_source '  YES \n\n' 0 ''
# Beyond the exhaustive bound: 17 targets.
awk 'BEGIN { print 17; for (v = 1; v < 17; ++v) print v, v + 1; print 17; for (v = 1; v <= 17; ++v) print v, 1;
             print 17; for (v = 1; v <= 17; ++v) print v, 1 }' > "$tmp/big.in"
printf 'YES\n' > "$tmp/out"
got=$("$bin/check_j" "$tmp/big.in" "$tmp/out"); status=$?
[ $status -eq 2 ] && [ "$got" = "cannot decide: 17 targets, the exhaustive search takes at most 16" ] ||
  { echo "check on 17 targets: status $status, \"$got\""; failed=1; }

# The generator's tests lie within the contract of the program they are made for.
for size in tiny small medium large; do
  for d in "" j_order_graph j_pair_conflicts j_random_orders; do
    for seed in 1 2 3 4 5 6 7 8; do
      "$bin/gen_j" $seed $size $d > "$tmp/g.in" && got=$("$bin/validate_j" "$tmp/g.in" $d) ||
        { echo "gen_j $seed $size $d: $got"; failed=1; }
    done
  done
done

# The shrinker offers only complete, smaller tests, none equal to its input.
"$bin/gen_j" 3 small > "$tmp/s.in"
mkdir "$tmp/c"
"$bin/shrink_j" "$tmp/s.in" "$tmp/c" || { echo "shrink_j failed"; failed=1; }
[ -f "$tmp/c/0.in" ] || { echo "shrink_j wrote no candidate"; failed=1; }
for f in "$tmp"/c/*.in; do
  got=$("$bin/validate_j" "$f") || { echo "shrink_j candidate $(basename "$f"): $got"; failed=1; }
  cmp -s "$f" "$tmp/s.in" && { echo "shrink_j candidate $(basename "$f") equals its input"; failed=1; }
done
exit $failed
