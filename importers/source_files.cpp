/*
 * Gives the importers their source files, from disk or from memory, whole or a range at a time. On
 * disk every read goes through OpenFile, which refuses anything but a regular file before a byte
 * is read. DiskRanges keeps one file open to serve ranges, while in-memory bytes and the default
 * OpenRanges are served by HeldBytes. LineReader cuts the lines out of any SourceRanges, one block
 * at a time.
 */
#include "importers/source_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "dictionary/data_file_error.h"

namespace lexorin {
namespace {

class HeldBytes final : public SourceRanges {
 public:
  explicit HeldBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t size() const override { return bytes_.size(); }
  std::string Read(uint64_t offset, uint64_t length) const override { return bytes_.substr(offset, length); }

 private:
  std::string bytes_;
};

// A regular file opened for reading: O_NONBLOCK, since opening a FIFO for
// reading would otherwise wait for a writer (it changes nothing for the
// regular files that are read).
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw DataFileError(path, std::strerror(errno));
    struct stat info {};
    // Each failure closes the descriptor itself before throwing, since no destructor runs when a
    // constructor throws; errno is kept first because close may change it.
    if (::fstat(fd_, &info) != 0) {
      const int error = errno;
      ::close(fd_);
      throw DataFileError(path, std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
      ::close(fd_);
      throw DataFileError(path, "not a regular file");
    }
    // The size is taken once, here; later changes to the file show only as short reads.
    size_ = static_cast<uint64_t>(info.st_size);
  }
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  uint64_t size() const { return size_; }
  // Reads up to `length` bytes at `offset` into `out`; returns how many
  // there were.
  size_t ReadAt(uint64_t offset, char* out, size_t length) const {
    size_t done = 0;
    while (done < length) {
      const ssize_t got = ::pread(fd_, out + done, length - done, static_cast<off_t>(offset + done));
      // A read cut off by a signal is retried; 0 is the end of the file, so a file shorter than
      // asked for yields fewer bytes.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw DataFileError(path_, std::strerror(errno));
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    return done;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  uint64_t size_ = 0;
};

class DiskRanges final : public SourceRanges {
 public:
  explicit DiskRanges(const std::filesystem::path& path) : path_(path), file_(path) {}
  uint64_t size() const override { return file_.size(); }
  std::string Read(uint64_t offset, uint64_t length) const override {
    std::string bytes(static_cast<size_t>(length), '\0');
    // Fewer bytes than size() promised means the file shrank after it was opened.
    if (file_.ReadAt(offset, bytes.data(), bytes.size()) != bytes.size()) {
      throw DataFileError(path_, "the file became shorter while it was read");
    }
    return bytes;
  }

 private:
  std::filesystem::path path_;
  OpenFile file_;
};

class DiskSourceFiles : public SourceFiles {
 public:
  bool Has(const std::filesystem::path& path) const override {
    std::error_code error;
    // exists() clears the error for "not found"; any other error means
    // something is there that Read will name.
    return std::filesystem::exists(path, error) || error;
  }

  std::string Read(const std::filesystem::path& path) const override {
    const OpenFile file(path);
    std::string bytes(static_cast<size_t>(file.size()), '\0');
    // Cut to what was read, so a file that shrank since fstat gives its shorter content.
    bytes.resize(file.ReadAt(0, bytes.data(), bytes.size()));
    return bytes;
  }

  std::unique_ptr<SourceRanges> OpenRanges(const std::filesystem::path& path) const override {
    return std::make_unique<DiskRanges>(path);
  }
};

}  // namespace

const SourceFiles& DiskFiles() {
  static const DiskSourceFiles disk;
  return disk;
}

// For files without range reads of their own, the whole file is read and held in memory.
std::unique_ptr<SourceRanges> SourceFiles::OpenRanges(const std::filesystem::path& path) const {
  return RangesOf(Read(path));
}

bool LineReader::Next(std::string_view& line) {
  for (;;) {
    const size_t end = buffer_.find('\n', at_);
    if (end != std::string::npos) {
      // The view points into buffer_, which the next call may erase or grow.
      line = std::string_view(buffer_).substr(at_, end - at_);
      at_ = end + 1;
      return true;
    }
    if (readUpTo_ >= file_.size()) break;
    // The unfinished line moves to the front, and the next block follows it.
    buffer_.erase(0, at_);
    at_ = 0;
    const uint64_t length = std::min<uint64_t>(block_, file_.size() - readUpTo_);
    buffer_ += file_.Read(readUpTo_, length);
    readUpTo_ += length;
  }
  // A last line without '\n' is given once: for "ab\ncd" with 4-byte blocks, the calls give "ab",
  // then "cd" after reading the fifth byte, then false.
  if (at_ >= buffer_.size()) return false;
  line = std::string_view(buffer_).substr(at_);
  at_ = buffer_.size();
  return true;
}

std::unique_ptr<SourceRanges> RangesOf(std::string bytes) { return std::make_unique<HeldBytes>(std::move(bytes)); }

std::string MemoryFiles::Read(const std::filesystem::path& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) throw DataFileError(path, "no such file");
  return found->second;
}

}  // namespace lexorin
