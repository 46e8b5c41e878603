/*
 * Holds an exclusive lock on the editable dictionary's folder for the session's lifetime and sends
 * every save and delete through it. The constructor creates the folder, locks it with flock, and
 * settles any index commit left half done. When none of the index files exist, it then creates
 * them, copying the starter set when one is given and can be read. SaveWord and DeleteWord refuse
 * a dictionary whose headword path differs from the session's, then hand on to the file steps in
 * edit_commands with the session's own FileSteps, so their writes happen under the lock. Only the
 * destructor's close releases the lock.
 */
#include "userdict/edit_session.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dictionary/data_file_error.h"
#include "dictionary/file_bytes.h"

namespace lexorin {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  // A bare file name lives in the current directory.
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// A command on a dictionary loaded from other files than the session's
// would write outside its lock.
EditOutcome ForeignDictionary() {
  EditOutcome outcome;
  outcome.status = EditStatus::FileError;
  outcome.detail = "the dictionary was not loaded from this session's files";
  return outcome;
}

}  // namespace

EditSession::EditSession(DictionaryPaths paths, WriterOptions options, std::optional<DictionaryPaths> starter)
    : paths_(std::move(paths)), options_(std::move(options)), starter_(std::move(starter)) {
  const std::filesystem::path folder = FolderOf(paths_.headwords);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw DataFileError(folder, error.message());
  // The lock is taken on the folder, not on one file, so it covers all four files; O_CLOEXEC keeps
  // child processes from inheriting the descriptor and with it the lock.
  lockFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lockFd_ < 0) throw DataFileError(folder, std::strerror(errno));
  // Blocks until any other session lets go of the folder; a wait cut short by a signal just tries
  // again.
  while (::flock(lockFd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // errno is saved before close can overwrite it.
    const int lockError = errno;
    ::close(lockFd_);
    throw DataFileError(folder, std::strerror(lockError));
  }
  try {
    // Recovery runs first, under the lock, so a commit left half done is settled before the files
    // are checked or created.
    recovery_ = RecoverIndexSet(paths_, steps_);
    CreateMissingFiles();
  } catch (...) {
    ::close(lockFd_);
    throw;
  }
}

EditSession::~EditSession() { ::close(lockFd_); }

void EditSession::CreateMissingFiles() {
  const bool noIndexFile = !Exists(paths_.headwords) && !Exists(paths_.offsets) && !Exists(paths_.lengths);
  const bool wholeIndexSet = Exists(paths_.headwords) && Exists(paths_.offsets) && Exists(paths_.lengths);
  // When one or two of the three index files exist, nothing is created or copied.
  if (!noIndexFile && !wholeIndexSet) return;
  // When the starter copy declines, the code goes on to create an empty dictionary.
  if (noIndexFile && starter_ && CopyStarter()) return;
  if (!Exists(paths_.entries)) {
    const int fd = steps_.OpenOrCreate(paths_.entries);
    ::close(fd);
  }
  // The empty set is a headword file holding only the UTF-16 little-endian byte order mark, with
  // empty offset and length files; an entry file that already exists is kept as it is.
  if (noIndexFile) CommitIndexSet(paths_, IndexSetBytes{"\xFF\xFE", "", ""}, steps_);
}

bool EditSession::CopyStarter() {
  IndexSetBytes index;
  std::string entries;
  try {
    ReadWholeFile(starter_->headwords, index.headwords);
    ReadWholeFile(starter_->offsets, index.offsets);
    ReadWholeFile(starter_->lengths, index.lengths);
    ReadWholeFile(starter_->entries, entries);
  } catch (const DataFileError&) {
    return false;  // no starter set: the dictionary starts empty
  }
  if (Exists(paths_.entries)) {
    // An entry file equal to the starter's is a copy that was cut off
    // before its index files were committed; any other is the user's.
    std::string present;
    ReadWholeFile(paths_.entries, present);
    // An entry file that differs is kept. Returning false then makes CreateMissingFiles commit
    // empty index files, so its old bytes are no longer indexed.
    if (present != entries) return false;
  } else {
    // The entry file appears whole or not at all.
    const std::filesystem::path fresh = paths_.entries.string() + ".new";
    {
      const OpenFile file(steps_.Create(fresh));
      steps_.WriteAt(file.fd(), fresh, entries, 0);
      steps_.Flush(file.fd(), fresh);
    }
    steps_.Rename(fresh, paths_.entries);
  }
  // The index set is committed only after the entry file is complete, so no index line points past
  // its end.
  CommitIndexSet(paths_, index, steps_);
  return true;
}

std::shared_ptr<const LoadedDictionary> EditSession::Load() const {
  return LoadedDictionary::Load(paths_, EntryFileMode::ReopenPerRead);
}

EditOutcome EditSession::SaveWord(const LoadedDictionary& current, std::u16string_view headword,
                                  std::u16string_view body, std::optional<size_t> selected) {
  // Only the headword path is compared.
  if (current.paths().headwords != paths_.headwords) return ForeignDictionary();
  return SaveWordToFiles(current, headword, body, selected, steps_);
}

EditOutcome EditSession::DeleteWord(const LoadedDictionary& current, std::optional<size_t> selected) {
  if (current.paths().headwords != paths_.headwords) return ForeignDictionary();
  return DeleteWordFromFiles(current, selected, steps_);
}

}  // namespace lexorin
