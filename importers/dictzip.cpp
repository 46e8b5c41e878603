/*
 * Gives byte-range access to the inflated text of a gzip file, whose header is parsed by the
 * constructor. An "RA" subfield in the extra field marks a dictzip file, whose text is cut into
 * chunks of chunkLength_ bytes deflated independently. Read then inflates only the chunks a range
 * touches and keeps the latest one. Without that table, the file is inflated from front to back
 * through one zlib stream, keeping a window from the offset of the latest Holds onward. Asking for
 * an earlier offset restarts inflation from the first byte, and Read calls Holds before copying
 * anything.
 */
#include "importers/dictzip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "importers/import_error.h"

namespace lexorin {
namespace {

constexpr unsigned char kFlagText = 0x01;
constexpr unsigned char kFlagHeaderCrc = 0x02;
constexpr unsigned char kFlagExtra = 0x04;
constexpr unsigned char kFlagName = 0x08;
constexpr unsigned char kFlagComment = 0x10;
// The fixed header holds two magic bytes, the method, the flags, four bytes of modification time,
// the extra flags and the operating system.
constexpr size_t kFixedHeader = 10;
constexpr size_t kTrailer = 8;  // CRC-32 and the uncompressed size modulo 2^32

uint32_t Little16(const std::string& bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

uint32_t Little32(const std::string& bytes, size_t at) { return Little16(bytes, at) | Little16(bytes, at + 2) << 16; }

// Inflates the raw deflate data of one chunk into at most `limit` bytes.
// Returns false with `error` set when the data is corrupt or does not fit.
bool InflateChunkData(const char* input, size_t size, uint64_t limit, std::string& out, std::string& error) {
  z_stream stream{};
  // Negative window bits make zlib read raw deflate data, with no gzip header or trailer, which is
  // what a dictzip chunk holds.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    error = "zlib cannot start";
    return false;
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
  stream.avail_in = static_cast<uInt>(size);  // a chunk is at most 64 KiB
  char buffer[65536];
  bool complete = false;
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    const int result = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = sizeof buffer - stream.avail_out;
    // The limit is checked before appending, so out never grows past it; callers pass
    // chunkLength_.
    if (out.size() + produced > limit) {
      error = "inflates to more than " + std::to_string(limit) + " bytes";
      break;
    }
    out.append(buffer, produced);
    // Only the chunk holding the final deflate block reaches the end of the stream; input left
    // after that is refused.
    if (result == Z_STREAM_END) {
      complete = stream.avail_in == 0;
      if (!complete) error = "data continues after the end of the compressed stream";
      break;
    }
    if (result != Z_OK && result != Z_BUF_ERROR) {
      error = stream.msg != nullptr ? stream.msg : "corrupt compressed data";
      break;
    }
    // While the buffer comes back full, more output may be pending and the loop goes on.
    if (stream.avail_out != 0) {
      // Inflate stopped for want of input. A chunk other than the last ends
      // there, without the final block.
      complete = stream.avail_in == 0;
      if (!complete) error = "the compressed data is cut short";
      break;
    }
  }
  inflateEnd(&stream);
  return complete;
}

// Inflated gzip text is produced in pieces of this size.
constexpr size_t kGzipStep = 65536;
// Compressed gzip data is read in pieces of this size.
constexpr size_t kGzipInputPiece = 65536;

}  // namespace

struct DictzipReader::GzipStream {
  z_stream z{};
  GzipStream() {
    // 16 + MAX_WBITS makes zlib read and check the gzip header and trailer itself; a failed start
    // is reported as bad_alloc.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) throw std::bad_alloc();
  }
  ~GzipStream() { inflateEnd(&z); }
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;
};

DictzipReader::DictzipReader(std::unique_ptr<SourceRanges> compressed, std::filesystem::path name)
    : compressed_(std::move(compressed)), name_(std::move(name)) {
  ParseHeader();
}

DictzipReader::DictzipReader(std::string compressed, std::filesystem::path name)
    : DictzipReader(RangesOf(std::move(compressed)), std::move(name)) {}

DictzipReader::~DictzipReader() = default;
DictzipReader::DictzipReader(DictzipReader&&) noexcept = default;
DictzipReader& DictzipReader::operator=(DictzipReader&&) noexcept = default;

void DictzipReader::ParseHeader() {
  // The header is read in growing pieces until it is whole: the extra
  // field, the name or the comment may be long.
  const uint64_t fileSize = compressed_->size();
  // The pieces grow as 64 KiB, 256 KiB, 1 MiB and so on, capped at the file size. Once the whole
  // file is passed, ParseHeaderFrom either succeeds or throws, so the loop ends.
  for (uint64_t want = kGzipStep;; want *= 4) {
    if (ParseHeaderFrom(compressed_->Read(0, std::min(want, fileSize)))) return;
  }
}

// Parses the header from its first bytes `bytes`; false when they end
// before the header does and the file goes on.
bool DictzipReader::ParseHeaderFrom(const std::string& bytes) {
  const uint64_t fileSize = compressed_->size();
  const bool whole = bytes.size() == fileSize;
  // fileSize is tested first, so bytes[0] to bytes[2] are read only from a file of at least 18
  // bytes. Method 8 is deflate.
  if (fileSize < kFixedHeader + kTrailer || static_cast<unsigned char>(bytes[0]) != 0x1F ||
      static_cast<unsigned char>(bytes[1]) != 0x8B || bytes[2] != 8) {
    throw ImportError(name_, kAtByte, 0, "not a gzip file");
  }
  const auto flags = static_cast<unsigned char>(bytes[3]);
  if (flags & ~(kFlagText | kFlagHeaderCrc | kFlagExtra | kFlagName | kFlagComment)) {
    throw ImportError(name_, kAtByte, 3, "unknown gzip header flags");
  }
  size_t at = kFixedHeader;
  size_t tableAt = 0;
  size_t tableSize = 0;
  if (flags & kFlagExtra) {
    if (at + 2 > fileSize) throw ImportError(name_, kAtByte, at, "the gzip header is cut short");
    const size_t extraEnd = at + 2 + Little16(bytes, at);
    if (extraEnd > fileSize) throw ImportError(name_, kAtByte, at, "the gzip extra field runs past the end");
    // The field was already checked to fit the file, so false here only asks for a larger piece.
    if (extraEnd > bytes.size()) return false;
    at += 2;
    // Each subfield is a two-byte id, a two-byte length and its data. The last "RA" subfield
    // becomes the chunk table, and leftover bytes too few for a subfield are skipped by the next
    // step.
    while (at + 4 <= extraEnd) {
      const size_t fieldSize = Little16(bytes, at + 2);
      if (at + 4 + fieldSize > extraEnd) throw ImportError(name_, kAtByte, at, "a gzip extra subfield runs past its field");
      if (bytes[at] == 'R' && bytes[at + 1] == 'A') {
        tableAt = at + 4;
        tableSize = fieldSize;
      }
      at += 4 + fieldSize;
    }
    at = extraEnd;
  }
  for (const unsigned char flag : {kFlagName, kFlagComment}) {
    if (!(flags & flag)) continue;
    // The name and the comment each end at a NUL; a partial piece without one is retried larger.
    const size_t end = bytes.find('\0', at);
    if (end == std::string::npos && !whole) return false;
    if (end == std::string::npos) throw ImportError(name_, kAtByte, at, "the gzip header is cut short");
    at = end + 1;
  }
  if (flags & kFlagHeaderCrc) at += 2;
  if (at + kTrailer > fileSize) throw ImportError(name_, kAtByte, at, "the gzip header is cut short");
  const size_t dataEnd = fileSize - kTrailer;
  const uint32_t sizeModulo = Little32(compressed_->Read(dataEnd, kTrailer), 4);

  if (tableSize == 0) {
    // Plain gzip: inflated as it is read.
    gzip_ = std::make_unique<GzipStream>();
    RestartGzip();
    return true;
  }

  // The table holds the version, the chunk length and the count, two bytes each, followed by one
  // two-byte compressed size per chunk; three chunks need 12 bytes.
  if (tableSize < 6) throw ImportError(name_, kAtByte, tableAt, "the chunk table is cut short");
  const uint32_t version = Little16(bytes, tableAt);
  if (version != 1) throw ImportError(name_, kAtByte, tableAt, "unknown chunk table version " + std::to_string(version));
  chunkLength_ = Little16(bytes, tableAt + 2);
  const size_t count = Little16(bytes, tableAt + 4);
  if (chunkLength_ == 0 || count == 0) throw ImportError(name_, kAtByte, tableAt, "the chunk table is empty");
  if (tableSize != 6 + 2 * count) {
    throw ImportError(name_, kAtByte, tableAt,
                      "the chunk table lists " + std::to_string(count) + " chunks but holds " +
                          std::to_string((tableSize - 6) / 2));
  }
  chunkStarts_.reserve(count + 1);
  // The chunks follow the header back to back, and chunkStarts_ ends with the end of the last one,
  // so chunk i spans [chunkStarts_[i], chunkStarts_[i + 1]).
  uint64_t start = at;
  for (size_t i = 0; i < count; ++i) {
    chunkStarts_.push_back(start);
    const uint32_t chunkSize = Little16(bytes, tableAt + 6 + 2 * i);
    if (chunkSize == 0) throw ImportError(name_, kAtByte, tableAt + 6 + 2 * i, "chunk " + std::to_string(i) + " is empty");
    start += chunkSize;
  }
  chunkStarts_.push_back(start);
  // The deflate stream may end with a few bytes after the last chunk (the
  // final empty block); a table that covers more than the file is damaged.
  if (start > dataEnd) {
    throw ImportError(name_, kAtByte, tableAt,
                      "the chunk table covers " + std::to_string(start - at) + " bytes of compressed data, the file holds " +
                          std::to_string(dataEnd - at));
  }
  // Every chunk but the last is chunkLength_ long, so only the last has to be inflated to learn
  // the size. With three 58315-byte chunks whose last inflates to 1000 bytes, size_ is 2 * 58315 +
  // 1000 = 117630.
  size_ = (count - 1) * chunkLength_ + Chunk(count - 1).size();
  if (static_cast<uint32_t>(size_) != sizeModulo) {
    throw ImportError(name_, kAtByte, dataEnd + 4, "the chunks inflate to a size other than the one the trailer gives");
  }
  return true;
}

std::string DictzipReader::InflateChunk(size_t index) const {
  const uint64_t begin = chunkStarts_[index];
  const uint64_t end = chunkStarts_[index + 1];
  std::string out;
  std::string error;
  const std::string data = compressed_->Read(begin, end - begin);
  if (!InflateChunkData(data.data(), data.size(), chunkLength_, out, error)) {
    throw ImportError(name_, kAtByte, begin, "chunk " + std::to_string(index) + " does not inflate: " + error);
  }
  // chunkStarts_ has one entry more than there are chunks, so index + 2 == size() marks the last
  // chunk. Only that chunk may be shorter than chunkLength_, and no chunk may be empty.
  const bool last = index + 2 == chunkStarts_.size();
  if (out.empty() || (!last && out.size() != chunkLength_)) {
    throw ImportError(name_, kAtByte, begin,
                      "chunk " + std::to_string(index) + " inflates to " + std::to_string(out.size()) +
                          " bytes instead of " + std::to_string(chunkLength_));
  }
  return out;
}

const std::string& DictzipReader::Chunk(size_t index) {
  // One chunk is kept, so reads within the same chunk inflate it once; the returned reference is
  // replaced by the next call that misses.
  if (cachedIndex_ != index) {
    cached_ = InflateChunk(index);
    cachedIndex_ = index;
  }
  return cached_;
}

void DictzipReader::RestartGzip() {
  // Every position goes back to zero, so the text is inflated again from its first byte.
  inflateReset(&gzip_->z);
  gzip_->z.next_in = nullptr;
  gzip_->z.avail_in = 0;
  fedUpTo_ = 0;
  input_.clear();
  ended_ = false;
  keepFrom_ = 0;
  windowStart_ = 0;
  window_.clear();
  size_ = 0;
}

void DictzipReader::InflateGzipStep() {
  z_stream& z = gzip_->z;
  // Point at the input again: the reader (and the text it holds) may have
  // been moved since the last step.
  z.next_in = reinterpret_cast<Bytef*>(input_.data() + (input_.size() - z.avail_in));
  if (z.avail_in == 0 && fedUpTo_ < compressed_->size()) {
    const uint64_t piece = std::min<uint64_t>(compressed_->size() - fedUpTo_, kGzipInputPiece);
    input_ = compressed_->Read(fedUpTo_, piece);
    z.next_in = reinterpret_cast<Bytef*>(input_.data());
    z.avail_in = static_cast<uInt>(piece);
    fedUpTo_ += piece;
  }
  char buffer[kGzipStep];
  z.next_out = reinterpret_cast<Bytef*>(buffer);
  z.avail_out = sizeof buffer;
  const int result = inflate(&z, Z_NO_FLUSH);
  const size_t produced = sizeof buffer - z.avail_out;
  window_.append(buffer, produced);
  size_ += produced;
  // Let go of the text before the range asked for.
  const uint64_t drop = std::min(keepFrom_, size_);
  if (drop > windowStart_) {
    window_.erase(0, drop - windowStart_);
    windowStart_ = drop;
  }
  const bool inputLeft = z.avail_in != 0 || fedUpTo_ < compressed_->size();
  if (result == Z_STREAM_END) {
    // Anything after the first gzip member, another member included, is refused.
    if (inputLeft) throw ImportError(name_, kAtByte, z.total_in, "data continues after the end of the compressed stream");
    ended_ = true;
  } else if (result != Z_OK && result != Z_BUF_ERROR) {
    throw ImportError(name_, kAtByte, z.total_in, z.msg != nullptr ? z.msg : "corrupt compressed data");
  } else if (produced == 0 && !inputLeft) {
    throw ImportError(name_, kAtByte, z.total_in, "the compressed data is cut short");
  }
}

bool DictzipReader::Holds(uint64_t offset, uint64_t length) {
  if (length > std::numeric_limits<uint64_t>::max() - offset) return false;
  const uint64_t end = offset + length;
  if (gzip_) {
    // The window holds nothing before windowStart_, so reading backwards costs a restart from the
    // first byte.
    if (offset < windowStart_) RestartGzip();
    keepFrom_ = offset;
    while (!ended_ && size_ < end) InflateGzipStep();
  }
  // For gzip this is false when the stream ended before end; for dictzip, size_ is the total taken
  // from the header.
  return end <= size_;
}

std::string DictzipReader::Read(uint64_t offset, uint64_t length) {
  if (!Holds(offset, length)) throw ImportError(name_, kAtByte, offset, "read past the end of the inflated text");
  // Holds left windowStart_ at or before offset and inflated up to end, so the range lies inside
  // the window.
  if (gzip_) return window_.substr(offset - windowStart_, length);
  std::string out;
  out.reserve(length);
  while (length > 0) {
    // For example, with 58315-byte chunks, offset 120000 lies in chunk 2, at 120000 - 116630 =
    // 3370 within it.
    const size_t index = offset / chunkLength_;
    const std::string& chunk = Chunk(index);
    const uint64_t inChunk = offset - index * chunkLength_;
    // Holds checked the end against size_, so each chunk touched has bytes past inChunk; the loop
    // moves on chunk by chunk until length is spent.
    const uint64_t take = std::min<uint64_t>(length, chunk.size() - inChunk);
    out.append(chunk, inChunk, take);
    offset += take;
    length -= take;
  }
  return out;
}

}  // namespace lexorin
