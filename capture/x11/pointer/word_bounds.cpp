#include "capture/x11/pointer/word_bounds.h"

#include <glib.h>

namespace lexorin::capture::pointer {

bool IsWordLetter(char32_t c) {
  switch (g_unichar_type(static_cast<gunichar>(c))) {
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER:
      return true;
    default:
      return false;
  }
}

bool IsCombiningMark(char32_t c) {
  switch (g_unichar_type(static_cast<gunichar>(c))) {
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

bool IsInnerJoiner(char32_t c) {
  return c == U'\'' || c == U'\u2019' || c == U'-' || c == U'\u2010' || c == U'\u2011';
}

namespace {

// A word is made of "letter units": a letter with its marks. Going left from
// a unit's letter or right from its last mark, these find the next unit.
bool IsLetterOrMark(char32_t c) { return IsWordLetter(c) || IsCombiningMark(c); }

// The index of the letter that carries the marks ending just before `end`
// (text[end - 1] is a letter or mark), or nothing when marks stand alone.
std::optional<std::size_t> LetterBefore(std::u32string_view text, std::size_t end) {
  std::size_t i = end;
  while (i > 0 && IsCombiningMark(text[i - 1])) --i;
  if (i > 0 && IsWordLetter(text[i - 1])) return i - 1;
  return std::nullopt;
}

}  // namespace

std::optional<TextSpan> WordAround(std::u32string_view text, std::size_t at) {
  if (at >= text.size()) return std::nullopt;
  // A point on a joiner between two letters is a point on the word.
  if (IsInnerJoiner(text[at])) {
    if (at == 0 || at + 1 >= text.size() || !LetterBefore(text, at) || !IsWordLetter(text[at + 1])) {
      return std::nullopt;
    }
    ++at;
  }
  // A point on a mark is a point on the letter that carries it.
  if (IsCombiningMark(text[at])) {
    const auto letter = LetterBefore(text, at + 1);
    if (!letter) return std::nullopt;
    at = *letter;
  }
  if (!IsWordLetter(text[at])) return std::nullopt;

  std::size_t begin = at;
  for (;;) {
    while (begin > 0 && IsLetterOrMark(text[begin - 1])) --begin;
    // Marks at the very start belong to no letter of this word.
    while (begin < at && IsCombiningMark(text[begin])) ++begin;
    if (begin >= 2 && IsInnerJoiner(text[begin - 1]) && LetterBefore(text, begin - 1)) {
      begin -= 1;
      continue;
    }
    break;
  }
  std::size_t end = at + 1;
  for (;;) {
    while (end < text.size() && IsLetterOrMark(text[end])) ++end;
    if (end + 1 < text.size() && IsInnerJoiner(text[end]) && IsWordLetter(text[end + 1])) {
      end += 1;
      continue;
    }
    break;
  }
  return TextSpan{begin, end};
}

std::u32string Utf8ToCodePoints(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  const char* p = text.data();
  const char* const stop = text.data() + text.size();
  while (p < stop) {
    const gunichar c = g_utf8_get_char_validated(p, static_cast<gssize>(stop - p));
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      out.push_back(U'\uFFFD');
      ++p;
      continue;
    }
    out.push_back(static_cast<char32_t>(c));
    p = g_utf8_next_char(p);
  }
  return out;
}

std::u16string CodePointsToUtf16(std::u32string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = U'\uFFFD';
    }
    char buffer[6];
    const int length = g_unichar_to_utf8(static_cast<gunichar>(c), buffer);
    out.append(buffer, static_cast<std::size_t>(length));
  }
  return out;
}

std::u16string ComposedUtf16(std::u32string_view word) {
  const std::u16string utf16 = CodePointsToUtf16(word);
  const std::string utf8 = Utf16ToUtf8(utf16);
  gchar* composed = g_utf8_normalize(utf8.data(), static_cast<gssize>(utf8.size()), G_NORMALIZE_NFC);
  if (composed == nullptr) return utf16;
  std::u16string out = CodePointsToUtf16(Utf8ToCodePoints(composed));
  g_free(composed);
  return out;
}

}  // namespace lexorin::capture::pointer
