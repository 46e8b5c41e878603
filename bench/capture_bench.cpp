// Capture on X11, from the trigger to the entry shown: another client sets
// the PRIMARY selection (xclip) and presses Shift (xdotool); the time runs
// from the moment the window reads the key's X event to the moment both
// English views hold their new entries. Also the longest single event the
// GUI thread handled meanwhile. The peer is the same look-up typed into
// the input box in the same process, timed from the call.
//
// Needs an X server: tests/capture/with_private_x_server.sh build/bin/lexorin_bench_capture
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/form/main_form.h"
#include "app/shell/dictionary_window.h"
#include "bench/window_bench_support.h"
#include "capture/ui/capture_trigger_controller.h"
#include "dictionary/text_encoding.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/lookup_controller.h"
#include "dictionary/ui/qt_text.h"

namespace lexorin {
namespace {

using Clock = std::chrono::steady_clock;

// Times every event the GUI thread dispatches; the longest since Reset().
class TimingApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  // Only the outermost dispatch is timed. depth_ counts nesting, so an event sent from inside
  // another's handler adds to its parent's time instead of being compared on its own.
  bool notify(QObject* receiver, QEvent* event) override {
    if (depth_++ > 0) {
      const bool handled = QApplication::notify(receiver, event);
      --depth_;
      return handled;
    }
    const auto start = Clock::now();
    const bool handled = QApplication::notify(receiver, event);
    longest_ = std::max(longest_, Clock::now() - start);
    --depth_;
    return handled;
  }
  void Reset() { longest_ = {}; }
  double LongestMs() const { return std::chrono::duration<double, std::milli>(longest_).count(); }

 private:
  int depth_ = 0;
  Clock::duration longest_{};
};

constexpr size_t kHeadwords = 100000;

// Headwords are the index's base-26 digits, least significant first, padded with 'a' to six
// letters. For example, i = 27 gives "bbaaaa". The entries are sorted because the dictionary files
// are written in sorted order.
std::vector<DictionaryEntry> EnglishEntries() {
  std::vector<DictionaryEntry> entries;
  entries.reserve(kHeadwords + 2);
  for (size_t i = 0; i < kHeadwords; ++i) {
    std::u16string word;
    for (size_t n = i; word.size() < 6; n /= 26) word += static_cast<char16_t>(u'a' + n % 26);
    entries.push_back({word, "@" + Utf16ToUtf8(word) + "\n*noun\n-a word of the benchmark, with a meaning line"});
  }
  SortEntries(entries);
  return entries;
}

// A view counts as done only when its generation has moved past the value taken before the look-up
// and its completed generation has caught up with it, so its newest rendering has finished.
bool ViewsDone(MainForm& form, uint64_t before[2]) {
  const PaneId panes[] = {PaneId::EngViet, PaneId::EngEng};
  for (size_t i = 0; i < 2; ++i) {
    const EntryView* view = form.Controls(panes[i]).view;
    if (view->generation() == before[i] || view->completedGeneration() != view->generation()) return false;
  }
  return true;
}

void Generations(MainForm& form, uint64_t out[2]) {
  out[0] = form.Controls(PaneId::EngViet).view->generation();
  out[1] = form.Controls(PaneId::EngEng).view->generation();
}

// Pumps the event loop for at most 1 ms per step until both views are done. Returns -1 once the
// deadline has passed, otherwise 0.
double WaitForViews(MainForm& form, uint64_t before[2], Clock::time_point deadline) {
  while (!ViewsDone(form, before)) {
    if (Clock::now() > deadline) return -1;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return 0;
}

struct Figures {
  std::vector<double> ms;
  double longestEventMs = 0;
  // Sorts ms in place and takes the upper middle value for an even count. Gives 0 when no round
  // succeeded.
  double Median() {
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() / 2];
  }
  double Max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Each text is looked up in turn, `rounds` times.
Figures TimeTrigger(TimingApplication& app, DictionaryWindow& window, const std::vector<QString>& texts, int rounds) {
  Figures figures;
  MainForm& form = window.form();
  // Set from the controller's signal to the time point it reports. The default value means no
  // hand-over yet.
  Clock::time_point seen{};
  QObject::connect(&window.captureTriggers(), &capture::CaptureTriggerController::selectedTextHandedOver, &app,
                   [&seen](Clock::time_point at) { seen = at; });
  for (int round = 0; round < rounds; ++round) {
    const QString& text = texts[static_cast<size_t>(round) % texts.size()];
    // The text goes to xclip's stdin, and the stdin is closed before the key press, so PRIMARY
    // already holds the text when Shift arrives.
    QProcess xclip;
    xclip.start("xclip", {"-selection", "primary"});
    xclip.waitForStarted();
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    xclip.waitForFinished();
    // Taken before the key press so ViewsDone can see both generations change.
    uint64_t before[2];
    Generations(form, before);
    seen = {};
    app.Reset();
    // Detached so this loop keeps pumping events while xdotool runs.
    QProcess::startDetached("xdotool", {"key", "shift"});
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (seen == Clock::time_point{} && Clock::now() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (WaitForViews(form, before, deadline) < 0) {
      std::printf("  round %d: no entry within 10 s\n", round);
      continue;
    }
    // Measured from the moment reported with the hand-over, not from the key press, so xdotool's
    // start-up and X delivery are excluded.
    figures.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - seen).count());
    figures.longestEventMs = std::max(figures.longestEventMs, app.LongestMs());
  }
  return figures;
}

Figures TimeTyped(TimingApplication& app, DictionaryWindow& window, const std::vector<QString>& texts, int rounds) {
  Figures figures;
  MainForm& form = window.form();
  for (int round = 0; round < rounds; ++round) {
    // Trimmed before the typed look-up, whereas the captured rounds give xclip the text as it is.
    const QString text = texts[static_cast<size_t>(round) % texts.size()].trimmed();
    uint64_t before[2];
    Generations(form, before);
    app.Reset();
    const auto start = Clock::now();
    // Timed from just before this call, with base forms on and the entry always shown.
    window.lookup().LookUpWord(GroupId::English, U16(text), {.baseForms = true, .showAlways = true});
    if (WaitForViews(form, before, start + std::chrono::seconds(10)) < 0) continue;
    figures.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    figures.longestEventMs = std::max(figures.longestEventMs, app.LongestMs());
  }
  return figures;
}

// Puts a dictionary headword first and filler after it, cut to exactly 2000 characters, so a long
// selection still begins with a word that is found.
QString Paragraph(const QString& first) {
  QString text = first + " ";
  while (text.size() < 2000) text += "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod ";
  return text.left(2000);
}

}  // namespace
}  // namespace lexorin

int main(int argc, char** argv) {
  using namespace lexorin;
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::printf("no X display: run it as tests/capture/with_private_x_server.sh %s\n", argv[0]);
    return 1;
  }
  // Forces the xcb platform so the window runs on the X server that the capture watches.
  qputenv("QT_QPA_PLATFORM", "xcb");
  TimingApplication app(argc, argv);
  bench::ProgramFolder folder("lexorin-capture-bench");
  const auto entries = EnglishEntries();
  // The same generated entries are written under three base names, so every dictionary of the
  // group holds kHeadwords entries.
  for (const char* base : {"anhviet", "anhanh", "vietanh"}) folder.Write(base, entries);
  bench::DiscardMessages messages;
  WindowServices services{folder.path(), &messages};
  DictionaryWindow window(services);
  window.form().show();
  // The group is chosen, one menu item is unchecked, and select-and-press-Shift capture is turned
  // on. Watching() then confirms that the trigger is active before any round runs.
  window.form().MenuItem("AnhVitAnh1")->trigger();
  window.form().MenuItem("Tdngphatam1")->setChecked(false);
  window.form().MenuItem("miSelectAndPressShift")->trigger();
  if (!window.captureTriggers().Watching()) {
    std::printf("the window does not watch the X server\n");
    return 1;
  }
  QCoreApplication::processEvents();

  // Each word is a generated headword; for example, "kcaaaa" is index 10 + 2·26 = 62.
  const std::vector<QString> words = {"kcaaaa", "mdbaaa", "qzcaaa"};
  const std::vector<QString> paragraphs = {Paragraph("kcaaaa"), Paragraph("mdbaaa"), Paragraph("qzcaaa")};
  constexpr int kRounds = 15;
  std::printf("English group, %zu headwords in each of its dictionaries; %d rounds each\n", kHeadwords, kRounds);
  struct Row {
    const char* what;
    const std::vector<QString>& texts;
  };
  for (const Row& row : {Row{"word", words}, Row{"2,000-character selection", paragraphs}}) {
    Figures captured = TimeTrigger(app, window, row.texts, kRounds);
    Figures typed = TimeTyped(app, window, row.texts, kRounds);
    const double capturedMedian = captured.Median();
    const double typedMedian = typed.Median();
    std::printf("%s: X event read -> both views filled: median %.2f ms, max %.2f ms; longest GUI event %.2f ms\n",
                row.what, capturedMedian, captured.Max(), captured.longestEventMs);
    std::printf("%s: typed into the input box (peer):   median %.2f ms, max %.2f ms; longest GUI event %.2f ms\n",
                row.what, typedMedian, typed.Max(), typed.longestEventMs);
    // The ratio is printed as 0 when the typed median is 0.
    std::printf("%s: capture / typed = %.2f\n", row.what, typedMedian > 0 ? capturedMedian / typedMedian : 0.0);
  }
  return 0;
}
