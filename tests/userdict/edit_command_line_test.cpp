// lexorin edit save and lexorin edit delete end to end.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/run_command.h"
#include "tests/userdict/editable_fixture.h"
#include "userdict/edit_session.h"

namespace lexorin {
namespace {

using test::AllFileBytes;
using test::SavedText;
using test::ShownEntries;
using test::ShownEntry;

// Unlike the CLI test's Result, this one also keeps standard error, which the delete and
// data-error cases search for messages.
struct Result {
  int exitCode;
  std::string out;
  std::string err;
};

class EditCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteDictionary(paths_, {{u"b", "@b\nold b\n"}, {u"d", "@d\nold d\n"}, {u"f", "@f\nold f\n"}});
  }

  // Standard error goes to a file in work_, so the data folder holds only the dictionary files
  // that the tests compare byte for byte.
  Result Run(const std::string& arguments) {
    const std::string command = std::string(LEXORIN_BINARY) + " --data " + dir_.path().string() + " " + arguments +
                                " 2>" + (work_ / "stderr.txt").string();
    const test::CommandOutput run = test::RunCommand(command);
    return {run.status, run.out, test::FileBytes(work_ / "stderr.txt")};
  }

  std::vector<ShownEntry> Shown() { return ShownEntries(*EditSession(paths_).Load()); }

  test::TempDir dir_;
  test::TempDir work_;
  // This relies on dir_ being declared before paths_, so dir_ is built first and its path exists
  // when paths_ is set.
  DictionaryPaths paths_ = DictionaryPaths::ForBase(dir_.path(), "edit");
};

TEST_F(EditCommandLine, SaveTypesTheWordAndSavesNextToTheNearestHeadword) {
  // "c" selects b, the nearest headword, and sorts after it.
  const size_t size = test::FileBytes(paths_.entries).size();
  // The entry is appended, so its offset is the size the entries file had before the save.
  const Result saved = Run("edit save c 'mới\nnew' --json");
  EXPECT_EQ(saved.exitCode, 0) << saved.err;
  EXPECT_EQ(saved.out, "{\"index\": 1, \"offset\": " + std::to_string(size) + ", \"length\": 14}\n");
  // "E" selects f, where the search for it ends, and sorts before it.
  work_.Write("body.txt", "from\r\na file\n");
  const Result fromFile = Run("edit save E --body-file " + (work_ / "body.txt").string());
  EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
  // The second entry follows the 14 bytes of the first; after c is saved the list is b, c, d, f,
  // so E goes in at index 3.
  EXPECT_EQ(fromFile.out, "Word saved: index 3, offset " + std::to_string(size + 14) + ", length 18\n");
  EXPECT_EQ(Shown(), (std::vector<ShownEntry>{{u"b", u"@b\nold b\n"},
                                              {u"c", SavedText(u"c", u"mới\r\nnew")},
                                              {u"d", u"@d\nold d\n"},
                                              {u"E", SavedText(u"E", u"from\r\na file\r\n")},
                                              {u"f", u"@f\nold f\n"}}));
}

TEST_F(EditCommandLine, DeleteRemovesOnlyAnEqualHeadword) {
  const auto files = AllFileBytes(paths_);
  // The nearest headword to "e" is not equal to it, so the command fails with exit 1 and no file
  // changes.
  const Result neighbour = Run("edit delete e");
  EXPECT_EQ(neighbour.exitCode, 1);
  EXPECT_EQ(AllFileBytes(paths_), files);

  // "D" deletes "d", and the reply names the headword as stored.
  const Result deleted = Run("edit delete D --json");
  EXPECT_EQ(deleted.exitCode, 0) << deleted.err;
  EXPECT_EQ(deleted.out, "{\"index\": 1, \"headword\": \"d\"}\n");
  EXPECT_EQ(Shown(), (std::vector<ShownEntry>{{u"b", u"@b\nold b\n"}, {u"f", u"@f\nold f\n"}}));

  EXPECT_EQ(Run("edit delete b").exitCode, 0);
  // With b gone, f is the only entry left and is kept, which gives exit 1.
  const Result last = Run("edit delete f");
  EXPECT_EQ(last.exitCode, 1);
  EXPECT_NE(last.err.find("keeps its last entry"), std::string::npos) << last.err;
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(EditCommandLine, DataErrorsExitThreeAndLeaveTheFilesUntouched) {
  const auto files = AllFileBytes(paths_);
  work_.Write("long.txt", std::string(64000, 'x'));
  const Result tooLong = Run("edit save w --body-file " + (work_ / "long.txt").string());
  EXPECT_EQ(tooLong.exitCode, 3);
  EXPECT_NE(tooLong.err.find("64000 bytes"), std::string::npos) << tooLong.err;
  // The lone byte 0xE9 is not valid UTF-8.
  work_.Write("latin1.txt", "caf\xE9");
  EXPECT_EQ(Run("edit save w --body-file " + (work_ / "latin1.txt").string()).exitCode, 3);
  EXPECT_EQ(Run("edit save w --body-file " + (work_ / "missing.txt").string()).exitCode, 3);
  EXPECT_EQ(AllFileBytes(paths_), files);

  // An index file missing: the set is not patched over.
  std::filesystem::remove(paths_.lengths);
  // The snapshot is taken after the removal, so the comparison below proves that neither command
  // recreates the file.
  const auto partial = AllFileBytes(paths_);
  EXPECT_EQ(Run("edit save w body").exitCode, 3);
  EXPECT_EQ(Run("edit delete b").exitCode, 3);
  EXPECT_EQ(AllFileBytes(paths_), partial);
  EXPECT_FALSE(std::filesystem::exists(paths_.lengths));

  // Usage errors exit 2: a missing body, an empty headword, and an unknown subcommand.
  EXPECT_EQ(Run("edit save w").exitCode, 2);
  EXPECT_EQ(Run("edit save '' body").exitCode, 2);
  EXPECT_EQ(Run("edit rename w").exitCode, 2);
}

TEST_F(EditCommandLine, AMissingDictionaryIsCreated) {
  // This second --data comes after the fixture's own, and the dictionary is created under
  // work_/new.
  const Result saved = Run("--data " + (work_ / "new").string() + " edit save đi 'to go' --json");
  EXPECT_EQ(saved.exitCode, 0) << saved.err;
  // The entries file of the new dictionary starts empty, so the first entry is at offset 0 and
  // index 0.
  EXPECT_EQ(saved.out, "{\"index\": 0, \"offset\": 0, \"length\": 11}\n");
  const DictionaryPaths created = DictionaryPaths::ForBase(work_ / "new", "edit");
  EXPECT_EQ(ShownEntries(*EditSession(created).Load()), (std::vector<ShownEntry>{{u"đi", SavedText(u"đi", u"to go")}}));
}

}  // namespace
}  // namespace lexorin
