// Sources read a block at a time: lines and index entries that straddle the
// blocks come out whole, and a file that ends inside one is reported where
// that entry starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importers/import_error.h"
#include "importers/source_files.h"
#include "importers/stardict.h"
#include "tests/importers/fixtures.h"

namespace lexorin {
namespace {

std::vector<std::string> LinesOf(const std::string& bytes, size_t block) {
  const std::unique_ptr<SourceRanges> file = RangesOf(bytes);
  LineReader reader(*file, block);
  std::vector<std::string> lines;
  for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
  return lines;
}

TEST(LineReader, LinesComeWholeWhateverTheBlockSize) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"\n\n", {"", ""}},
      {"one\r\ntwo\nthree", {"one\r", "two", "three"}},
      {"a long line that spans many blocks\nb\n", {"a long line that spans many blocks", "b"}},
  };
  for (const Case& c : cases) {
    for (const size_t block : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{1} << 20}) {
      EXPECT_EQ(LinesOf(c.bytes, block), c.lines) << "\"" << c.bytes << "\" in blocks of " << block;
    }
  }
}

// An index of `count` entries with headwords of 1 to 300 bytes, so entries
// straddle the reader's blocks at every kind of place.
struct IndexFixture {
  std::string bytes;
  std::vector<StarDictIndexEntry> entries;

  IndexFixture(size_t count, int offsetBits) {
    for (size_t i = 0; i < count; ++i) {
      StarDictIndexEntry entry;
      entry.word = std::string(1 + i * 7 % 300, static_cast<char>('a' + i % 26));
      entry.offset = i * 1000 + (offsetBits == 64 ? (uint64_t{1} << 40) : 0);
      entry.size = static_cast<uint32_t>(i % 997);
      entry.position = bytes.size();
      bytes += entry.word + '\0' + test::BigEndian(entry.offset, offsetBits / 8) + test::BigEndian(entry.size, 4);
      entries.push_back(entry);
    }
  }
};

TEST(StarDictIndexReader, EntriesAcrossBlocksAreReadWhole) {
  for (const int offsetBits : {32, 64}) {
    SCOPED_TRACE(offsetBits);
    const IndexFixture index(20000, offsetBits);  // about 3 MB: several blocks
    ASSERT_GT(index.bytes.size(), size_t{3} << 20);
    const std::vector<StarDictIndexEntry> read = ParseStarDictIndex(index.bytes, offsetBits, "d.idx");
    ASSERT_EQ(read.size(), index.entries.size());
    for (size_t i = 0; i < read.size(); ++i) {
      ASSERT_EQ(read[i].word, index.entries[i].word) << i;
      ASSERT_EQ(read[i].offset, index.entries[i].offset) << i;
      ASSERT_EQ(read[i].size, index.entries[i].size) << i;
      ASSERT_EQ(read[i].position, index.entries[i].position) << i;
    }
  }
}

TEST(StarDictIndexReader, AnIndexThatEndsInsideAnEntryNamesItsStart) {
  // Cut just past each block boundary, and inside the headword and inside
  // the numbers of the entry that straddles it.
  const IndexFixture index(20000, 32);
  for (const uint64_t boundary : {uint64_t{1} << 20, uint64_t{2} << 20}) {
    size_t straddling = 0;
    while (index.entries[straddling + 1].position <= boundary) ++straddling;
    const StarDictIndexEntry& entry = index.entries[straddling];
    const uint64_t numbersAt = entry.position + entry.word.size() + 1;
    for (const uint64_t cut : {boundary + 1, entry.position + 1, numbersAt + 3}) {
      if (cut <= entry.position || cut >= index.entries[straddling + 1].position) continue;
      const std::string where = cut < numbersAt ? "in its headword" : "in its offset and size";
      try {
        ParseStarDictIndex(index.bytes.substr(0, cut), 32, "d.idx");
        ADD_FAILURE() << "read an index cut at " << cut;
      } catch (const ImportError& error) {
        EXPECT_EQ(std::string(error.what()), "d.idx: byte " + std::to_string(entry.position) + ": entry " +
                                                 std::to_string(straddling) + " is cut short " + where);
      }
    }
  }
}

}  // namespace
}  // namespace lexorin
