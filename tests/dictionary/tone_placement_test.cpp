/*
 * Checks OtherTonePlacement, which gives a Vietnamese text respelled with the tone mark moved
 * between the two vowels of open oa, oe and uy syllables, or no value when no syllable allows the
 * move. Every case with a counterpart is also converted back, so the two spellings must map onto
 * each other.
 */
#include "dictionary/tone_placement.h"

#include <gtest/gtest.h>

namespace lexorin {
namespace {

TEST(TonePlacement, MovesTheToneOfOpenOaOeUySyllablesBothWays) {
  struct Case {
    std::u16string_view text;
    std::optional<std::u16string_view> other;
  };
  const Case cases[] = {
      {u"hòa", u"hoà"},
      {u"hoà", u"hòa"},
      {u"khỏe", u"khoẻ"},
      {u"thủy", u"thuỷ"},
      {u"Thúy", u"Thuý"},
      {u"HÒA", u"HOÀ"},
      {u"hòa bình", u"hoà bình"},
      {u"sức khỏe tốt", u"sức khoẻ tốt"},
      {u"hòa thủy", u"hoà thuỷ"},
      {u"úy", u"uý"},
      // One way only: a final consonant, "qu", no tone, other vowels.
      {u"hoàn", std::nullopt},
      {u"tuyết", std::nullopt},
      {u"quý", std::nullopt},
      {u"hoa", std::nullopt},
      {u"khuya", std::nullopt},
      {u"tôi", std::nullopt},
      {u"", std::nullopt},
      {u"water", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto other = OtherTonePlacement(c.text);
    // The pointer difference is the case's index in the array, which identifies the failing case.
    EXPECT_EQ(other.has_value(), c.other.has_value()) << "case " << (&c - cases);
    if (other && c.other) {
      EXPECT_EQ(*other, *c.other);
      // The way back.
      EXPECT_EQ(OtherTonePlacement(*other), std::u16string(c.text));
    }
  }
}

}  // namespace
}  // namespace lexorin
