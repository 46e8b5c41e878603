#!/bin/sh
# Makes the README's picture (packaging/screenshot.png, or the file given)
# from a real run of the built Dictionary window under Xvfb: the English
# group, "book" typed into its input box. It builds the window first and
# runs it with settings of its own, so the user's are never touched.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/packaging/screenshot.png}")
build=${LEXORIN_BUILD_DIR:-$root/build}

if [ -z "${LEXORIN_SCREENSHOT_DISPLAY:-}" ]; then
  cmake --build "$build" --target Dictionary lexorin_data help_documents >/dev/null
  LEXORIN_SCREENSHOT_DISPLAY=1 LEXORIN_BUILD_DIR=$build exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$out"
fi

work=$(mktemp -d)
window=""
trap 'if [ -n "$window" ]; then kill "$window" 2>/dev/null; fi; rm -rf "$work"' EXIT
mkdir -p "$work/config/Tavrel"
# Started before: the FAQ stays closed and the English group is shown.
printf '[Version]\nVerion=Lexorin 9.0\n[ShowHelp]\nShowHelp=0\n[Path]\nPath=%s\n[DicActive]\nDicActive=AnhVietAnh\n' \
  "$build/bin" >"$work/config/Tavrel/Dictionary.ini"
HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data \
  "$build/bin/Dictionary" >"$work/log" 2>&1 &
window=$!
id=$(xdotool search --sync --onlyvisible --name '^Lexorin$' | head -n 1)
sleep 2
xdotool windowfocus --sync "$id"
xdotool type --delay 80 book
xdotool key Return
sleep 2
import -window "$id" "$out"
echo "screenshot: $out"
