# Sourced by the tools' tests. check_candidates <validator> <input> <candidates dir> <label> [max bytes]:
# every shrink candidate in the folder is a valid test other than the input (and, with max bytes, no
# larger); one line per fault, status 1 on any. The candidates are checked on every core (a shrinker
# offers thousands, each a validator run).
check_candidates() {
  [ -d "$3" ] || return 0
  find "$3" -name '*.in' | sort | xargs -r -P "$(nproc)" -n 50 sh -c '
    validator=$1 input=$2 label=$3 max=$4; shift 4; status=0
    for c; do
      v=$("$validator" "$c") || { echo "shrink candidate $c of $label is invalid: $v"; status=1; }
      cmp -s "$c" "$input" && { echo "shrink candidate $c of $label equals the input"; status=1; }
      if [ -n "$max" ] && [ "$(wc -c < "$c")" -gt "$max" ]; then echo "shrink candidate $c of $label is larger than it"; status=1; fi
    done
    exit $status' _ "$1" "$2" "$4" "${5:-}"
}
