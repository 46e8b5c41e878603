/*
 * Converts UTF-16 text to and from the spaced hex form the receiver program prints, so tests can
 * read its reports back.
 */
#include "tests/win32/recording_sink.h"

#include <cstdio>
#include <sstream>

namespace lexorin::capture::win32::test {

std::string HexUnits(std::u16string_view text) {
  std::string hex;
  for (char16_t unit : text) {
    char digits[6];
    // A space, four digits and the NUL fit six bytes, since a unit never exceeds ffff.
    std::snprintf(digits, sizeof digits, " %04x", static_cast<unsigned>(unit));
    hex += digits;
  }
  // Drops the leading space: u"hi" gives "0068 0069".
  return hex.empty() ? hex : hex.substr(1);
}

std::u16string FromHexUnits(std::string_view hex) {
  std::istringstream in{std::string(hex)};
  std::u16string text;
  unsigned unit = 0;
  while (in >> std::hex >> unit) text.push_back(static_cast<char16_t>(unit));
  return text;
}

}  // namespace lexorin::capture::win32::test
