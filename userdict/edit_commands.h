#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/headword_list.h"
#include "dictionary/loaded_dictionary.h"
#include "userdict/file_steps.h"

namespace lexorin {

// What an editing command did. Every status but Done leaves the files as
// they were.
enum class EditStatus {
  Done,
  NothingToDo,       // empty headword or body, or no selected headword to delete
  LastEntryKept,     // the editable dictionary always keeps one entry
  EntryTooLong,      // the stored entry would exceed 64000 bytes
  HeadwordHasBreak,  // a line break or NUL in the headword would split the headword file
  DictionaryFull,    // the entry file has reached 2^31 - 1 bytes, the largest offset
  ListsDiffer,       // the three index files have different numbers of lines
  FileError,         // a file could not be written; `detail` names it
};

struct EditOutcome {
  EditStatus status = EditStatus::NothingToDo;
  // The dictionary after the command (Done only); the caller shows it.
  std::shared_ptr<const LoadedDictionary> dictionary;
  // SaveWord: the new entry's index. DeleteWord: the index to select next,
  // two places after the deleted one's (nothing when past the end).
  std::optional<size_t> selection;
  // SaveWord: the new entry's offset and length in the entry file.
  uint32_t offset = 0;
  uint32_t length = 0;
  std::string detail;
};

// Where SaveWord puts a new headword: before the selected headword when it
// sorts before it, else right after it; headwords equal to it are allowed.
// With no selection (an empty list, or none made) the place that keeps the
// list in order, after any equal headwords.
size_t InsertionIndex(const HeadwordList& headwords, std::optional<size_t> selected, std::u16string_view headword);

// The body with every line break (CR LF, CR, LF, U+2028, U+2029) written as
// CR LF, as the entry files store it.
std::u16string BodyWithCrLf(std::u16string_view body);

// The bytes SaveWord appends: "@", the headword, LF, the body, LF, in UTF-8.
std::string EntryBytes(std::u16string_view headword, std::u16string_view bodyWithCrLf);

// SaveWord's file steps on the editable dictionary `current`: appends the
// entry to the entry file and flushes it, then commits the three index files
// with the new line inserted at InsertionIndex. The caller holds the
// editor's lock (EditSession).
EditOutcome SaveWordToFiles(const LoadedDictionary& current, std::u16string_view headword, std::u16string_view body,
                            std::optional<size_t> selected, FileSteps& steps);

// DeleteWord's: removes line `selected` from the three index files; the
// entry file is not touched. Keeps the last entry.
EditOutcome DeleteWordFromFiles(const LoadedDictionary& current, std::optional<size_t> selected, FileSteps& steps);

}  // namespace lexorin
