#!/bin/sh
# The window on real data, with dictionaries imported by two lexorin
# programs (before and after a change of the importers): start-up to first
# paint and a keystroke with WordNet as the English-English dictionary, and
# with GCIDE and a generated 1,000,000-headword dictionary as the selectable
# one. Prints both sets of figures and the ratio after ÷ before.
#   bench/real_data_figures.sh BEFORE_LEXORIN AFTER_LEXORIN
# Needs dict-wn and dict-gcide (apt-get install dict-gcide), and the build's
# lexorin_bench_real_data_window (LEXORIN_BUILD_DIR, default build/).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LEXORIN_BUILD_DIR:-$root/build}
bench=$build/bin/lexorin_bench_real_data_window
before=$1
after=$2
dictd=/usr/share/dictd
work=$(mktemp -d /tmp/lexorin-real-data.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The generated dictionary: 1,000,000 distinct made-up words in our source
# format, each with a short entry in the selectable pane's mark-up.
python3 - "$work/million.txt" <<'PY'
import random, sys
random.seed(7)
onsets = ["b", "c", "d", "f", "g", "h", "l", "m", "n", "p", "r", "s", "t", "v", "br", "cl", "co", "st", "tr"]
vowels = ["a", "e", "i", "o", "u", "ou", "ea", "io"]
codas = ["", "n", "m", "r", "s", "t", "ck", "ng", "st"]
words = set()
while len(words) < 1_000_000:
    words.add("".join(random.choice(onsets) + random.choice(vowels) + random.choice(codas)
                      for _ in range(random.randint(1, 3))))
with open(sys.argv[1], "w", encoding="utf-8") as out:
    for i, word in enumerate(sorted(words)):
        out.write(f"{word}\n@{word} /ˈwɜːd/\n*danh từ\n-nghĩa thứ {i}\n=a {word} here\n+một {word} ở đây\n\n")
PY

# Imports the three dictionaries with one lexorin into a folder. A lexorin
# that knows --pane is told the pane each is shown in.
import_set() {
  lexorin=$1 out=$2
  mkdir -p "$out"
  if "$lexorin" 2>&1 | grep -q -- "import \[--pane"; then
    english="--pane EngEng" selectable="--pane Selectable1"
  else
    english="" selectable=""
  fi
  # shellcheck disable=SC2086
  "$lexorin" import $english --style wordnet dictd "$dictd/wn.index" "$out/wn" >/dev/null
  # shellcheck disable=SC2086
  "$lexorin" import $selectable dictd "$dictd/gcide.index" "$out/gcide" >/dev/null
  "$lexorin" import text "$work/million.txt" "$out/million" >/dev/null
}
import_set "$before" "$work/before"
import_set "$after" "$work/after"

# One process runs both sets, each dictionary's before and after one after
# the other, five times each, so a machine busy with other work weighs on
# both alike; the medians are compared.
XDG_CACHE_HOME=$work/cache "$bench" \
  "wordnet-before=english:$work/before/wn" "wordnet-after=english:$work/after/wn" \
  "gcide-before=selectable:$work/before/gcide" "gcide-after=selectable:$work/after/gcide" \
  "million-before=selectable:$work/before/million" "million-after=selectable:$work/after/million" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/figures.json" --benchmark_out_format=json
echo "== medians: dictionaries imported by $before, then by $after"
python3 - "$work/figures.json" <<'PY'
import json, sys
medians = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
# Real time is what the user waits; the GUI thread's CPU time is less swayed
# by other work on the machine.
print(f"{'':34} {'real before':>12} {'after':>10} {'ratio':>6}   {'cpu before':>11} {'after':>10} {'ratio':>6}")
for name, first in medians.items():
    if "-before" not in name:
        continue
    later = medians[name.replace("-before", "-after")]
    unit = first["time_unit"]
    print(f"{name.replace('-before', ''):34} {first['real_time']:10.1f}{unit:>2} {later['real_time']:8.1f}{unit:>2} "
          f"{later['real_time'] / first['real_time']:6.2f}   {first['cpu_time']:9.1f}{unit:>2} "
          f"{later['cpu_time']:8.1f}{unit:>2} {later['cpu_time'] / first['cpu_time']:6.2f}")
PY

# The selectable dictionary picked from disk with "Configure selectable
# dictionary": from the menu command until the entry of the first keystroke
# is shown, with the line-start cache an earlier open left and with no cache
# folder, on the generated dictionary and, when bench/lookup_figures.sh has
# built it, the 1.25-million-headword Russian set.
echo "== the selectable dictionary from the menu command to the first keystroke (dictionaries of $after)"
ru=${LEXORIN_BENCH_DIR:-/tmp/lexorin-bench}/data/ru
chosen="million=chosen:$work/after/million"
[ -f "$ru.index1" ] && chosen="$chosen ru-1.25M=chosen:$ru"
# shellcheck disable=SC2086
XDG_CACHE_HOME=$work/cache "$bench" $chosen --benchmark_filter=MenuCommand --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>&1 | grep -E '_median|^Benchmark'
