// Where the programs find their files: beside themselves in a build tree or
// a portable folder, in the share folder and the user's data folder when
// installed.
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>

#include "dictionary/file_locations.h"
#include "tests/support/temp_dir.h"

namespace lexorin {
namespace {

// Builds an EnvironmentReader from a fixed map, so LocateFiles sees only the variables a case
// gives; a name not in the map reads as null, like an unset variable. The lambda owns its copy of
// the map, so the returned c_str pointers stay valid as long as the reader lives.
EnvironmentReader Environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> const char* {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : found->second.c_str();
  };
}

// A Data folder inside the program's own folder makes that folder the home, and its Data folder
// both holds the dictionaries and takes edits. HOME and XDG_DATA_HOME are set here to show that
// they are ignored; no starter folder is named.
TEST(FileLocations, ADataFolderBesideTheProgramHoldsEverything) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "bin" / "Data");
  const FileLocations files =
      LocateFiles(dir / "bin", Environment({{"HOME", "/home/lan"}, {"XDG_DATA_HOME", "/home/lan/data"}}));
  EXPECT_EQ(files.home, dir / "bin");
  EXPECT_EQ(files.data, dir / "bin" / "Data");
  EXPECT_EQ(files.editable, dir / "bin" / "Data");
  EXPECT_TRUE(files.starter.empty());
  EXPECT_EQ(files.dialogStart, dir / "bin" / "Data");
}

// Installed layout: with no Data folder beside the programs in lib/lexorin, home becomes the
// share/lexorin folder of the same tree, and dir/lib/lexorin gives dir/share/lexorin. Edits then
// go under the user's data folder.
TEST(FileLocations, InstalledTheDictionariesAreSharedAndTheEditableOneIsTheUsers) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::filesystem::path editable;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", {{"HOME", "/home/lan"}, {"XDG_DATA_HOME", "/data/lan"}}, "/data/lan/lexorin"},
      {"XDG_DATA_HOME unset", {{"HOME", "/home/lan"}}, "/home/lan/.local/share/lexorin"},
      // A relative value is not a base folder and is ignored.
      {"XDG_DATA_HOME relative", {{"HOME", "/home/lan"}, {"XDG_DATA_HOME", "data"}}, "/home/lan/.local/share/lexorin"},
  };
  test::TempDir dir;
  // Only the program folder is created; the share folder need not exist for the paths to be
  // derived.
  std::filesystem::create_directories(dir / "lib" / "lexorin");  // no Data beside the programs
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileLocations files = LocateFiles(dir / "lib" / "lexorin", Environment(c.environment));
    EXPECT_EQ(files.home, dir / "share" / "lexorin");
    EXPECT_EQ(files.data, dir / "share" / "lexorin" / "Data");
    EXPECT_EQ(files.starter, files.data);
    EXPECT_EQ(files.editable, c.editable);
    // Every case sets HOME, so the dialog starts in HOME whatever XDG_DATA_HOME holds.
    EXPECT_EQ(files.dialogStart, "/home/lan");
  }
  // Started without $HOME: the account's home folder.
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  // An empty environment means no HOME and no XDG_DATA_HOME, so both the dialog start and the
  // editable folder fall back to the password entry's home directory.
  const FileLocations files = LocateFiles(dir / "lib" / "lexorin", Environment({}));
  EXPECT_EQ(files.dialogStart, account->pw_dir);
  EXPECT_EQ(files.editable, std::filesystem::path(account->pw_dir) / ".local" / "share" / "lexorin");
}

// InDataFolder puts data and editable at the same given path, and names no starter.
TEST(FileLocations, AGivenDataFolderHoldsEveryDictionary) {
  const FileLocations files = FileLocations::InDataFolder("/srv/dicts");
  EXPECT_EQ(files.data, "/srv/dicts");
  EXPECT_EQ(files.editable, "/srv/dicts");
  EXPECT_TRUE(files.starter.empty());
}

// Only the .mht extension changes to .html; any other name passes through unchanged.
TEST(FileLocations, HelpDocumentsOpenAsHtmlOnLinux) {
  EXPECT_EQ(HelpDocumentPath("/usr/share/lexorin", "Help.mht"), "/usr/share/lexorin/Help.html");
  EXPECT_EQ(HelpDocumentPath("/opt/lexorin", "FAQ.mht"), "/opt/lexorin/FAQ.html");
  EXPECT_EQ(HelpDocumentPath("/opt/lexorin", "notes.txt"), "/opt/lexorin/notes.txt");
}

}  // namespace
}  // namespace lexorin
