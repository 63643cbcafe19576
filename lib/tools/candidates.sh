# Sourced by the tools' tests. check_candidates <validator> <input> <candidates dir> <label> [max bytes]:
# every shrink candidate in the folder is a valid test other than the input (and, with max bytes, no
# larger); one line per fault, status 1 on any. A shrinker offers thousands of candidates: they are
# validated on every core (JUDGE_JOBS of them, when set), one validator process each and nothing more, and compared with the input
# by one checksum pass.
check_candidates() {
  [ -d "$3" ] || return 0
  status=0
  find "$3" -name '*.in' | sort > "$3.list"
  [ -s "$3.list" ] || return 0
  xargs -r -P "${JUDGE_JOBS:-$(nproc)}" -n 100 sh -c '
    validator=$1 label=$2; shift 2; status=0
    for c; do
      "$validator" "$c" > "$c.why" 2>&1 || { echo "shrink candidate $c of $label is invalid: $(cat "$c.why")"; status=1; }
    done
    exit $status' _ "$1" "$4" < "$3.list" || status=1
  same=$(md5sum "$2" | cut -d' ' -f1)
  xargs md5sum < "$3.list" | awk -v same="$same" -v label="$4" \
    '$1 == same { print "shrink candidate " $2 " of " label " equals the input"; bad = 1 } END { exit bad }' || status=1
  if [ -n "${5:-}" ]; then
    xargs wc -c < "$3.list" | awk -v max="$5" -v label="$4" \
      '$2 != "total" && $1 > max { print "shrink candidate " $2 " of " label " is larger than it"; bad = 1 } END { exit bad }' || status=1
  fi
  rm -f "$3.list"
  return $status
}

# has_candidate <candidates dir> <label> <text>: some candidate in the folder is exactly the text (a
# printf format); one line and status 1 when none is.
has_candidate() {
  printf -- "$3" > "$1.want"
  for c in "$1"/*.in; do
    cmp -s "$c" "$1.want" && { rm -f "$1.want"; return 0; }
  done
  rm -f "$1.want"
  echo "no shrink candidate of $2 is '$3'"
  return 1
}
