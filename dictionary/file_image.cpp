/*
 * Opens only regular files, without blocking, and serves their bytes from an image loaded lazily
 * in 4096-byte chunks. RegularFile checks the file type both on the path before opening and on the
 * open descriptor, and records the file's identity. FileImage takes ownership of a RegularFile,
 * allocates an untouched buffer of the size seen at open, and keeps an atomic loaded flag for each
 * chunk. Load checks those flags without locking and falls back to LoadChunks, which works under a
 * mutex. LoadChunks reads each run of missing chunks in one positioned read, zero-fills bytes the
 * file no longer has and lowers validEnd.
 */
#include "dictionary/file_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "dictionary/data_file_error.h"

namespace lexorin {

RegularFile::RegularFile(const std::filesystem::path& path) {
  int error = 0;
  if (!OpenAndCheck(path, &error)) {
    // error stays 0 only when the path exists but is not a regular file, so that case gets its own
    // message.
    throw DataFileError(path, error == 0 ? "not a regular file" : std::strerror(error));
  }
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<RegularFile> RegularFile::TryOpen(const std::filesystem::path& path) {
  std::unique_ptr<RegularFile> file(new RegularFile());
  int error = 0;
  // The failure reason is dropped; the caller sees only a null pointer.
  if (!file->OpenAndCheck(path, &error)) return nullptr;
  return file;
}

bool RegularFile::OpenAndCheck(const std::filesystem::path& path, int* error) {
  // A device is not even opened (opening some has effects); the check after
  // the open covers a file swapped in between.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    *error = errno;
    return false;
  }
  if (!S_ISREG(before.st_mode)) return false;
  // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for
  // one. It changes nothing for a regular file.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) {
    *error = errno;
    return false;
  }
  struct stat info {};
  const bool statFailed = ::fstat(fd_, &info) != 0;
  // Closing here and resetting fd_ matters because a constructor that throws never runs the
  // destructor, so otherwise the descriptor would stay open.
  if (statFailed || !S_ISREG(info.st_mode)) {
    *error = statFailed ? errno : 0;
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  // The identity comes from the open descriptor rather than the path, so it describes the file
  // that is actually read.
  identity_ = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
               static_cast<uint64_t>(info.st_size), static_cast<int64_t>(info.st_mtim.tv_sec),
               static_cast<int64_t>(info.st_mtim.tv_nsec)};
  return true;
}

int RegularFile::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

size_t RegularFile::ReadAt(char* buffer, size_t size, uint64_t offset, bool* failed) const {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, buffer + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    // Without a `failed` pointer, a read error cannot be told apart from end of file: both just
    // stop the loop.
    if (got < 0 && failed) *failed = true;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

std::shared_ptr<const FileImage> FileImage::Open(const std::filesystem::path& path) {
  return FromFile(std::make_unique<RegularFile>(path));
}

std::shared_ptr<const FileImage> FileImage::FromFile(std::unique_ptr<RegularFile> file) {
  return std::shared_ptr<const FileImage>(new FileImage(std::move(file)));
}

FileImage::FileImage(std::unique_ptr<RegularFile> file) : file_(std::move(file)) {
  // size_ is fixed at open; the image never reads past it, even if the file grows later.
  size_ = static_cast<size_t>(file_->identity().size);
  validEnd_.store(size_);
  // An empty file keeps bytes_ null and allocates no flags; Load returns early for it and
  // LoadedBytes loops zero times, so loaded_ is never touched.
  if (size_ == 0) return;
  // Raw storage: large blocks come straight from the kernel, so untouched
  // chunks cost no memory and nothing is zero-filled here.
  bytes_ = static_cast<char*>(::operator new(size_, std::align_val_t{16}));
  // Example: a 10000-byte file needs 3 chunks, the last holding 1808 bytes.
  const size_t chunks = (size_ + kChunkBytes - 1) / kChunkBytes;
  loaded_ = std::make_unique<std::atomic<bool>[]>(chunks);
}

FileImage::~FileImage() {
  if (bytes_) ::operator delete(bytes_, std::align_val_t{16});
}

const char* FileImage::Load(size_t offset, size_t length) const {
  // Empty or out-of-range requests load nothing and get a pointer clamped to the end of the
  // buffer.
  if (offset >= size_ || length == 0) return bytes_ + std::min(offset, size_);
  const size_t end = offset + std::min(length, size_ - offset);
  const size_t first = offset / kChunkBytes;
  const size_t last = (end - 1) / kChunkBytes;
  // The lock-free scan only finds the first chunk not yet loaded. LoadChunks rechecks from there
  // under the lock, so chunks another thread loaded meanwhile are skipped. The acquire loads pair
  // with the release stores, so a chunk seen as loaded has its bytes visible.
  for (size_t chunk = first; chunk <= last; ++chunk) {
    if (!loaded_[chunk].load(std::memory_order_acquire)) {
      LoadChunks(chunk, last);
      break;
    }
  }
  return bytes_ + offset;
}

size_t FileImage::LoadedBytes() const {
  size_t chunks = 0;
  for (size_t c = 0; c < (size_ + kChunkBytes - 1) / kChunkBytes; ++c) chunks += loaded_[c].load(std::memory_order_relaxed);
  // The last chunk counts in full, so the sum is capped at the file size.
  return std::min(size_, chunks * kChunkBytes);
}

void FileImage::LoadChunks(size_t first, size_t last) const {
  const std::lock_guard lock(loadMutex_);
  size_t chunk = first;
  while (chunk <= last) {
    if (loaded_[chunk].load(std::memory_order_relaxed)) {
      ++chunk;
      continue;
    }
    // One read for each run of chunks not yet loaded.
    size_t runEnd = chunk;
    while (runEnd + 1 <= last && !loaded_[runEnd + 1].load(std::memory_order_relaxed)) ++runEnd;
    const size_t from = chunk * kChunkBytes;
    const size_t to = std::min(size_, (runEnd + 1) * kChunkBytes);
    const size_t got = file_->ReadAt(bytes_ + from, to - from, from);
    // A short read means the file shrank or a read failed. The rest of the run is zeroed so no
    // uninitialized bytes are handed out, and validEnd only ever moves down, to the lowest end
    // found.
    if (got < to - from) {
      std::memset(bytes_ + from + got, 0, to - from - got);
      if (from + got < validEnd_.load(std::memory_order_relaxed)) validEnd_.store(from + got, std::memory_order_release);
    }
    // Flags are set only after the bytes are in place, with release order, so a reader that sees a
    // flag also sees its bytes.
    for (size_t c = chunk; c <= runEnd; ++c) loaded_[c].store(true, std::memory_order_release);
    chunk = runEnd + 1;
  }
}

}  // namespace lexorin
