/*
 * Reads byte ranges of a dictionary's article text, either from a plain file or through a
 * DictzipReader when the file is compressed; each constructor sets exactly one of the two. Open
 * prefers `.dict` and falls back to `.dict.dz`. A plain read of at most half the read-ahead size
 * is served from one cached block of up to 1 MiB. That block starts at the offset of the read that
 * missed it, so articles read forward cost one file read per block.
 */
#include "importers/article_file.h"

#include <algorithm>

#include "dictionary/data_file_error.h"

namespace lexorin {
namespace {

// How much of a plain article file is read at once; a longer article is
// read on its own.
constexpr uint64_t kReadAhead = uint64_t{1} << 20;

}  // namespace

ArticleFile::ArticleFile(std::string bytes, std::filesystem::path name, bool compressed) : path_(std::move(name)) {
  if (compressed) {
    compressed_.emplace(std::move(bytes), path_);
  } else {
    plain_ = RangesOf(std::move(bytes));
  }
}

ArticleFile::ArticleFile(std::unique_ptr<SourceRanges> file, std::filesystem::path name, bool compressed)
    : path_(std::move(name)) {
  if (compressed) {
    compressed_.emplace(std::move(file), path_);
  } else {
    plain_ = std::move(file);
  }
}

ArticleFile ArticleFile::Open(const std::filesystem::path& stem, const SourceFiles& files) {
  const std::filesystem::path plain = stem.string() + ".dict";
  const std::filesystem::path packed = stem.string() + ".dict.dz";
  // When both files are present, the plain one is used.
  const bool usePacked = !files.Has(plain) && files.Has(packed);
  if (!usePacked && !files.Has(plain)) {
    throw DataFileError(plain, "no such file (nor " + packed.filename().string() + ")");
  }
  const std::filesystem::path& path = usePacked ? packed : plain;
  return ArticleFile(files.OpenRanges(path), path, usePacked);
}

uint64_t ArticleFile::size() const { return compressed_ ? compressed_->size() : plain_->size(); }

bool ArticleFile::Holds(uint64_t offset, uint64_t length) {
  if (compressed_) return compressed_->Holds(offset, length);
  // Comparing with size - offset rather than offset + length keeps a huge length from wrapping
  // around.
  return offset <= plain_->size() && length <= plain_->size() - offset;
}

std::string ArticleFile::Read(uint64_t offset, uint64_t length) {
  if (compressed_) return compressed_->Read(offset, length);
  // A range past the end is left to the file to report.
  if (offset > plain_->size() || length > plain_->size() - offset || length > kReadAhead / 2) {
    return plain_->Read(offset, length);
  }
  if (offset >= blockStart_ && offset - blockStart_ + length <= block_.size()) {
    return block_.substr(offset - blockStart_, length);
  }
  // The block is min(1 MiB, rest of file) long, and the request is at most 512 KiB and lies within
  // the file, so the substring is whole. For example, at offset 5000 of a 6000-byte file, 1000
  // bytes are read.
  block_ = plain_->Read(offset, std::min(kReadAhead, plain_->size() - offset));
  blockStart_ = offset;
  return block_.substr(0, length);
}

}  // namespace lexorin
