#pragma once
// Text crosses into Qt here: the core libraries speak UTF-8 (std::string)
// and UTF-16 (std::u16string), Qt speaks QString.
#include <QString>
#include <string>
#include <string_view>

namespace lexorin {

inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline QString Q(std::u16string_view utf16) {
  return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}
inline std::u16string U16(const QString& text) { return text.toStdU16String(); }

}  // namespace lexorin
