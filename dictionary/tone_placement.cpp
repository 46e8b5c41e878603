#include "dictionary/tone_placement.h"

#include <array>

namespace lexorin {
namespace {

// A vowel letter and its five toned forms (grave, acute, hook, tilde, dot).
struct ToneRow {
  char16_t plain;
  std::array<char16_t, 5> toned;
};

constexpr ToneRow kRows[] = {
    {u'a', {u'à', u'á', u'ả', u'ã', u'ạ'}}, {u'A', {u'À', u'Á', u'Ả', u'Ã', u'Ạ'}},
    {u'e', {u'è', u'é', u'ẻ', u'ẽ', u'ẹ'}}, {u'E', {u'È', u'É', u'Ẻ', u'Ẽ', u'Ẹ'}},
    {u'o', {u'ò', u'ó', u'ỏ', u'õ', u'ọ'}}, {u'O', {u'Ò', u'Ó', u'Ỏ', u'Õ', u'Ọ'}},
    {u'u', {u'ù', u'ú', u'ủ', u'ũ', u'ụ'}}, {u'U', {u'Ù', u'Ú', u'Ủ', u'Ũ', u'Ụ'}},
    {u'y', {u'ỳ', u'ý', u'ỷ', u'ỹ', u'ỵ'}}, {u'Y', {u'Ỳ', u'Ý', u'Ỷ', u'Ỹ', u'Ỵ'}},
};

// A letter as its plain vowel and tone (0 for none, 1 to 5); nothing for a
// letter outside the table.
struct Vowel {
  char16_t plain;
  int tone;
};

std::optional<Vowel> VowelOf(char16_t c) {
  for (const ToneRow& row : kRows) {
    if (c == row.plain) return Vowel{row.plain, 0};
    for (size_t t = 0; t < row.toned.size(); ++t) {
      if (c == row.toned[t]) return Vowel{row.plain, static_cast<int>(t) + 1};
    }
  }
  return std::nullopt;
}

char16_t WithTone(char16_t plain, int tone) {
  for (const ToneRow& row : kRows) {
    if (row.plain == plain) return tone == 0 ? plain : row.toned[static_cast<size_t>(tone - 1)];
  }
  return plain;
}

bool IsPair(char16_t first, char16_t second) {
  const auto lower = [](char16_t c) { return static_cast<char16_t>(c >= u'A' && c <= u'Z' ? c + 32 : c); };
  const char16_t a = lower(first);
  const char16_t b = lower(second);
  return (a == u'o' && (b == u'a' || b == u'e')) || (a == u'u' && b == u'y');
}

// Whether `c` continues a word: any letter, Vietnamese ones included.
bool IsWordLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'đ' || c == u'Đ' || c >= 0x00C0;
}

}  // namespace

std::optional<std::u16string> OtherTonePlacement(std::u16string_view text) {
  std::u16string result(text);
  bool changed = false;
  for (size_t i = 0; i + 1 < result.size(); ++i) {
    const auto first = VowelOf(result[i]);
    const auto second = VowelOf(result[i + 1]);
    if (!first || !second || !IsPair(first->plain, second->plain)) continue;
    // The pair must end its syllable and not follow "q" (in "quy" the u
    // belongs to the consonant) or another vowel ("khuya", "ngoeo").
    const bool endsWord = i + 2 == result.size() || !IsWordLetter(result[i + 2]);
    const bool afterQ = i > 0 && (result[i - 1] == u'q' || result[i - 1] == u'Q');
    const bool afterVowel = i > 0 && VowelOf(result[i - 1]).has_value();
    if (!endsWord || afterQ || afterVowel) continue;
    // Exactly one of the two carries the tone.
    if ((first->tone == 0) == (second->tone == 0)) continue;
    const int tone = first->tone + second->tone;
    const bool onFirst = first->tone != 0;
    result[i] = WithTone(first->plain, onFirst ? 0 : tone);
    result[i + 1] = WithTone(second->plain, onFirst ? tone : 0);
    changed = true;
    ++i;
  }
  if (!changed) return std::nullopt;
  return result;
}

}  // namespace lexorin
