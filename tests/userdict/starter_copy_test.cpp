// An installed program keeps the editable dictionary in the user's folder
// and fills it, at its first use, with the starter set it ships. The copy
// never replaces what the user wrote and survives being cut off.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "dictionary/data_file_error.h"
#include "dictionary/dictionary_writer.h"
#include "tests/userdict/editable_fixture.h"
#include "tests/userdict/killed_writer.h"
#include "userdict/edit_session.h"

namespace lexorin {
namespace {

using test::ShownEntries;
using test::ShownEntry;
using Shown = std::vector<ShownEntry>;

class StarterCopy : public ::testing::Test {
 protected:
  StarterCopy() {
    std::filesystem::create_directories(dir_ / "share");
    WriteDictionary(starter_, {{u"chào", "@chào\nhello\n"}, {u"sách", "@sách\nbook\n"}});
  }

  Shown Load(const DictionaryPaths& paths) { return ShownEntries(*EditSession(paths, {}, starter_).Load()); }

  test::TempDir dir_;
  DictionaryPaths starter_ = DictionaryPaths::ForBase(dir_ / "share", "edit");
  DictionaryPaths user_ = DictionaryPaths::ForBase(dir_ / "home" / "lexorin", "edit");
  const Shown starterEntries_ = {{u"chào", u"@chào\nhello\n"}, {u"sách", u"@sách\nbook\n"}};
};

TEST_F(StarterCopy, FirstUseCopiesTheStarterIntoTheUsersFolderAndLeavesTheStarterAlone) {
  const auto shipped = test::AllFileBytes(starter_);
  EXPECT_EQ(Load(user_), starterEntries_);
  EXPECT_EQ(test::AllFileBytes(user_), shipped);

  // A word saved later goes to the user's files only, and a later session
  // does not copy the starter again.
  {
    EditSession session(user_, {}, starter_);
    ASSERT_EQ(session.SaveWord(*session.Load(), u"mới", u"new", 0).status, EditStatus::Done);
  }
  EXPECT_EQ(Load(user_).size(), 3u);
  EXPECT_EQ(test::AllFileBytes(starter_), shipped);
}

TEST_F(StarterCopy, WhatTheUserHasIsNeverReplaced) {
  struct Case {
    const char* name;
    std::function<void(const DictionaryPaths&)> prepare;
    Shown expected;
  };
  const Case cases[] = {
      {"a dictionary of the user's own",
       [](const DictionaryPaths& paths) { WriteDictionary(paths, {{u"của tôi", "@của tôi\nmine\n"}}); },
       {{u"của tôi", u"@của tôi\nmine\n"}}},
      // Entries without index files cannot be shown, but they are the
      // user's bytes: the dictionary starts empty over them.
      {"an entry file of the user's own without index files",
       [](const DictionaryPaths& paths) { std::ofstream(paths.entries, std::ios::binary) << "@của tôi\nmine\n"; },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(user_.entries.parent_path());
    std::filesystem::create_directories(user_.entries.parent_path());
    c.prepare(user_);
    const std::string entriesBefore = test::FileBytes(user_.entries);
    EXPECT_EQ(Load(user_), c.expected);
    EXPECT_EQ(test::FileBytes(user_.entries), entriesBefore);
  }
}

TEST_F(StarterCopy, WithoutAReadableStarterTheDictionaryStartsEmpty) {
  std::filesystem::remove(starter_.lengths);
  EXPECT_EQ(Load(user_), Shown{});
  EXPECT_EQ(test::FileBytes(user_.headwords), "\xFF\xFE");
}

TEST_F(StarterCopy, ACopyStoppedAtAnyFileOperationEndsWithNothingOrTheWholeStarter) {
  size_t operations = 0;
  {
    WriterOptions counting = test::WithoutFlush();
    counting.beforeOperation = [&operations](std::string_view) { ++operations; };
    const DictionaryPaths reference = DictionaryPaths::ForBase(dir_ / "reference", "edit");
    EditSession session(reference, counting, starter_);
  }
  ASSERT_GT(operations, 5u);
  for (size_t k = 0; k <= operations; ++k) {
    SCOPED_TRACE("stopped before operation " + std::to_string(k));
    const DictionaryPaths paths = DictionaryPaths::ForBase(dir_ / ("run" + std::to_string(k)), "edit");
    EXPECT_EQ(test::RunKilledAt(k, [&](const WriterOptions& options) { EditSession session(paths, options, starter_); }),
              k < operations);
    // The next use finishes the copy: the user never gets a dictionary
    // with the starter's entries missing from its lists.
    EXPECT_EQ(Load(paths), starterEntries_);
  }
}

}  // namespace
}  // namespace lexorin
