/*
 * Gives access by index to the lines of a text file made of 1- or 2-byte units, with the text held
 * in a FileImage. For files of at least kCacheFromBytes, Load first tries a cached line-start
 * table keyed by the file's identity, unit size and text offset. Otherwise it scans the file for
 * line starts, and writes the cache only when that scan saw the whole file. Bounds reads pairs of
 * starts from cache blocks; when a block is unreadable, it falls back to a single full scan, run
 * once and shared by all threads through call_once. Line loads the text and trims trailing break
 * units.
 */
#include "dictionary/file_lines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "dictionary/data_file_error.h"
#include "dictionary/line_scan.h"

namespace lexorin {

std::shared_ptr<const FileLines> FileLines::Load(const std::filesystem::path& path,
                                                 std::shared_ptr<const FileImage> image, uint32_t unitSize,
                                                 uint32_t textOffset) {
  std::shared_ptr<FileLines> lines(new FileLines());
  lines->path_ = path;
  lines->image_ = std::move(image);
  lines->unitSize_ = unitSize;
  lines->textOffset_ = textOffset;
  const size_t size = lines->image_->size();
  // Counts whole units after the text offset. Example: a 101-byte UTF-16 file with a 2-byte mark
  // gives 49 units, and the odd byte is ignored.
  lines->units_ = size > textOffset ? (size - textOffset) / unitSize : 0;
  // Line starts are stored as uint32_t, so a file with more units than that cannot be indexed.
  if (lines->units_ > UINT32_MAX) throw DataFileError(path, "file too large");

  const LineStartKey key{lines->image_->identity(), unitSize, textOffset};
  // Smaller files are always scanned; an empty folder path, given or returned, means no cache is
  // read or written.
  const bool useCache = size >= kCacheFromBytes;
  const std::filesystem::path folder = useCache ? LineStartCacheFolder() : std::filesystem::path();
  const std::filesystem::path cacheFile = folder.empty() ? folder : LineStartCachePath(folder, path, unitSize);
  if (!cacheFile.empty()) lines->cached_ = CachedLineStarts::Open(cacheFile, key, lines->units_);
  if (lines->cached_) {
    // The table holds one more start than there are lines, the last one marking the end of the
    // text.
    lines->lines_ = lines->cached_->count() - 1;
    return lines;
  }
  bool whole = false;
  std::vector<uint32_t> starts = lines->Scan(&whole);
  // A file that shrank while it was scanned is not cached: its starts
  // belong to no version of it.
  if (!cacheFile.empty() && whole) WriteLineStartCache(cacheFile, key, starts);
  lines->lines_ = starts.size() - 1;
  lines->scannedStarts_ = std::move(starts);
  // The release store publishes scannedStarts_ to Bounds and MemoryBytes, which read the flag with
  // acquire.
  lines->scanned_.store(true, std::memory_order_release);
  return lines;
}

std::vector<uint32_t> FileLines::Scan(bool* whole) const {
  // Through a small buffer: the text itself is read later, as lines are
  // asked for.
  *whole = true;
  // ReadDirect bypasses the image, so the scan leaves no chunks loaded; any short read marks the
  // scan as not whole.
  return ScanLineStartsInPieces(unitSize_, units_, [this, whole](char* buffer, size_t offset, size_t bytes) {
    const size_t got = image_->ReadDirect(buffer, bytes, textOffset_ + offset);
    if (got < bytes) *whole = false;
    return got;
  });
}

const std::vector<uint32_t>& FileLines::Scanned() const {
  if (!scanned_.load(std::memory_order_acquire)) {
    // A damaged cache block: the cache is not used again, and is rebuilt.
    std::call_once(scanOnce_, [this] {
      bool whole = false;
      scannedStarts_ = Scan(&whole);
      const std::filesystem::path folder = LineStartCacheFolder();
      if (!folder.empty() && whole) {
        WriteLineStartCache(LineStartCachePath(folder, path_, unitSize_),
                            {image_->identity(), unitSize_, textOffset_}, scannedStarts_);
      }
      scanned_.store(true, std::memory_order_release);
    });
  }
  return scannedStarts_;
}

std::optional<uint32_t> FileLines::CachedStart(size_t index) const {
  const auto block = cached_->Block(index / CachedLineStarts::kBlockStarts);
  if (!block) return std::nullopt;
  return (*block)[index % CachedLineStarts::kBlockStarts];
}

std::pair<uint32_t, uint32_t> FileLines::Bounds(size_t index) const {
  // scanned_ is false only when Load opened a cache, so cached_ is set on this path.
  if (!scanned_.load(std::memory_order_acquire)) {
    // Mostly both starts lie in one block of the cache.
    const size_t within = index % CachedLineStarts::kBlockStarts;
    const auto block = cached_->Block(index / CachedLineStarts::kBlockStarts);
    if (block && within + 1 < block->size()) return {(*block)[within], (*block)[within + 1]};
    // When the index is the last start in its block, its end lies in the next block and is fetched
    // through CachedStart; a missing block on either side falls through to the scan.
    const auto start = block ? CachedStart(index) : std::nullopt;
    const auto next = start ? CachedStart(index + 1) : std::nullopt;
    if (next) return {*start, *next};
  }
  const std::vector<uint32_t>& starts = Scanned();
  if (index + 1 >= starts.size()) return {0, 0};  // a cache that counted more lines than the file has
  return {starts[index], starts[index + 1]};
}

bool FileLines::IsBreakAt(const char* unit) const {
  if (unitSize_ == 1) return IsLineBreakUnit(*unit);
  char16_t wide;
  std::memcpy(&wide, unit, sizeof wide);
  return IsLineBreakUnit(wide);
}

std::pair<const char*, size_t> FileLines::Line(size_t index) const {
  auto [start, end] = Bounds(index);
  // Both bounds are clamped to units_, and the start to the end, so damaged starts never reach
  // past the image.
  size_t to = std::min<size_t>(end, units_);
  size_t from = std::min<size_t>(start, to);
  const char* text = image_->Load(textOffset_ + from * unitSize_, (to - from) * unitSize_);
  // The file may have ended sooner than it did when it was opened.
  const size_t valid = image_->validEnd();
  const size_t validUnits = valid > textOffset_ ? (valid - textOffset_) / unitSize_ : 0;
  // Example: a line spanning units 10 to 20 of a file that has shrunk to 15 units keeps units 10
  // to 15.
  to = std::max(from, std::min(to, validUnits));
  while (to > from && IsBreakAt(text + (to - from - 1) * unitSize_)) --to;
  return {text, to - from};
}

size_t FileLines::MemoryBytes() const {
  // Before a scan, the starts live in the cache, whose memory is not counted here.
  const size_t starts = scanned_.load(std::memory_order_acquire) ? scannedStarts_.capacity() * sizeof(uint32_t) : 0;
  return image_->LoadedBytes() + starts;
}

}  // namespace lexorin
