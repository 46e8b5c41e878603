#include "importers/source_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dictionary/data_file_error.h"

namespace lexorin {
namespace {

class DiskSourceFiles : public SourceFiles {
 public:
  bool Has(const std::filesystem::path& path) const override {
    std::error_code error;
    // exists() clears the error for "not found"; any other error means
    // something is there that Read will name.
    return std::filesystem::exists(path, error) || error;
  }

  std::string Read(const std::filesystem::path& path) const override {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. It changes nothing for the regular files that are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw DataFileError(path, std::strerror(errno));
    struct Closer {
      int fd;
      ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw DataFileError(path, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw DataFileError(path, "not a regular file");
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw DataFileError(path, std::strerror(errno));
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return bytes;
  }
};

}  // namespace

const SourceFiles& DiskFiles() {
  static const DiskSourceFiles disk;
  return disk;
}

std::string MemoryFiles::Read(const std::filesystem::path& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) throw DataFileError(path, "no such file");
  return found->second;
}

}  // namespace lexorin
