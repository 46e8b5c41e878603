/*
 * Reads a whole file, or its first bytes, into a string through RegularFile, and turns a read
 * error into a DataFileError carrying the path and the errno text. The buffer is sized from the
 * file size recorded at open, then cut back to what the read returned, so a file that shrank in
 * between yields just the bytes it still had.
 */
#include "dictionary/file_bytes.h"

#include <cerrno>
#include <cstring>

#include "dictionary/data_file_error.h"
#include "dictionary/file_image.h"

namespace lexorin {
namespace {

// Reads up to `size` bytes at `offset`; throws DataFileError on a read error.
size_t ReadAt(const RegularFile& file, const std::filesystem::path& path, char* buffer, size_t size,
              uint64_t offset) {
  bool failed = false;
  const size_t got = file.ReadAt(buffer, size, offset, &failed);
  // errno still holds the failing pread's error, because RegularFile::ReadAt stops right after the
  // failure.
  if (failed) throw DataFileError(path, std::strerror(errno));
  return got;
}

}  // namespace

void ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  const RegularFile file(path);
  const size_t size = static_cast<size_t>(file.identity().size);
  const size_t start = out.size();
  out.resize(start + size);
  out.resize(start + ReadAt(file, path, out.data() + start, size, 0));
}

void ReadWholeFile(const std::filesystem::path& path, std::u16string& out, size_t skipBytes) {
  const RegularFile file(path);
  const size_t size = static_cast<size_t>(file.identity().size);
  const size_t bytes = size > skipBytes ? size - skipBytes : 0;
  const size_t start = out.size();
  out.resize(start + bytes / 2);  // an odd last byte is ignored
  // The request is rounded down to whole UTF-16 units. Example: a 9-byte file with skipBytes 2
  // leaves 7 bytes, so 3 units are added and 6 bytes are read from offset 2.
  const size_t got = ReadAt(file, path, reinterpret_cast<char*>(out.data() + start), (bytes / 2) * 2, skipBytes);
  // A short read is rounded down as well, so a partial unit at the end is dropped.
  out.resize(start + got / 2);
}

std::string ReadFilePrefix(const std::filesystem::path& path, size_t n) {
  const RegularFile file(path);
  std::string prefix(n, '\0');
  prefix.resize(ReadAt(file, path, prefix.data(), n, 0));
  return prefix;
}

}  // namespace lexorin
