// The editable dictionary survives its writer being killed at any instant:
// after the next load the dictionary is exactly as before the interrupted
// command or exactly as after it, its three lists agree and every entry
// reads back.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <set>

#include "dictionary/locate.h"
#include "dictionary/text_encoding.h"
#include "tests/userdict/editable_fixture.h"
#include "tests/userdict/killed_writer.h"
#include "userdict/edit_session.h"

namespace lexorin {
namespace {

using test::SavedText;
using test::ShownEntries;
using test::ShownEntry;
using Shown = std::vector<ShownEntry>;
using test::RunKilledAt;
using test::WithoutFlush;

HeadwordList ListOf(const Shown& state) {
  std::u16string text;
  for (const ShownEntry& entry : state) text += entry.headword + u"\n";
  return HeadwordList::FromText(std::move(text));
}

void MakeDictionary(const DictionaryPaths& paths, const std::vector<std::u16string>& headwords) {
  std::vector<DictionaryEntry> entries;
  for (const auto& headword : headwords) entries.push_back({headword, "@" + Utf16ToUtf8(headword) + "\nold\n"});
  WriteDictionary(paths, entries);
}

// The dictionary as the next load finds it (recovering first, as the window
// does), and the files left in its folder.
Shown LoadAfterCrash(const DictionaryPaths& paths) { return ShownEntries(*EditSession(paths, WithoutFlush()).Load()); }

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder)) names.insert(file.path().filename().string());
  return names;
}

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  for (const auto& file : std::filesystem::directory_iterator(from)) {
    std::filesystem::copy_file(file.path(), to / file.path().filename());
  }
}

struct Scenario {
  const char* name;
  std::optional<std::vector<std::u16string>> before;  // nothing: no files at all
  std::function<void(const DictionaryPaths&, const WriterOptions&)> command;
};

TEST(EditCrash, StoppedBeforeAnyFileOperationTheDictionaryIsBeforeOrAfter) {
  const Scenario scenarios[] = {
      {"save", std::vector<std::u16string>{u"b", u"d", u"f"},
       [](const DictionaryPaths& paths, const WriterOptions& options) {
         EditSession session(paths, options);
         session.SaveWord(*session.Load(), u"c", u"mới\nnew", 1);
       }},
      {"delete", std::vector<std::u16string>{u"b", u"d", u"f"},
       [](const DictionaryPaths& paths, const WriterOptions& options) {
         EditSession session(paths, options);
         session.DeleteWord(*session.Load(), 1);
       }},
      {"first save into missing files", std::nullopt,
       [](const DictionaryPaths& paths, const WriterOptions& options) {
         EditSession session(paths, options);
         session.SaveWord(*session.Load(), u"a", u"first", std::nullopt);
       }},
  };
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    test::TempDir dir;
    const auto prepare = [&](const std::filesystem::path& folder) {
      std::filesystem::create_directories(folder);
      const DictionaryPaths paths = DictionaryPaths::ForBase(folder, "edit");
      if (scenario.before) MakeDictionary(paths, *scenario.before);
      return paths;
    };
    // The states before and after, and the number of file operations.
    const DictionaryPaths reference = prepare(dir / "reference");
    const Shown before = scenario.before ? LoadAfterCrash(reference) : Shown{};
    size_t operations = 0;
    WriterOptions counting = WithoutFlush();
    counting.beforeOperation = [&operations](std::string_view) { ++operations; };
    scenario.command(reference, counting);
    const Shown after = LoadAfterCrash(reference);
    ASSERT_NE(before, after);
    ASSERT_GT(operations, 8u);

    bool committed = false;
    for (size_t k = 0; k <= operations; ++k) {
      SCOPED_TRACE("killed before operation " + std::to_string(k));
      const std::filesystem::path folder = dir / ("run" + std::to_string(k));
      const DictionaryPaths paths = prepare(folder);
      EXPECT_EQ(RunKilledAt(k, [&](const WriterOptions& options) { scenario.command(paths, options); }),
                k < operations);

      // The next load may itself be killed at any of its operations.
      for (size_t m = 0;; ++m) {
        const std::filesystem::path copy = dir / ("run" + std::to_string(k) + "-" + std::to_string(m));
        CopyFolder(folder, copy);
        const DictionaryPaths copied = DictionaryPaths::ForBase(copy, "edit");
        const bool killed = RunKilledAt(m, [&](const WriterOptions& options) { EditSession session(copied, options); });
        const Shown state = LoadAfterCrash(copied);
        EXPECT_TRUE(state == before || state == after);
        if (!killed) break;
      }

      const Shown state = LoadAfterCrash(paths);
      EXPECT_TRUE(state == before || state == after);
      // Once the new state has been reached, no later stop goes back.
      if (committed) {
        EXPECT_EQ(state, after);
      }
      committed = committed || state == after;
      EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"edit.dict", "edit.index1", "edit.index2", "edit.index3"}));
    }
    EXPECT_TRUE(committed);
  }
}

// One command of the mixed series. The series is drawn from a seed and the
// dictionary's size, so the test can follow what the child does.
struct Command {
  bool save = true;
  std::u16string headword;
  std::u16string body;
  size_t deleteAt = 0;
};

Command DrawCommand(std::mt19937& random, size_t size) {
  static const std::u16string letters = u"abdđeêoôơuưAĐ";
  static const std::u16string bodyUnits = u"abcđêơư ◊▪†\n";
  Command command;
  command.save = size < 2 || random() % 100 < (size < 24 ? 65u : 35u);
  const size_t headwordLength = 1 + random() % 4;
  for (size_t i = 0; i < headwordLength; ++i) command.headword.push_back(letters[random() % letters.size()]);
  const size_t bodyLength = 1 + random() % 3000;
  for (size_t i = 0; i < bodyLength; ++i) command.body.push_back(bodyUnits[random() % bodyUnits.size()]);
  command.deleteAt = random() % std::max<size_t>(size, 1);
  return command;
}

// What the command does to the dictionary as the pane shows it.
void Apply(Shown& state, const Command& command) {
  const HeadwordList list = ListOf(state);
  if (command.save) {
    const size_t index = InsertionIndex(list, LocateHeadword(command.headword, list), command.headword);
    state.insert(state.begin() + static_cast<std::ptrdiff_t>(index),
                 {command.headword, SavedText(command.headword, BodyWithCrLf(command.body))});
  } else if (state.size() > 1) {
    state.erase(state.begin() + static_cast<std::ptrdiff_t>(command.deleteAt));
  }
}

// The child: runs the series, one session per command as the window does,
// writing 2j before command j and 2j + 1 after it.
[[noreturn]] void RunSeries(const DictionaryPaths& paths, uint32_t seed, size_t count, int progress) {
  std::mt19937 random(seed);
  auto current = EditSession(paths, WithoutFlush()).Load();
  for (uint32_t j = 0; j < count; ++j) {
    const Command command = DrawCommand(random, current->size());
    const uint32_t start = 2 * j;
    if (write(progress, &start, sizeof start) != sizeof start) _exit(3);
    EditSession session(paths, WithoutFlush());
    const EditOutcome outcome =
        command.save
            ? session.SaveWord(*current, command.headword, command.body,
                               LocateHeadword(command.headword, current->headwords()))
            : session.DeleteWord(*current, command.deleteAt);
    if (outcome.status == EditStatus::Done) {
      current = outcome.dictionary;
    } else if (outcome.status != EditStatus::LastEntryKept) {
      _exit(2);
    }
    const uint32_t done = start + 1;
    if (write(progress, &done, sizeof done) != sizeof done) _exit(3);
  }
  _exit(0);
}

struct SeriesRun {
  std::vector<uint32_t> progress;
  bool killed = false;
};

SeriesRun RunSeriesChild(const DictionaryPaths& paths, uint32_t seed, size_t count,
                         std::optional<std::chrono::microseconds> killAfter) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    RunSeries(paths, seed, count, pipeFds[1]);
  }
  close(pipeFds[1]);
  SeriesRun run;
  if (killAfter) {
    std::this_thread::sleep_for(*killAfter);
    kill(child, SIGKILL);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  run.killed = WIFSIGNALED(status);
  if (!run.killed) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  uint32_t mark = 0;
  while (read(pipeFds[0], &mark, sizeof mark) == sizeof mark) run.progress.push_back(mark);
  close(pipeFds[0]);
  return run;
}

TEST(EditCrash, KilledAtRandomInstantsManyTimesTheDictionaryIsBeforeOrAfterEachCommand) {
  test::TempDir dir;
  const DictionaryPaths paths = DictionaryPaths::ForBase(dir.path(), "edit");
  Shown state = LoadAfterCrash(paths);

  // Follows a child's run: the states of the commands it started, and the
  // state found on the disk afterwards. Returns whether a command was cut
  // off in the middle.
  const auto check = [&](uint32_t seed, const SeriesRun& run) {
    std::mt19937 random(seed);
    std::vector<Shown> states{state};
    bool lastDone = true;
    for (const uint32_t mark : run.progress) {
      lastDone = mark % 2 == 1;
      if (lastDone) {
        continue;
      }
      Shown next = states.back();
      Apply(next, DrawCommand(random, next.size()));
      states.push_back(std::move(next));
    }
    const Shown found = LoadAfterCrash(paths);
    if (lastDone) {
      EXPECT_EQ(found, states.back());
    } else {
      EXPECT_TRUE(found == states.back() || found == states[states.size() - 2]) << "a mix after seed " << seed;
    }
    state = found;
    return !lastDone;
  };

  // An uninterrupted run sets the scale of the kill instants.
  const auto startTime = std::chrono::steady_clock::now();
  check(0, RunSeriesChild(paths, 0, 12, std::nullopt));
  const auto twelve = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - startTime);
  std::mt19937 timing(7);
  // Up to the time of the child's start and about two commands.
  std::uniform_int_distribution<int64_t> delay(0, std::max<int64_t>(twelve.count() / 6, 200));

  // Up to 500 kills in about four seconds; on a slow machine the run goes
  // on until 20 kills have cut a command off in the middle.
  size_t kills = 0;
  size_t interrupted = 0;
  const auto now = [] { return std::chrono::steady_clock::now(); };
  const auto deadline = now() + std::chrono::seconds(4);
  const auto hardDeadline = now() + std::chrono::seconds(60);
  for (uint32_t seed = 1; kills < 500 && (now() < deadline || interrupted < 20) && now() < hardDeadline; ++seed) {
    const SeriesRun run = RunSeriesChild(paths, seed, 1000, std::chrono::microseconds(delay(timing)));
    if (run.killed) ++kills;
    if (check(seed, run)) ++interrupted;
    if (HasFailure()) break;
  }
  std::printf("12 commands in %lld us; %zu kills, %zu in the middle of a command, %zu entries at the end\n",
              static_cast<long long>(twelve.count()), kills, interrupted, state.size());
  EXPECT_GE(interrupted, 20u);
}

TEST(EditCrash, EachStepIsOnTheDiskBeforeTheStepThatReliesOnIt) {
  test::TempDir dir;
  const DictionaryPaths paths = DictionaryPaths::ForBase(dir.path(), "edit");
  MakeDictionary(paths, {u"b"});
  std::vector<std::string> log;
  WriterOptions options;
  options.beforeOperation = [&log](std::string_view operation) { log.emplace_back(operation); };
  {
    EditSession session(paths, options);
    ASSERT_EQ(session.SaveWord(*session.Load(), u"c", u"body", 0).status, EditStatus::Done);
  }
  const std::string flushFolder = "flush folder " + dir.path().filename().string();
  const std::vector<std::string> expected = {
      // The entry is on the disk before any index file changes.
      "open edit.dict", "write edit.dict", "flush edit.dict",
      // The new index files and their names, before the record.
      "create edit.index1.new", "write edit.index1.new", "create edit.index2.new", "write edit.index2.new",
      "create edit.index3.new", "write edit.index3.new", "flush edit.index1.new", "flush edit.index2.new",
      "flush edit.index3.new", flushFolder,
      // The record, before the renames.
      "create edit.commit", "write edit.commit", flushFolder,
      // The renames, before the record goes.
      "rename edit.index1.new", "rename edit.index2.new", "rename edit.index3.new", flushFolder,
      // The record gone, before any later command writes new files.
      "remove edit.commit", flushFolder};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace lexorin
