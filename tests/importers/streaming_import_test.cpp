// What writing bodies as they are read adds to an import: bodies shared by
// hash are compared byte for byte (also against bodies already on disk),
// equal headwords keep their source order whatever order they come in, and
// a read that fails part-way leaves no file and no folder behind.
#include <gtest/gtest.h>

#include <set>

#include "dictionary/dictionary_writer.h"
#include "dictionary/radix64.h"
#include "dictionary/text_encoding.h"
#include "importers/import_error.h"
#include "importers/importer.h"
#include "tests/importers/fixtures.h"
#include "tests/support/temp_dir.h"

namespace lexorin {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

uint64_t EveryBodyCollides(std::string_view) { return 42; }

// Every name under `folder`, nested ones too.
std::set<std::string> NamesUnder(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  }
  return names;
}

TEST(StreamingWriter, BodiesWithTheSameHashAreComparedByteForByte) {
  // Bodies of one length that differ only in their last byte, so only the
  // comparison tells them apart; together they are larger than the write
  // buffer, so the later copies are compared against bodies read back from
  // the file.
  const auto body = [](size_t i) { return std::string(60000, 'x') + static_cast<char>('A' + i); };
  constexpr size_t kDistinct = 24;
  test::TempDir dir;
  StreamingDictionaryWriter writer(DictionaryPaths::ForBasePath(dir / "out"), &EveryBodyCollides);
  uint64_t order = 0;
  for (size_t i = 0; i < kDistinct; ++i) writer.Add(order++, u"first", body(i));
  for (size_t i = kDistinct; i-- > 0;) writer.Add(order++, u"again", body(i));
  writer.Finish();

  EXPECT_EQ(std::filesystem::file_size(dir / "out.dict"), kDistinct * body(0).size());
  Entries expected;
  for (size_t i = kDistinct; i-- > 0;) expected.emplace_back("again", body(i));
  for (size_t i = 0; i < kDistinct; ++i) expected.emplace_back("first", body(i));
  EXPECT_EQ(test::ReadBack(dir / "out"), expected);
}

TEST(StreamingWriter, EqualHeadwordsFollowTheirSourceOrderNotTheirArrival) {
  test::TempDir dir;
  StreamingDictionaryWriter writer(DictionaryPaths::ForBasePath(dir / "out"));
  writer.Add(3, u"b", "b third");
  writer.Add(0, u"b", "b first");
  writer.Add(2, u"a", "a");
  const auto shared = writer.Add(1, u"b", "b second");
  writer.AddSharing(4, u"c", shared);
  writer.Finish();
  EXPECT_EQ(test::ReadBack(dir / "out"),
            (Entries{{"a", "a"}, {"b", "b first"}, {"b", "b second"}, {"b", "b third"}, {"c", "b second"}}));
}

TEST(StreamingWriter, BodiesAreSharedAfterTheTableOfBodiesGrows) {
  // Several thousand distinct bodies make the table grow a few times; each
  // is then given again, and must be found rather than written twice.
  constexpr size_t kBodies = 5000;
  const auto body = [](size_t i) { return "body " + std::to_string(i * 7919 % kBodies); };
  test::TempDir dir;
  StreamingDictionaryWriter writer(DictionaryPaths::ForBasePath(dir / "out"));
  size_t bytes = 0;
  for (size_t i = 0; i < kBodies; ++i) {
    writer.Add(i, u"first", body(i));
    bytes += body(i).size();
  }
  for (size_t i = 0; i < kBodies; ++i) writer.Add(kBodies + i, u"second", body(kBodies - 1 - i));
  writer.Finish();
  EXPECT_EQ(std::filesystem::file_size(dir / "out.dict"), bytes);
  const Entries entries = test::ReadBack(dir / "out");
  ASSERT_EQ(entries.size(), 2 * kBodies);
  for (size_t i = 0; i < kBodies; ++i) {
    EXPECT_EQ(entries[i], (std::pair<std::string, std::string>("first", body(i))));
    EXPECT_EQ(entries[kBodies + i], (std::pair<std::string, std::string>("second", body(kBodies - 1 - i))));
  }
}

TEST(StreamingWriter, EntriesWrittenInRunsGiveTheSameFiles) {
  // The same entries through a writer that holds them all and through ones
  // that write a run every few entries: equal headwords (also differing in
  // case) spread over several runs, arriving out of their source order.
  const auto add = [](StreamingDictionaryWriter& writer) {
    for (uint64_t i = 0; i < 3000; ++i) {
      const uint64_t order = i * 1237 % 3000;
      const std::u16string headword = (order % 3 == 0 ? u"Word " : u"wORD ") + Utf8ToUtf16(std::to_string(order % 97));
      writer.Add(order, headword, "body " + std::to_string(order % 500));
    }
  };
  test::TempDir dir;
  StreamingDictionaryWriter held(DictionaryPaths::ForBasePath(dir / "held"));
  add(held);
  held.Finish();
  for (const size_t runBytes : {size_t{1}, size_t{500}, size_t{20000}}) {
    SCOPED_TRACE(runBytes);
    test::TempDir runsDir;
    StreamingDictionaryWriter inRuns(DictionaryPaths::ForBasePath(runsDir / "runs"), nullptr, runBytes);
    add(inRuns);
    EXPECT_EQ(inRuns.size(), 3000u);
    inRuns.Finish();
    for (const char* extension : {".index1", ".index2", ".index3", ".dict"}) {
      EXPECT_EQ(test::ReadFileBytes(runsDir / ("runs" + std::string(extension))),
                test::ReadFileBytes(dir / ("held" + std::string(extension))))
          << extension;
    }
    EXPECT_EQ(NamesUnder(runsDir.path()), (std::set<std::string>{"runs.dict", "runs.index1", "runs.index2", "runs.index3"}));
  }
  // Runs of a writer dropped before finishing leave nothing either.
  test::TempDir dropped;
  {
    StreamingDictionaryWriter writer(DictionaryPaths::ForBasePath(dropped / "out"), nullptr, 100);
    add(writer);
  }
  EXPECT_EQ(NamesUnder(dropped.path()), std::set<std::string>{});
}

TEST(StreamingWriter, AWriterDroppedBeforeFinishingLeavesNothing) {
  test::TempDir dir;
  {
    StreamingDictionaryWriter writer(DictionaryPaths::ForBasePath(dir / "out"));
    writer.Add(0, u"a", std::string(3u << 20, 'a'));  // past the write buffer
    EXPECT_THROW(writer.Add(1, u"a\nb", "x"), DataFileError);
  }
  EXPECT_EQ(NamesUnder(dir.path()), std::set<std::string>{});
}

// Sources whose reading fails after some entries were already written: an
// article past the end of the file that lies after a sound one, and a
// synonym pointing nowhere, read after every article.
TEST(StreamingImport, AReadThatFailsPartWayLeavesNothingBehind) {
  const std::string nul(1, '\0');
  struct Case {
    std::string format;
    std::vector<std::pair<std::string, std::string>> files;  // the first is SOURCE
    std::string error;
  };
  // Sound articles, more than the write buffer holds, then a line that
  // points past the end of the article file.
  constexpr size_t kArticles = 20;
  constexpr uint32_t kArticleSize = 60000;
  std::string articles;
  std::string index;
  for (size_t i = 0; i < kArticles; ++i) {
    index += "w" + std::to_string(i) + "\t" + EncodeRadix64(static_cast<uint32_t>(articles.size())) + "\t" +
             EncodeRadix64(kArticleSize) + "\n";
    articles += std::string(kArticleSize, static_cast<char>('a' + i));
  }
  index += "bad\t" + EncodeRadix64(static_cast<uint32_t>(articles.size())) + "\tB\n";
  const std::vector<Case> cases{
      {"dictd",
       {{"db.index", index}, {"db.dict", articles}},
       "db.index: line " + std::to_string(kArticles + 1) + ": the article at offset " +
           std::to_string(articles.size()) + ", 1 bytes long, lies past the end of db.dict (" +
           std::to_string(articles.size()) + " bytes)"},
      {"stardict",
       {{"sd.ifo", "StarDict's dict ifo file\nversion=2.4.2\nwordcount=1\nsametypesequence=m\n"},
        {"sd.idx", "go" + nul + test::BigEndian(0, 4) + test::BigEndian(3, 4)},
        {"sd.dict", "-đi"},
        {"sd.syn", "walk" + nul + test::BigEndian(1, 4)}},
       "sd.syn: byte 0: points at entry 1 of 1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.format);
    test::TempDir sources;
    for (const auto& [name, bytes] : test.files) sources.Write(name, bytes);
    test::TempDir out;
    const auto source = sources / test.files.front().first;
    // A folder that the import would make, and a dictionary already there.
    for (const auto& base : {out / "new" / "deeper" / "dict", out / "old"}) {
      try {
        ImportDictionary(*ImportFormatByName(test.format), source, base, ArticleStyle::AsIs);
        ADD_FAILURE() << "imported " << base;
      } catch (const ImportError& error) {
        EXPECT_EQ(error.what(), (sources / test.error).string());
      }
      EXPECT_EQ(NamesUnder(out.path()), std::set<std::string>{}) << base;
    }
    ImportDictionary(*ImportFormatByName("text"), sources.Write("src.txt", "old\n-kept\n"), out / "old",
                     ArticleStyle::AsIs);
    const std::string before = test::ReadFileBytes(out / "old.dict");
    EXPECT_THROW(ImportDictionary(*ImportFormatByName(test.format), source, out / "old", ArticleStyle::AsIs),
                 ImportError);
    EXPECT_EQ(test::ReadFileBytes(out / "old.dict"), before);
    EXPECT_EQ(NamesUnder(out.path()), (std::set<std::string>{"old.dict", "old.index1", "old.index2", "old.index3"}));
  }
}

}  // namespace
}  // namespace lexorin
