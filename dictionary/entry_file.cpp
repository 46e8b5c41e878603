/*
 * Reads single entries from the entry file, addressed by an offset and a length given as radix-64
 * lines, and converts them from UTF-8 to UTF-16. OpenEntryFile takes the descriptor out of a
 * RegularFile, so the only files ever read are regular ones; EntryFile then owns that descriptor
 * and closes it exactly once. ReadEntry decodes the two numbers and reads at most kMaxEntryBytes
 * with positioned reads. It trims a UTF-8 sequence that the 64000-byte limit cuts through, then
 * hands the bytes to ConvertEntryBytes, which drops the text when it would exceed kMaxEntryUnits.
 */
#include "dictionary/entry_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "dictionary/file_image.h"
#include "dictionary/radix64.h"
#include "dictionary/text_encoding.h"

namespace lexorin {
namespace {

// Number of bytes at the end of `bytes` that start a UTF-8 sequence the
// buffer cuts short.
size_t IncompleteTail(std::string_view bytes) {
  // Counts up to three trailing continuation bytes, then checks how long a sequence the lead byte
  // before them needs. Example: bytes ending E2 82 give back 1; lead E2 needs 3, which is more
  // than 2, so 2 bytes are trimmed. Ending E2 82 AC needs 3, not more than 3, so nothing is
  // trimmed.
  size_t back = 0;
  while (back < 3 && back < bytes.size() &&
         (static_cast<unsigned char>(bytes[bytes.size() - 1 - back]) & 0xC0) == 0x80) {
    ++back;
  }
  // Only continuation bytes, or no bytes at all: there is no lead byte to judge by, so nothing is
  // trimmed.
  if (back == bytes.size()) return 0;
  const auto lead = static_cast<unsigned char>(bytes[bytes.size() - 1 - back]);
  const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return need > back + 1 ? back + 1 : 0;
}

}  // namespace

EntryFile::~EntryFile() {
  if (fd_ >= 0) ::close(fd_);
}

EntryFile& EntryFile::operator=(EntryFile&& other) noexcept {
  if (this != &other) {
    // The self-move guard matters because otherwise the descriptor would be closed and then kept.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

int32_t EntryFile::ReadAt(char* buffer, int32_t size, int64_t offset) const {
  if (fd_ < 0 || size <= 0 || offset < 0) return 0;
  int32_t done = 0;
  while (done < size) {
    // Retries on EINTR and repeats after short reads; a read of 0 (end of file) or any other error
    // stops the loop and returns the count so far.
    const ssize_t got = ::pread(fd_, buffer + done, static_cast<size_t>(size - done), static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<int32_t>(got);
  }
  return done;
}

EntryFile OpenEntryFile(const std::filesystem::path& path) {
  // Only a regular file: a FIFO or device would block the reads or never end.
  const auto file = RegularFile::TryOpen(path);
  // Release hands the descriptor over, so the RegularFile does not close it when it is destroyed.
  return file ? EntryFile(file->Release()) : EntryFile();
}

EntryText ConvertEntryBytes(std::string_view bytes) {
  EntryText entry;
  entry.bytesRead = static_cast<int32_t>(bytes.size());
  if (bytes.empty()) return entry;
  std::u16string text;
  text.reserve(bytes.size());
  AppendUtf8AsUtf16(bytes, text);
  // Text over the limit is dropped whole, leaving empty text and unitsConverted 0, while bytesRead
  // still records the input size.
  if (text.size() > static_cast<size_t>(kMaxEntryUnits)) return entry;
  entry.unitsConverted = static_cast<int32_t>(text.size());
  entry.text = std::move(text);
  return entry;
}

EntryText ReadEntry(const EntryFile& file, std::string_view offsetLine, std::string_view lengthLine) {
  const int32_t offset = DecodeRadix64(offsetLine);
  const int32_t length = DecodeRadix64(lengthLine);
  // Zero or negative numbers give an empty EntryText whose bytesRead is 0.
  if (offset < 0 || length <= 0) return {};
  const bool cut = length > kMaxEntryBytes;
  // Only the bytes read are looked at: the buffer is not cleared first.
  const auto size = static_cast<size_t>(cut ? kMaxEntryBytes : length);
  const std::unique_ptr<char[]> buffer(new char[size]);
  const int32_t got = file.ReadAt(buffer.get(), static_cast<int32_t>(size), offset);
  std::string_view bytes(buffer.get(), static_cast<size_t>(got));
  // Trims only when the read filled the whole 64000-byte buffer; a shorter read of a cut entry
  // stopped at the end of the file and is kept as it is.
  if (cut && got == kMaxEntryBytes) bytes.remove_suffix(IncompleteTail(bytes));
  EntryText entry = ConvertEntryBytes(bytes);
  // Counts the bytes read from the file, including any tail trimmed off, in place of the count
  // ConvertEntryBytes set.
  entry.bytesRead = got;
  return entry;
}

}  // namespace lexorin
