#!/bin/sh
# Runs every libFuzzer target of a fuzz build for MINUTES minutes each, one
# after another, starting from the seeds in fuzz/corpus/<target>/ where a
# target has them. New inputs and the logs go to the build folder (the seeds
# in the repository are left as they are); a crash leaves its input there
# too, and the script ends with status 1 after running every target.
#
#   fuzz/run-all.sh [MINUTES [BUILD [TARGET...]]]   default: 5 minutes, build-fuzz, all
#
# FUZZ_RUNS=N stops each target after N executions when that comes before
# MINUTES.
#
# Build first:
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLEXORIN_FUZZ=ON -DLEXORIN_BENCH=OFF
#   cmake --build build-fuzz
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-5}
build=${2:-$root/build-fuzz}
[ $# -ge 2 ] && shift 2 || shift $#
runs=${FUZZ_RUNS:+-runs=$FUZZ_RUNS}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac
work=$build/fuzz-runs
mkdir -p "$work"
failed=0
found=0
if [ $# -gt 0 ]; then targets=$(for t in "$@"; do echo "$build/bin/$t"; done); else targets=$(ls "$build"/bin/fuzz_*); fi
for target in $targets; do
  [ -x "$target" ] || { [ $# -gt 0 ] && echo "no target $target" >&2; continue; }
  found=1
  name=$(basename "$target")
  corpus=$work/$name/corpus
  mkdir -p "$corpus" "$work/$name/crashes"
  seeds=$root/fuzz/corpus/${name#fuzz_}
  [ -d "$seeds" ] || seeds=
  echo "== $name: $minutes min${FUZZ_RUNS:+ or $FUZZ_RUNS runs}"
  # -timeout: an input that takes this many seconds counts as a hang.
  # -entropic=0: with the tens of thousands of features the importers give,
  # the entropic schedule of clang 14's libFuzzer spends most of the time
  # ranking them (seven times fewer runs a second in a measured run).
  (cd "$work/$name/crashes" && "$target" -max_total_time=$((minutes * 60)) $runs -timeout=25 -entropic=0 -print_final_stats=1 \
    "$corpus" $seeds >"$work/$name/log" 2>&1)
  status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$name/log"
  grep -E '^#[0-9]+ ' "$work/$name/log" | tail -1  # the last coverage line
  if [ $status -ne 0 ]; then
    echo "   FINDING (exit $status): see $work/$name/log and $work/$name/crashes"
    failed=1
  fi
done
[ $found = 1 ] || { echo "no fuzz targets in $build/bin: build with -DLEXORIN_FUZZ=ON first" >&2; exit 2; }
exit $failed
