#!/bin/sh
# Figures of `lexorin import` on real dictionaries from Debian's dict-server
# packages: import time, peak memory, headword count and the sizes of the
# four files; then, on the Russian word forms of hunspell-ru expanded with
# unmunch (1.25 million headwords), `lexorin import dictd` against dictd's
# own `dictfmt` making that database from its text.
#   bench/import_figures.sh [RUNS]        (default 3 runs; the best is shown)
#   LEXORIN=/path/to/lexorin bench/import_figures.sh   (another build, e.g. an
#                                          older one for before/after figures)
# WordNet (dict-wn), FOLDOC (dict-foldoc) and GCIDE (dict-gcide) are used
# when installed; GCIDE is not part of the set-up: apt-get install dict-gcide.
# The dictfmt row needs: apt-get install dictfmt hunspell-ru hunspell-tools
# Needs GNU time (/usr/bin/time) for the peak memory. A last row imports the
# word forms again as a StarDict set (needs python3).
#
# peak_KB is the whole process's largest resident size; floor_KB, printed
# once, is that of a process that does nothing (`lexorin radix64 encode 1`).
# peak/index is peak_KB ÷ the size of the three index files written, and
# (peak-floor)/index the same without the floor.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${LEXORIN:-}" ]; then
  build=${LEXORIN_BUILD_DIR:-$root/build}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target lexorin >/dev/null
  LEXORIN=$build/bin/lexorin
fi
dictd=${LEXORIN_DICTD_DIR:-/usr/share/dictd}
runs=${1:-3}
[ -x /usr/bin/time ] || { echo "missing GNU time (/usr/bin/time)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

size() { stat -c %s "$1"; }
index_bytes() { echo $(( $(size "$1.index1") + $(size "$1.index2") + $(size "$1.index3") )); }

# Runs a command RUNS times; sets best_s and best_kb (the fastest run's time,
# the smallest peak) and leaves its output in $out/stdout.
measure() {
  best_s="" best_kb=""
  i=0
  while [ $i -lt "$runs" ]; do
    /usr/bin/time -f "%e %M" -o "$out/time" "$@" >"$out/stdout"
    read -r s kb <"$out/time"
    best_s=$(awk -v t="$s" -v b="$best_s" 'BEGIN { print (b == "" || t < b) ? t : b }')
    best_kb=$(awk -v t="$kb" -v b="$best_kb" 'BEGIN { print (b == "" || t < b) ? t : b }')
    i=$((i + 1))
  done
}

measure "$LEXORIN" radix64 encode 1
floor_kb=$best_kb
echo "floor_KB $floor_kb"

printf '%-8s %-8s %10s %8s %8s %10s %10s %15s %11s %11s\n' \
  source style headwords seconds peak_KB index_bytes peak/index "(peak-floor)/idx" dict source-bytes
for row in "WordNet wn wordnet" "FOLDOC foldoc foldoc" "GCIDE gcide plain"; do
  set -- $row
  name=$1 db=$2 style=$3
  if [ ! -f "$dictd/$db.index" ]; then
    printf '%-8s (not installed: %s/%s.index)\n' "$name" "$dictd" "$db"
    continue
  fi
  measure "$LEXORIN" import --style "$style" dictd "$dictd/$db.index" "$out/$db"
  count=$(cut -d' ' -f1 "$out/stdout")
  articles="$dictd/$db.dict.dz"
  [ -f "$articles" ] || articles="$dictd/$db.dict"
  idx=$(index_bytes "$out/$db")
  printf '%-8s %-8s %10s %8.2f %8s %10s %10.2f %15.2f %11s %11s\n' "$name" "$style" "$count" "$best_s" "$best_kb" \
    "$idx" "$(awk -v k="$best_kb" -v i="$idx" 'BEGIN { print k * 1024 / i }')" \
    "$(awk -v k="$best_kb" -v f="$floor_kb" -v i="$idx" 'BEGIN { print (k - f) * 1024 / i }')" \
    "$(size "$out/$db.dict")" "$(( $(size "$dictd/$db.index") + $(size "$articles") ))"
done
echo "(sizes in bytes; source-bytes = the .index plus the compressed article file)"

echo
if ! command -v dictfmt >/dev/null || ! command -v unmunch >/dev/null || [ ! -f /usr/share/hunspell/ru_RU.dic ]; then
  echo "dictfmt row skipped: needs dictfmt, hunspell-ru and hunspell-tools (unmunch)"
  exit 0
fi
# One entry a word form: the form as the headword, a short definition
# indented to column 8 (dictfmt -f).
unmunch /usr/share/hunspell/ru_RU.dic /usr/share/hunspell/ru_RU.aff 2>/dev/null | LC_ALL=C sort -u |
  awk 'length($0) > 0 { printf "%s\n        словоформа\n", $0 }' >"$out/ru.txt"
measure sh -c 'dictfmt -f --utf8 --quiet -s ru "$1/ru" <"$1/ru.txt"' sh "$out"
dictfmt_s=$best_s dictfmt_kb=$best_kb
measure "$LEXORIN" import dictd "$out/ru.index" "$out/ru-lexorin"
count=$(cut -d' ' -f1 "$out/stdout")
idx=$(index_bytes "$out/ru-lexorin")
printf '%-22s %10s %10s %10s %13s %10s %10s %10s %15s\n' \
  source headwords dictfmt_s lexorin_s "time ratio" dictfmt_KB lexorin_KB peak/index "(peak-floor)/idx"
printf '%-22s %10s %10.2f %10.2f %13.2f %10s %10s %10.2f %15.2f\n' "Russian word forms" "$count" "$dictfmt_s" "$best_s" \
  "$(awk -v d="$dictfmt_s" -v l="$best_s" 'BEGIN { print d / l }')" "$dictfmt_kb" "$best_kb" \
  "$(awk -v k="$best_kb" -v i="$idx" 'BEGIN { print k * 1024 / i }')" \
  "$(awk -v k="$best_kb" -v f="$floor_kb" -v i="$idx" 'BEGIN { print (k - f) * 1024 / i }')"
echo "(time ratio = dictfmt ÷ lexorin: above 1 means lexorin is faster; peak/index = lexorin's peak ÷ its index files)"

# The same word forms as a StarDict set (made from the import above by
# bench/to_stardict.py), imported again: the .idx is read an entry at a time.
if command -v python3 >/dev/null; then
  python3 "$root/bench/to_stardict.py" "$out/ru-lexorin" "$out/ru-sd"
  measure "$LEXORIN" import stardict "$out/ru-sd.ifo" "$out/ru-sd-lexorin"
  idx=$(index_bytes "$out/ru-sd-lexorin")
  printf '\n%-22s %10s %10s %10s %10s %15s\n' source headwords lexorin_s lexorin_KB peak/index "(peak-floor)/idx"
  printf '%-22s %10s %10.2f %10s %10.2f %15.2f\n' "Russian, StarDict" "$(cut -d' ' -f1 "$out/stdout")" "$best_s" "$best_kb" \
    "$(awk -v k="$best_kb" -v i="$idx" 'BEGIN { print k * 1024 / i }')" \
    "$(awk -v k="$best_kb" -v f="$floor_kb" -v i="$idx" 'BEGIN { print (k - f) * 1024 / i }')"
fi
