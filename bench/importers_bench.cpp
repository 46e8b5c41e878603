// Figures for the compressed article reader on a generated 8 MB article
// file in chunks of 58315 bytes (the usual chunk length): every article read
// in file order, and the same articles in random order; and the same text as
// plain gzip (no chunk table), inflated as a stream while read in file order.
//   lexorin_bench_importers [google benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "importers/dictzip.h"
#include "tests/importers/fixtures.h"

namespace {

constexpr size_t kTextSize = 8u << 20;
constexpr size_t kArticleSize = 400;

const std::string& Text() {
  static const std::string text = [] {
    std::mt19937 random(7);
    std::string out;
    while (out.size() < kTextSize) out += "sense " + std::to_string(random() % 100000) + ": a definition; ";
    out.resize(kTextSize);
    return out;
  }();
  return text;
}

const std::string& CompressedText() {
  static const std::string bytes = lexorin::test::MakeDictzip(Text(), 58315).bytes;
  return bytes;
}

const std::string& GzipText() {
  static const std::string bytes = lexorin::test::MakeGzip(Text());
  return bytes;
}

void ReadArticles(benchmark::State& state, bool inFileOrder, const std::string& compressed = CompressedText()) {
  std::vector<uint64_t> offsets;
  for (uint64_t at = 0; at + kArticleSize <= kTextSize; at += kArticleSize) offsets.push_back(at);
  if (!inFileOrder) std::shuffle(offsets.begin(), offsets.end(), std::mt19937(11));
  for (auto _ : state) {
    lexorin::DictzipReader reader(compressed, "bench.dict.dz");
    size_t total = 0;
    for (const uint64_t offset : offsets) total += reader.Read(offset, kArticleSize).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * offsets.size() * kArticleSize));
  state.counters["articles"] = static_cast<double>(offsets.size());
}

void BM_ArticlesInFileOrder(benchmark::State& state) { ReadArticles(state, true); }
void BM_ArticlesInRandomOrder(benchmark::State& state) { ReadArticles(state, false); }
void BM_GzipArticlesInFileOrder(benchmark::State& state) { ReadArticles(state, true, GzipText()); }

BENCHMARK(BM_ArticlesInFileOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArticlesInRandomOrder)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GzipArticlesInFileOrder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
