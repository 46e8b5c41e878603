#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "importers/dictzip.h"
#include "importers/source_files.h"

namespace lexorin {

// The article file of an imported dictionary: `<stem>.dict`, or
// `<stem>.dict.dz` when only the compressed one exists.
class ArticleFile {
 public:
  // Throws DataFileError when neither file can be read, ImportError when the
  // compressed file is damaged.
  static ArticleFile Open(const std::filesystem::path& stem, const SourceFiles& files);
  // An article file held in memory (plain, or compressed when `compressed`).
  ArticleFile(std::string bytes, std::filesystem::path name, bool compressed);
  // An article file read a part at a time (plain, or compressed when
  // `compressed`).
  ArticleFile(std::unique_ptr<SourceRanges> file, std::filesystem::path name, bool compressed = false);

  const std::filesystem::path& path() const { return path_; }
  bool compressed() const { return compressed_.has_value(); }
  // The size of the (uncompressed) text; see DictzipReader::size for a
  // compressed file.
  uint64_t size() const;
  // True when [offset, offset + length) lies within the text. A compressed
  // file is inflated only as far as that: ask in the order of the offsets.
  bool Holds(uint64_t offset, uint64_t length);
  // The bytes of a range that Holds.
  std::string Read(uint64_t offset, uint64_t length);

 private:
  std::filesystem::path path_;
  std::unique_ptr<SourceRanges> plain_;
  // A plain file is read ahead a block at a time: articles asked for in
  // file order then cost one read a block, not one each.
  std::string block_;
  uint64_t blockStart_ = 0;
  std::optional<DictzipReader> compressed_;
};

}  // namespace lexorin
