#include "userdict/index_set.h"

#include <array>
#include <memory>
#include <vector>

namespace lexorin {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::array<const std::filesystem::path*, 3> IndexFiles(const DictionaryPaths& paths) {
  return {&paths.headwords, &paths.offsets, &paths.lengths};
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

std::filesystem::path NewIndexName(const std::filesystem::path& indexFile) { return indexFile.string() + ".new"; }

std::filesystem::path CommitRecordName(const DictionaryPaths& paths) {
  return std::filesystem::path(paths.headwords).replace_extension(".commit");
}

void CommitIndexSet(const DictionaryPaths& paths, const IndexSetBytes& bytes, FileSteps& steps) {
  const std::filesystem::path folder = FolderOf(paths.headwords);
  const std::array<const std::string*, 3> contents = {&bytes.headwords, &bytes.offsets, &bytes.lengths};
  const auto files = IndexFiles(paths);
  {
    // All three are written before the first flush, so the disk can take
    // them together.
    std::vector<std::unique_ptr<OpenFile>> written;
    for (size_t k = 0; k < files.size(); ++k) {
      written.push_back(std::make_unique<OpenFile>(steps.Create(NewIndexName(*files[k]))));
      steps.WriteAt(written.back()->fd(), NewIndexName(*files[k]), *contents[k], 0);
    }
    for (size_t k = 0; k < files.size(); ++k) steps.Flush(written[k]->fd(), NewIndexName(*files[k]));
  }
  // The new names must be on the disk before the record that points at them.
  steps.FlushFolder(folder);
  // The record's existence is the commit; its content is only for people.
  {
    const OpenFile record(steps.Create(CommitRecordName(paths)));
    steps.WriteAt(record.fd(), CommitRecordName(paths), "index set committed\n", 0);
  }
  steps.FlushFolder(folder);
  for (const auto* file : files) steps.Rename(NewIndexName(*file), *file);
  // The renames must be on the disk before the record goes, and the record
  // must be gone from the disk before the next command writes new files: a
  // record that came back beside them would commit files never committed.
  steps.FlushFolder(folder);
  steps.Remove(CommitRecordName(paths));
  steps.FlushFolder(folder);
}

IndexSetRecovery RecoverIndexSet(const DictionaryPaths& paths, FileSteps& steps) {
  const std::filesystem::path folder = FolderOf(paths.headwords);
  const auto files = IndexFiles(paths);
  if (Exists(CommitRecordName(paths))) {
    // Every new file that is still there has not been renamed yet.
    for (const auto* file : files) {
      if (Exists(NewIndexName(*file))) steps.Rename(NewIndexName(*file), *file);
    }
    steps.FlushFolder(folder);
    steps.Remove(CommitRecordName(paths));
    steps.FlushFolder(folder);
    return IndexSetRecovery::Finished;
  }
  bool removed = false;
  for (const auto* file : files) {
    if (Exists(NewIndexName(*file))) {
      steps.Remove(NewIndexName(*file));
      removed = true;
    }
  }
  // The removals need not reach the disk: files that come back are removed
  // again.
  return removed ? IndexSetRecovery::RolledBack : IndexSetRecovery::NothingToDo;
}

}  // namespace lexorin
