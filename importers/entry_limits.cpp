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

std::string HeadwordProblem(std::u16string_view headword) {
  for (const char16_t unit : headword) {
    if (unit == u'\r' || unit == u'\n' || unit == u'\u2028') return "the headword holds a line break";
    if (unit == u'\0') return "the headword holds a NUL character";
  }
  if (headword.find_first_not_of(u" \t") == std::u16string_view::npos) return "the headword is empty";
  if (const size_t length = Utf8Length(headword); length > kMaxHeadwordBytes) {
    return "the headword is " + std::to_string(length) + " bytes long; a headword holds at most " +
           std::to_string(kMaxHeadwordBytes);
  }
  return {};
}

bool FitEntryBody(std::string& body) {
  if (body.size() <= kMaxEntrySize) return false;
  size_t cut = body.rfind('\n', kMaxEntrySize);
  if (cut == std::string::npos || cut == 0) {
    cut = kMaxEntrySize;
    // Step back over continuation bytes to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
  }
  body.resize(cut);
  return true;
}

}  // namespace lexorin
