#pragma once
// Vietnamese writes the tone of the syllables ending in "oa", "oe" and "uy"
// in two ways: on the first vowel ("hòa", "khỏe", "thủy") or on the second
// ("hoà", "khoẻ", "thuỷ"). Both are in daily use; a dictionary holds one.
#include <optional>
#include <string>
#include <string_view>

namespace lexorin {

// `text` with the tone of every such syllable moved to the other vowel, or
// nothing when no syllable of it is written either way. Text must be
// composed (NFC). Syllables with a final consonant ("hoàn", "tuyết") and
// "qu" + "y" ("quý") have one way only and stay as they are.
std::optional<std::u16string> OtherTonePlacement(std::u16string_view text);

}  // namespace lexorin
