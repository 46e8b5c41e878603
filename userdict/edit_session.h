#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "dictionary/loaded_dictionary.h"
#include "userdict/edit_commands.h"
#include "userdict/file_steps.h"
#include "userdict/index_set.h"

namespace lexorin {

// The editable dictionary's files, held for one load or one command.
//
// Opening a session takes the editor's lock on the dictionary's folder
// (waiting while another process, such as a `lexorin edit` run, is editing),
// brings an interrupted command to one whole state (finishing a committed
// index set, removing new files that were never committed) and creates what
// is missing: the folder, the entry file, and the three index files when
// none of them exists. An index set that is only partly there is left for
// the loader to report. Throws DataFileError.
//
// With a `starter` set (the dictionary an installed program ships), a
// dictionary with no index file is made a copy of it instead of an empty
// one, unless its entry file holds something else: entries written by the
// user are never replaced.
//
// The window opens a session to load the dictionary and again for each
// Save word or Delete word, passing the dictionary it shows; the outcome's
// dictionary is the one to show next.
class EditSession {
 public:
  explicit EditSession(DictionaryPaths paths, WriterOptions options = {},
                       std::optional<DictionaryPaths> starter = std::nullopt);
  ~EditSession();
  EditSession(const EditSession&) = delete;
  EditSession& operator=(const EditSession&) = delete;

  // What opening the session found of an interrupted command.
  IndexSetRecovery recovery() const { return recovery_; }

  // Loads the dictionary, its entry file reopened for each read. Throws
  // DataFileError.
  std::shared_ptr<const LoadedDictionary> Load() const;

  // Save word: appends the entry and inserts its headword next to the
  // selected one (see InsertionIndex). Does nothing for an empty headword or
  // body; refuses an entry above 64000 bytes.
  EditOutcome SaveWord(const LoadedDictionary& current, std::u16string_view headword, std::u16string_view body,
                       std::optional<size_t> selected);
  // Delete word: removes the selected headword; the last one is kept.
  EditOutcome DeleteWord(const LoadedDictionary& current, std::optional<size_t> selected);

 private:
  void CreateMissingFiles();
  // Copies the starter set into the missing dictionary; false (nothing
  // changed) when it cannot be read or the entry file is the user's own.
  bool CopyStarter();

  DictionaryPaths paths_;
  WriterOptions options_;
  std::optional<DictionaryPaths> starter_;
  FileSteps steps_{options_};
  int lockFd_ = -1;
  IndexSetRecovery recovery_ = IndexSetRecovery::NothingToDo;
};

}  // namespace lexorin
