#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/loaded_dictionary.h"

namespace lexorin {

struct DictionaryEntry {
  std::u16string headword;
  std::string body;  // UTF-8 entry text in the pane's mark-up
};

// Sorts entries into the headword order, keeping the order of appearance
// among equal headwords.
void SortEntries(std::vector<DictionaryEntry>& entries);

// Writes the four files of a dictionary: the headwords as UTF-16
// little-endian with a byte-order mark and CR LF breaks, the offsets and
// lengths as radix-64 lines with CR LF, the bodies one after another in the
// entry file, each distinct body once. Entries are written in the given order. Each file is written
// to a temporary name (<file>.partial) and renamed into place only when all
// four are complete; when a write or a rename fails, the temporary files
// are removed and the files already renamed get their old content back (or
// are removed when there was none), so a failure leaves the dictionary as it
// was. Throws DataFileError. Headwords must not contain line breaks or NUL.
void WriteDictionary(const DictionaryPaths& paths, const std::vector<DictionaryEntry>& entries);

}  // namespace lexorin

namespace lexorin {

// Writes the same four files as WriteDictionary from entries that arrive one
// at a time in any order, for sources too large to hold whole: each body goes
// to the entry file's temporary as it comes (each distinct body once: bodies
// are matched by a hash and then compared byte for byte, reading the earlier
// one back from the temporary); in memory stay where each distinct body
// lies, and the headwords up to a limit, beyond which they go to sorted runs
// in files without a name. Finish sorts the entries into the headword
// order, equal headwords by their `order` (merging the runs), writes the
// three index files and puts all four in place as WriteDictionary does.
// Until then nothing but temporary files exist, and they are removed when
// the writer is destroyed without finishing (a failed read). Throws
// DataFileError.
class StreamingDictionaryWriter {
 public:
  using BodyHash = uint64_t (*)(std::string_view body);
  // Headwords are held in memory up to about this many bytes (with 16 bytes
  // an entry); beyond that, the entries held are sorted and written to a
  // temporary file without a name (a run), and the runs are merged when
  // the index files are written.
  static constexpr size_t kRunBytes = size_t{8} << 20;
  // The temporaries are created at the first Add. `hash` is for tests that
  // need bodies whose hashes collide, `runBytes` for tests of runs.
  explicit StreamingDictionaryWriter(DictionaryPaths paths, BodyHash hash = nullptr, size_t runBytes = kRunBytes);
  ~StreamingDictionaryWriter();
  StreamingDictionaryWriter(const StreamingDictionaryWriter&) = delete;
  StreamingDictionaryWriter& operator=(const StreamingDictionaryWriter&) = delete;

  // A body written once, to be given to further headwords.
  struct BodyRef {
    uint32_t index = 0;  // the distinct bodies in the order they were written
  };
  // Adds an entry; `order` is its place in the source, and decides the order
  // of equal headwords. Headwords must not contain line breaks or NUL.
  BodyRef Add(uint64_t order, std::u16string_view headword, std::string_view body);
  // Adds a headword whose body is one already added.
  void AddSharing(uint64_t order, std::u16string_view headword, BodyRef body);

  // Room for `entries` entries, when their number is known ahead.
  void Reserve(size_t entries);
  size_t size() const { return spilled_ + entries_.size(); }
  void Finish();

 private:
  class OutputFile;
  // 16 bytes an entry: a big source has millions.
  struct Entry {
    uint64_t order;
    uint32_t headwordStart;  // the headword ends at the NUL that follows it
    uint32_t body;           // index into bodyStarts_
  };
  class Run;
  uint64_t BodyEnd(uint32_t body) const;
  void SortHeldEntries();
  void SpillRun();
  void MergeRuns(OutputFile& headwords, OutputFile& offsets, OutputFile& lengths);
  void WriteIndexLines(std::u16string_view headword, uint32_t body, OutputFile& headwords, OutputFile& offsets,
                       OutputFile& lengths) const;
  bool SameAsWritten(uint32_t body, std::string_view bytes);
  uint64_t* FindSlot(uint64_t hash, std::string_view body);
  void Grow(size_t slots);
  void RemoveTemporaries();
  std::u16string_view HeadwordOf(const Entry& entry) const;
  const char16_t* HeadwordStart(const Entry& entry) const;

  DictionaryPaths paths_;
  BodyHash hash_;
  std::unique_ptr<OutputFile> bodyFile_;  // the entry file's temporary
  std::string scratch_;                    // a body read back
  // Every headword followed by a NUL, one after another, in blocks of
  // kHeadwordBlock units (a headword never spans two), so the store never
  // grows by copying.
  // The blocks are kept for the next run when one is written.
  static constexpr size_t kHeadwordBlock = size_t{1} << 20;
  std::vector<std::u16string> headwordBlocks_;
  size_t blocksInUse_ = 0;
  std::vector<Entry> entries_;
  size_t runBytes_;       // when to write a run
  size_t heldBytes_ = 0;  // of headwords and entries held
  std::vector<std::unique_ptr<Run>> runs_;
  size_t spilled_ = 0;  // entries written to runs
  // Where each distinct body starts in the entry file; it ends where the
  // next one starts (the file only grows, and is below 2 GiB).
  std::vector<uint32_t> bodyStarts_;
  uint64_t written_ = 0;  // the entry file's size so far
  // Open addressing over the distinct bodies: 0 free, else the upper 32
  // bits of the body's hash above 1 + its index, so most bodies that differ
  // are told apart without looking at them.
  std::vector<uint64_t> slots_;
  int slotBits_ = 0;
  bool finished_ = false;
};

}  // namespace lexorin
