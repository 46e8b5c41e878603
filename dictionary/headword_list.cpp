/*
 * Turns a headword file's bytes into a HeadwordList. A leading byte-order mark picks UTF-16 in
 * either order or UTF-8; UTF-16 little-endian on a little-endian machine is read in place through
 * FileLines instead of being decoded. In every other case the whole file is decoded to UTF-16 and
 * split by HeadwordList::FromText.
 */
#include "dictionary/headword_list.h"

#include <bit>

#include "dictionary/data_file_error.h"
#include "dictionary/file_image.h"
#include "dictionary/file_lines.h"
#include "dictionary/text_encoding.h"

namespace lexorin {
namespace {

void SwapBytes(std::u16string& text) {
  // Utf16FromBytes assembles units low byte first, so for big-endian input the pair 00 41 reads as
  // 0x4100; the swap turns it into 0x0041.
  for (char16_t& unit : text) unit = static_cast<char16_t>((unit >> 8) | (unit << 8));
}

std::u16string DecodeEightBit(std::string_view bytes) {
  // Well-formed UTF-8 wins, so plain ASCII decodes the same either way; only other bytes fall back
  // to code page 1258, one unit per byte.
  if (IsValidUtf8(bytes)) return Utf8ToUtf16(bytes);
  std::u16string text;
  text.reserve(bytes.size());
  for (char byte : bytes) text.push_back(Cp1258ToUtf16(static_cast<unsigned char>(byte)));
  return text;
}

enum class Mark { None, Utf16Le, Utf16Be, Utf8 };

Mark DetectMark(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return Mark::Utf16Le;
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return Mark::Utf16Be;
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return Mark::Utf8;
  return Mark::None;
}

// 3 bytes for the UTF-8 mark, 2 for either UTF-16 mark, 0 without one.
size_t MarkLength(Mark mark) { return mark == Mark::Utf8 ? 3 : mark == Mark::None ? 0 : 2; }

std::u16string Utf16FromBytes(std::string_view bytes) {
  // Halving the size drops an odd last byte.
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return text;
}

}  // namespace

HeadwordList HeadwordList::FromText(std::u16string text) {
  HeadwordList list;
  list.Split(std::move(text));
  return list;
}

HeadwordList ParseHeadwords(std::string_view bytes) {
  const Mark mark = DetectMark(bytes);
  const std::string_view body = bytes.substr(MarkLength(mark));
  switch (mark) {
    case Mark::Utf16Le:
      return HeadwordList::FromText(Utf16FromBytes(body));
    case Mark::Utf16Be: {
      std::u16string text = Utf16FromBytes(body);
      SwapBytes(text);
      return HeadwordList::FromText(std::move(text));
    }
    case Mark::Utf8:
      return HeadwordList::FromText(Utf8ToUtf16(body));
    case Mark::None:
      break;
  }
  return HeadwordList::FromText(DecodeEightBit(body));
}

HeadwordList LoadHeadwords(const std::filesystem::path& path) {
  auto image = FileImage::Open(path);
  // Only up to three bytes are loaded to look for a mark; a shorter file gives a shorter prefix,
  // which DetectMark checks by size.
  const std::string_view prefix(image->Load(0, 3), std::min<size_t>(image->size(), 3));
  if (DetectMark(prefix) == Mark::Utf16Le && std::endian::native == std::endian::little) {
    // The common case: the file's units are used as they are, read as the
    // lines are asked for.
    HeadwordList list;
    // The text starts after the two mark bytes and is split into 2-byte units.
    list.UseFile(FileLines::Load(path, std::move(image), 2, 2));
    return list;
  }
  // Other encodings are converted whole.
  const char* bytes = image->LoadAll();
  return ParseHeadwords(std::string_view(bytes, image->validEnd()));
}

}  // namespace lexorin
