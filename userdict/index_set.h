#pragma once
#include <filesystem>
#include <string>

#include "dictionary/loaded_dictionary.h"
#include "userdict/file_steps.h"

namespace lexorin {

// The bytes of the three index files of one dictionary.
struct IndexSetBytes {
  std::string headwords;
  std::string offsets;
  std::string lengths;
};

// The name a new index file is written under before it replaces the file.
std::filesystem::path NewIndexName(const std::filesystem::path& indexFile);
// The commit record of a dictionary's index set: <base>.commit beside the
// headword file. While it exists, the new files are complete and are the
// dictionary's state.
std::filesystem::path CommitRecordName(const DictionaryPaths& paths);

// Replaces the three index files as one set: writes them under their new
// names and flushes them, writes the commit record, renames the three into
// place and removes the record. A process stopped at any point leaves the
// old set, or (the record being present) the new one once
// RecoverIndexSet has run. The three files must share one folder.
void CommitIndexSet(const DictionaryPaths& paths, const IndexSetBytes& bytes, FileSteps& steps);

enum class IndexSetRecovery {
  NothingToDo,
  Finished,    // a commit record was present: its renames are done
  RolledBack,  // new files without a record were removed
};

// Brings the index files back to one whole set after an interrupted commit.
// Run it before loading the dictionary, with no other writer at work.
IndexSetRecovery RecoverIndexSet(const DictionaryPaths& paths, FileSteps& steps);

}  // namespace lexorin
