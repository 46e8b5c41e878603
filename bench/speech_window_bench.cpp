// Speech in the Dictionary window: the GUI thread's time in Speak word (F11)
// and Speak paragraph (F12, a 2,000-character entry), with espeak-ng
// playing to the default sound device (none on a machine without one), and
// the same commands in a window with no voices, whose time is the window's
// own share. The English group has a picked mode, so every request reaches
// the engine and replaces the utterance before it.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <memory>

#include "app/form/main_form.h"
#include "app/shell/dictionary_window.h"
#include "bench/window_bench_support.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/render_controller.h"
#include "dictionary/ui/word_list_view.h"
#include "speech/espeak_engine.h"
#include "speech/ui/qt_audio_output.h"
#include "speech/voice_choice.h"

namespace lexorin {
namespace {

const bench::ProgramFolder* folder = nullptr;
bench::DiscardMessages messages;

// A 2,000-character English entry.
std::string LongEntry() {
  std::string body = "@paragraph\n*noun\n";
  while (body.size() < 2000) body += "-a distinct section of a piece of writing, usually dealing with a single theme. ";
  return body.substr(0, 2000);
}

void WriteEnglishGroup(const bench::ProgramFolder& data) {
  std::vector<DictionaryEntry> entries = {
      {u"hello", "@hello\n-xin chào"}, {u"paragraph", LongEntry()}, {u"world", "@world\n-thế giới"}};
  SortEntries(entries);
  for (const char* base : {"anhviet", "anhanh", "vietanh"}) data.Write(base, entries);
}

// The window, with espeak-ng or with no voices, on the English group with
// `row` selected and shown.
struct SpeakingWindow {
  explicit SpeakingWindow(bool espeak) {
    WindowServices services{folder->path(), &messages};
    if (espeak) {
      output = std::make_unique<speech::QtAudioOutput>();
      engine = std::make_unique<speech::EspeakEngine>(*output);
      services.speechEngine = engine.get();
    }
    window = std::make_unique<DictionaryWindow>(services);
    window->form().show();
    window->form().MenuItem("AnhVitAnh1")->trigger();
    if (engine) {
      window->session().speakers[static_cast<size_t>(GroupId::English)] =
          speech::ModeForLanguage(engine->Voices(), "en");
    }
  }
  void SelectAndShow(size_t row) {
    window->form().Controls(PaneId::EngViet).list->SelectFromCode(row);
    window->render().StartRender(PaneId::EngViet);
    const EntryView* view = window->form().Controls(PaneId::EngViet).view;
    while (view->completedGeneration() != view->generation()) QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  ~SpeakingWindow() {
    window.reset();
    engine.reset();
  }
  std::unique_ptr<speech::QtAudioOutput> output;
  std::unique_ptr<speech::EspeakEngine> engine;
  std::unique_ptr<DictionaryWindow> window;
};

void RunCommand(benchmark::State& state, const char* item, size_t row) {
  const bool espeak = state.range(0) != 0;
  SpeakingWindow speaking(espeak);
  if (espeak && speaking.engine->Voices().empty()) {
    state.SkipWithError("espeak-ng could not start");
    return;
  }
  speaking.SelectAndShow(row);
  QAction* command = speaking.window->form().MenuItem(item);
  for (auto _ : state) {
    command->trigger();
    state.PauseTiming();
    QApplication::processEvents();  // what the speech thread posted to the sound output
    state.ResumeTiming();
  }
  state.SetLabel(espeak ? "espeak-ng" : "no voices");
}

void BM_SpeakWord(benchmark::State& state) { RunCommand(state, "Phatam1", 0); }
void BM_SpeakParagraph(benchmark::State& state) { RunCommand(state, "Dcdonvan1", 1); }
BENCHMARK(BM_SpeakWord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpeakParagraph)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexorin

int main(int argc, char** argv) {
  std::unique_ptr<lexorin::bench::ProgramFolder> data;
  return lexorin::bench::RunWindowBenchmarks(argc, argv, [&] {
    data = std::make_unique<lexorin::bench::ProgramFolder>("lexorin-bench-speech-window");
    lexorin::WriteEnglishGroup(*data);
    lexorin::folder = data.get();
    return "the English group with a 2,000-character entry";
  });
}
