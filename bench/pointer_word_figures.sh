#!/bin/sh
# The figure table of the word under the pointer (see
# bench/pointer_word_bench.cpp), in a private X server and session bus.
#   bench/pointer_word_figures.sh [--paths atspi,ocr,ocr-omp] [--sizes 11,12,13,14,15,16] [--misread]
# Paths: atspi (a GTK 3 window), ocr (a plain X client, recognised on one
# thread as the provider does), ocr-omp (the same with Tesseract's OpenMP
# threads, for comparison). Default: atspi,ocr at every size.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LEXORIN_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target lexorin_bench_pointer_word pointer_x_text_window >/dev/null
exec "$root/tests/capture/pointer/run_in_desktop_session.sh" \
  "$build/bin/lexorin_bench_pointer_word" "$build/bin/pointer_x_text_window" "$@"
