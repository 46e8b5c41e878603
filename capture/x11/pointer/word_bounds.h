#pragma once
// Where a word begins and ends in a line of text from another program.
//
// A word is a run of letters, each with the combining marks that follow it
// (Vietnamese tone marks typed as separate characters, say), in any script:
// Latin with accents, Vietnamese, Cyrillic, Greek... An apostrophe (' or ’)
// or a hyphen (- ‐ ‑) belongs to the word only between two letters: "it's",
// "co-op", "кто-нибудь" are one word each, "dogs'" is "dogs". Digits,
// punctuation and spaces end a word.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexorin::capture::pointer {

bool IsWordLetter(char32_t c);    // a letter that may start a word
bool IsCombiningMark(char32_t c);  // a mark that belongs to the letter before it
bool IsInnerJoiner(char32_t c);    // an apostrophe or hyphen, a word's own between letters

struct TextSpan {
  std::size_t begin = 0;  // index of the first character
  std::size_t end = 0;    // one past the last
  bool operator==(const TextSpan&) const = default;
};

// The word that holds the character text[at], or nothing when that character
// is not part of a word (a space, a digit, a comma, an apostrophe at a
// word's edge) or `at` is past the end.
std::optional<TextSpan> WordAround(std::u32string_view text, std::size_t at);

// Text conversions for what the toolkits and the recogniser hand over.
// Invalid UTF-8 becomes U+FFFD, which is never part of a word.
std::u32string Utf8ToCodePoints(std::string_view text);
std::u16string CodePointsToUtf16(std::u32string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
// A word as the dictionary looks it up: in UTF-16, with each letter and its
// marks composed into one character where Unicode has one ("e" + U+0302 +
// U+0301 becomes "ế"), so a word reads the same whichever way it was typed.
std::u16string ComposedUtf16(std::u32string_view word);

}  // namespace lexorin::capture::pointer
