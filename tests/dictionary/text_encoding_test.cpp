#include "dictionary/text_encoding.h"

#include <gtest/gtest.h>

namespace lexorin {
namespace {

struct Utf8Case {
  std::string_view bytes;
  std::u16string_view text;
};

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
  const Utf8Case cases[] = {
      {"đọc", u"đọc"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},       // four bytes: a surrogate pair
      {"a\x80z", u"a\uFFFDz"},                   // stray continuation byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},             // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},   // encoded surrogate
      {"\xE1\xBB", u"\uFFFD"},                   // cut short at the end
      {"\xE1\xBBx", u"\uFFFDx"},                 // cut short before ASCII
      {"\xF5\x80", u"\uFFFD\uFFFD"},             // above U+10FFFF
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(IsValidUtf8(c.bytes), c.text.find(u'\uFFFD') == std::u16string_view::npos) << c.bytes;
  }
}

// ASCII is converted eight bytes at a time: a letter, a stray byte and a cut
// sequence at every offset around those groups.
TEST(Utf8, SequencesAtEveryOffsetAmongAscii) {
  for (size_t lead = 0; lead < 18; ++lead) {
    const std::string a(lead, 'a');
    const std::u16string ua(lead, u'a');
    EXPECT_EQ(Utf8ToUtf16(a + "ộbbbbbbbbb\x80" + a), ua + u"ộbbbbbbbbb\uFFFD" + ua) << lead;
    EXPECT_EQ(Utf8ToUtf16(a + "\xE1\xBB"), ua + u"\uFFFD") << lead;
  }
}

TEST(Utf8, Utf16RoundTripAndUnpairedSurrogates) {
  const std::u16string text = u"Tiếng Việt, русский, ʃ∫ \U0001F600";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  // Around stretches of ASCII: a lone low surrogate, a high one at the end,
  // a pair followed by ASCII.
  const struct {
    std::u16string text;
    std::string bytes;
  } cases[] = {
      {std::u16string(u"a") + char16_t(0xDC00) + u"b", "a\xEF\xBF\xBD" "b"},
      {std::u16string(u"xy") + char16_t(0xD800), "xy\xEF\xBF\xBD"},
      {u"\U0001F600z", "\xF0\x9F\x98\x80z"},
      {u"ồ ok ộ", "\xE1\xBB\x93 ok \xE1\xBB\x99"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(c.text), c.bytes);
}

TEST(Cp1258, MapsVietnameseLettersAndCombiningTones) {
  EXPECT_EQ(Cp1258ToUtf16('a'), u'a');
  EXPECT_EQ(Cp1258ToUtf16(0xF0), u'đ');
  EXPECT_EQ(Cp1258ToUtf16(0xD0), u'Đ');
  EXPECT_EQ(Cp1258ToUtf16(0xFD), u'ư');
  EXPECT_EQ(Cp1258ToUtf16(0xEC), u'\u0301');
  EXPECT_EQ(Cp1258ToUtf16(0x80), u'€');
}

}  // namespace
}  // namespace lexorin
