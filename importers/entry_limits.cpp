/*
 * Checks headwords against what a headword file can hold and trims entry bodies that exceed the
 * entry limit. The UTF-16 and UTF-8 checks apply the same rules in the same order: line breaks and
 * NUL first, then blank, then length in UTF-8 bytes. The first problem found is the one reported.
 */
#include "importers/entry_limits.h"

namespace lexorin {
namespace {

// The UTF-8 length of UTF-16 text (a lone surrogate counts as the three
// bytes of the replacement character it becomes).
size_t Utf8Length(std::u16string_view text) {
  size_t bytes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      bytes += 1;
    } else if (unit < 0x800) {
      bytes += 2;
    } else if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      bytes += 4;
      ++i;
    } else {
      bytes += 3;
    }
  }
  return bytes;
}

}  // namespace

namespace {

constexpr std::string_view kLineBreak = "the headword holds a line break";
constexpr std::string_view kNul = "the headword holds a NUL character";
constexpr std::string_view kEmpty = "the headword is empty";

std::string TooLong(size_t length) {
  return "the headword is " + std::to_string(length) + " bytes long; a headword holds at most " +
         std::to_string(kMaxHeadwordBytes);
}

}  // namespace

std::string HeadwordProblem(std::u16string_view headword) {
  for (const char16_t unit : headword) {
    if (unit == u'\r' || unit == u'\n' || unit == u'\u2028') return std::string(kLineBreak);
    if (unit == u'\0') return std::string(kNul);
  }
  // Only spaces and tabs, or nothing at all, count as empty; a blank headword with a line break
  // reports the line break.
  if (headword.find_first_not_of(u" \t") == std::u16string_view::npos) return std::string(kEmpty);
  if (const size_t length = Utf8Length(headword); length > kMaxHeadwordBytes) return TooLong(length);
  return {};
}

std::string HeadwordProblemOfUtf8(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\r' || utf8[i] == '\n' || utf8.substr(i, 3) == "\u2028") return std::string(kLineBreak);
    if (utf8[i] == '\0') return std::string(kNul);
  }
  if (utf8.find_first_not_of(" \t") == std::string_view::npos) return std::string(kEmpty);
  // In valid UTF-8 the size already is the byte length, so nothing is counted.
  if (utf8.size() > kMaxHeadwordBytes) return TooLong(utf8.size());
  return {};
}

bool FitEntryBody(std::string& body) {
  if (body.size() <= kMaxEntrySize) return false;
  // This finds the last newline at or before index kMaxEntrySize; a newline at 0 would keep
  // nothing, so that case cuts by character instead.
  size_t cut = body.rfind('\n', kMaxEntrySize);
  if (cut == std::string::npos || cut == 0) {
    cut = kMaxEntrySize;
    // Step back over continuation bytes to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
  }
  // The cut drops the newline itself: with newlines at 10 and 20 and a limit of 15, the body keeps
  // bytes 0 to 9.
  body.resize(cut);
  return true;
}

}  // namespace lexorin
