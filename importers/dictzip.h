#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "importers/source_files.h"

namespace lexorin {

// A compressed article file (.dict.dz). Normally a dictzip file: gzip whose
// extra field "RA" holds the uncompressed chunk length and the compressed
// size of every chunk, each chunk deflated on its own, so a byte range is
// read by inflating only the chunks that cover it. A gzip file without that
// table is inflated as a stream, only as far as the text asked for, keeping
// only the text from the range asked for last: a small file that inflates
// to gigabytes costs no more than the ranges read from it.
//
// The header, the chunk table and the trailer are checked when the file is
// opened; a chunk that does not inflate to its length, or damaged gzip data,
// is reported when it is read. Both throw ImportError naming the file and
// the byte.
//
// Only the compressed bytes needed are held: the header, and the chunk or
// the piece of the gzip stream being inflated.
class DictzipReader {
 public:
  DictzipReader(std::unique_ptr<SourceRanges> compressed, std::filesystem::path name);
  DictzipReader(std::string compressed, std::filesystem::path name);
  ~DictzipReader();
  DictzipReader(DictzipReader&&) noexcept;
  DictzipReader& operator=(DictzipReader&&) noexcept;

  // True when the uncompressed text holds [offset, offset + length). For a
  // gzip file without chunk table this inflates up to the end of the range
  // and lets go of the text before `offset`: read forwards (going back
  // inflates again from the start).
  bool Holds(uint64_t offset, uint64_t length);

  // The size of the uncompressed text. For a gzip file without chunk table,
  // the part inflated so far: the whole size once Holds has been false.
  uint64_t size() const { return size_; }

  // Bytes [offset, offset + length) of the uncompressed text; throws
  // ImportError when the text does not hold them. The last chunk read is
  // kept, so reading articles in file order inflates each chunk once.
  std::string Read(uint64_t offset, uint64_t length);

 private:
  struct GzipStream;
  void ParseHeader();
  bool ParseHeaderFrom(const std::string& head);
  const std::string& Chunk(size_t index);
  std::string InflateChunk(size_t index) const;
  void RestartGzip();
  void InflateGzipStep();

  std::unique_ptr<SourceRanges> compressed_;
  std::filesystem::path name_;
  uint64_t chunkLength_ = 0;
  std::vector<uint64_t> chunkStarts_;  // compressed offset of each chunk, then the end of the last
  uint64_t size_ = 0;
  size_t cachedIndex_ = SIZE_MAX;
  std::string cached_;
  // A gzip file without a chunk table: the stream, and the text inflated
  // from `windowStart_` on (size_ is where it ends).
  std::unique_ptr<GzipStream> gzip_;
  uint64_t fedUpTo_ = 0;  // compressed bytes handed to the stream so far
  std::string input_;     // the last piece read of them
  bool ended_ = false;
  uint64_t keepFrom_ = 0;
  uint64_t windowStart_ = 0;
  std::string window_;
};

}  // namespace lexorin
