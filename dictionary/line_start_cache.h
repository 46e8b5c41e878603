#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/file_image.h"

namespace lexorin {

// The line starts of a big index file, kept in the user's cache folder so
// the next open need not scan the file. A cache file belongs to one version
// of one file: it holds that file's device, inode, size and modification
// time, and the unit size and text offset its starts count in. It is never
// trusted: a file for another version, another build or another byte order,
// one cut short or damaged anywhere is ignored (and rebuilt by the loader).
// The starts are checked in blocks as they are first used, so an open reads
// only the header and the blocks a search touches.
struct LineStartKey {
  FileIdentity file;
  uint32_t unitSize = 1;    // 1 for bytes, 2 for UTF-16 units
  uint32_t textOffset = 0;  // bytes before the text (a byte-order mark)
};

// $XDG_CACHE_HOME/lexorin, else $HOME/.cache/lexorin; empty when neither is set.
std::filesystem::path LineStartCacheFolder();
// The cache file of `file` in `folder` (named by a hash of its absolute path).
std::filesystem::path LineStartCachePath(const std::filesystem::path& folder, const std::filesystem::path& file,
                                         uint32_t unitSize);

// Writes the cache file for `starts` (as ScanLineStarts gives them) through a
// temporary file and a rename. Failures are ignored: a read-only or missing
// cache folder only costs speed.
void WriteLineStartCache(const std::filesystem::path& cacheFile, const LineStartKey& key,
                         const std::vector<uint32_t>& starts);

// The starts held in a cache file whose header matched.
class CachedLineStarts {
 public:
  static constexpr size_t kBlockStarts = 1024;

  // Starts in the file's entries; a header that does not match `key` or the
  // file's size, or that claims more lines than `maxUnits` units can hold,
  // gives nothing.
  static std::unique_ptr<CachedLineStarts> Open(const std::filesystem::path& cacheFile, const LineStartKey& key,
                                                size_t maxUnits);
  // The same over bytes in memory (the reader's checks without a file).
  static std::unique_ptr<CachedLineStarts> FromBytes(std::string_view bytes, const LineStartKey& key,
                                                     size_t maxUnits);

  size_t count() const { return count_; }  // lines + 1
  // The starts of block `block` (kBlockStarts of them, fewer in the last),
  // or nothing when the block is damaged: its checksum differs, or its starts
  // do not rise or pass maxUnits.
  std::optional<std::span<const uint32_t>> Block(size_t block) const;

 private:
  CachedLineStarts() = default;
  static std::unique_ptr<CachedLineStarts> FromHeader(std::string_view header, size_t fileSize,
                                                      const LineStartKey& key, size_t maxUnits);
  const char* BlockBytes(size_t block, size_t bytes) const;

  std::shared_ptr<const FileImage> image_;  // the cache file, or empty over memory
  std::string_view memory_;
  std::vector<uint64_t> owned_;
  size_t count_ = 0;
  size_t maxUnits_ = 0;
  size_t startsOffset_ = 0;
  std::vector<uint64_t> blockSums_;
  std::unique_ptr<std::atomic<uint8_t>[]> blockState_;  // 0 unchecked, 1 good, 2 damaged
};

}  // namespace lexorin
