// Save word into an editable dictionary of 100,000 entries, the whole
// command as the window runs it: open the session (lock, check for an
// interrupted command), append the entry, rewrite and commit the three index
// files. Once with the flushes to the disk and once without, in the same
// run, so the difference is what crash safety against power failure costs.
// The dictionary lives in the system's temporary folder; point TMPDIR
// elsewhere to measure another disk.
//   lexorin_bench_userdict [google benchmark flags]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "dictionary/dictionary_writer.h"
#include "dictionary/locate.h"
#include "bench/random_words.h"
#include "dictionary/text_encoding.h"
#include "userdict/edit_session.h"

namespace {

using namespace lexorin;

constexpr size_t kEntries = 100'000;

using bench::RandomWord;

std::u16string RandomBody(std::mt19937& random) {
  std::u16string body = u"◊[ˈwɜːd]\n∆danh từ\n";
  for (size_t sense = 0, n = 1 + random() % 4; sense < n; ++sense) {
    body += u"▪nghĩa thứ " + Utf8ToUtf16(std::to_string(sense + 1)) + u" của từ này\n◦an example\n";
  }
  return body;
}

struct Fixture {
  Fixture() {
    dir = std::filesystem::temp_directory_path() / ("lexorin-bench-userdict-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::mt19937 random(42);
    std::vector<DictionaryEntry> entries;
    entries.reserve(kEntries);
    for (size_t i = 0; i < kEntries; ++i) {
      std::u16string word = RandomWord(random);
      entries.push_back({word, "@" + Utf16ToUtf8(word) + "\n" + Utf16ToUtf8(RandomBody(random)) + "\n"});
    }
    SortEntries(entries);
    paths = DictionaryPaths::ForBase(dir, "edit");
    WriteDictionary(paths, entries);
  }
  ~Fixture() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  std::filesystem::path dir;
  DictionaryPaths paths;
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_SaveWord(benchmark::State& state) {
  const Fixture& fixture = TheFixture();
  WriterOptions options;
  options.flush = state.range(0) != 0;
  std::shared_ptr<const LoadedDictionary> current = EditSession(fixture.paths, options).Load();
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    const std::u16string word = RandomWord(random);
    const std::u16string body = RandomBody(random);
    // The look-up chain has selected the nearest headword while the word
    // was typed.
    const auto selected = LocateHeadword(word, current->headwords());
    state.ResumeTiming();
    EditSession session(fixture.paths, options);
    EditOutcome outcome = session.SaveWord(*current, word, body, selected);
    if (outcome.status != EditStatus::Done) {
      state.SkipWithError("save failed");
      break;
    }
    current = std::move(outcome.dictionary);
  }
  state.counters["entries"] = static_cast<double>(current->size());
}
BENCHMARK(BM_SaveWord)->ArgName("flush")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
