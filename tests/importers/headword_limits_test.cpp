// Headwords an import refuses in every source format: longer than
// kMaxHeadwordBytes of UTF-8 (counted in bytes, not letters), empty or
// blank. The refusal names the file and the line or byte; a headword of
// exactly the largest size is kept.
#include <gtest/gtest.h>

#include "importers/entry_limits.h"
#include "importers/import_error.h"
#include "importers/importer.h"
#include "tests/importers/fixtures.h"
#include "tests/support/temp_dir.h"

namespace lexorin {
namespace {

// Writes a one-entry source with `headword` and returns the file SOURCE
// names.
using SourceWriter = std::filesystem::path (*)(const test::TempDir&, const std::string& headword);

std::filesystem::path TextSource(const test::TempDir& dir, const std::string& headword) {
  return dir.Write("src.txt", "go\n-đi\n\n" + headword + "\n-x\n");
}

std::filesystem::path StarDict(const test::TempDir& dir, const std::string& headword) {
  dir.Write("sd.idx", headword + std::string(1, '\0') + test::BigEndian(0, 4) + test::BigEndian(2, 4));
  dir.Write("sd.dict", "-x");
  return dir.Write("sd.ifo", "StarDict's dict ifo file\nversion=2.4.2\nwordcount=1\nsametypesequence=m\n");
}

std::filesystem::path DictdKey(const test::TempDir& dir, const std::string& headword) {
  dir.Write("db.dict", "x\n");
  return dir.Write("db.index", "go\tA\tC\n" + headword + "\tA\tC\n");
}

std::filesystem::path DictdOriginal(const test::TempDir& dir, const std::string& headword) {
  dir.Write("db.dict", "x\n");
  return dir.Write("db.index", "go\tA\tC\ngo\tA\tC\t" + headword + "\n");
}

std::string Repeat(std::string_view piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(HeadwordLimits, OverlongEmptyAndBlankHeadwordsAreRefusedWhereTheyStand) {
  static_assert(kMaxHeadwordBytes == 1000);
  const std::string largest = Repeat("đ", 500);  // 500 letters, 1000 bytes
  const std::string overlong = Repeat("x", 999) + "đ";  // 1000 letters, 1001 bytes
  const std::string tooLong = "the headword is 1001 bytes long; a headword holds at most 1000";
  struct Case {
    std::string format;
    SourceWriter write;
    std::string headword;
    std::string error;  // empty when the headword is kept
  };
  const Case cases[] = {
      {"text", &TextSource, largest, ""},
      {"text", &TextSource, overlong, "src.txt: line 4: " + tooLong},
      {"stardict", &StarDict, largest, ""},
      {"stardict", &StarDict, overlong, "sd.idx: byte 0: " + tooLong},
      {"stardict", &StarDict, "", "sd.idx: byte 0: the headword is empty"},
      {"dictd", &DictdKey, largest, ""},
      {"dictd", &DictdKey, overlong, "db.index: line 2: " + tooLong},
      {"dictd", &DictdKey, "", "db.index: line 2: the headword is empty"},
      {"dictd", &DictdKey, "  ", "db.index: line 2: the headword is empty"},
      {"dictd", &DictdOriginal, overlong, "db.index: line 2: " + tooLong},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.format + " " + std::to_string(test.headword.size()) + " bytes");
    test::TempDir dir;
    const auto source = test.write(dir, test.headword);
    try {
      ImportDictionary(*ImportFormatByName(test.format), source, dir / "out", ArticleStyle::AsIs);
      EXPECT_EQ(test.error, "") << "imported";
      if (test.error.empty()) {
        EXPECT_EQ(test::ReadBack(dir / "out").back().first, test.headword);
      }
    } catch (const ImportError& error) {
      EXPECT_EQ(error.what(), (dir / test.error).string());
      EXPECT_FALSE(test::AnyDictionaryFile(dir / "out"));
    }
  }
}

}  // namespace
}  // namespace lexorin
