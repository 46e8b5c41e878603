#include "capture/x11/pointer/word_bounds.h"

#include <gtest/gtest.h>

#include <string>

namespace lexorin::capture::pointer {
namespace {

std::string WordAt(const std::string& line, std::size_t at) {
  const std::u32string text = Utf8ToCodePoints(line);
  const auto span = WordAround(text, at);
  if (!span) return "(none)";
  return Utf16ToUtf8(CodePointsToUtf16(std::u32string_view(text).substr(span->begin, span->end - span->begin)));
}

struct Case {
  const char* line;
  std::size_t at;  // in characters (code points)
  const char* word;
};

TEST(WordAround, FindsTheWordOfLettersAroundThePoint) {
  const Case cases[] = {
      {"hello, world", 0, "hello"},
      {"hello, world", 4, "hello"},
      {"hello, world", 5, "(none)"},  // the comma
      {"hello, world", 6, "(none)"},  // the space
      {"hello, world", 11, "world"},
      {"hello, world", 12, "(none)"},  // past the end
      {"", 0, "(none)"},
      {"x", 0, "x"},
      {"abc123def", 1, "abc"},  // digits end words
      {"abc123def", 4, "(none)"},
      {"abc123def", 7, "def"},
      {"(quoted)", 3, "quoted"},
      {"snake_case", 2, "snake"},
  };
  for (const Case& c : cases) EXPECT_EQ(WordAt(c.line, c.at), c.word) << c.line << " at " << c.at;
}

TEST(WordAround, KeepsApostrophesAndHyphensOnlyBetweenLetters) {
  const Case cases[] = {
      {"it's mine", 0, "it's"},
      {"it's mine", 2, "it's"},  // on the apostrophe itself
      {"it’s mine", 3, "it’s"},  // typographic apostrophe
      {"a co-op here", 3, "co-op"},
      {"a co-op here", 4, "co-op"},  // on the hyphen
      {"rock'n'roll", 9, "rock'n'roll"},
      {"mother-in-law's", 0, "mother-in-law's"},
      {"dogs' tails", 1, "dogs"},         // an apostrophe at the end is not the word's
      {"dogs' tails", 4, "(none)"},
      {"'quoted'", 1, "quoted"},
      {"'quoted'", 0, "(none)"},
      {"well--said", 0, "well"},         // two hyphens are a dash
      {"well--said", 7, "said"},
      {"well--said", 4, "(none)"},
      {"re- and", 1, "re"},
      {"x - y", 2, "(none)"},
      {"non‑breaking", 5, "non‑breaking"},  // U+2011
      {"en–dash", 0, "en"},                // U+2013 is not a hyphen
  };
  for (const Case& c : cases) EXPECT_EQ(WordAt(c.line, c.at), c.word) << c.line << " at " << c.at;
}

TEST(WordAround, ReadsVietnameseCyrillicAndAccentedLatin) {
  const Case cases[] = {
      {"Tiếng Việt có dấu", 2, "Tiếng"},
      {"Tiếng Việt có dấu", 7, "Việt"},
      {"Tiếng Việt có dấu", 15, "dấu"},
      {"người đẹp", 2, "người"},
      {"Đường phố", 0, "Đường"},
      {"Съешь же ещё", 9, "ещё"},
      {"кто-нибудь пришёл", 3, "кто-нибудь"},
      {"ПРИВЕТ, мир", 6, "(none)"},
      {"l'élève à côté", 4, "l'élève"},
      {"aujourd'hui", 10, "aujourd'hui"},
      {"Straße", 4, "Straße"},
      {"ĳssel œuvre", 7, "œuvre"},
      {"Ελληνικά", 3, "Ελληνικά"},
  };
  for (const Case& c : cases) EXPECT_EQ(WordAt(c.line, c.at), c.word) << c.line << " at " << c.at;
}

TEST(WordAround, KeepsCombiningMarksWithTheirLetter) {
  // Vietnamese typed with separate tone marks: "Việt" as V i e U+0323 U+0302 t.
  const std::string decomposed = "Vi\u0065\u0323\u0302t nam";
  const Case cases[] = {
      {decomposed.c_str(), 0, "Vi\u0065\u0323\u0302t"},
      {decomposed.c_str(), 3, "Vi\u0065\u0323\u0302t"},  // on a mark
      {decomposed.c_str(), 4, "Vi\u0065\u0323\u0302t"},
      {decomposed.c_str(), 5, "Vi\u0065\u0323\u0302t"},
      {"\u0301abc", 0, "(none)"},  // a mark with no letter before it
      {"\u0301abc", 1, "abc"},
      {"x \u0301y", 2, "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(WordAt(c.line, c.at), c.word) << c.line << " at " << c.at;
}

TEST(TextConversion, ComposesMarksAndSurvivesBrokenInput) {
  EXPECT_EQ(ComposedUtf16(U"Vi\u0065\u0323\u0302t"), u"Việt");
  EXPECT_EQ(ComposedUtf16(U"e\u0302\u0301"), u"ế");
  EXPECT_EQ(ComposedUtf16(U"\U0001D400b"), u"\U0001D400b");  // outside the BMP: a surrogate pair
  // Invalid UTF-8 becomes U+FFFD, which ends words.
  const std::u32string broken = Utf8ToCodePoints("ab\xff""cd\xe2\x82");
  EXPECT_EQ(broken, U"ab\uFFFDcd\uFFFD\uFFFD");
  EXPECT_EQ(WordAround(broken, 3), (TextSpan{3, 5}));
  // An unpaired surrogate is not carried into UTF-8.
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace lexorin::capture::pointer
