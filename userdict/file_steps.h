#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace lexorin {

// How the editor's writer treats the disk.
struct WriterOptions {
  // Flush every file and the folder at the points where the next step
  // relies on them being on the disk. Off only to measure what flushing
  // costs; without it a power failure may lose or mix states.
  bool flush = true;
  // Called before every operation that changes a file or the folder, with a
  // short description ("rename edit.index1.new"). Tests stop the process
  // here to check that every intermediate state is safe.
  std::function<void(std::string_view operation)> beforeOperation;
};

// A descriptor closed when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The single file operations the writer is made of, each announced to the
// fault hook first. Failures throw DataFileError naming the file.
class FileSteps {
 public:
  explicit FileSteps(const WriterOptions& options) : options_(options) {}

  // Opens `path` for writing, creating it empty when missing; returns the
  // descriptor.
  int OpenOrCreate(const std::filesystem::path& path);
  // Creates or truncates `path` for writing; returns the descriptor.
  int Create(const std::filesystem::path& path);
  // Writes `bytes` at `offset` of an open file, all of them or throws.
  void WriteAt(int fd, const std::filesystem::path& path, std::string_view bytes, int64_t offset);
  // Flushes an open file to the disk.
  void Flush(int fd, const std::filesystem::path& path);
  // Flushes a folder, so that the names created, renamed or removed in it
  // are on the disk.
  void FlushFolder(const std::filesystem::path& folder);
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Removes a file; a file that is already gone is no error.
  void Remove(const std::filesystem::path& path);
  // Cuts an open file back to `size` bytes.
  void Truncate(int fd, const std::filesystem::path& path, int64_t size);

 private:
  void Announce(std::string_view operation, const std::filesystem::path& path);

  const WriterOptions& options_;
};

}  // namespace lexorin
