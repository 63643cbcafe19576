#!/bin/sh
# The allocation functions of a deliverable where memory is refused (tests/alloc/probe.cpp): on the
# plain build, the hook's nothrow forms return null, its new-handler loop retries, std::stable_sort
# sorts with the smaller buffer it is given, and the hook's message and status 1 come only where the
# throwing form would throw; on the sanitizer build, which does not link the hook, the sanitizer's
# allocator reports a block freed by the wrong function (status 99, as tests/sanitize sets it).
# Each row: build | probe arguments | status | standard output | standard error (exact on the plain
# build; on the sanitizer build a line the report holds). \n in the last two is a line end.
# usage: hook.sh <alloc_probe> plain|sanitizer
set -u
probe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") build=$2
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:exitcode=99"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
set -f  # the arguments hold [], which must not be globbed
failed=0 ran=0
while IFS='|' read -r row_build args status out err; do
  case $row_build in ''|'#'*) continue ;; esac
  [ "$row_build" = "$build" ] || continue
  ran=1
  "$probe" $args > out 2> err
  got=$?
  printf '%b' "$out" > want_out
  if [ "$build" = plain ]; then
    printf '%b' "$err" > want_err
    cmp -s err want_err || { echo "FAIL $args: standard error differs:"; diff want_err err; failed=1; }
  else
    grep -qF "$err" err || { echo "FAIL $args: no '$err' on standard error:"; head -5 err; failed=1; }
  fi
  [ "$got" = "$status" ] || { echo "FAIL $args: status $got, expected $status"; failed=1; }
  cmp -s out want_out || { echo "FAIL $args: standard output differs:"; diff want_out out; failed=1; }
done <<'ROWS'
# No new-handler: every nothrow form returns null.
plain|nothrow|0|new: null\nnew[]: null\naligned_new: null\naligned_new[]: null\n|
# A new-handler that throws bad_alloc: the nothrow forms call it once and return null.
plain|nothrow_throwing|0|new: null after 1 handler call(s)\nnew[]: null after 1 handler call(s)\naligned_new: null after 1 handler call(s)\naligned_new[]: null after 1 handler call(s)\n|
# A new-handler that frees a reserve block: the request is tried again and succeeds, in every form.
plain|retry|0|new: allocated after 1 handler call(s)\nnew nothrow: allocated after 1 handler call(s)\nnew[]: allocated after 1 handler call(s)\nnew[] nothrow: allocated after 1 handler call(s)\naligned_new: allocated after 1 handler call(s)\naligned_new nothrow: allocated after 1 handler call(s)\naligned_new[]: allocated after 1 handler call(s)\naligned_new[] nothrow: allocated after 1 handler call(s)\n|
# A new-handler that can free nothing removes itself; then the throwing form would throw: the message.
plain|last_resort new|1||new-handler called: nothing to free, removes itself\nalloc_probe: cannot allocate memory\n
plain|last_resort new[]|1||new-handler called: nothing to free, removes itself\nalloc_probe: cannot allocate memory\n
plain|last_resort aligned_new|1||new-handler called: nothing to free, removes itself\nalloc_probe: cannot allocate memory\n
plain|last_resort aligned_new[]|1||new-handler called: nothing to free, removes itself\nalloc_probe: cannot allocate memory\n
# std::stable_sort's buffer comes from the nothrow form; refused, it sorts with a smaller one.
plain|stable_sort|0|sorted, stable\n|
# The sanitizer's own allocator, not the hook's, sees a block freed by the wrong function.
sanitizer|mismatch new[]/delete|99||ERROR: AddressSanitizer: alloc-dealloc-mismatch
sanitizer|mismatch malloc/delete|99||ERROR: AddressSanitizer: alloc-dealloc-mismatch
sanitizer|mismatch sized|99||ERROR: AddressSanitizer: new-delete-type-mismatch
ROWS
[ $ran = 1 ] || { echo "no row for the build '$build'"; exit 1; }
[ $failed = 0 ] && echo "the allocation functions behave as stated where memory is refused ($build build)"
exit $failed
