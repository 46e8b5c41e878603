#pragma once
// Runs the armed capture modes when their gestures are made anywhere on the
// desktop: a select mode reads the PRIMARY selection, a point mode asks the
// word-at-pointer provider on its worker; either hands its word to the
// window's common look-up on the GUI thread.
#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "capture/captured_word_sink.h"
#include "capture/ui/capture_triggers.h"
#include "capture/ui/pointer_word_worker.h"
#include "capture/word_at_pointer.h"

class QSocketNotifier;

namespace lexorin::capture {

namespace x11 {
class X11GestureSource;
struct ObservedGesture;
}

class CaptureModeController;

// What was seen, when: a gesture on the desktop and the pointer then.
struct GestureSeen {
  enum class Kind { RightButton, ShiftAlone, CtrlAlone } kind;
  bool shiftHeld = false;
  bool ctrlHeld = false;
  ScreenPoint at;
  std::chrono::steady_clock::time_point seen;
};

// The text selected in any program (the X11 PRIMARY selection); never the
// clipboard, which stays the user's. Called on a worker thread, with a
// deadline and a stop; nothing when there is no selection or no answer.
using SelectionReader =
    std::function<std::optional<std::u16string>(std::chrono::steady_clock::time_point deadline, std::stop_token stop)>;
// The languages the active group expects, for the provider.
using GroupLanguages = std::function<std::vector<std::string>()>;

class CaptureTriggerController : public QObject {
  Q_OBJECT
 public:
  CaptureTriggerController(CaptureModeController& modes, CapturedWordSink& sink, WordAtPointer& provider,
                           SelectionReader selection, GroupLanguages languages);
  ~CaptureTriggerController() override;

  // The desktop's PRIMARY selection on X11 (an X connection of its own,
  // opened at the first read); nothing elsewhere.
  static SelectionReader DesktopSelection();

  // Starts watching the desktop's X11 events; false without X11 (the modes
  // still check and store, nothing triggers).
  bool WatchX11(const char* displayName = nullptr);
  bool Watching() const { return source_ != nullptr; }

  // A gesture seen: the armed modes it fires run. Returns how many fired.
  int GestureMade(const GestureSeen& gesture);

  // How long a point-mode request, and a select-mode read, may take.
  static constexpr std::chrono::milliseconds kPointerDeadline{1500};
  static constexpr std::chrono::milliseconds kSelectionDeadline{1500};

 signals:
  // A point-mode answer reached the GUI thread (for tests and figures).
  void pointerWordAnswered(std::uint64_t generation, bool found);
  // A selected text was handed to the look-up (for tests and figures).
  void selectedTextHandedOver(std::chrono::steady_clock::time_point seen);

 private:
  void EventsWaiting();
  void AskForPointerWord(ScreenPoint at);
  void PointerWordArrived(std::uint64_t generation, std::optional<PointerWord> word);
  void PrepareForPointModes();
  void AskForSelection(std::chrono::steady_clock::time_point seen);
  void SelectionArrived(std::uint64_t generation, std::optional<PointerWord> text);

  CaptureModeController& modes_;
  CapturedWordSink& sink_;
  GroupLanguages languages_;
  std::unique_ptr<x11::X11GestureSource> source_;
  QSocketNotifier* notifier_ = nullptr;
  std::uint64_t latestRequest_ = 0;
  std::uint64_t latestSelection_ = 0;
  std::chrono::steady_clock::time_point latestSelectionSeen_;
  // The selection's owner may be slow or never answer, so it is read on a
  // worker of its own, as the pointed word is; both stop first.
  std::unique_ptr<WordAtPointer> selectionProvider_;
  std::unique_ptr<PointerWordWorker> selectionWorker_;
  std::unique_ptr<PointerWordWorker> worker_;
};

}  // namespace lexorin::capture
