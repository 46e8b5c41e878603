// The Dictionary window on real dictionaries: from creating the window
// until it shows a dictionary's first entry (start-up to first paint), and
// from a key press in its input box until its view shows the new entry.
//
// The dictionaries come from the command line, NAME=KIND:BASEPATH each,
// where KIND says where the window shows the dictionary: "english" (as the
// English-English dictionary of the English group), "selectable" (loaded
// into the selectable pane as a single dictionary) or "chosen" (picked from
// disk with "Configure selectable dictionary": from the menu command to the
// entry of the first keystroke, with the line-start cache an earlier open
// left and with no cache folder at all). The other dictionaries
// of the window are those of LEXORIN_BENCH_DATA (default: the Data folder
// beside this program). bench/real_data_figures.sh runs it on WordNet,
// GCIDE and a 1,000,000-headword dictionary, imported before and after a
// change, and prints the ratios.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/form/main_form.h"
#include "app/shell/dictionary_window.h"
#include "bench/window_bench_support.h"
#include "dictionary/ui/entry_view.h"
#include "userdict/ui/dictionary_file_chooser.h"

namespace lexorin {
namespace {

// Where a kind of dictionary is shown: the files' base name in Data, the
// menu item that shows it, its input box and its pane.
struct Placement {
  std::string_view kind;
  std::string_view base;
  std::string_view menuItem;
  std::string_view inputBox;
  PaneId pane;
};
constexpr Placement kPlacements[] = {
    {"english", "anhanh", "AnhVitAnh1", "TntComboBox6", PaneId::EngEng},
    {"selectable", "AnhAnhTinHoc", "TinhcAnhAnh1", "TntComboBox10", PaneId::Selectable1},
    {"chosen", "", "Cdnhtdintchn1", "TntComboBox10", PaneId::Selectable1},
};

struct Case {
  std::string name;
  const Placement* placement;
  std::filesystem::path dictionary;
  std::unique_ptr<bench::ProgramFolder> folder;
};

bench::DiscardMessages messages;

// A program folder whose Data holds links to the usual dictionaries, with
// the case's dictionary in its place.
std::unique_ptr<bench::ProgramFolder> FolderFor(const Case& c, const std::filesystem::path& data) {
  auto folder = std::make_unique<bench::ProgramFolder>("lexorin-bench-real-" + c.name);
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.path().stem() == c.placement->base) continue;
    std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                    folder->path() / "Data" / entry.path().filename());
  }
  if (c.placement->base.empty()) return folder;  // the dictionary is picked from disk
  for (const char* extension : {".index1", ".index2", ".index3", ".dict"}) {
    std::filesystem::create_symlink(std::filesystem::absolute(c.dictionary.string() + extension),
                                    folder->path() / "Data" / (std::string(c.placement->base) + extension));
  }
  return folder;
}

// Runs the event loop until the view has shown its latest render.
bool WaitUntilShown(const EntryView* view) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (view->generation() == 0 || view->completedGeneration() != view->generation()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

// Creates the window, shows the case's dictionary and types its first
// word; the window has painted an entry when the view shows it.
std::unique_ptr<DictionaryWindow> OpenAndType(const Case* c, const QString& word, bool& shown) {
  auto window = std::make_unique<DictionaryWindow>(WindowServices{c->folder->path(), &messages});
  window->form().show();
  window->form().MenuItem(c->placement->menuItem)->trigger();
  window->form().InputBox(c->placement->inputBox)->setEditText(word);
  shown = WaitUntilShown(window->form().Controls(c->placement->pane).view);
  return window;
}

void StartUpToFirstPaint(benchmark::State& state, const Case* c) {
  for (auto _ : state) {
    bool shown = false;
    auto window = OpenAndType(c, "co", shown);
    if (!shown) {
      state.SkipWithError("no entry shown");
      break;
    }
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

// Types a letter and takes it back, alternately, after a two-letter start.
void KeystrokeUntilShown(benchmark::State& state, const Case* c) {
  bool shown = false;
  auto window = OpenAndType(c, "co", shown);
  QComboBox* input = window->form().InputBox(c->placement->inputBox);
  const EntryView* view = window->form().Controls(c->placement->pane).view;
  bool typed = false;
  for (auto _ : state) {
    if (typed) {
      bench::SendKey(input, Qt::Key_Backspace, {});
    } else {
      bench::SendKey(input, Qt::Key_unknown, QString("m"));
    }
    typed = !typed;
    if (!WaitUntilShown(view)) {
      state.SkipWithError("no entry shown");
      break;
    }
  }
}

// The open-file dialog of a user who picks the case's entry file.
class PickFile final : public DictionaryFileChooser {
 public:
  explicit PickFile(std::string file) : file_(std::move(file)) {}
  std::optional<std::string> ChooseDictionaryFile(const DictionaryFileRequest&) override { return file_; }

 private:
  std::string file_;
};

// The cache folders of the "chosen" runs: one an earlier open has filled,
// and one that can never be made.
const std::string kCacheFolder =
    (std::filesystem::temp_directory_path() / ("lexorin-bench-cache-" + std::to_string(::getpid()))).string();
constexpr const char* kNoCacheFolder = "/dev/null/no-cache";

// From the menu command until the entry of the first keystroke is shown;
// the window is made and shown before, and closed after, untimed.
void MenuCommandToFirstKeystroke(benchmark::State& state, const Case* c, bool cache) {
  ::setenv("XDG_CACHE_HOME", cache ? kCacheFolder.c_str() : kNoCacheFolder, 1);
  PickFile chooser(c->dictionary.string() + ".dict");
  const auto open = [&] {
    WindowServices services{c->folder->path(), &messages};
    services.dictionaryFiles = &chooser;
    auto window = std::make_unique<DictionaryWindow>(services);
    window->form().show();
    QApplication::processEvents();
    return window;
  };
  const auto commandAndKeystroke = [&](DictionaryWindow& window) {
    window.form().MenuItem(c->placement->menuItem)->trigger();
    bench::SendKey(window.form().InputBox(c->placement->inputBox), Qt::Key_unknown, QString("c"));
    return WaitUntilShown(window.form().Controls(c->placement->pane).view);
  };
  if (cache) commandAndKeystroke(*open());  // leaves the cache files
  for (auto _ : state) {
    state.PauseTiming();
    auto window = open();
    state.ResumeTiming();
    const bool shown = commandAndKeystroke(*window);
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("no entry shown");
      break;
    }
  }
}

}  // namespace
}  // namespace lexorin

int main(int argc, char** argv) {
  using namespace lexorin;
  std::vector<std::string> specs;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!argument.starts_with("--") && argument.find('=') != std::string::npos) {
      specs.push_back(argument);
    } else {
      rest.push_back(argv[i]);
    }
  }
  int restCount = static_cast<int>(rest.size());
  if (specs.empty()) {
    std::fprintf(stderr, "usage: %s NAME=english|selectable|chosen:BASEPATH... [benchmark options]\n", argv[0]);
    return 2;
  }
  const char* dataFolder = std::getenv("LEXORIN_BENCH_DATA");
  const std::filesystem::path data =
      dataFolder ? std::filesystem::path(dataFolder)
                 : std::filesystem::canonical("/proc/self/exe").parent_path() / "Data";
  std::vector<std::unique_ptr<Case>> cases;
  struct RemoveCacheFolder {
    ~RemoveCacheFolder() {
      std::error_code ignored;
      std::filesystem::remove_all(kCacheFolder, ignored);
    }
  } removeCacheFolder;
  return bench::RunWindowBenchmarks(restCount, rest.data(), [&] {
    for (const std::string& spec : specs) {
      const size_t equals = spec.find('='), colon = spec.find(':', equals);
      auto c = std::make_unique<Case>();
      c->name = spec.substr(0, equals);
      const std::string kind = spec.substr(equals + 1, colon - equals - 1);
      for (const Placement& placement : kPlacements) {
        if (placement.kind == kind) c->placement = &placement;
      }
      if (c->placement == nullptr || colon == std::string::npos) {
        std::fprintf(stderr, "bad dictionary %s\n", spec.c_str());
        std::exit(2);
      }
      c->dictionary = spec.substr(colon + 1);
      c->folder = FolderFor(*c, data);
      if (c->placement->base.empty()) {
        for (const bool cache : {true, false}) {
          benchmark::RegisterBenchmark(
              ("MenuCommandToFirstKeystroke/" + c->name + (cache ? "/cache" : "/nocache")).c_str(),
              MenuCommandToFirstKeystroke, c.get(), cache)
              ->Unit(benchmark::kMillisecond)
              ->Iterations(5);
        }
        cases.push_back(std::move(c));
        continue;
      }
      benchmark::RegisterBenchmark(("StartUpToFirstPaint/" + c->name).c_str(), StartUpToFirstPaint, c.get())
          ->Unit(benchmark::kMillisecond)
          ->Iterations(5);
      benchmark::RegisterBenchmark(("KeystrokeUntilShown/" + c->name).c_str(), KeystrokeUntilShown, c.get())
          ->Unit(benchmark::kMicrosecond);
      cases.push_back(std::move(c));
    }
    return "links to the dictionaries";
  });
}
