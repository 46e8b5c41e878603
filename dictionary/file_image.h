#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

namespace lexorin {

// What tells one version of a file from another: a file rewritten in place
// changes its size or modification time, a file replaced by a rename its
// inode.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedSeconds = 0;
  int64_t modifiedNanoseconds = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A regular file open for reading. Opening never blocks: a FIFO, a device or
// a folder is refused as "not a regular file" instead of waiting for a
// writer.
class RegularFile {
 public:
  // Throws DataFileError naming the file.
  explicit RegularFile(const std::filesystem::path& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // Opens the file, or gives nothing when it cannot be opened or is not a
  // regular file.
  static std::unique_ptr<RegularFile> TryOpen(const std::filesystem::path& path);

  const FileIdentity& identity() const { return identity_; }
  // Gives up the descriptor to the caller.
  int Release();
  // Reads up to `size` bytes at `offset`; fewer at the end of the file. Sets
  // `failed` on a read error (the count is then what was read before it).
  size_t ReadAt(char* buffer, size_t size, uint64_t offset, bool* failed = nullptr) const;

 private:
  RegularFile() = default;
  bool OpenAndCheck(const std::filesystem::path& path, int* error);

  int fd_ = -1;
  FileIdentity identity_;
};

// The bytes of one file, read from it in chunks on first use and kept. Every
// pointer handed out stays valid for the image's life. The file is read with
// positioned reads (no memory map), so a file that shrinks or is rewritten
// while open can never fault: a chunk read after the file shrank holds only
// what the file still had, and validEnd() drops to where the file ended.
// Thread-safe.
class FileImage {
 public:
  static constexpr size_t kChunkBytes = 4096;

  // Opens the file (regular files only); reads nothing yet. Throws
  // DataFileError naming the file.
  static std::shared_ptr<const FileImage> Open(const std::filesystem::path& path);
  static std::shared_ptr<const FileImage> FromFile(std::unique_ptr<RegularFile> file);
  ~FileImage();
  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;

  const FileIdentity& identity() const { return file_->identity(); }
  // The size when the file was opened.
  size_t size() const { return size_; }
  // Where the file's bytes end as far as reads have found: size() until a
  // read comes up short.
  size_t validEnd() const { return validEnd_.load(std::memory_order_acquire); }

  // The bytes [offset, offset + length) of the file, clamped to size(); bytes
  // the file no longer has read as zero.
  const char* Load(size_t offset, size_t length) const;
  const char* LoadAll() const { return Load(0, size_); }
  // How many bytes have been read into the image so far.
  size_t LoadedBytes() const;

  // Reads bytes straight from the file without keeping them (for a pass
  // over a file that is not needed afterwards).
  size_t ReadDirect(char* buffer, size_t size, uint64_t offset) const { return file_->ReadAt(buffer, size, offset); }

 private:
  explicit FileImage(std::unique_ptr<RegularFile> file);
  void LoadChunks(size_t first, size_t last) const;

  std::unique_ptr<RegularFile> file_;
  size_t size_ = 0;
  char* bytes_ = nullptr;  // size_ bytes, allocated without being touched
  std::unique_ptr<std::atomic<bool>[]> loaded_;
  mutable std::mutex loadMutex_;
  mutable std::atomic<size_t> validEnd_{0};
};

}  // namespace lexorin
