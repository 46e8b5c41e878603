/*
 * Writes a dictionary as four files: headwords as UTF-16LE lines after a byte-order mark, body
 * offsets and body lengths as radix-64 lines, and the article bodies one after another.
 * WriteDictionary builds all four in memory from a vector. StreamingDictionaryWriter takes entries
 * one at a time: it appends each distinct body to the entries file, finding repeats through a hash
 * table and then a byte comparison, and keeps headwords in blocks. When held bytes reach runBytes
 * it sorts the held entries into a Run on an unnamed file, and Finish() merges the runs into the
 * index files. Both paths write ".partial" files, and ReplaceAll renames them over the targets
 * together. Call Add or AddSharing, then Finish once; a writer destroyed unfinished removes its
 * temporary files.
 */
#include "dictionary/dictionary_writer.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

#include "dictionary/data_file_error.h"
#include "dictionary/headword_compare.h"
#include "dictionary/radix64.h"
#include "dictionary/upper_case.h"

namespace lexorin {
namespace {

// The temporary file sits beside its target, in the same folder, so the rename in ReplaceAll stays
// inside one folder.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  return path.string() + ".partial";
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw DataFileError(path, std::strerror(errno));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The check comes after close() so a failure to write out the stream's last buffered bytes is
  // caught as well.
  if (!out) throw DataFileError(path, "write failed");
}

std::filesystem::path BackupName(const std::filesystem::path& path) { return path.string() + ".previous"; }

// Removal on a path that is failing already: a file that cannot be removed
// is left, the error that is being reported matters more.
void RemoveQuietly(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// Renames each complete temporary file over its target. When one rename
// fails, the targets renamed before it get their old content back (kept as
// a hard link while the renames run) or are removed when they had none, and
// every temporary file is removed: the dictionary is either all new or as
// it was.
void ReplaceAll(const std::vector<const std::filesystem::path*>& targets) {
  // create_hard_link fails when the target does not exist yet, as on a first write, or when the
  // backup name is taken. Any stale backup is therefore removed first, and a failed link marks the
  // target as having no old content.
  std::vector<bool> backedUp(targets.size(), false);
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::filesystem::path& target = *targets[i];
    std::error_code error;
    RemoveQuietly(BackupName(target));
    std::filesystem::create_hard_link(target, BackupName(target), error);
    backedUp[i] = !error;
  }
  const auto dropBackups = [&] {
    for (size_t i = 0; i < targets.size(); ++i) {
      if (backedUp[i]) RemoveQuietly(BackupName(*targets[i]));
    }
  };
  for (size_t i = 0; i < targets.size(); ++i) {
    std::error_code error;
    std::filesystem::rename(TemporaryName(*targets[i]), *targets[i], error);
    if (!error) continue;
    // Only targets before i were replaced; each one gets its backup renamed back or, with no
    // backup, is removed.
    for (size_t undo = 0; undo < i; ++undo) {
      std::error_code ignored;
      if (backedUp[undo]) {
        std::filesystem::rename(BackupName(*targets[undo]), *targets[undo], ignored);
      } else {
        RemoveQuietly(*targets[undo]);
      }
    }
    // Temporary files from i on were never renamed, so they still exist under their temporary
    // names.
    for (size_t left = i; left < targets.size(); ++left) RemoveQuietly(TemporaryName(*targets[left]));
    dropBackups();
    throw DataFileError(*targets[i], error.message());
  }
  dropBackups();
}

// Low byte first; for example u'A' (0x0041) becomes the bytes 0x41 0x00.
void AppendUtf16Le(std::string& out, std::u16string_view text) {
  for (char16_t unit : text) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
  }
}

// Rejects CR, LF, U+2028 and NUL. The count of 3 keeps the search to the three listed units, and
// NUL is checked on its own because the streaming writer ends each held headword with one.
bool HoldsLineBreak(std::u16string_view headword) {
  return headword.find_first_of(u"\r\n\u2028", 0, 3) != std::u16string_view::npos ||
         headword.find(u'\0') != std::u16string_view::npos;
}

// Body starts are kept as 32-bit values, so the entries file stays within the 2 GiB the error
// message names.
constexpr uint64_t kMaxEntryFileBytes = 0x7FFFFFFFu;

uint64_t StandardHash(std::string_view body) { return std::hash<std::string_view>{}(body); }

}  // namespace

// A file written through a buffer of about a megabyte.
class StreamingDictionaryWriter::OutputFile {
 public:
  // Truncates any file already at the path.
  explicit OutputFile(std::filesystem::path path) : path_(std::move(path)) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw DataFileError(path_, std::strerror(errno));
  }
  // A file without a name in `path`'s folder, gone when it is closed (or the
  // program ends); `path` names it in messages. Where the file system has no
  // such files, a file at `path` is made and its name removed at once.
  struct Unnamed {};
  OutputFile(std::filesystem::path path, Unnamed) : path_(std::move(path)) {
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    // O_TMPFILE takes the folder, not a file name.
    fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ >= 0) return;
    // O_EXCL fails when a file already exists at the path. Unlinking at once frees the name for
    // the next run, which uses the same path.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) throw DataFileError(path_, std::strerror(errno));
    ::unlink(path_.c_str());
  }
  // Closes without flushing: bytes still in the buffer are dropped unless Flush() or Close() ran
  // first.
  ~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::string& buffer() { return buffer_; }
  const std::filesystem::path& path() const { return path_; }
  // Bytes before this lie in the file, the rest in buffer().
  uint64_t flushed() const { return flushed_; }
  void Append(std::string_view bytes) {
    buffer_ += bytes;
    FlushWhenFull();
  }
  // After appending to buffer() directly.
  void FlushWhenFull() {
    if (buffer_.size() >= kFlushAt) Flush();
  }
  // Writes until the whole buffer is out, retrying after EINTR and treating a zero-byte write as a
  // failure. flushed_ grows only after the whole buffer is written.
  void Flush() {
    size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) throw DataFileError(path_, wrote < 0 ? std::strerror(errno) : "write failed");
      done += static_cast<size_t>(wrote);
    }
    flushed_ += buffer_.size();
    buffer_.clear();
  }
  // Reads back `length` bytes at `offset`, which lie before flushed().
  void ReadBack(uint64_t offset, size_t length, std::string& out) const {
    out.resize(length);
    size_t done = 0;
    while (done < length) {
      const ssize_t got = ::pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) throw DataFileError(path_, got < 0 ? std::strerror(errno) : "read back failed");
      done += static_cast<size_t>(got);
    }
  }
  void Close() {
    Flush();
    const int fd = fd_;
    // fd_ is cleared before close, so the destructor never closes the descriptor a second time,
    // even when close() fails.
    fd_ = -1;
    if (::close(fd) != 0) throw DataFileError(path_, std::strerror(errno));
  }

 private:
  static constexpr size_t kFlushAt = size_t{1} << 20;
  std::filesystem::path path_;
  int fd_ = -1;
  std::string buffer_;
  uint64_t flushed_ = 0;
};

// A run: entries in the headword order, each as its order (8 bytes), its
// body (4), the length of its headword (4) and the headword's units, read
// back a block at a time while the runs are merged.
class StreamingDictionaryWriter::Run {
 public:
  explicit Run(const std::filesystem::path& path) : file_(path, OutputFile::Unnamed{}) {}

  // Each entry takes 16 fixed bytes in native byte order, followed by the headword's units. For
  // example the headword "ab" takes 16 + 4 = 20 bytes.
  void Append(uint64_t entryOrder, uint32_t entryBody, std::u16string_view entryHeadword) {
    const auto length = static_cast<uint32_t>(entryHeadword.size());
    char fixed[16];
    std::memcpy(fixed, &entryOrder, 8);
    std::memcpy(fixed + 8, &entryBody, 4);
    std::memcpy(fixed + 12, &length, 4);
    std::string& buffer = file_.buffer();
    buffer.append(fixed, sizeof fixed);
    buffer.append(reinterpret_cast<const char*>(entryHeadword.data()), entryHeadword.size() * sizeof(char16_t));
    file_.FlushWhenFull();
  }
  // Must come before the first Next(): size_ marks where reading stops.
  void EndWriting() {
    file_.Flush();
    size_ = file_.flushed();
  }

  // The entry read last.
  uint64_t order = 0;
  uint32_t body = 0;
  std::u16string headword;
  // Reads the next entry; false after the last.
  bool Next() {
    char fixed[16];
    if (!Take(fixed, sizeof fixed)) return false;
    uint32_t length = 0;
    std::memcpy(&order, fixed, 8);
    std::memcpy(&body, fixed + 8, 4);
    std::memcpy(&length, fixed + 12, 4);
    headword.resize(length);
    // The fixed part claimed more headword units than the file holds.
    if (!Take(reinterpret_cast<char*>(headword.data()), length * sizeof(char16_t))) {
      throw DataFileError(file_.path(), "a run ends inside an entry");
    }
    return true;
  }

 private:
  // Refills block_ with up to 256 KiB at a time once it is used up. Returns false when the file
  // ends before `length` bytes are taken.
  bool Take(char* out, size_t length) {
    while (length > 0) {
      if (at_ == block_.size()) {
        if (readUpTo_ == size_) return false;
        const size_t piece = static_cast<size_t>(std::min<uint64_t>(kReadBlock, size_ - readUpTo_));
        file_.ReadBack(readUpTo_, piece, block_);
        readUpTo_ += piece;
        at_ = 0;
      }
      const size_t take = std::min(length, block_.size() - at_);
      std::memcpy(out, block_.data() + at_, take);
      at_ += take;
      out += take;
      length -= take;
    }
    return true;
  }

  static constexpr size_t kReadBlock = size_t{256} << 10;
  OutputFile file_;
  uint64_t size_ = 0;
  uint64_t readUpTo_ = 0;
  std::string block_;
  size_t at_ = 0;
};

void SortEntries(std::vector<DictionaryEntry>& entries) {
  // Stable, so entries with equal headwords keep their input order.
  std::stable_sort(entries.begin(), entries.end(), [](const DictionaryEntry& a, const DictionaryEntry& b) {
    return CompareHeadwords(a.headword, b.headword) < 0;
  });
}

void WriteDictionary(const DictionaryPaths& paths, const std::vector<DictionaryEntry>& entries) {
  std::string headwords = "\xFF\xFE";
  std::string offsets;
  std::string lengths;
  std::string bodies;
  // Headwords that share an article (synonyms, several index keys of one
  // article) point at one copy of it.
  std::unordered_map<std::string_view, uint32_t> written;
  for (const DictionaryEntry& entry : entries) {
    if (entry.headword.find_first_of(u"\r\n\u2028", 0, 3) != std::u16string::npos ||
        entry.headword.find(u'\0') != std::u16string::npos) {
      throw DataFileError(paths.headwords, "a headword contains a line break");
    }
    if (bodies.size() + entry.body.size() > 0x7FFFFFFFu) throw DataFileError(paths.entries, "entry file above 2 GiB");
    AppendUtf16Le(headwords, entry.headword);
    AppendUtf16Le(headwords, u"\r\n");
    // A repeated body keeps its first offset. For example, two entries with one 100-byte body
    // written at offset 0 both get offset 0, and `bodies` grows once.
    const auto [copy, isNew] = written.try_emplace(entry.body, static_cast<uint32_t>(bodies.size()));
    offsets += EncodeRadix64(copy->second) + "\r\n";
    lengths += EncodeRadix64(static_cast<uint32_t>(entry.body.size())) + "\r\n";
    if (isNew) bodies += entry.body;
  }
  // ReplaceAll renames the files in this order and undoes them in the same order.
  const std::pair<const std::filesystem::path*, const std::string*> files[] = {
      {&paths.headwords, &headwords}, {&paths.offsets, &offsets}, {&paths.lengths, &lengths}, {&paths.entries, &bodies}};
  std::vector<const std::filesystem::path*> targets;
  for (const auto& file : files) targets.push_back(file.first);
  try {
    for (const auto& [path, bytes] : files) WriteFile(TemporaryName(*path), *bytes);
  } catch (...) {
    // Removes the temporary files that were not written too; RemoveQuietly ignores missing files.
    for (const auto* target : targets) RemoveQuietly(TemporaryName(*target));
    throw;
  }
  ReplaceAll(targets);
}

StreamingDictionaryWriter::StreamingDictionaryWriter(DictionaryPaths paths, BodyHash hash, size_t runBytes)
    : paths_(std::move(paths)), hash_(hash != nullptr ? hash : &StandardHash), runBytes_(runBytes) {}

StreamingDictionaryWriter::~StreamingDictionaryWriter() {
  if (!finished_) RemoveTemporaries();
}

void StreamingDictionaryWriter::RemoveTemporaries() {
  // The body file and the runs are closed first; unnamed run files vanish when they are closed.
  bodyFile_.reset();
  runs_.clear();
  for (const auto* path : {&paths_.headwords, &paths_.offsets, &paths_.lengths, &paths_.entries}) {
    RemoveQuietly(TemporaryName(*path));
  }
}

uint64_t StreamingDictionaryWriter::BodyEnd(uint32_t body) const {
  // Bodies are written back to back and only new ones are appended, so a body ends where the next
  // one starts, and the last ends at written_.
  return body + 1 < bodyStarts_.size() ? bodyStarts_[body + 1] : written_;
}

bool StreamingDictionaryWriter::SameAsWritten(uint32_t body, std::string_view bytes) {
  const uint64_t offset = bodyStarts_[body];
  // For example, with flushed() at 1,048,576 and offset at 1,048,600, the comparison reads the
  // buffer from position 24.
  if (BodyEnd(body) - offset != bytes.size()) return false;
  if (offset >= bodyFile_->flushed()) {
    return std::string_view(bodyFile_->buffer()).substr(offset - bodyFile_->flushed(), bytes.size()) == bytes;
  }
  // Written before the buffer: the body lies whole in the file, since the
  // buffer is only ever flushed whole.
  bodyFile_->ReadBack(offset, bytes.size(), scratch_);
  return scratch_ == bytes;
}

namespace {

// A slot: the upper half of the body's hash above 1 + the body's index.
constexpr uint64_t SlotOf(uint64_t hash, uint32_t body) { return (hash & 0xFFFFFFFF00000000u) | (uint64_t{body} + 1); }
// Where a slot belongs in a table of 2^bits slots: taken from the half of
// the hash the slot keeps, so the table can grow without the bodies.
size_t HomeOf(uint64_t slot, int bits) {
  // Takes the top `bits` bits of the product, giving a position from 0 to 2^bits - 1.
  return static_cast<size_t>(((slot >> 32) * 0x9E3779B97F4A7C15u) >> (64 - bits));
}

// The headword order (CompareHeadwords) on NUL-terminated headwords, which
// hold no NUL of their own. Equal units need no case mapping.
int CompareTerminated(const char16_t* a, const char16_t* b) {
  for (;; ++a, ++b) {
    if (*a == *b) {
      if (*a == u'\0') return 0;
      continue;
    }
    if (*a == u'\0' || *b == u'\0') return *a == u'\0' ? -1 : 1;
    const char16_t upperA = UpperUnit(*a);
    const char16_t upperB = UpperUnit(*b);
    if (upperA != upperB) return upperA < upperB ? -1 : 1;
  }
}

}  // namespace

// Linear probing that wraps through the mask, which needs a power-of-two size. The search ends
// because Add keeps the table at most three-quarters full. A matching tag is confirmed by a byte
// comparison, so different bodies with an equal upper hash are never merged.
uint64_t* StreamingDictionaryWriter::FindSlot(uint64_t hash, std::string_view body) {
  const size_t mask = slots_.size() - 1;
  const uint64_t tag = hash & 0xFFFFFFFF00000000u;
  for (size_t at = HomeOf(hash, slotBits_);; at = (at + 1) & mask) {
    uint64_t& slot = slots_[at];
    if (slot == 0) return &slot;
    if ((slot & 0xFFFFFFFF00000000u) == tag && SameAsWritten(static_cast<uint32_t>(slot) - 1, body)) return &slot;
  }
}

void StreamingDictionaryWriter::Reserve(size_t entries) {
  // entries_ never holds more than one run's worth at a time.
  entries_.reserve(std::min(entries, runBytes_ / sizeof(Entry) + 1));  // no more are held at once
  bodyStarts_.reserve(entries);
  size_t slots = 1024;
  while (slots / 4 * 3 < entries) slots *= 2;
  if (slots > slots_.size()) Grow(slots);
}

void StreamingDictionaryWriter::Grow(size_t slots) {
  std::vector<uint64_t> old = std::move(slots_);
  slots_.assign(slots, 0);
  // slots is a power of two, so its trailing zeros give the bit count that HomeOf uses.
  slotBits_ = std::countr_zero(slots);
  const size_t mask = slots_.size() - 1;
  for (const uint64_t slot : old) {
    if (slot == 0) continue;
    size_t at = HomeOf(slot, slotBits_);
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

const char16_t* StreamingDictionaryWriter::HeadwordStart(const Entry& entry) const {
  // headwordStart counts units across all blocks as if each block were full length, so division
  // picks the block and the remainder gives the position inside it.
  return headwordBlocks_[entry.headwordStart / kHeadwordBlock].data() + entry.headwordStart % kHeadwordBlock;
}

std::u16string_view StreamingDictionaryWriter::HeadwordOf(const Entry& entry) const {
  return std::u16string_view(HeadwordStart(entry));
}

void StreamingDictionaryWriter::AddSharing(uint64_t order, std::u16string_view headword, BodyRef body) {
  if (HoldsLineBreak(headword)) throw DataFileError(paths_.headwords, "a headword contains a line break");
  // A headword and its NUL must fit in a single block.
  if (headword.size() >= kHeadwordBlock) throw DataFileError(paths_.headwords, "a headword is too long");
  if (body.index >= bodyStarts_.size()) throw DataFileError(paths_.entries, "a shared body that was never added");
  if (blocksInUse_ == 0 || headwordBlocks_[blocksInUse_ - 1].size() + headword.size() + 1 > kHeadwordBlock) {
    // headwordStart is stored in 32 bits, so the combined block span must fit in 32 bits.
    if ((blocksInUse_ + 1) * kHeadwordBlock > UINT32_MAX) throw DataFileError(paths_.headwords, "too many headwords");
    // Blocks cleared by SpillRun are reused; the reserve keeps each block from reallocating as it
    // fills.
    if (blocksInUse_ == headwordBlocks_.size()) headwordBlocks_.emplace_back().reserve(kHeadwordBlock);
    ++blocksInUse_;
  }
  std::u16string& block = headwordBlocks_[blocksInUse_ - 1];
  const size_t start = (blocksInUse_ - 1) * kHeadwordBlock + block.size();
  block += headword;
  block += u'\0';
  entries_.push_back({order, static_cast<uint32_t>(start), body.index});
  // Counts the headword's units, its NUL and the Entry record.
  heldBytes_ += (headword.size() + 1) * sizeof(char16_t) + sizeof(Entry);
  if (heldBytes_ >= runBytes_) SpillRun();
}

void StreamingDictionaryWriter::SortHeldEntries() {
  std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
    const int compared = CompareTerminated(HeadwordStart(a), HeadwordStart(b));
    // Ties go by the caller's order value, so equal headwords keep the order that the caller gave
    // them.
    return compared != 0 ? compared < 0 : a.order < b.order;
  });
}

void StreamingDictionaryWriter::SpillRun() {
  SortHeldEntries();
  auto run = std::make_unique<Run>(paths_.entries.string() + ".run");
  for (const Entry& entry : entries_) run->Append(entry.order, entry.body, HeadwordOf(entry));
  run->EndWriting();
  runs_.push_back(std::move(run));
  spilled_ += entries_.size();
  entries_.clear();
  // Blocks are cleared but keep their memory for the next run.
  for (std::u16string& block : headwordBlocks_) block.clear();
  blocksInUse_ = 0;
  heldBytes_ = 0;
}

StreamingDictionaryWriter::BodyRef StreamingDictionaryWriter::Add(uint64_t order, std::u16string_view headword,
                                                                  std::string_view body) {
  if (HoldsLineBreak(headword)) throw DataFileError(paths_.headwords, "a headword contains a line break");
  if (!bodyFile_) bodyFile_ = std::make_unique<OutputFile>(TemporaryName(paths_.entries));
  // Grows before FindSlot, so the returned slot pointer stays valid. With 1024 slots, the 769th
  // body gives 769 × 4 = 3076 > 3072, so the table doubles; an empty table starts at 1024.
  if ((bodyStarts_.size() + 1) * 4 > slots_.size() * 3) Grow(slots_.empty() ? 1024 : slots_.size() * 2);
  const uint64_t hash = hash_(body);
  uint64_t* slot = FindSlot(hash, body);
  BodyRef ref;
  // A repeated body writes no bytes and reuses the earlier index.
  if (*slot != 0) {
    ref.index = static_cast<uint32_t>(*slot) - 1;
  } else {
    // The limit is checked before the body is appended, so a body that would cross it is never
    // written.
    if (written_ + body.size() > kMaxEntryFileBytes) throw DataFileError(paths_.entries, "entry file above 2 GiB");
    ref.index = static_cast<uint32_t>(bodyStarts_.size());
    bodyStarts_.push_back(static_cast<uint32_t>(written_));
    *slot = SlotOf(hash, ref.index);
    bodyFile_->Append(body);
    written_ += body.size();
  }
  AddSharing(order, headword, ref);
  return ref;
}

void StreamingDictionaryWriter::WriteIndexLines(std::u16string_view headword, uint32_t body, OutputFile& headwords,
                                                OutputFile& offsets, OutputFile& lengths) const {
  AppendUtf16Le(headwords.buffer(), headword);
  // The CR LF is written as UTF-16LE bytes through Append, which also flushes a full buffer.
  headwords.Append(std::string_view("\r\0\n\0", 4));
  const uint32_t start = bodyStarts_[body];
  offsets.Append(EncodeRadix64(start) + "\r\n");
  lengths.Append(EncodeRadix64(static_cast<uint32_t>(BodyEnd(body) - start)) + "\r\n");
}

void StreamingDictionaryWriter::MergeRuns(OutputFile& headwords, OutputFile& offsets, OutputFile& lengths) {
  // The run whose next entry comes first sits on top of the heap.
  const auto later = [&](size_t a, size_t b) {
    const int compared = CompareHeadwords(runs_[a]->headword, runs_[b]->headword);
    return compared != 0 ? compared > 0 : runs_[a]->order > runs_[b]->order;
  };
  std::vector<size_t> heap;
  for (size_t i = 0; i < runs_.size(); ++i) {
    // Runs with no entries never join the heap.
    if (runs_[i]->Next()) heap.push_back(i);
  }
  std::make_heap(heap.begin(), heap.end(), later);
  while (!heap.empty()) {
    // pop_heap moves the top run to the back. After its entry is written, Next() loads that run's
    // following entry, and push_heap puts the run back in the heap.
    std::pop_heap(heap.begin(), heap.end(), later);
    Run& run = *runs_[heap.back()];
    WriteIndexLines(run.headword, run.body, headwords, offsets, lengths);
    if (run.Next()) {
      std::push_heap(heap.begin(), heap.end(), later);
    } else {
      heap.pop_back();
    }
  }
}

void StreamingDictionaryWriter::Finish() {
  // Creates the body file even when nothing was added, so an empty entries file is still written.
  if (!bodyFile_) bodyFile_ = std::make_unique<OutputFile>(TemporaryName(paths_.entries));
  // No more bodies can be added, so the hash table's memory is released.
  std::vector<uint64_t>().swap(slots_);
  if (runs_.empty()) {
    SortHeldEntries();
  } else {
    // Once any run exists, the remaining held entries are spilled too, so every entry goes through
    // the merge.
    if (!entries_.empty()) SpillRun();
    std::vector<Entry>().swap(entries_);
    std::vector<std::u16string>().swap(headwordBlocks_);
  }
  // Closed before the index files are built; bodyStarts_ and written_ still give every body's
  // offset and length.
  bodyFile_->Close();
  bodyFile_.reset();
  {
    OutputFile headwords(TemporaryName(paths_.headwords));
    OutputFile offsets(TemporaryName(paths_.offsets));
    OutputFile lengths(TemporaryName(paths_.lengths));
    // The bytes FF FE mark UTF-16 little-endian.
    headwords.Append("\xFF\xFE");
    if (runs_.empty()) {
      for (const Entry& entry : entries_) WriteIndexLines(HeadwordOf(entry), entry.body, headwords, offsets, lengths);
    } else {
      MergeRuns(headwords, offsets, lengths);
    }
    headwords.Close();
    offsets.Close();
    lengths.Close();
  }
  runs_.clear();
  // Set before ReplaceAll, so the destructor does not remove files. ReplaceAll removes its own
  // temporary files if it fails.
  finished_ = true;
  ReplaceAll({&paths_.headwords, &paths_.offsets, &paths_.lengths, &paths_.entries});
}

}  // namespace lexorin
