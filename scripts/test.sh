#!/bin/sh
# Builds everything and runs every test. Extra arguments go to ctest
# (for example: scripts/test.sh -L core). It first installs the Debian
# packages that are missing (scripts/setup-debian.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
build=${LEXORIN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
# Line-start caches of the dictionaries the tests open stay in the build.
export XDG_CACHE_HOME="$build/test-cache"
cd "$build" && ctest --output-on-failure -j"$(nproc)" "$@"
