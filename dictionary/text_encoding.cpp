#include "dictionary/text_encoding.h"

#include <algorithm>
#include <cstddef>

#include "dictionary/unit_words.h"

namespace lexorin {
namespace {

// Decodes one code point at bytes[pos]; returns its length in bytes and sets
// cp, or returns the length of the maximal invalid subpart with cp = -1.
size_t DecodeUtf8At(std::string_view bytes, size_t pos, int32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  int need = 0;
  int32_t value = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;  // no encoded surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    value = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    cp = -1;
    return 1;
  }
  size_t length = 1;
  for (int k = 0; k < need; ++k) {
    const size_t i = pos + length;
    if (i >= bytes.size()) break;
    const unsigned char b = byte(i);
    const unsigned char min = k == 0 ? lo : 0x80;
    const unsigned char max = k == 0 ? hi : 0xBF;
    if (b < min || b > max) break;
    value = (value << 6) | (b & 0x3F);
    ++length;
  }
  if (length != static_cast<size_t>(need) + 1) {
    cp = -1;
    return length;
  }
  cp = value;
  return length;
}

// Writes one decoded code point (or U+FFFD for cp < 0) at `to`; returns the
// position after it.
char16_t* PutCodePoint(int32_t cp, char16_t* to) {
  if (cp < 0) {
    *to++ = kReplacementCharacter;
  } else if (cp < 0x10000) {
    *to++ = static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    *to++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *to++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
  return to;
}

// Code page 1258 from 0x80 to 0xFF. Bytes the code page leaves undefined map
// to the control character of the same value, as the platform converter does.
constexpr char16_t kCp1258High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x008A, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x009A, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x0300, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x0110, 0x00D1, 0x0309, 0x00D3, 0x00D4, 0x01A0, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x01AF, 0x0303, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0301, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x0111, 0x00F1, 0x0323, 0x00F3, 0x00F4, 0x01A1, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x01B0, 0x20AB, 0x00FF,  // F8
};

}  // namespace

void AppendUtf8AsUtf16(std::string_view utf8, std::u16string& out) {
  // Never more units than bytes: a four-byte sequence gives two units, and
  // each invalid subpart of one byte or more gives one. The units are
  // decoded into a small local buffer and appended from it a piece at a
  // time: sizing the string first would fill it with zeros for nothing.
  out.reserve(out.size() + utf8.size());
  constexpr size_t kPieceUnits = 256;
  char16_t piece[kPieceUnits + kBytesPerWord];
  char16_t* to = piece;
  size_t pos = 0;
  while (pos < utf8.size()) {
    if (to >= piece + kPieceUnits) {
      out.append(piece, static_cast<size_t>(to - piece));
      to = piece;
    }
    // Plain ASCII needs no decoding: eight bytes at a time, then one.
    if (utf8.size() - pos >= kBytesPerWord && BytesAreAscii(LoadWord(utf8.data() + pos))) {
      to = WidenAsciiBytes(utf8.data() + pos, to);
      pos += kBytesPerWord;
    } else if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      *to++ = static_cast<char16_t>(utf8[pos]);
      ++pos;
    } else {
      int32_t cp = 0;
      pos += DecodeUtf8At(utf8, pos, cp);
      to = PutCodePoint(cp, to);
    }
  }
  out.append(piece, static_cast<size_t>(to - piece));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  AppendUtf8AsUtf16(utf8, out);
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    int32_t cp = 0;
    pos += DecodeUtf8At(bytes, pos, cp);
    if (cp < 0) return false;
  }
  return true;
}

void AppendUtf16AsUtf8(std::u16string_view utf16, std::string& out) {
  size_t i = 0;
  while (i < utf16.size()) {
    // A stretch of ASCII is copied unit by unit into room made for it.
    size_t ascii = i;
    while (ascii < utf16.size() && utf16[ascii] < 0x80) ++ascii;
    if (ascii > i) {
      const size_t at = out.size();
      out.resize(at + (ascii - i));
      std::transform(utf16.begin() + static_cast<ptrdiff_t>(i), utf16.begin() + static_cast<ptrdiff_t>(ascii),
                     out.begin() + static_cast<ptrdiff_t>(at), [](char16_t unit) { return static_cast<char>(unit); });
      i = ascii;
      if (i == utf16.size()) break;
    }
    uint32_t cp = utf16[i++];
    if (cp >= 0xD800 && cp <= 0xDBFF && i < utf16.size() && utf16[i] >= 0xDC00 && utf16[i] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i] - 0xDC00u);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacementCharacter;
    }
    char bytes[4];
    size_t length = 0;
    const auto put = [&](uint32_t byte) { bytes[length++] = static_cast<char>(byte); };
    if (cp < 0x800) {
      put(0xC0 | (cp >> 6));
      put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      put(0xE0 | (cp >> 12));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    } else {
      put(0xF0 | (cp >> 18));
      put(0x80 | ((cp >> 12) & 0x3F));
      put(0x80 | ((cp >> 6) & 0x3F));
      put(0x80 | (cp & 0x3F));
    }
    out.append(bytes, length);
  }
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  AppendUtf16AsUtf8(utf16, out);
  return out;
}

char16_t Cp1258ToUtf16(unsigned char byte) {
  return byte < 0x80 ? static_cast<char16_t>(byte) : kCp1258High[byte - 0x80];
}

}  // namespace lexorin
