// Opening the index files where they lie: the vectorised line scan against a
// plain reading of the line rules, the line-start cache (used, stale,
// damaged, foreign, unwritable), files that change while open, and files
// that are not regular files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "dictionary/data_file_error.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/file_image.h"
#include "dictionary/headword_list.h"
#include "dictionary/line_start_cache.h"
#include "dictionary/loaded_dictionary.h"
#include "dictionary/number_lines.h"
#include "tests/support/temp_dir.h"

namespace lexorin {
namespace {

using namespace std::literals;

std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (char16_t u : text) bytes += {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  return bytes;
}

std::vector<std::u16string> Items(const HeadwordList& list) {
  std::vector<std::u16string> items;
  for (size_t i = 0; i < list.size(); ++i) items.emplace_back(list[i]);
  return items;
}

// The line rules read one unit at a time, as a person would apply them.
std::vector<std::u16string> ReferenceLines(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  std::vector<std::u16string> lines;
  size_t read = 0;
  while (read < text.size()) {
    size_t end = read;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n' && text[end] != u'\u2028') ++end;
    lines.emplace_back(text.substr(read, end - read));
    read = end;
    for (char16_t skipped : std::u16string_view(u"\r\n\u2028")) {
      if (read < text.size() && text[read] == skipped) ++read;
    }
  }
  return lines;
}

// Random text over the units that matter to the rules, with few NULs.
std::u16string RandomText(std::mt19937& random, size_t length) {
  static constexpr char16_t kUnits[] = {u'a', u'b', u'\u0103', u'\r', u'\n', u'\u2028', u'\u2029', u'\u0d0a'};
  std::u16string text;
  for (size_t i = 0; i < length; ++i) text += kUnits[random() % std::size(kUnits)];
  if (random() % 4 == 0) text[random() % length] = u'\0';
  return text;
}

// A folder of its own as the user's cache folder for each test.
class IndexOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_CACHE_HOME");
    if (old) oldCache_ = old;
    ::setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
  }
  void TearDown() override {
    if (oldCache_) {
      ::setenv("XDG_CACHE_HOME", oldCache_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CACHE_HOME");
    }
  }

  std::vector<std::filesystem::path> CacheFiles() const {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(cache_ / "lexorin")) return files;
    for (const auto& entry : std::filesystem::directory_iterator(cache_ / "lexorin")) files.push_back(entry.path());
    return files;
  }

  // A headword file big enough to be cached: word0 ... wordN-1.
  static std::u16string BigText(size_t lines, std::u16string_view prefix = u"word") {
    std::u16string text;
    for (size_t i = 0; i < lines; ++i) {
      text += prefix;
      for (char c : std::to_string(i)) text += static_cast<char16_t>(c);
      text += u"\r\n";
    }
    return text;
  }

  test::TempDir dir_;
  test::TempDir cache_;
  std::optional<std::string> oldCache_;
};

TEST_F(IndexOpen, ScanFollowsTheLineRulesAtEveryLength) {
  std::mt19937 random(20);
  for (int round = 0; round < 250; ++round) {
    const std::u16string text = RandomText(random, 1 + random() % 70);
    const auto expected = ReferenceLines(text);
    EXPECT_EQ(Items(ParseHeadwords("\xFF\xFE" + Utf16Le(text))), expected);
    EXPECT_EQ(Items(LoadHeadwords(dir_.Write("h", "\xFF\xFE" + Utf16Le(text)))), expected);
    // The number files' rules: the same without U+2028, on bytes.
    std::string bytes;
    for (char16_t u : text) bytes += u == u'\u2028' ? 'x' : u < 0x80 ? static_cast<char>(u) : 'y';
    std::u16string widened(bytes.begin(), bytes.end());
    const NumberLines numbers = LoadNumberLines(dir_.Write("n", bytes));
    const auto expectedNumbers = ReferenceLines(widened);
    ASSERT_EQ(numbers.size(), expectedNumbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_EQ(std::u16string(numbers[i].begin(), numbers[i].end()), expectedNumbers[i]);
    }
  }
}

TEST_F(IndexOpen, BreaksWhereTheScanReadsItsNextPiece) {
  // A big file is scanned 65536 units at a time: a break sequence or the
  // NUL may straddle that point.
  constexpr size_t kPiece = 65536;
  for (size_t before = kPiece - 3; before <= kPiece + 1; ++before) {
    for (std::u16string_view tail : {u"\r\n\u2028b\r\n"sv, u"\n\rb"sv, u"\0\r\nb"sv, u"\r"sv}) {
      const std::u16string text = std::u16string(before, u'a') + std::u16string(tail);
      EXPECT_EQ(Items(LoadHeadwords(dir_.Write("h", "\xFF\xFE" + Utf16Le(text)))), ReferenceLines(text));
      std::string bytes(before, 'a');
      for (char16_t u : tail) bytes += u == u'\u2028' ? 'x' : static_cast<char>(u);
      const NumberLines numbers = LoadNumberLines(dir_.Write("n", bytes));
      const auto expected = ReferenceLines(std::u16string(bytes.begin(), bytes.end()));
      ASSERT_EQ(numbers.size(), expected.size()) << before;
      EXPECT_EQ(numbers[numbers.size() - 1].size(), expected.back().size()) << before;
    }
  }
}

TEST_F(IndexOpen, CachedStartsGiveTheSameLines) {
  std::mt19937 random(21);
  // Above the size that is cached, with lines of every shape.
  const std::u16string text = RandomText(random, 80000) + u"\r\n" + BigText(1000);
  const auto path = dir_.Write("big.index1", "\xFF\xFE" + Utf16Le(text));
  const auto expected = ReferenceLines(text);
  EXPECT_EQ(Items(LoadHeadwords(path)), expected);  // scans and fills the cache
  ASSERT_EQ(CacheFiles().size(), 1u);
  EXPECT_EQ(Items(LoadHeadwords(path)), expected);  // from the cache
}

TEST_F(IndexOpen, TheCacheIsUsedButNeverReachesPastTheFile) {
  const auto path = dir_.Write("big.index1", "\xFF\xFE" + Utf16Le(BigText(10000)));
  const size_t units = (std::filesystem::file_size(path) - 2) / 2;
  // A cache made for this very file version whose lines are every 5 units:
  // the loader follows it, so the cache is what it read.
  std::vector<uint32_t> starts;
  for (uint32_t s = 0; s < units; s += 5) starts.push_back(s);
  starts.push_back(static_cast<uint32_t>(units));
  const LineStartKey key{FileImage::Open(path)->identity(), 2, 2};
  WriteLineStartCache(LineStartCachePath(LineStartCacheFolder(), path, 2), key, starts);
  const HeadwordList list = LoadHeadwords(path);
  ASSERT_EQ(list.size(), starts.size() - 1);
  EXPECT_EQ(list[0], u"word0");
  EXPECT_EQ(list[1], u"\r\nwor");  // the cache's split, not the file's
  EXPECT_EQ(list[list.size() - 1].size(), (units - 1) % 5 + 1 - 2);  // the last piece less its CR LF
}

TEST_F(IndexOpen, StaleDamagedOrForeignCachesAreRebuilt) {
  const auto path = dir_.Write("big.index1", "\xFF\xFE" + Utf16Le(BigText(20000)));
  const auto expected = Items(LoadHeadwords(path));
  ASSERT_EQ(CacheFiles().size(), 1u);
  const auto cacheFile = CacheFiles()[0];
  std::string good;
  {
    std::ifstream in(cacheFile, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto damaged = [&](size_t at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
  };
  const std::string caches[] = {
      damaged(good.size() - 4000),         // a start deep in the list
      damaged(good.size() - 1),            // the text's end
      damaged(10),                         // the version
      damaged(90),                         // a block checksum
      good.substr(0, good.size() - 4),     // cut short
      good + "more",                       // longer
      "",                                  // empty
      std::string(good.size(), '\x7F'),    // not a cache at all
  };
  for (const std::string& bytes : caches) {
    {
      std::ofstream out(cacheFile, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    EXPECT_EQ(Items(LoadHeadwords(path)), expected);
    std::ifstream in(cacheFile, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good) << "the cache is rebuilt";
  }
  // A new version of the file (more lines, so a new size) is scanned again.
  const std::u16string longer = BigText(20001);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "\xFF\xFE" + Utf16Le(longer);
  EXPECT_EQ(LoadHeadwords(path).size(), 20001u);
}

TEST_F(IndexOpen, AnUnwritableCacheFolderOnlyCostsSpeed) {
  const auto path = dir_.Write("big.index1", "\xFF\xFE" + Utf16Le(BigText(20000)));
  const auto blocker = cache_.Write("file", "x");  // a file where the folder would be
  ::setenv("XDG_CACHE_HOME", blocker.c_str(), 1);
  EXPECT_EQ(LoadHeadwords(path).size(), 20000u);
  ::unsetenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  ::unsetenv("HOME");  // no cache folder at all
  EXPECT_EQ(LoadHeadwords(path).size(), 20000u);
  if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

// A dictionary whose files change under it: reads stay inside what the file
// still holds, and the next load sees the new files.
TEST_F(IndexOpen, FilesThatShrinkOrChangeWhileOpen) {
  const auto paths = DictionaryPaths::ForBase(dir_.path(), "live");
  std::vector<DictionaryEntry> entries;
  for (int i = 0; i < 20000; ++i) entries.push_back({u"w" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                                                         std::u16string(i / 26 % 100, u'x'), "@entry " + std::to_string(i)});
  SortEntries(entries);
  WriteDictionary(paths, entries);
  LoadedDictionary::Load(paths);  // fills the cache, so the next load reads lazily
  const auto dictionary = LoadedDictionary::Load(paths);
  const size_t count = dictionary->size();
  ASSERT_EQ(count, 20000u);
  const std::u16string first(dictionary->headwords()[0]);

  for (const auto& file : {paths.headwords, paths.offsets, paths.lengths, paths.entries}) {
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(std::filesystem::file_size(file) / 3)), 0);
  }
  // Every line and entry can still be asked for; what lies past the new end
  // reads as nothing.
  size_t emptyTail = 0;
  for (size_t i = 0; i < count; ++i) {
    const std::u16string_view word = dictionary->headwords()[i];
    EXPECT_EQ(word.find(u'\0'), std::u16string_view::npos);
    if (word.empty()) ++emptyTail;
    dictionary->ReadEntryAt(i);
  }
  EXPECT_GT(emptyTail, count / 2);
  EXPECT_EQ(dictionary->headwords()[0], first);  // the start was read when it opened

  // Rewritten with other content: the next load has it.
  WriteDictionary(paths, {{u"new", "@new entry"}});
  const auto reloaded = LoadedDictionary::Load(paths);
  ASSERT_EQ(reloaded->size(), 1u);
  EXPECT_EQ(reloaded->headwords()[0], u"new");
  EXPECT_EQ(reloaded->ReadEntryAt(0).text, u"@new entry");
}

// The window's thread and a render worker read one dictionary at once: the
// first reads of its chunks race, and each must see whole lines.
TEST_F(IndexOpen, ThreadsReadOneDictionaryAtOnce) {
  const auto path = dir_.Write("big.index1", "\xFF\xFE" + Utf16Le(BigText(30000)));
  const auto expected = Items(LoadHeadwords(path));  // fills the cache
  const HeadwordList list = LoadHeadwords(path);     // reads lazily
  std::vector<std::thread> readers;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      for (size_t k = 0; k < list.size(); ++k) {
        const size_t i = (k * 7919 + static_cast<size_t>(t) * 104729) % list.size();
        if (list[i] != expected[i]) ++wrong;
      }
    });
  }
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(wrong.load(), 0);
}

// FIFOs, devices and folders in place of a dictionary's files: refused at
// once, never waited on.
TEST_F(IndexOpen, OnlyRegularFilesAreRead) {
  const auto paths = DictionaryPaths::ForBase(dir_.path(), "odd");
  WriteDictionary(paths, {{u"a", "@a entry"}});
  const auto fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  struct Case {
    std::filesystem::path DictionaryPaths::*file;
    std::filesystem::path replacement;
  };
  const Case cases[] = {
      {&DictionaryPaths::headwords, fifo},
      {&DictionaryPaths::offsets, fifo},
      {&DictionaryPaths::lengths, fifo},
      {&DictionaryPaths::headwords, "/dev/zero"},
      {&DictionaryPaths::offsets, dir_.path()},
  };
  for (const Case& c : cases) {
    DictionaryPaths odd = paths;
    odd.*c.file = c.replacement;
    try {
      LoadedDictionary::Load(odd);
      ADD_FAILURE() << "no error for " << c.replacement;
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.path(), c.replacement);
    }
  }
  // An entry file that is not a regular file reads as a missing one.
  for (const std::filesystem::path& entries : {fifo, std::filesystem::path("/dev/zero")}) {
    DictionaryPaths odd = paths;
    odd.entries = entries;
    for (EntryFileMode mode : {EntryFileMode::KeepOpen, EntryFileMode::ReopenPerRead}) {
      const auto dictionary = LoadedDictionary::Load(odd, mode);
      EXPECT_EQ(dictionary->ReadEntryAt(0).bytesRead, 0) << entries;
    }
  }
}

}  // namespace
}  // namespace lexorin
