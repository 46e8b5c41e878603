/*
 * Builds NumberLines by splitting bytes in memory or by reading a file's lines in place.
 */
#include "dictionary/number_lines.h"

#include "dictionary/file_image.h"
#include "dictionary/file_lines.h"

namespace lexorin {

NumberLines NumberLines::FromBytes(std::string bytes) {
  NumberLines lines;
  lines.Split(std::move(bytes));
  return lines;
}

NumberLines LoadNumberLines(const std::filesystem::path& path) {
  NumberLines lines;
  // Unit size 1 and text offset 0: single bytes, nothing skipped before the text.
  lines.UseFile(FileLines::Load(path, FileImage::Open(path), 1, 0));
  return lines;
}

}  // namespace lexorin
