#!/bin/sh
# One look-up as a whole process, `lexorin lookup --files` against sdcv on the
# same data, on three data sets built from Debian packages:
#   WordNet (dict-wn), GCIDE (dict-gcide) and the Russian word forms of
#   hunspell-ru expanded with unmunch (hunspell-tools).
# Needs hyperfine, sdcv, python3 and GNU time; none of them is needed by the
# build or the tests:  apt-get install hyperfine sdcv dict-gcide hunspell-ru hunspell-tools time
#   bench/lookup_figures.sh                  (builds build/bin/lexorin)
#   LEXORIN=/path/to/lexorin bench/lookup_figures.sh
# Environment: LEXORIN_BENCH_DIR keeps the data sets between runs (default
# /tmp/lexorin-bench); LEXORIN_BENCH_SETS picks sets (default "wn gcide ru").
# Ratios are sdcv ÷ Lexorin: above 1 means Lexorin is faster.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${LEXORIN:-}" ]; then
  build=${LEXORIN_BUILD_DIR:-$root/build}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target lexorin >/dev/null
  LEXORIN=$build/bin/lexorin
fi
work=${LEXORIN_BENCH_DIR:-/tmp/lexorin-bench}
sets=${LEXORIN_BENCH_SETS:-wn gcide ru}
dictd=/usr/share/dictd
mkdir -p "$work/data" "$work/stardict" "$work/home"
for tool in hyperfine sdcv python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

# The data sets are imported once (with the lexorin under test; the import
# does not change what a look-up reads) and converted to StarDict.
build_set() {
  name=$1
  [ -f "$work/data/$name.index1" ] && return 0
  case $name in
    wn) "$LEXORIN" import --style wordnet dictd "$dictd/wn.index" "$work/data/wn" >/dev/null ;;
    gcide) "$LEXORIN" import --style plain dictd "$dictd/gcide.index" "$work/data/gcide" >/dev/null ;;
    ru)
      unmunch /usr/share/hunspell/ru_RU.dic /usr/share/hunspell/ru_RU.aff 2>/dev/null |
        LC_ALL=C sort -u | awk 'length($0) > 0 { printf "%s\n@%s\n-словоформа\n\n", $0, $0 }' >"$work/ru.txt"
      "$LEXORIN" import text "$work/ru.txt" "$work/data/ru" >/dev/null
      rm -f "$work/ru.txt" ;;
  esac
  mkdir -p "$work/stardict/$name"
  python3 "$root/bench/to_stardict.py" "$work/data/$name" "$work/stardict/$name/$name"
}

word_of() {
  case $1 in wn) echo house ;; gcide) echo mountain ;; ru) echo читать ;; esac
}

median_ms() {  # the median of one command in a hyperfine JSON export
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print("%.1f" % (r[int(sys.argv[2])]["median"]*1000))' "$1" "$2"
}

peak_kb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }

cache=$work/cache
nocache=/dev/null/no-cache  # a cache folder that can never be made
printf '%-6s %10s | %8s %8s %6s | %9s %6s | %8s | %9s %9s %9s | %9s %9s %6s\n' \
  data headwords sdcv_ms lex_ms ratio nocache_ms ratio floor_ms sdcv_KB lex_KB nocache_KB \
  sdcv10k_ms lex10k_ms ratio
for name in $sets; do
  case $name in
    gcide) [ -f "$dictd/gcide.index" ] || { echo "$name: dict-gcide not installed"; continue; } ;;
    ru) command -v unmunch >/dev/null || { echo "$name: unmunch not installed"; continue; } ;;
  esac
  build_set "$name"
  word=$(word_of "$name")
  count=$("$LEXORIN" list --files "$work/data/$name" | wc -l)
  sd="env HOME=$work/home sdcv -n -x --data-dir $work/stardict/$name $word"
  lx="env XDG_CACHE_HOME=$cache $LEXORIN lookup --files $work/data/$name $word"
  lxn="env XDG_CACHE_HOME=$nocache $LEXORIN lookup --files $work/data/$name $word"
  floor="$LEXORIN radix64 encode 1"
  hyperfine -N --warmup 5 --min-runs 30 --export-json "$work/$name.json" "$sd" "$lx" "$lxn" "$floor" >/dev/null 2>&1
  # 10,000 headwords of the set, the same for both, one process each.
  "$LEXORIN" list --files "$work/data/$name" | awk 'NR % 7 == 0' | head -10000 >"$work/$name.words"
  hyperfine --warmup 1 --min-runs 5 --export-json "$work/$name.batch.json" \
    "env HOME=$work/home xargs -d '\\n' -a $work/$name.words sdcv -n -x --data-dir $work/stardict/$name --" \
    "env XDG_CACHE_HOME=$cache $LEXORIN lookup --files $work/data/$name --batch $work/$name.words" >/dev/null 2>&1
  bs=$(median_ms "$work/$name.batch.json" 0)
  bl=$(median_ms "$work/$name.batch.json" 1)
  s=$(median_ms "$work/$name.json" 0)
  l=$(median_ms "$work/$name.json" 1)
  n=$(median_ms "$work/$name.json" 2)
  f=$(median_ms "$work/$name.json" 3)
  printf '%-6s %10s | %8s %8s %6.2f | %9s %6.2f | %8s | %9s %9s %9s | %9s %9s %6.2f\n' "$name" "$count" "$s" "$l" \
    "$(echo "$s $l" | awk '{print $1/$2}')" "$n" "$(echo "$s $n" | awk '{print $1/$2}')" "$f" \
    "$(peak_kb $sd)" "$(peak_kb $lx)" "$(peak_kb $lxn)" "$bs" "$bl" "$(echo "$bs $bl" | awk '{print $1/$2}')"
done
echo "(medians of whole processes, warm page cache; ratio = sdcv ÷ lexorin, above 1 means lexorin is faster;"
echo " nocache = a cache folder that cannot be made; floor = lexorin radix64 encode 1; KB = peak resident memory;"
echo " 10k = 10,000 headwords of the set looked up in one process (sdcv takes them as arguments through xargs))"
