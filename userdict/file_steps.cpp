/*
 * Wraps each POSIX file call the editor's writer makes: it first reports the step to the optional
 * beforeOperation hook, then turns any failure into a DataFileError carrying the path and the
 * strerror text of errno. Callers chain these steps into ordered sequences. Flush and FlushFolder
 * do nothing when flushing is off; every other step always runs.
 */
#include "userdict/file_steps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "dictionary/data_file_error.h"

namespace lexorin {
namespace {

// errno is read here at throw time, so it must still hold the failing call's error when Fail runs.
[[noreturn]] void Fail(const std::filesystem::path& path) { throw DataFileError(path, std::strerror(errno)); }

}  // namespace

OpenFile::~OpenFile() {
  if (fd_ >= 0) ::close(fd_);
}

void FileSteps::Announce(std::string_view operation, const std::filesystem::path& path) {
  // Only the file name goes into the description, not its folder.
  if (options_.beforeOperation) options_.beforeOperation(std::string(operation) + " " + path.filename().string());
}

int FileSteps::OpenOrCreate(const std::filesystem::path& path) {
  Announce("open", path);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path);
  return fd;
}

int FileSteps::Create(const std::filesystem::path& path) {
  Announce("create", path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path);
  return fd;
}

void FileSteps::WriteAt(int fd, const std::filesystem::path& path, std::string_view bytes, int64_t offset) {
  Announce("write", path);
  // pwrite may write fewer bytes than asked, so the loop moves the view and the offset on
  // together. For example, 10 bytes at offset 100 with a first write of 6 continue as 4 bytes at
  // offset 106; EINTR retries without moving.
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(path);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
    offset += written;
  }
}

void FileSteps::Flush(int fd, const std::filesystem::path& path) {
  if (!options_.flush) return;
  Announce("flush", path);
  if (::fsync(fd) != 0) Fail(path);
}

void FileSteps::FlushFolder(const std::filesystem::path& folder) {
  if (!options_.flush) return;
  Announce("flush folder", folder);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(folder);
  const int result = ::fsync(fd);
  // close may overwrite errno, so the fsync error is saved and put back for Fail to report.
  const int error = errno;
  ::close(fd);
  errno = error;
  if (result != 0) Fail(folder);
}

void FileSteps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  Announce("rename", from);
  if (::rename(from.c_str(), to.c_str()) != 0) Fail(from);
}

void FileSteps::Remove(const std::filesystem::path& path) {
  Announce("remove", path);
  // ENOENT counts as success, so removing a name that is already gone is no error.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path);
}

void FileSteps::Truncate(int fd, const std::filesystem::path& path, int64_t size) {
  Announce("truncate", path);
  if (::ftruncate(fd, size) != 0) Fail(path);
}

}  // namespace lexorin
