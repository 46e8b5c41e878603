#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lexorin {

// Tests on several text units at once, read as one 64-bit word: four UTF-16
// units or eight bytes. The text loops use them to pass over plain ASCII
// a word at a time; the answers do not depend on the byte order.
inline constexpr size_t kUnitsPerWord = 4;
inline constexpr size_t kBytesPerWord = 8;

inline uint64_t LoadWord(const void* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// True when all four UTF-16 units of the word are below 0x80.
inline bool UnitsAreAscii(uint64_t fourUnits) { return (fourUnits & 0xFF80FF80FF80FF80u) == 0; }

// True when all eight bytes of the word are below 0x80.
inline bool BytesAreAscii(uint64_t eightBytes) { return (eightBytes & 0x8080808080808080u) == 0; }

// True when one of four units, all below 0x80, is below `limit` (at most
// 0x80). A lane below the limit borrows into its own top bit, which no ASCII
// lane has set.
inline bool SomeAsciiUnitBelow(uint64_t fourAsciiUnits, uint16_t limit) {
  constexpr uint64_t kLaneOnes = 0x0001000100010001u;
  constexpr uint64_t kLaneTops = 0x8000800080008000u;
  return ((fourAsciiUnits - kLaneOnes * limit) & ~fourAsciiUnits & kLaneTops) != 0;
}

// Writes the four ASCII units of a word as four bytes.
inline char* NarrowAsciiWord(uint64_t fourAsciiUnits, char* to) {
  if constexpr (std::endian::native == std::endian::little) {
    // Units u0..u3 lie in bytes 0, 2, 4 and 6: fold them into bytes 0..3.
    uint64_t x = fourAsciiUnits;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFu;
    x |= x >> 16;
    const auto bytes = static_cast<uint32_t>(x);
    std::memcpy(to, &bytes, sizeof bytes);
  } else {
    char16_t units[kUnitsPerWord];
    std::memcpy(units, &fourAsciiUnits, sizeof units);
    for (size_t k = 0; k < kUnitsPerWord; ++k) to[k] = static_cast<char>(units[k]);
  }
  return to + kUnitsPerWord;
}

// Copies eight ASCII bytes as eight units, through local copies, so the
// compiler need not fear that a store changes the text still to be read.
inline char16_t* WidenAsciiBytes(const char* from, char16_t* to) {
  unsigned char bytes[kBytesPerWord];
  std::memcpy(bytes, from, sizeof bytes);
  char16_t units[kBytesPerWord];
  for (size_t k = 0; k < kBytesPerWord; ++k) units[k] = bytes[k];
  std::memcpy(to, units, sizeof units);
  return to + kBytesPerWord;
}

}  // namespace lexorin
