#pragma once
// What the benchmarks of the Dictionary window share: a message service that
// shows nothing, key events sent straight to a widget, and a main that
// starts Qt offscreen, prepares the data and runs the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/ui/window_services.h"

namespace lexorin::bench {

class DiscardMessages final : public MessageService {
 public:
  void Show(std::string_view, std::string_view) override {}
};

// A program folder of the benchmark's own, with a Data folder; removed at
// the end.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_ / "Data");
  }
  ~ProgramFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  void Write(std::string_view base, const std::vector<DictionaryEntry>& entries) const {
    WriteDictionary(DictionaryPaths::ForBase(path_ / "Data", base), entries);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void SendKey(QWidget* target, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Runs the registered benchmarks after `prepare` (which makes the data and
// names it, for the line printed with its time).
inline int RunWindowBenchmarks(int argc, char** argv, const std::function<const char*()>& prepare) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  const auto start = std::chrono::steady_clock::now();
  const char* what = prepare();
  std::printf("generated %s in %.1f s\n", what,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace lexorin::bench
