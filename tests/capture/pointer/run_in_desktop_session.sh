#!/bin/sh
# run_in_desktop_session.sh COMMAND [ARG...]
# Runs COMMAND on a private X server (Xvfb, 1280x800, a free display number)
# with a session bus of its own, on which the accessibility bus starts when a
# program asks for it. Desktop settings live in memory, so nothing of the
# user's is read or changed. Exits with COMMAND's status.
set -eu
work=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
# The server writes its display number once it accepts clients; the read
# ends when it does or when the server dies (the fifo closes).
number=$(head -n 1 "$work/display" || true)
if [ -z "$number" ]; then
  echo "run_in_desktop_session.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS NO_AT_BRIDGE QT_LINUX_ACCESSIBILITY_ALWAYS_ON WAYLAND_DISPLAY
export DISPLAY=":$number" GSETTINGS_BACKEND=memory XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=xcb
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
