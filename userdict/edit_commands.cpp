/*
 * Carries out the file steps of saving and deleting a word in the editable dictionary. A save
 * first appends and flushes the entry at the end of the entry file. Then the headword, offset and
 * length lists are copied with the change, encoded, and committed as one index set through
 * CommitOrRecover. Only after that commit succeeds is a new LoadedDictionary built from the
 * changed lists. Every refusal returns before any index file is written, and a failed append tries
 * to cut the entry file back to its old size. A delete changes only the index lists, so the
 * deleted entry's bytes stay in the entry file with no index line pointing at them.
 */
#include "userdict/edit_commands.h"

#include <sys/stat.h>

#include <limits>

#include "dictionary/data_file_error.h"
#include "dictionary/entry_file.h"
#include "dictionary/headword_compare.h"
#include "dictionary/radix64.h"
#include "dictionary/text_encoding.h"
#include "userdict/index_files.h"
#include "userdict/index_set.h"

namespace lexorin {
namespace {

// Every headword line needs one offset line and one length line at the same index; an insert or
// erase on lists of unequal size would put the new line at different places in them.
bool ListsAgree(const LoadedDictionary& dictionary) {
  return dictionary.offsets().size() == dictionary.size() && dictionary.lengths().size() == dictionary.size();
}

EditOutcome Refused(EditStatus status, std::string detail = {}) {
  EditOutcome outcome;
  outcome.status = status;
  outcome.detail = std::move(detail);
  return outcome;
}

// Commits the new index set. When a step fails, the set is brought back to
// one whole state at once: the old one, or the new one when the commit
// record was already written. Returns whether the new set is in place.
bool CommitOrRecover(const DictionaryPaths& paths, const IndexSetBytes& bytes, FileSteps& steps,
                     std::string& detail) {
  try {
    // On success no recovery runs and `detail` stays empty.
    CommitIndexSet(paths, bytes, steps);
    return true;
  } catch (const DataFileError& error) {
    detail = error.what();
  }
  try {
    // Only a recovery that reports Finished counts as the new set being in place; `detail` keeps
    // the commit's message either way.
    return RecoverIndexSet(paths, steps) == IndexSetRecovery::Finished;
  } catch (const DataFileError&) {
    // The next session's recovery tries again; until then the files on the
    // disk hold the old or the new state, never a mix.
    return false;
  }
}

EditOutcome CommitLists(const LoadedDictionary& current, HeadwordList headwords, NumberLines offsets,
                        NumberLines lengths, FileSteps& steps) {
  const IndexSetBytes bytes{EncodeHeadwordFile(headwords), EncodeNumberFile(offsets), EncodeNumberFile(lengths)};
  std::string detail;
  if (!CommitOrRecover(current.paths(), bytes, steps, detail)) return Refused(EditStatus::FileError, detail);
  EditOutcome outcome;
  outcome.status = EditStatus::Done;
  // The new dictionary is built from the lists already in memory rather than read back from disk,
  // and it opens the entry file again for each read.
  outcome.dictionary = LoadedDictionary::FromParts(std::move(headwords), std::move(offsets), std::move(lengths),
                                                   current.paths(), EntryFileMode::ReopenPerRead);
  return outcome;
}

// Appends the entry to the entry file and flushes it; returns its offset.
std::optional<int64_t> AppendEntry(const std::filesystem::path& path, std::string_view entry, FileSteps& steps,
                                   EditOutcome& refusal) {
  try {
    const OpenFile file(steps.OpenOrCreate(path));
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0) throw DataFileError(path, "cannot read the file size");
    // The entry goes at the end, so the file's current size is its offset.
    const int64_t offset = status.st_size;
    // Offsets are stored as 32-bit values, so an entry may only start at or below 2^31 - 1; a file
    // of exactly that size still takes one more entry.
    if (offset > std::numeric_limits<int32_t>::max()) {
      refusal = Refused(EditStatus::DictionaryFull);
      return std::nullopt;
    }
    try {
      steps.WriteAt(file.fd(), path, entry, offset);
      steps.Flush(file.fd(), path);
    } catch (const DataFileError&) {
      // A part written is cut off again (bytes past the last indexed entry
      // are never read, so a failure here does no harm).
      try {
        // A failed truncate is ignored; the write or flush error is rethrown and becomes a
        // FileError refusal below.
        steps.Truncate(file.fd(), path, offset);
      } catch (const DataFileError&) {
      }
      throw;
    }
    return offset;
  } catch (const DataFileError& error) {
    refusal = Refused(EditStatus::FileError, error.what());
    return std::nullopt;
  }
}

}  // namespace

// With a valid selection there is no search: for [a, c, e] with index 1 (c) selected, "b" goes to
// 1, and "c" or "d" to 2. A selection past the end counts as none. Then the binary search finds
// the first headword that sorts after the new one: [a, b, b, c] with "b" gives 3.
size_t InsertionIndex(const HeadwordList& headwords, std::optional<size_t> selected, std::u16string_view headword) {
  if (selected && *selected < headwords.size()) {
    return CompareHeadwords(headword, headwords[*selected]) < 0 ? *selected : *selected + 1;
  }
  size_t low = 0;
  size_t high = headwords.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (CompareHeadwords(headwords[middle], headword) <= 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::u16string BodyWithCrLf(std::u16string_view body) {
  std::u16string out;
  // Reserves about one extra unit per 16 for line breaks that grow into CR LF.
  out.reserve(body.size() + body.size() / 16);
  for (size_t i = 0; i < body.size(); ++i) {
    const char16_t unit = body[i];
    if (unit == u'\r' || unit == u'\n' || unit == u'\u2028' || unit == u'\u2029') {
      // CR LF is one break and gives one CR LF, not two: "a\r\n\nb" becomes "a\r\n\r\nb".
      if (unit == u'\r' && i + 1 < body.size() && body[i + 1] == u'\n') ++i;
      out += u"\r\n";
    } else {
      out.push_back(unit);
    }
  }
  return out;
}

std::string EntryBytes(std::u16string_view headword, std::u16string_view bodyWithCrLf) {
  return "@" + Utf16ToUtf8(headword) + "\n" + Utf16ToUtf8(bodyWithCrLf) + "\n";
}

EditOutcome SaveWordToFiles(const LoadedDictionary& current, std::u16string_view headword, std::u16string_view body,
                            std::optional<size_t> selected, FileSteps& steps) {
  // These checks come before any file is touched.
  if (headword.empty() || body.empty()) return Refused(EditStatus::NothingToDo);
  // The count 4 makes the search cover CR, LF, U+2028 and U+2029; NUL is checked on its own
  // because the literal's terminator is not counted.
  if (headword.find_first_of(u"\r\n\u2028\u2029", 0, 4) != std::u16string_view::npos ||
      headword.find(u'\0') != std::u16string_view::npos) {
    return Refused(EditStatus::HeadwordHasBreak);
  }
  if (!ListsAgree(current)) return Refused(EditStatus::ListsDiffer);
  // The reader reads at most this many bytes of an entry; a longer one could
  // never be shown whole.
  const std::string entry = EntryBytes(headword, BodyWithCrLf(body));
  // The limit is on the UTF-8 bytes, including "@" and both LFs, after the breaks became CR LF;
  // each LF in the body adds one byte.
  if (entry.size() > static_cast<size_t>(kMaxEntryBytes)) return Refused(EditStatus::EntryTooLong);

  EditOutcome refusal;
  // The entry is written before the index, so a failure between the two leaves only unindexed
  // bytes at the end of the entry file.
  const auto offset = AppendEntry(current.paths().entries, entry, steps, refusal);
  if (!offset) return refusal;

  // The index is computed on the lists before the insert, and the same index is used for all three
  // lists so they stay aligned.
  const size_t index = InsertionIndex(current.headwords(), selected, headword);
  HeadwordList headwords = current.headwords();
  NumberLines offsets = current.offsets();
  NumberLines lengths = current.lengths();
  headwords.insert(index, headword);
  // Both casts are in range: the offset was checked against INT32_MAX, and the size against
  // kMaxEntryBytes.
  offsets.insert(index, EncodeRadix64(static_cast<uint32_t>(*offset)));
  lengths.insert(index, EncodeRadix64(static_cast<uint32_t>(entry.size())));
  EditOutcome outcome = CommitLists(current, std::move(headwords), std::move(offsets), std::move(lengths), steps);
  // When the commit fails, the appended entry stays in the entry file with no index line pointing
  // at it.
  if (outcome.status != EditStatus::Done) return outcome;
  outcome.selection = index;
  outcome.offset = static_cast<uint32_t>(*offset);
  outcome.length = static_cast<uint32_t>(entry.size());
  return outcome;
}

EditOutcome DeleteWordFromFiles(const LoadedDictionary& current, std::optional<size_t> selected, FileSteps& steps) {
  // This check comes before the selection check, so a one-entry dictionary reports LastEntryKept
  // even when nothing is selected.
  if (current.size() <= 1) return Refused(EditStatus::LastEntryKept);
  if (!selected || *selected >= current.size()) return Refused(EditStatus::NothingToDo);
  if (!ListsAgree(current)) return Refused(EditStatus::ListsDiffer);
  HeadwordList headwords = current.headwords();
  NumberLines offsets = current.offsets();
  NumberLines lengths = current.lengths();
  headwords.erase(*selected);
  offsets.erase(*selected);
  lengths.erase(*selected);
  EditOutcome outcome = CommitLists(current, std::move(headwords), std::move(offsets), std::move(lengths), steps);
  if (outcome.status != EditStatus::Done) return outcome;
  // After the erase, the entry that followed the deleted one sits at *selected, so *selected + 1
  // is the one after it. Deleting index 3 of 10 selects new index 4, which was old index 5. There
  // is no selection when that index is past the end.
  if (*selected + 1 < outcome.dictionary->size()) outcome.selection = *selected + 1;
  return outcome;
}

}  // namespace lexorin
