// lexorin import end to end: what it prints, its exit codes, that a
// damaged source leaves the dictionary that was there untouched, and that
// hostile sources (symbolic-link loops, FIFOs, devices, compressed bombs)
// and unwritable outputs end in exit 3 without a hang, a blow-up or
// leftover files.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "dictionary/radix64.h"
#include "tests/support/run_command.h"
#include "tests/importers/fixtures.h"
#include "tests/support/temp_dir.h"

namespace lexorin {
namespace {

// A sanitizer reserves address space of its own, so a memory limit can only
// be set on a build without one.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

struct Result {
  int exitCode;
  std::string out;
  std::string err;
};

class ImportCommand : public ::testing::Test {
 protected:
  // Runs `lexorin import`; one that hangs is stopped after a minute (exit
  // 124). With `memoryKb`, the program gets at most that much address space
  // (except in a sanitizer build).
  Result Run(const std::string& arguments, std::optional<int> memoryKb = std::nullopt) {
    const auto errFile = dir_ / "stderr.txt";
    std::string command = "timeout 60 " + std::string(LEXORIN_BINARY) + " import " + arguments + " 2>" + errFile.string();
    if (memoryKb && !kSanitized) command = "ulimit -v " + std::to_string(*memoryKb) + "; " + command;
    const test::CommandOutput run = test::RunCommand(command);
    return {run.status, run.out, test::ReadFileBytes(errFile)};
  }

  // The dictionary files at `base`, to compare before and after.
  std::string Snapshot(const std::filesystem::path& base) {
    std::string all;
    for (const char* extension : {".index1", ".index2", ".index3", ".dict"}) {
      all += test::ReadFileBytes(base.string() + extension) + "|";
    }
    return all;
  }

  bool OnlyExpectedFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      if (entry.path().string().ends_with(".partial")) return false;
    }
    return true;
  }

  // The names in the test's folder that start with `prefix`.
  std::set<std::string> NamesStartingWith(std::string_view prefix) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.insert(name);
    }
    return names;
  }

  // A small StarDict dictionary "sd" (with synonyms), a dict-server database
  // "db" and a text source "src.txt", all sound.
  void WriteSoundSources() {
    const std::string nul(1, '\0');
    dir_.Write("sd.ifo", "StarDict's dict ifo file\nversion=2.4.2\nwordcount=1\nsametypesequence=m\n");
    dir_.Write("sd.idx", "go" + nul + test::BigEndian(0, 4) + test::BigEndian(3, 4));
    dir_.Write("sd.dict", "-đi");
    dir_.Write("sd.syn", "walk" + nul + test::BigEndian(0, 4));
    dir_.Write("db.index", "go\tA\tD\n");
    dir_.Write("db.dict", "go\n");
    dir_.Write("src.txt", "go\n-đi\n");
  }

  test::TempDir dir_;
};

TEST_F(ImportCommand, ImportsAndReportsTheHeadwordCount) {
  const auto source = dir_.Write("src.txt", "go\n-đi\n\nbook\n-sách\n\nbook\n-quyển\n");
  const auto out = dir_ / "Data" / "anhviet";  // the folder is made when missing
  const Result good = Run("text " + source.string() + " " + out.string());
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_EQ(good.out, "3 headwords written to " + out.string() + "\n");
  EXPECT_EQ(test::ReadBack(out), (std::vector<std::pair<std::string, std::string>>{
                                     {"book", "-sách"}, {"book", "-quyển"}, {"go", "-đi"}}));
}

TEST_F(ImportCommand, ThePaneDecidesWhichCharactersAreWrittenAsLookAlikes) {
  // A plain dict-server article: shown as written in the selectable pane
  // (the default) and in the English-English pane, where only the brackets
  // are codes. Our own source is mark-up already and is taken as it is.
  const std::string article = "e-mail [x] *y* -z\n";
  dir_.Write("db.index", "e-mail\tA\t" + std::string(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[article.size()]) + "\n");
  dir_.Write("db.dict", article);
  const auto source = dir_.Write("src.txt", "e-mail\n-thư điện tử\n");
  struct Case {
    std::string arguments;
    std::string body;
  };
  const Case cases[] = {
      {"dictd " + (dir_ / "db.index").string(), "e‐mail ⁅x⁆ ∗y∗ ‐z"},
      {"--pane Selectable1 dictd " + (dir_ / "db.index").string(), "e‐mail ⁅x⁆ ∗y∗ ‐z"},
      {"--pane EngEng dictd " + (dir_ / "db.index").string(), "e-mail ⁅x⁆ *y* -z"},
      {"--pane EngEng text " + source.string(), "-thư điện tử"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result result = Run(c.arguments + " " + (dir_ / "out").string());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto entries = test::ReadBack(dir_ / "out");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second, c.body);
  }
}

TEST_F(ImportCommand, DamagedSourcesExitWithThreeAndWriteNothing) {
  const auto out = dir_ / "dict";
  ASSERT_EQ(Run("text " + dir_.Write("good.txt", "a\n-x\n").string() + " " + out.string()).exitCode, 0);
  const std::string before = Snapshot(out);

  // A text source, a dict-server database whose compressed article file has
  // a chunk table larger than the file, and a StarDict index cut short.
  test::Dictzip packed = test::MakeDictzip("hello world, hello dictionary", 8);
  packed.bytes.replace(packed.tableAt + 6, 2, test::Little(packed.chunkSizes[0] + 50u, 2));
  dir_.Write("db.dict.dz", packed.bytes);
  dir_.Write("db.index", "hello\tA\tF\n");
  dir_.Write("sd.ifo", "StarDict's dict ifo file\nversion=2.4.2\nwordcount=2\nsametypesequence=m\n");
  dir_.Write("sd.idx", std::string("one\0", 4) + test::BigEndian(0, 4) + test::BigEndian(1, 4) + "tw");
  dir_.Write("sd.dict", "xy");
  const std::pair<std::string, std::string> cases[] = {
      {"text " + dir_.Write("bad.txt", "a\n-x\n\nb\n").string(), (dir_ / "bad.txt").string() + ": line 4: "},
      {"dictd " + (dir_ / "db.index").string(), (dir_ / "db.dict.dz").string() + ": byte 16: the chunk table covers"},
      {"stardict " + (dir_ / "sd.ifo").string(), (dir_ / "sd.idx").string() + ": byte 12: entry 1 is cut short"},
  };
  for (const auto& [arguments, expected] : cases) {
    SCOPED_TRACE(arguments);
    const Result result = Run(arguments + " " + out.string());
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("lexorin: " + expected), std::string::npos) << result.err;
    EXPECT_EQ(Snapshot(out), before);
    EXPECT_TRUE(OnlyExpectedFiles());
  }
}

TEST_F(ImportCommand, WrongCommandLinesAreUsageErrors) {
  const auto source = dir_.Write("src.txt", "a\n-x\n");
  for (const std::string& arguments : std::vector<std::string>{
           "text " + source.string(), "pdf " + source.string() + " out", "dictd --style fancy x.index out",
        "text --style wordnet " + source.string() + " out", "--pane Nowhere text " + source.string() + " out"}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Run(arguments).exitCode, 2);
  }
  EXPECT_EQ(Run("text " + (dir_ / "missing.txt").string() + " " + (dir_ / "out").string()).exitCode, 3);
}

TEST_F(ImportCommand, FilesThatAreNotRegularFilesExitWithThreeNamingThem) {
  // Each case puts a symbolic link to itself (a loop), a FIFO or a device in
  // place of one file of a sound source.
  enum class Kind { Loop, Fifo, Device };
  struct Case {
    std::string format;
    std::string source;
    std::string replaced;
    Kind kind;
    std::string reason;
  };
  const Case cases[] = {
      {"stardict", "sd.ifo", "sd.ifo", Kind::Loop, "Too many levels of symbolic links"},
      {"stardict", "sd.ifo", "sd.idx", Kind::Loop, "Too many levels of symbolic links"},
      {"stardict", "sd.ifo", "sd.dict", Kind::Loop, "Too many levels of symbolic links"},
      {"stardict", "sd.ifo", "sd.syn", Kind::Loop, "Too many levels of symbolic links"},
      {"stardict", "sd.ifo", "sd.idx", Kind::Fifo, "not a regular file"},
      {"stardict", "sd.ifo", "sd.dict", Kind::Fifo, "not a regular file"},
      {"stardict", "sd.ifo", "sd.syn", Kind::Device, "not a regular file"},
      {"dictd", "db.index", "db.index", Kind::Loop, "Too many levels of symbolic links"},
      {"dictd", "db.index", "db.dict", Kind::Loop, "Too many levels of symbolic links"},
      {"dictd", "db.index", "db.index", Kind::Fifo, "not a regular file"},
      {"dictd", "db.index", "db.dict", Kind::Device, "not a regular file"},
      {"text", "src.txt", "src.txt", Kind::Fifo, "not a regular file"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.replaced + " " + std::to_string(static_cast<int>(test.kind)));
    WriteSoundSources();
    const auto replaced = dir_ / test.replaced;
    std::filesystem::remove(replaced);
    switch (test.kind) {
      case Kind::Loop: std::filesystem::create_symlink(test.replaced, replaced); break;
      case Kind::Fifo: ASSERT_EQ(::mkfifo(replaced.c_str(), 0600), 0); break;
      case Kind::Device: std::filesystem::create_symlink("/dev/zero", replaced); break;
    }
    const Result result = Run(test.format + " " + (dir_ / test.source).string() + " " + (dir_ / "out").string());
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_EQ(result.err, "lexorin: " + replaced.string() + ": " + test.reason + "\n");
    EXPECT_TRUE(NamesStartingWith("out").empty());
    std::filesystem::remove(replaced);
  }
}

TEST_F(ImportCommand, CompressedBombsAreInflatedOnlyAsFarAsTheSourceDeclares) {
  // Each compressed file holds a small sound start and then 256 MiB of NULs
  // (about 256 KB compressed); the program runs in 128 MiB of address space.
  // An index is refused where it passes the size its .ifo gives; an article
  // file is read only as far as the index points.
  constexpr uint64_t kZeros = uint64_t{256} << 20;
  const std::string nul(1, '\0');
  const std::string idx = "go" + nul + test::BigEndian(0, 4) + test::BigEndian(3, 4);  // 11 bytes
  const std::string idxBomb = test::MakeGzipBomb(idx, kZeros);
  const std::string ifo = "StarDict's dict ifo file\nversion=2.4.2\nwordcount=1\nsametypesequence=m\n";
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string arguments;
    int exitCode;
    std::string output;  // the start of stderr for exit 3, of stdout for 0
  };
  const Case cases[] = {
      {"index bomb, idxfilesize given",
       {{"sd.ifo", ifo + "idxfilesize=11\n"}, {"sd.idx.gz", idxBomb}, {"sd.dict", "-đi"}},
       "stardict sd.ifo",
       3,
       "lexorin: " + (dir_ / "sd.idx.gz").string() + ": byte 11: the index goes on past the .ifo's idxfilesize of 11"},
      {"index bomb, wordcount only",
       {{"sd.ifo", ifo}, {"sd.idx.gz", idxBomb}, {"sd.dict", "-đi"}},
       "stardict sd.ifo",
       3,
       "lexorin: " + (dir_ / "sd.idx.gz").string() +
           ": byte 1009: the index goes on past the 1009 bytes that the .ifo's wordcount of 1 allows"},
      {"article file bomb, dict server",
       {{"db.index", "go\tA\tM\n"}, {"db.dict.dz", test::MakeGzipBomb("go\n    đi x\n", kZeros)}},
       "dictd db.index",
       0,
       "1 headwords written"},
      {"article file bomb, an article of 4 GiB",
       {{"sd.ifo", ifo}, {"sd.idx", "go" + nul + test::BigEndian(0, 4) + test::BigEndian(0xFFFFFFFF, 4)},
        {"sd.dict.dz", test::MakeGzipBomb("-đi", kZeros)}},
       "stardict sd.ifo",
       3,
       "lexorin: " + (dir_ / "sd.idx").string() +
           ": byte 0: the article at offset 0 is 4294967295 bytes long; an article is read up to 67108864 bytes"},
      {"article file bomb, StarDict",
       {{"sd.ifo", ifo}, {"sd.idx", idx}, {"sd.dict.dz", test::MakeGzipBomb("-đi", kZeros)}},
       "stardict sd.ifo",
       0,
       "1 headwords written"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (const auto& file : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove(file.path());
    for (const auto& [name, bytes] : test.files) dir_.Write(name, bytes);
    const std::string source = (dir_ / test.arguments.substr(test.arguments.find(' ') + 1)).string();
    const Result result =
        Run(test.arguments.substr(0, test.arguments.find(' ')) + " " + source + " " + (dir_ / "out").string(), 128 << 10);
    EXPECT_EQ(result.exitCode, test.exitCode) << result.err;
    EXPECT_TRUE((test.exitCode == 0 ? result.out : result.err).starts_with(test.output)) << result.out << result.err;
  }
}

TEST_F(ImportCommand, AnOutputThatCannotBeWrittenLeavesNoNewFiles) {
  // A folder stands where one of the four files goes: the import fails
  // naming it, leaves no temporary or new file, and an older dictionary
  // keeps its files as they were.
  struct Case {
    std::string folder;
    bool older;
  };
  const Case cases[] = {{".index1", false}, {".dict", false}, {".dict", true}, {".index3", true}};
  const auto source = dir_.Write("src.txt", "go\n-đi\n\nbook\n-sách\n");
  const auto older = dir_.Write("older.txt", "cat\n-con mèo\n");
  const auto out = dir_ / "out";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.folder + (test.older ? " over an older dictionary" : ""));
    for (const char* extension : {".index1", ".index2", ".index3", ".dict"}) {
      std::filesystem::remove_all(out.string() + extension);
    }
    std::set<std::string> expected{"out" + test.folder};
    if (test.older) {
      ASSERT_EQ(Run("text " + older.string() + " " + out.string()).exitCode, 0);
      expected = {"out.index1", "out.index2", "out.index3", "out.dict"};
    }
    // The older dictionary's three other files, to compare after.
    std::map<std::string, std::string> others;
    for (const std::string extension : {".index1", ".index2", ".index3", ".dict"}) {
      if (extension != test.folder && test.older) others[extension] = test::ReadFileBytes(out.string() + extension);
    }
    std::filesystem::remove(out.string() + test.folder);
    std::filesystem::create_directory(out.string() + test.folder);
    const Result result = Run("text " + source.string() + " " + out.string());
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.err.starts_with("lexorin: " + out.string() + test.folder + ": ")) << result.err;
    EXPECT_EQ(NamesStartingWith("out"), expected);
    for (const auto& [extension, bytes] : others) {
      EXPECT_EQ(test::ReadFileBytes(out.string() + extension), bytes) << extension;
    }
  }
}

}  // namespace
}  // namespace lexorin
