# Sourced by the report page tests. need_browser <test>: sets $browser to Debian's Chromium, or ends
# the test as skipped (77) when it is not installed.
need_browser() {
  browser=$(command -v chromium || command -v chromium-browser || true)
  if [ -z "$browser" ]; then
    echo "$1: skipped: chromium is not installed (apt-get install chromium)"
    exit 77
  fi
}

# browse <page> <log> <chromium options...>: the page in Debian's
# Chromium, headless, with a fresh profile and nothing fetched (the sandbox cannot start as root);
# on failure the log's end is shown and the test ends with status 1.
browse() {
  page=$1 log=$2
  shift 2
  profile=$(mktemp -d)
  sandbox=""
  [ "$(id -u)" = 0 ] && sandbox=--no-sandbox
  timeout 120 "$browser" --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$profile" $sandbox "$@" \
    "file://$page" 2> "$log"
  status=$?
  rm -rf "$profile"
  if [ $status != 0 ]; then
    echo "chromium $* failed with status $status:"
    tail -n 20 "$log"
    exit 1
  fi
}
