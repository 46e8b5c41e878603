#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "dictionary/file_image.h"
#include "dictionary/line_start_cache.h"

namespace lexorin {

// The lines of one index file, used where they lie in the file's bytes: the
// text is read from the file as lines are asked for, and the line starts
// come from the line-start cache when it holds this version of the file,
// else from a scan of the whole file (which then fills the cache). A damaged
// cache block found later falls back to the scan. A line never reaches past
// the file's end, even when the file shrinks while it is open.
class FileLines {
 public:
  // Files at least this big use the line-start cache.
  static constexpr size_t kCacheFromBytes = 64 * 1024;

  // `unitSize` is 1 (bytes, lines end at CR or LF) or 2 (UTF-16 units in
  // native order, lines end at CR, LF or U+2028); the text starts after
  // `textOffset` bytes. Throws DataFileError when the file is too large.
  static std::shared_ptr<const FileLines> Load(const std::filesystem::path& path,
                                               std::shared_ptr<const FileImage> image, uint32_t unitSize,
                                               uint32_t textOffset);

  size_t size() const { return lines_; }
  // Line `index` (below size()) without its break: its first unit and its
  // length in units.
  std::pair<const char*, size_t> Line(size_t index) const;
  // The text read so far and the scanned starts.
  size_t MemoryBytes() const;

 private:
  FileLines() = default;
  std::pair<uint32_t, uint32_t> Bounds(size_t index) const;
  std::optional<uint32_t> CachedStart(size_t index) const;
  const std::vector<uint32_t>& Scanned() const;
  std::vector<uint32_t> Scan(bool* whole) const;
  bool IsBreakAt(const char* unit) const;

  std::filesystem::path path_;
  std::shared_ptr<const FileImage> image_;
  uint32_t unitSize_ = 1;
  uint32_t textOffset_ = 0;
  size_t units_ = 0;
  size_t lines_ = 0;
  std::unique_ptr<CachedLineStarts> cached_;
  mutable std::once_flag scanOnce_;
  mutable std::atomic<bool> scanned_{false};
  mutable std::vector<uint32_t> scannedStarts_;
};

}  // namespace lexorin
