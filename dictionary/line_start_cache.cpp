/*
 * Keeps scanned line starts in a cache file so a later open can skip the scan. The file holds an
 * 80-byte header, one 64-bit checksum per block of starts, then the starts as 32-bit values. The
 * header ties it to the text file's device, inode, size and modification time and to the unit size
 * and text offset. WriteLineStartCache writes through a temporary file and a rename. Open and
 * FromBytes verify the header and checksum table through FromHeader, while Block verifies each
 * block the first time it is asked for and remembers the result.
 */
#include "dictionary/line_start_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <string>

namespace lexorin {
namespace {

constexpr char kMagic[8] = {'L', 'X', 'L', 'I', 'N', 'E', 'S', '\n'};
constexpr uint32_t kVersion = 1;
// A file written on the other byte order stores 0x04030201 here and fails Matches.
constexpr uint32_t kByteOrder = 0x01020304;  // reads differently on the other byte order
constexpr size_t kHeaderBytes = 80;          // the fields below, then the header checksum
// 8 magic bytes, four 32-bit and six 64-bit fields make 72 bytes, which stop just before
// headerSum.
constexpr size_t kSummedHeaderBytes = 72;

struct Header {
  char magic[8];
  uint32_t version;
  uint32_t byteOrder;
  uint32_t unitSize;
  uint32_t textOffset;
  uint64_t device;
  uint64_t inode;
  uint64_t size;
  int64_t modifiedSeconds;
  int64_t modifiedNanoseconds;
  uint64_t count;
  uint64_t headerSum;  // over the fields above and the block checksums
};
static_assert(sizeof(Header) == kHeaderBytes);

// Mixes whole 8-byte words, then copies the 0 to 7 leftover bytes over a word preloaded with the
// length. Passing an earlier sum as the seed chains two regions into one sum.
uint64_t Checksum(const char* bytes, size_t size, uint64_t hash = 0x6C78696E65730001ull) {
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    hash = std::rotl(hash ^ word, 29) * 0x9E3779B97F4A7C15ull;
  }
  uint64_t tail = size;  // the length, so trailing zeros count
  std::memcpy(&tail, bytes + i, size - i);
  hash = std::rotl(hash ^ tail, 29) * 0x9E3779B97F4A7C15ull;
  // Folds the upper half into the lower so high bits of the last product reach the low bits.
  return hash ^ (hash >> 32);
}

// Rounds up: one start past a full block adds a block, and zero starts give zero blocks.
size_t BlockCount(size_t count) { return (count + CachedLineStarts::kBlockStarts - 1) / CachedLineStarts::kBlockStarts; }

bool Matches(const Header& header, const LineStartKey& key) {
  // A replaced file (new inode) or any change of size or modification time makes the cache stale.
  return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == kVersion &&
         header.byteOrder == kByteOrder && header.unitSize == key.unitSize && header.textOffset == key.textOffset &&
         header.device == key.file.device && header.inode == key.file.inode && header.size == key.file.size &&
         header.modifiedSeconds == key.file.modifiedSeconds &&
         header.modifiedNanoseconds == key.file.modifiedNanoseconds;
}

std::string HexHash(std::string_view text) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  // Fills the 16 digits from the right, four bits at a time, so the highest nibble comes first.
  for (int i = 15; i >= 0; --i, hash >>= 4) out[static_cast<size_t>(i)] = kHex[hash & 15];
  return out;
}

bool WriteAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    // write may store fewer bytes than asked; an interrupted call is retried, and any other error
    // or a zero-byte write fails.
    const ssize_t done = ::write(fd, bytes, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    bytes += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

}  // namespace

std::filesystem::path LineStartCacheFolder() {
  // Only absolute values are used; otherwise HOME, and with neither an empty path is returned.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
    return std::filesystem::path(cache) / "lexorin";
  }
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    return std::filesystem::path(home) / ".cache" / "lexorin";
  }
  return {};
}

std::filesystem::path LineStartCachePath(const std::filesystem::path& folder, const std::filesystem::path& file,
                                         uint32_t unitSize) {
  std::error_code error;
  // The absolute, normalised form gives one cache name to a file reached through different paths.
  const std::filesystem::path absolute = std::filesystem::absolute(file, error).lexically_normal();
  // Adding the unit size gives the byte and UTF-16 readings of one file different cache files.
  return folder / (HexHash(absolute.string() + '\n' + std::to_string(unitSize)) + ".lines");
}

void WriteLineStartCache(const std::filesystem::path& cacheFile, const LineStartKey& key,
                         const std::vector<uint32_t>& starts) {
  std::error_code error;
  std::filesystem::create_directories(cacheFile.parent_path(), error);
  std::string temporary = cacheFile.string() + ".XXXXXX";
  // mkstemp fills in the XXXXXX and creates a new file, so concurrent writers never share a
  // temporary.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return;  // no cache folder: only speed is lost
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kVersion;
  header.byteOrder = kByteOrder;
  header.unitSize = key.unitSize;
  header.textOffset = key.textOffset;
  header.device = key.file.device;
  header.inode = key.file.inode;
  header.size = key.file.size;
  header.modifiedSeconds = key.file.modifiedSeconds;
  header.modifiedNanoseconds = key.file.modifiedNanoseconds;
  header.count = starts.size();
  std::vector<uint64_t> sums(BlockCount(starts.size()));
  for (size_t block = 0; block < sums.size(); ++block) {
    const size_t first = block * CachedLineStarts::kBlockStarts;
    const size_t n = std::min(CachedLineStarts::kBlockStarts, starts.size() - first);
    sums[block] = Checksum(reinterpret_cast<const char*>(starts.data() + first), n * sizeof(uint32_t));
  }
  // Chains the first 72 header bytes into the block checksum table, so one comparison checks both.
  header.headerSum = Checksum(reinterpret_cast<const char*>(sums.data()), sums.size() * sizeof(uint64_t),
                              Checksum(reinterpret_cast<const char*>(&header), kSummedHeaderBytes));

  // The layout on disk is header, checksum table, then starts; FromHeader computes startsOffset_
  // from this layout.
  const bool written =
      WriteAll(fd, reinterpret_cast<const char*>(&header), sizeof header) &&
      WriteAll(fd, reinterpret_cast<const char*>(sums.data()), sums.size() * sizeof(uint64_t)) &&
      WriteAll(fd, reinterpret_cast<const char*>(starts.data()), starts.size() * sizeof(uint32_t));
  const bool closed = ::close(fd) == 0;
  // Readers see either the old cache file or the complete new one; on any failure the temporary is
  // removed and an earlier cache file stays.
  if (!written || !closed || ::rename(temporary.c_str(), cacheFile.c_str()) != 0) ::unlink(temporary.c_str());
}

std::unique_ptr<CachedLineStarts> CachedLineStarts::FromHeader(std::string_view bytes, size_t fileSize,
                                                               const LineStartKey& key, size_t maxUnits) {
  if (bytes.size() < kHeaderBytes) return nullptr;
  Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  // Starts rise strictly within [0, maxUnits], so a text of maxUnits units has at most maxUnits +
  // 1 of them.
  if (!Matches(header, key) || header.count == 0 || header.count - 1 > maxUnits) return nullptr;
  const size_t count = static_cast<size_t>(header.count);
  const size_t blocks = BlockCount(count);
  // The file size must be exact: 1000 starts in b blocks need 80 + 8 × b + 4000 bytes, so a
  // truncated or padded file is refused.
  if (fileSize != kHeaderBytes + blocks * sizeof(uint64_t) + count * sizeof(uint32_t)) return nullptr;
  // Open passes only the header and table, so the starts may lie outside `bytes`.
  if (bytes.size() < kHeaderBytes + blocks * sizeof(uint64_t)) return nullptr;
  const char* table = bytes.data() + kHeaderBytes;
  if (Checksum(table, blocks * sizeof(uint64_t), Checksum(bytes.data(), kSummedHeaderBytes)) != header.headerSum) {
    return nullptr;
  }
  std::unique_ptr<CachedLineStarts> cached(new CachedLineStarts());
  cached->count_ = count;
  cached->maxUnits_ = maxUnits;
  cached->startsOffset_ = kHeaderBytes + blocks * sizeof(uint64_t);
  cached->blockSums_.resize(blocks);
  std::memcpy(cached->blockSums_.data(), table, blocks * sizeof(uint64_t));
  // Each block starts in state 0, unchecked.
  cached->blockState_ = std::make_unique<std::atomic<uint8_t>[]>(blocks);
  return cached;
}

std::unique_ptr<CachedLineStarts> CachedLineStarts::Open(const std::filesystem::path& cacheFile,
                                                         const LineStartKey& key, size_t maxUnits) {
  auto file = RegularFile::TryOpen(cacheFile);
  // Null means the caller scans the text instead.
  if (!file) return nullptr;
  const size_t fileSize = static_cast<size_t>(file->identity().size);
  if (fileSize < kHeaderBytes) return nullptr;
  Header header;
  if (file->ReadAt(reinterpret_cast<char*>(&header), sizeof header, 0) != sizeof header) return nullptr;
  if (!Matches(header, key) || header.count == 0 || header.count - 1 > maxUnits) return nullptr;
  // Reads only the header and checksum table; BlockBytes later loads the starts through the image.
  std::string head(kHeaderBytes + sizeof(uint64_t) * BlockCount(static_cast<size_t>(header.count)), '\0');
  if (head.size() > fileSize || file->ReadAt(head.data(), head.size(), 0) != head.size()) return nullptr;
  auto cached = FromHeader(head, fileSize, key, maxUnits);
  if (cached) cached->image_ = FileImage::FromFile(std::move(file));
  return cached;
}

std::unique_ptr<CachedLineStarts> CachedLineStarts::FromBytes(std::string_view bytes, const LineStartKey& key,
                                                              size_t maxUnits) {
  auto cached = FromHeader(bytes, bytes.size(), key, maxUnits);
  if (cached) {
    // An aligned copy, so the starts can be read in place.
    cached->owned_.resize((bytes.size() + 7) / 8);
    std::memcpy(cached->owned_.data(), bytes.data(), bytes.size());
    cached->memory_ = std::string_view(reinterpret_cast<const char*>(cached->owned_.data()), bytes.size());
  }
  return cached;
}

const char* CachedLineStarts::BlockBytes(size_t block, size_t bytes) const {
  // Block b begins b × kBlockStarts × 4 bytes after the checksum table.
  const size_t offset = startsOffset_ + block * kBlockStarts * sizeof(uint32_t);
  if (image_) return image_->Load(offset, bytes);
  return memory_.data() + offset;
}

std::optional<std::span<const uint32_t>> CachedLineStarts::Block(size_t block) const {
  if (block >= blockSums_.size()) return std::nullopt;
  const size_t first = block * kBlockStarts;
  // The last block holds only the remainder: one start past a full block leaves it a single start.
  const size_t n = std::min(kBlockStarts, count_ - first);
  const char* bytes = BlockBytes(block, n * sizeof(uint32_t));
  // The image's storage is 16-byte aligned and every block starts at a
  // multiple of 8 bytes, so the starts may be read in place.
  const std::span<const uint32_t> starts(reinterpret_cast<const uint32_t*>(bytes), n);
  // States are 0 unchecked, 1 good, 2 bad; the acquire load pairs with the release store below.
  uint8_t state = blockState_[block].load(std::memory_order_acquire);
  if (state == 0) {
    // Good means a matching checksum, a first start of 0 and every start at most maxUnits_ and
    // above the one before.
    bool good = Checksum(bytes, n * sizeof(uint32_t)) == blockSums_[block] && (block != 0 || starts[0] == 0);
    for (size_t i = 0; good && i < n; ++i) {
      good = starts[i] <= maxUnits_ && (i == 0 || starts[i] > starts[i - 1]);
    }
    state = good ? 1 : 2;
    blockState_[block].store(state, std::memory_order_release);
  }
  // A bad block returns nothing on every call, and the caller falls back to the scan.
  if (state != 1) return std::nullopt;
  return starts;
}

}  // namespace lexorin
