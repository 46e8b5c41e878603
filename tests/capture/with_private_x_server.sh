#!/bin/sh
# Runs a command on a private X server of its own: Xvfb picks a free display
# number and says which (-displayfd), the command gets it as DISPLAY, and
# the server stops with the command. A window manager (openbox) runs too
# when WITH_WINDOW_MANAGER=1.
set -eu
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
server=$!
tries=0
while [ ! -s "$dir/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "the X server did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(head -n1 "$dir/display")"
export DISPLAY
if [ "${WITH_WINDOW_MANAGER:-0}" = 1 ]; then
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 0.5
fi
"$@"
