#pragma once
#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lexorin {

// A source file read a range at a time.
class SourceRanges {
 public:
  virtual ~SourceRanges() = default;
  // The file's size when it was opened.
  virtual uint64_t size() const = 0;
  // The bytes of [offset, offset + length), which lies within size(). Throws
  // DataFileError when the file has become shorter since.
  virtual std::string Read(uint64_t offset, uint64_t length) const = 0;
};

// The lines of a file read a block at a time: each line without its '\n',
// the last one also when no '\n' ends it. A line is held only until the
// next is asked for.
class LineReader {
 public:
  explicit LineReader(const SourceRanges& file, size_t block = size_t{1} << 20) : file_(file), block_(block) {}
  // The next line; false at the end of the file.
  bool Next(std::string_view& line);

 private:
  const SourceRanges& file_;
  size_t block_;
  std::string buffer_;
  size_t at_ = 0;         // where the next line starts in buffer_
  uint64_t readUpTo_ = 0;  // bytes of the file in buffer_ so far
};

// Bytes already in memory, read a range at a time.
std::unique_ptr<SourceRanges> RangesOf(std::string bytes);

// Where the importers find the files of a source: on disk, or held in
// memory (for fuzzing, and for tests of the file-level readers).
class SourceFiles {
 public:
  virtual ~SourceFiles() = default;
  // True when something is at `path`: a file, or an entry that cannot be
  // looked at (a symbolic-link loop, a folder without permission), which
  // Read then reports. False only when nothing is there.
  virtual bool Has(const std::filesystem::path& path) const = 0;
  // The whole content of a regular file. Throws DataFileError naming the
  // file when it is missing, unreadable or not a regular file.
  virtual std::string Read(const std::filesystem::path& path) const = 0;
  // The file at `path` for reads of parts of it; by default read whole.
  // Throws as Read does.
  virtual std::unique_ptr<SourceRanges> OpenRanges(const std::filesystem::path& path) const;
};

// The disk. A FIFO, device or folder is refused without being opened for
// blocking reads, so a FIFO in place of a source file never hangs the
// import.
const SourceFiles& DiskFiles();

class MemoryFiles : public SourceFiles {
 public:
  void Add(const std::filesystem::path& path, std::string bytes) { files_[path] = std::move(bytes); }
  bool Has(const std::filesystem::path& path) const override { return files_.contains(path); }
  std::string Read(const std::filesystem::path& path) const override;

 private:
  std::map<std::filesystem::path, std::string> files_;
};

}  // namespace lexorin
