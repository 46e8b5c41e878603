#!/bin/sh
# Installs the build into a fresh prefix and runs the installed programs as a
# user would, with empty per-user folders:
#   - look-ups read the built-in dictionaries from the share folder;
#   - the editable dictionary is the user's, under $XDG_DATA_HOME/lexorin/,
#     starting as a copy of the shipped one;
#   - nothing is ever written under the prefix;
#   - the desktop entry and the AppStream metainfo validate, and the icon
#     files have the sizes their folders say (builds with the window).
# usage: installed_programs_test.sh BUILD_DIR WITH_WINDOW(0|1)
set -eu
build=$1
with_window=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-install-XXXXXX")
window_pid=""
cleanup() {
  if [ -n "$window_pid" ]; then kill "$window_pid" 2>/dev/null || true; fi
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(cat "$work/install.log")"
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %T@ %m\n' | sort); }
snapshot >"$work/prefix.before"

# A user with nothing yet: no data, settings or cache, no LEXORIN_DATA.
# `exec` keeps the program's process id, which the window's checks read.
user() { # folder program arguments...
  folder=$1
  shift
  exec env -u LEXORIN_DATA HOME="$work/home" XDG_DATA_HOME="$work/$folder" XDG_CONFIG_HOME="$work/config-$folder" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" "$@"
}
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

# The command line, through its launcher in bin/.
lexorin() { (user cli "$prefix/bin/lexorin" "$@"); }
out=$(lexorin lookup --pane RusViet читать) || fail "lookup from the share folder exited $?"
case "$out" in *"читать"*"động từ"*) ;; *) fail "lookup printed: $out" ;; esac
out=$(lexorin lookup --pane VietViet sách) || fail "lookup in the French group exited $?"
# The speech commands run from a module installed beside the program.
out=$(lexorin voices --json) || fail "voices (from its module) exited $?"
case "$out" in *'"language": "vi"'*) ;; *) fail "voices printed no Vietnamese voice" ;; esac

# Before its first change the editable dictionary reads as the shipped one,
# and reading writes nothing.
out=$(lexorin lookup --pane UserEdit "xin chào") || fail "the shipped editable dictionary did not read"
case "$out" in *"xin chào"*) ;; *) fail "UserEdit lookup printed: $out" ;; esac
[ ! -e "$work/cli" ] || fail "a look-up wrote under XDG_DATA_HOME: $(find "$work/cli")"

lexorin edit save "từ của tôi" "◊ mine" >/dev/null || fail "edit save exited $?"
for file in edit.index1 edit.index2 edit.index3 edit.dict; do
  [ -f "$work/cli/lexorin/$file" ] || fail "edit save did not write $work/cli/lexorin/$file"
done
out=$(lexorin lookup --pane UserEdit "từ của tôi") || fail "the saved word did not read back"
case "$out" in *"mine"*) ;; *) fail "the saved word reads: $out" ;; esac
out=$(lexorin lookup --pane UserEdit "xin chào") || fail "the copied starter entry did not read"
[ "$(lexorin list --pane UserEdit | wc -l)" -eq "$(($( (user cli "$prefix/bin/lexorin" --data "$prefix/share/lexorin/Data" list --pane UserEdit) | wc -l) + 1))" ] ||
  fail "the user's dictionary is not the shipped one plus the saved word"

if [ "$with_window" = 1 ]; then
  # The window, offscreen. It is stopped once it has shown what is checked:
  # whether it gets there is all that is waited for.
  start_window() { # XDG_DATA_HOME folder name
    (user "$1" env QT_QPA_PLATFORM=offscreen "$prefix/bin/lexorin-dictionary" >"$work/window-$1.log" 2>&1) &
    window_pid=$!
  }
  stop_window() {
    kill "$window_pid" 2>/dev/null || true
    wait "$window_pid" 2>/dev/null || true
    window_pid=""
  }
  # Waits until `condition` holds, while the window still runs.
  wait_for() { # condition description
    tries=0
    until eval "$1"; do
      kill -0 "$window_pid" 2>/dev/null || fail "the window ended before $2: $(cat "$work"/window-*.log)"
      tries=$((tries + 1))
      [ "$tries" -lt 600 ] || fail "the window never reached $2: $(cat "$work"/window-*.log)"
      sleep 0.1
    done
  }
  opens() { ls -l "/proc/$window_pid/fd" 2>/dev/null | grep -q -- "$1"; }

  # First start: the editable group is shown, so its dictionary is copied
  # to the user's folder; the FAQ asked for is the installed HTML page.
  start_window gui
  wait_for '[ -s "$work/config-gui/Tavrel/Dictionary.ini" ] && [ -f "$work/gui/lexorin/edit.index1" ]' \
    "its first start"
  wait_for 'grep -q "share/lexorin/FAQ.html" "$work/window-gui.log"' "opening the FAQ"
  stop_window
  cmp -s "$work/gui/lexorin/edit.dict" "$prefix/share/lexorin/Data/edit.dict" ||
    fail "the window's editable dictionary is not a copy of the shipped one"
  [ -f "$prefix/share/lexorin/FAQ.html" ] || fail "the FAQ page is not installed"

  # The Russian group, and a single dictionary by the relative path the
  # settings keep, both read from the share folder.
  for case in "NgaVietNga|ngaviet.dict" "Tuchon|DucViet.dict"; do
    group=${case%%|*}
    file=${case#*|}
    ini="$work/config-gui/Tavrel/Dictionary.ini"
    grep -v "^\[DicActive\]\|^DicActive=\|^User" "$ini" >"$ini.new" && mv "$ini.new" "$ini"
    printf '[DicActive]\nDicActive=%s\nUserList=Data/DucViet.index1\nUserSeg=Data/DucViet.index2\nUserOff=Data/DucViet.index3\nUserDict=Data/DucViet.dict\n' \
      "$group" >>"$ini"
    start_window gui
    wait_for "opens '$prefix/share/lexorin/Data/$file'" "showing $group from the share folder"
    stop_window
  done
fi

snapshot >"$work/prefix.after"
diff "$work/prefix.before" "$work/prefix.after" >&2 || fail "something under the prefix changed"

# The desktop's files come with the window.
if [ "$with_window" = 1 ]; then
  desktop-file-validate "$prefix/share/applications/org.lexorin.dictionary.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$prefix/share/metainfo/org.lexorin.dictionary.metainfo.xml" >&2 ||
    fail "appstreamcli validate"
  icons=$prefix/share/icons/hicolor
  [ -s "$icons/scalable/apps/org.lexorin.dictionary.svg" ] || fail "no scalable icon"
  for side in 16 22 24 32 48 64 128 256; do
    size=${side}x$side
    png=$icons/$size/apps/org.lexorin.dictionary.png
    [ -f "$png" ] || fail "no $size icon"
    # The PNG header holds the width and height as big-endian numbers.
    actual=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    [ "$actual" = "$size" ] || fail "$png is $actual"
  done
fi
echo "installed programs: all checks passed"
