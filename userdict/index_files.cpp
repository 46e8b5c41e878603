/*
 * Turns in-memory headword and number lists into the exact bytes of the index files. Each buffer
 * is sized in advance from the summed line lengths plus two units for each CR LF.
 */
#include "userdict/index_files.h"

namespace lexorin {

std::string EncodeHeadwordFile(const HeadwordList& headwords) {
  size_t units = 0;
  for (size_t i = 0; i < headwords.size(); ++i) units += headwords[i].size() + 2;
  std::string bytes;
  bytes.reserve(2 + 2 * units);
  bytes += "\xFF\xFE";
  // Each UTF-16 unit is written low byte first, so u'\r' becomes the bytes 0D 00.
  const auto append = [&bytes](char16_t unit) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  };
  for (size_t i = 0; i < headwords.size(); ++i) {
    for (char16_t unit : headwords[i]) append(unit);
    append(u'\r');
    append(u'\n');
  }
  return bytes;
}

std::string EncodeNumberFile(const NumberLines& lines) {
  size_t size = 0;
  for (size_t i = 0; i < lines.size(); ++i) size += lines[i].size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    bytes += lines[i];
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace lexorin
