// Save word and Delete word on the editable dictionary's files.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "dictionary/data_file_error.h"
#include "dictionary/text_encoding.h"
#include "tests/userdict/editable_fixture.h"
#include "userdict/edit_session.h"

namespace lexorin {
namespace {

using test::AllFileBytes;
using test::FileBytes;
using test::SavedText;
using test::ShownEntries;
using test::ShownEntry;

// Every entry Make writes gets this body, so a test can rebuild the expected text of an untouched
// entry from its headword alone, as the delete test does.
std::u16string BodyOf(std::u16string_view headword) { return u"body of " + std::u16string(headword); }

// Fixture over one editable dictionary named "edit" in a fresh temporary folder. Each helper opens
// a new EditSession and reloads the files first, so every Save or Delete acts on what is on disk
// rather than on an earlier load.
class EditableDictionary : public ::testing::Test {
 protected:
  // The editable dictionary with these headwords, in this order, each with
  // its own body.
  void Make(const std::vector<std::u16string>& headwords) {
    // Bodies are stored as UTF-8 bytes. Calling Make again replaces the whole dictionary, and the
    // case loops rely on that to start each case clean.
    std::vector<DictionaryEntry> entries;
    for (const auto& headword : headwords) entries.push_back({headword, Utf16ToUtf8(BodyOf(headword))});
    WriteDictionary(paths_, entries);
  }

  std::shared_ptr<const LoadedDictionary> Load() { return EditSession(paths_).Load(); }

  std::vector<std::u16string> Headwords() {
    std::vector<std::u16string> out;
    for (const ShownEntry& entry : ShownEntries(*Load())) out.push_back(entry.headword);
    return out;
  }

  // The loaded dictionary is handed to SaveWord together with the selection. The outcome carries
  // the status, the new entry's index, its offset and length in the entry file, and the dictionary
  // after the save.
  EditOutcome Save(std::u16string_view headword, std::u16string_view body, std::optional<size_t> selected) {
    const auto current = Load();
    return EditSession(paths_).SaveWord(*current, headword, body, selected);
  }

  EditOutcome Delete(std::optional<size_t> selected) {
    const auto current = Load();
    return EditSession(paths_).DeleteWord(*current, selected);
  }

  test::TempDir dir_;
  // Declared after dir_ because members are initialised in declaration order, and the path needs
  // the folder.
  DictionaryPaths paths_ = DictionaryPaths::ForBase(dir_.path(), "edit");
};

// One placement case: the list before, the selected index (or none), the headword saved, and the
// list expected after.
struct SaveCase {
  const char* name;
  std::vector<std::u16string> before;
  std::optional<size_t> selected;
  std::u16string headword;
  std::vector<std::u16string> after;
};

TEST_F(EditableDictionary, SaveWordPlacesTheHeadwordNextToTheSelection) {
  // With a selection, the word goes next to it without sorting further. For example, "a" with "d"
  // selected lands before "d" at index 1, not at index 0. Without a selection it goes in order,
  // after any equal headwords. The out-of-range selection 7 places "e" in order, between "d" and
  // "f".
  const SaveCase cases[] = {
      {"sorts before the selection", {u"b", u"d", u"f"}, 1, u"c", {u"b", u"c", u"d", u"f"}},
      {"far before: no further sorting", {u"b", u"d", u"f"}, 1, u"a", {u"b", u"a", u"d", u"f"}},
      {"equal ignoring case goes after", {u"b", u"d", u"f"}, 1, u"D", {u"b", u"d", u"D", u"f"}},
      {"sorts after the selection", {u"b", u"d", u"f"}, 1, u"e", {u"b", u"d", u"e", u"f"}},
      {"after the last", {u"b", u"d", u"f"}, 2, u"z", {u"b", u"d", u"f", u"z"}},
      {"a prefix sorts before", {u"b", u"dog", u"f"}, 1, u"do", {u"b", u"do", u"dog", u"f"}},
      {"Vietnamese letters", {u"an", u"đi", u"ơi"}, 1, u"Đi", {u"an", u"đi", u"Đi", u"ơi"}},
      {"no selection: in order", {u"b", u"d", u"f"}, std::nullopt, u"c", {u"b", u"c", u"d", u"f"}},
      {"no selection: after equals", {u"b", u"d", u"f"}, std::nullopt, u"d", {u"b", u"d", u"d", u"f"}},
      {"no selection: first", {u"b", u"d", u"f"}, std::nullopt, u"a", {u"a", u"b", u"d", u"f"}},
      {"selection past the end", {u"b", u"d", u"f"}, 7, u"e", {u"b", u"d", u"e", u"f"}},
      {"empty list", {}, std::nullopt, u"a", {u"a"}},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.before);
    // The entries before the save, used to build the expected list by inserting only the new
    // entry.
    const std::vector<ShownEntry> old = ShownEntries(*Load());
    // The new entry is appended at this offset, so existing entries never move.
    const size_t sizeBefore = FileBytes(paths_.entries).size();

    const EditOutcome outcome = Save(c.headword, u"line one\nline two", c.selected);
    ASSERT_EQ(outcome.status, EditStatus::Done);
    ASSERT_TRUE(outcome.selection);
    const size_t index = *outcome.selection;
    EXPECT_EQ(Headwords(), c.after);
    EXPECT_EQ(outcome.offset, sizeBefore);
    // The expected bytes are "@", the headword, LF, the body with its LF turned into CR LF, and a
    // closing LF. For "c" this is 3 + 8 + 2 + 8 + 1 = 22 bytes.
    const std::string entry = "@" + Utf16ToUtf8(c.headword) + "\nline one\r\nline two\n";
    EXPECT_EQ(outcome.length, entry.size());
    EXPECT_EQ(FileBytes(paths_.entries).substr(sizeBefore), entry);

    // The files hold the new state, the outcome's dictionary is the same,
    // and every old entry still reads as before.
    std::vector<ShownEntry> expected = old;
    // Inserting at the index the outcome reports checks that every other entry kept its order and
    // its text.
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(index),
                    {c.headword, SavedText(c.headword, u"line one\r\nline two")});
    EXPECT_EQ(ShownEntries(*Load()), expected);
    EXPECT_EQ(ShownEntries(*outcome.dictionary), expected);
  }
}

// The size of filler in the entry file before the save, the word saved, and the single lines
// expected in the offset and length files.
struct NumeralCase {
  size_t entryFileSize;
  std::u16string headword;
  std::u16string body;
  std::string offsetLine;
  std::string lengthLine;
};

TEST_F(EditableDictionary, IndexFilesHoldTheOffsetAndLengthInBytesAsRadix64) {
  // Reading the digits from these cases: "A" is 0, "F" is 5, "I" is 8 and "S" is 18. 64 is 1·64 +
  // 0, written "BA"; 4095 is 63·64 + 63, written "//"; 262144 is 64³, written "BAAA".
  const NumeralCase cases[] = {
      {0, u"a", u"b", "A", "F"},                              // "@a\nb\n"
      {64, u"a", std::u16string(60, u'x'), "BA", "BA"},       // 3 + 60 + 1 bytes
      {4095, u"đường", u"nghĩa", "//", "S"},                  // 1 + 9 + 1 + 6 + 1 bytes
      {262144, u"x", u"y\nz", "BAAA", "I"},                   // the LF is stored as CR LF
  };
  for (const NumeralCase& c : cases) {
    SCOPED_TRACE(c.offsetLine);
    // Starts from an empty dictionary, then replaces the entry file with filler so that the new
    // entry's offset equals the filler's size.
    Make({});
    // Unreferenced bytes before the new entry, as deleted entries leave.
    dir_.Write("edit.dict", std::string(c.entryFileSize, '#'));
    const EditOutcome outcome = Save(c.headword, c.body, std::nullopt);
    ASSERT_EQ(outcome.status, EditStatus::Done);
    // Each index file holds one line per entry, ended by CR LF. Here there is one entry.
    EXPECT_EQ(FileBytes(paths_.offsets), c.offsetLine + "\r\n");
    EXPECT_EQ(FileBytes(paths_.lengths), c.lengthLine + "\r\n");
    // The headword file is UTF-16 little-endian behind an FF FE byte order mark, with each code
    // unit written low byte first and each headword followed by CR LF.
    std::string headwordFile = "\xFF\xFE";
    for (char16_t unit : c.headword + u"\r\n") headwordFile += {char(unit & 0xFF), char(unit >> 8)};
    EXPECT_EQ(FileBytes(paths_.headwords), headwordFile);
  }
}

// Equal headwords go after the selected one. Selection 1 gives index 2, then selection 2 gives
// index 3, and no earlier "d" is replaced.
TEST_F(EditableDictionary, SavingAnExistingHeadwordTwiceKeepsEveryEntry) {
  Make({u"b", u"d", u"f"});
  ASSERT_EQ(Save(u"d", u"second", 1).selection, 2u);
  ASSERT_EQ(Save(u"d", u"third", 2).selection, 3u);
  EXPECT_EQ(ShownEntries(*Load()), (std::vector<ShownEntry>{{u"b", BodyOf(u"b")},
                                                            {u"d", BodyOf(u"d")},
                                                            {u"d", SavedText(u"d", u"second")},
                                                            {u"d", SavedText(u"d", u"third")},
                                                            {u"f", BodyOf(u"f")}}));
}

struct DeleteCase {
  size_t selected;
  std::vector<std::u16string> after;
  // The table expects the old index plus one while it still fits the three remaining entries:
  // deleting 0 gives 1 and deleting 1 gives 2, while deleting 2 or 3 gives none.
  std::optional<size_t> nextSelection;
};

TEST_F(EditableDictionary, DeleteWordRemovesOnlyTheIndexLines) {
  const DeleteCase cases[] = {
      {0, {u"d", u"f", u"h"}, 1},
      {1, {u"b", u"f", u"h"}, 2},
      {2, {u"b", u"d", u"h"}, std::nullopt},
      {3, {u"b", u"d", u"f"}, std::nullopt},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.selected);
    Make({u"b", u"d", u"f", u"h"});
    const std::string entryFile = FileBytes(paths_.entries);
    const EditOutcome outcome = Delete(c.selected);
    ASSERT_EQ(outcome.status, EditStatus::Done);
    EXPECT_EQ(outcome.selection, c.nextSelection);
    // Deleting touches only the three index files. The deleted entry's bytes stay in the entry
    // file, unreferenced.
    EXPECT_EQ(FileBytes(paths_.entries), entryFile);
    std::vector<ShownEntry> expected;
    for (const auto& headword : c.after) expected.push_back({headword, BodyOf(headword)});
    EXPECT_EQ(ShownEntries(*Load()), expected);
    EXPECT_EQ(ShownEntries(*outcome.dictionary), expected);
  }
}

TEST_F(EditableDictionary, DeleteWordKeepsTheLastEntryAndNeedsASelection) {
  Make({u"only"});
  const auto files = AllFileBytes(paths_);
  // A dictionary is never emptied by Delete: its only entry stays, and no file changes.
  EXPECT_EQ(Delete(0).status, EditStatus::LastEntryKept);
  EXPECT_EQ(AllFileBytes(paths_), files);

  Make({u"b", u"d"});
  const auto two = AllFileBytes(paths_);
  // No selection, or a selection past the end (2 of 2), does nothing.
  EXPECT_EQ(Delete(std::nullopt).status, EditStatus::NothingToDo);
  EXPECT_EQ(Delete(2).status, EditStatus::NothingToDo);
  EXPECT_EQ(AllFileBytes(paths_), two);
}

// 64000 bytes is the largest entry accepted, counted in stored bytes after UTF-8 encoding and the
// LF-to-CR-LF change. Each refused case comes to 64001 bytes, and the accepted one is exactly
// 64000.
TEST_F(EditableDictionary, AnEntryAbove64000BytesIsRefusedAndNothingIsWritten) {
  Make({u"b", u"d"});
  const auto files = AllFileBytes(paths_);
  // "@" + "w" + LF + body + LF: 64000 bytes with a body of 63996.
  const std::u16string longest(63996, u'x');
  const struct {
    std::u16string headword;
    std::u16string body;
  } refused[] = {
      {u"w", longest + u"x"},
      {u"w", std::u16string(31998, u'đ') + u"x"},  // two bytes each: 63997 bytes
      {u"w", std::u16string(63995, u'x') + u"\n"},  // the LF becomes CR LF
      {std::u16string(64001, u'h'), u"body"},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(Save(c.headword, c.body, 0).status, EditStatus::EntryTooLong);
    EXPECT_EQ(AllFileBytes(paths_), files);
  }

  // The longest accepted entry must also read back in full: ReadEntryAt returns all 64000 bytes.
  const EditOutcome outcome = Save(u"w", longest, 1);
  ASSERT_EQ(outcome.status, EditStatus::Done);
  EXPECT_EQ(outcome.length, 64000u);
  const EntryText read = Load()->ReadEntryAt(*outcome.selection);
  EXPECT_EQ(read.bytesRead, 64000);
  EXPECT_EQ(read.text, SavedText(u"w", longest));
}

TEST_F(EditableDictionary, OtherRefusalsLeaveTheFilesAsTheyWere) {
  Make({u"b", u"d"});
  const auto files = AllFileBytes(paths_);
  // An empty headword or body does nothing. A headword with LF, CR, U+2028 or NUL is refused. The
  // NUL case passes an explicit length of 10 so that the string keeps its NUL.
  const struct {
    std::u16string headword;
    std::u16string body;
    EditStatus status;
  } cases[] = {
      {u"", u"body", EditStatus::NothingToDo},
      {u"word", u"", EditStatus::NothingToDo},
      {u"two\nlines", u"body", EditStatus::HeadwordHasBreak},
      {u"two\rlines", u"body", EditStatus::HeadwordHasBreak},
      {u"two\u2028lines", u"body", EditStatus::HeadwordHasBreak},
      {std::u16string(u"nul\0inside", 10), u"body", EditStatus::HeadwordHasBreak},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Save(c.headword, c.body, 0).status, c.status);
    EXPECT_EQ(AllFileBytes(paths_), files);
  }

  // An offset file with a line too many: writing would misalign the lists.
  dir_.Write("edit.index2", FileBytes(paths_.offsets) + "A\r\n");
  const auto damaged = AllFileBytes(paths_);
  // Both commands check that the three lists have the same number of lines before writing, and
  // leave even the damaged files as they are.
  EXPECT_EQ(Save(u"c", u"body", 0).status, EditStatus::ListsDiffer);
  EXPECT_EQ(Delete(0).status, EditStatus::ListsDiffer);
  EXPECT_EQ(AllFileBytes(paths_), damaged);
}

TEST_F(EditableDictionary, TheLargestOffsetIsTheLastOneWritten) {
  Make({u"b"});
  // A sparse entry file of 2^31 - 1 bytes takes no disk space.
  std::filesystem::resize_file(paths_.entries, 2147483647);
  const EditOutcome last = Save(u"c", u"body", 0);
  ASSERT_EQ(last.status, EditStatus::Done);
  // The second line, "B/////", is 2^30 + (2^30 − 1) = 2^31 − 1, the offset of "c". The entry for
  // "b" stays at "A", which is 0.
  EXPECT_EQ(FileBytes(paths_.offsets), "A\r\nB/////\r\n");
  EXPECT_EQ(Load()->ReadEntryAt(1).text, SavedText(u"c", u"body"));

  const auto size = std::filesystem::file_size(paths_.entries);
  const std::vector<std::string> index = {FileBytes(paths_.headwords), FileBytes(paths_.offsets),
                                          FileBytes(paths_.lengths)};
  // The next offset would be 2^31 − 1 plus the length of "c"'s entry. The save is refused with
  // DictionaryFull, and neither the entry file nor the index files grow.
  EXPECT_EQ(Save(u"d", u"body", 1).status, EditStatus::DictionaryFull);
  EXPECT_EQ(std::filesystem::file_size(paths_.entries), size);
  EXPECT_EQ((std::vector<std::string>{FileBytes(paths_.headwords), FileBytes(paths_.offsets),
                                      FileBytes(paths_.lengths)}),
            index);
}

// Each case forks, so the file size limit applies only to the child. SIGXFSZ is ignored so that a
// write over the limit returns an error instead of ending the child, and the save's status comes
// back as the exit code.
TEST_F(EditableDictionary, AFailedWriteLeavesTheDictionaryAsItWas) {
  // Long headwords and short bodies: the headword file is far larger than
  // the entry file.
  std::vector<DictionaryEntry> entries;
  for (int i = 1000; i < 1200; ++i) {
    entries.push_back({std::u16string(100, u'w') + Utf8ToUtf16(std::to_string(i)), std::to_string(i)});
  }
  WriteDictionary(paths_, entries);
  const std::vector<ShownEntry> before = ShownEntries(*Load());
  const auto files = AllFileBytes(paths_);
  // files[3] is the entry file and files[0] the headword file. These bounds make both cases work:
  // a short entry still fits under the 10000-byte limit, while the headword file can never be
  // written whole.
  ASSERT_LT(files[3].size(), 10000u);
  ASSERT_GT(files[0].size(), 20000u);
  // A file size limit makes the write that passes it fail: first the entry
  // itself (the part written is cut off again), then, with a short entry,
  // the new headword file (the entry stays behind, unreferenced).
  const std::pair<std::u16string, bool> cases[] = {{std::u16string(20000, u'x'), true}, {u"short", false}};
  for (const auto& [body, entryFileKept] : cases) {
    const pid_t child = fork();
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{10000, 10000};
      setrlimit(RLIMIT_FSIZE, &limit);
      _exit(static_cast<int>(Save(u"new", body, 0).status));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(static_cast<EditStatus>(WEXITSTATUS(status)), EditStatus::FileError);
    const auto after = AllFileBytes(paths_);
    // In both cases the three index files are unchanged, so the loaded list is the same as before.
    EXPECT_TRUE(std::equal(files.begin(), files.begin() + 3, after.begin())) << "an index file changed";
    EXPECT_EQ(after[3] == files[3], entryFileKept);
    EXPECT_EQ(ShownEntries(*Load()), before);
    // Only the four dictionary files remain in the folder; a failed save leaves no other file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), std::filesystem::directory_iterator()), 4);
  }
}

// The folder "user/Data" does not exist yet, so the first Load creates the folder and an empty set
// of files.
TEST_F(EditableDictionary, MissingFilesAreCreated) {
  // No folder at all: the whole set is made, empty.
  const DictionaryPaths nested = DictionaryPaths::ForBase(dir_ / "user" / "Data", "edit");
  {
    // The block ends this session before a second one loads the same files.
    EditSession session(nested);
    const auto empty = session.Load();
    EXPECT_EQ(empty->size(), 0u);
    const EditOutcome outcome = session.SaveWord(*empty, u"đầu", u"tiên", std::nullopt);
    ASSERT_EQ(outcome.status, EditStatus::Done);
    EXPECT_EQ(outcome.selection, 0u);
    EXPECT_EQ(outcome.offset, 0u);
  }
  EXPECT_EQ(ShownEntries(*EditSession(nested).Load()), (std::vector<ShownEntry>{{u"đầu", SavedText(u"đầu", u"tiên")}}));

  // Only the entry file missing: it is created, and the entries read empty.
  Make({u"b"});
  // With the index files intact, Load recreates only the missing entry file. The headword is still
  // listed, but its entry reads empty.
  std::filesystem::remove(paths_.entries);
  EXPECT_EQ(Load()->size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(paths_.entries));
}

// With the offset file and the entry file both gone, Load throws DataFileError and recreates
// neither, so the remaining files stay as they were.
TEST_F(EditableDictionary, APartialIndexSetIsNotPatchedOver) {
  Make({u"b"});
  std::filesystem::remove(paths_.offsets);
  std::filesystem::remove(paths_.entries);
  EXPECT_THROW(Load(), DataFileError);
  EXPECT_FALSE(std::filesystem::exists(paths_.offsets));
  EXPECT_FALSE(std::filesystem::exists(paths_.entries));
}

TEST_F(EditableDictionary, ASessionKeepsOtherWritersOut) {
  Make({u"b"});
  EditSession session(paths_);
  // The child opens the folder itself, so its flock is a separate lock on the folder and conflicts
  // with the session's lock instead of sharing it. EWOULDBLOCK means the session holds an
  // exclusive lock, and the child then exits with 0.
  const pid_t child = fork();
  if (child == 0) {
    const int folder = ::open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY);
    _exit(::flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process could take the lock";
}

// CR LF counts as one break and is kept. A lone CR, LF, U+2028 or U+2029 each become CR LF, so
// "\n\r" is two breaks and "a\r\n\nb" keeps two.
TEST(BodyWithCrLf, EveryLineBreakBecomesCrLf) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"a\nb", u"a\r\nb"},         {u"a\r\nb", u"a\r\nb"},       {u"a\rb", u"a\r\nb"},
      {u"a\u2029b\u2028c", u"a\r\nb\r\nc"}, {u"a\r\n\nb", u"a\r\n\r\nb"}, {u"\n\r", u"\r\n\r\n"},
      {u"no break", u"no break"},
  };
  for (const auto& [body, stored] : cases) EXPECT_EQ(BodyWithCrLf(body), stored) << Utf16ToUtf8(body);
}

}  // namespace
}  // namespace lexorin
