#include "capture/ui/capture_trigger_controller.h"

#include <QApplication>
#include <algorithm>
#include <QSocketNotifier>

#include "capture/ui/capture_mode_controller.h"
#include "capture/x11/triggers/primary_selection.h"
#include "capture/x11/triggers/x11_gesture_source.h"

namespace lexorin::capture {
namespace {

bool Fires(Gesture gesture, const GestureSeen& seen) {
  switch (seen.kind) {
    case GestureSeen::Kind::RightButton: return RightClickFires(gesture, seen.shiftHeld, seen.ctrlHeld);
    case GestureSeen::Kind::ShiftAlone: return gesture == Gesture::ShiftAlone;
    case GestureSeen::Kind::CtrlAlone: return gesture == Gesture::CtrlAlone;
  }
  return false;
}

GestureSeen FromX11(const x11::SeenGesture& seen) {
  using K = x11::ObservedGesture::Kind;
  const GestureSeen::Kind kind = seen.gesture.kind == K::RightButton  ? GestureSeen::Kind::RightButton
                                 : seen.gesture.kind == K::ShiftAlone ? GestureSeen::Kind::ShiftAlone
                                                                      : GestureSeen::Kind::CtrlAlone;
  return {kind, seen.gesture.shiftHeld, seen.gesture.ctrlHeld, {seen.pointerX, seen.pointerY}, seen.seen};
}

// The selection reader in the shape the worker asks: the text comes back as
// the "word" of the request.
class SelectionAsWord final : public WordAtPointer {
 public:
  explicit SelectionAsWord(SelectionReader read) : read_(std::move(read)) {}
  std::optional<PointerWord> Find(const PointerWordRequest& request, std::stop_token stop) override {
    if (!read_) return std::nullopt;
    std::optional<std::u16string> text = read_(request.deadline, std::move(stop));
    if (!text) return std::nullopt;
    return PointerWord{std::move(*text), "selection"};
  }

 private:
  SelectionReader read_;
};

}  // namespace

CaptureTriggerController::CaptureTriggerController(CaptureModeController& modes, CapturedWordSink& sink,
                                                   WordAtPointer& provider, SelectionReader selection,
                                                   GroupLanguages languages)
    : modes_(modes), sink_(sink), languages_(std::move(languages)) {
  // The answer comes back through the GUI thread's queue; one that a newer
  // request has overtaken is dropped there.
  // The worker stops before this object goes, so `this` outlives every
  // call; a queued call is dropped with the object.
  worker_ = std::make_unique<PointerWordWorker>(
      provider, [this](std::uint64_t generation, std::optional<PointerWord> word) {
        QMetaObject::invokeMethod(
            this, [this, generation, word = std::move(word)]() mutable { PointerWordArrived(generation, std::move(word)); },
            Qt::QueuedConnection);
      });
  // A point mode armed: the provider loads ahead what its first request
  // would wait for (the recogniser takes seconds), on its worker.
  connect(&modes_, &CaptureModeController::armedTriggersChanged, this, &CaptureTriggerController::PrepareForPointModes);
  selectionProvider_ = std::make_unique<SelectionAsWord>(std::move(selection));
  selectionWorker_ = std::make_unique<PointerWordWorker>(
      *selectionProvider_, [this](std::uint64_t generation, std::optional<PointerWord> text) {
        QMetaObject::invokeMethod(
            this, [this, generation, text = std::move(text)]() mutable { SelectionArrived(generation, std::move(text)); },
            Qt::QueuedConnection);
      });
}

CaptureTriggerController::~CaptureTriggerController() {
  worker_.reset();
  selectionWorker_.reset();
}

SelectionReader CaptureTriggerController::DesktopSelection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  // Only the selection worker calls the reader, one read at a time.
  struct State {
    bool opened = false;
    std::unique_ptr<x11::PrimarySelection> selection;
  };
  auto state = std::make_shared<State>();
  return [state](std::chrono::steady_clock::time_point deadline, std::stop_token stop) -> std::optional<std::u16string> {
    if (!state->opened) {
      state->opened = true;
      state->selection = x11::PrimarySelection::Open();
    }
    if (!state->selection) return std::nullopt;
    return state->selection->Read(deadline, std::move(stop));
  };
}

bool CaptureTriggerController::WatchX11(const char* displayName) {
  if (source_) return true;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  source_ = x11::X11GestureSource::Open(displayName);
  if (!source_) return false;
  notifier_ = new QSocketNotifier(source_->FileDescriptor(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CaptureTriggerController::EventsWaiting);
  // Events that arrived while the connection was set up.
  QMetaObject::invokeMethod(this, &CaptureTriggerController::EventsWaiting, Qt::QueuedConnection);
  return true;
}

void CaptureTriggerController::EventsWaiting() {
  if (!source_) return;
  for (const x11::SeenGesture& seen : source_->TakeGestures()) GestureMade(FromX11(seen));
}

int CaptureTriggerController::GestureMade(const GestureSeen& gesture) {
  int fired = 0;
  bool pointed = false;
  bool selected = false;
  for (const ModeTrigger& armed : modes_.ArmedTriggers()) {
    if (!Fires(armed.gesture, gesture)) continue;
    ++fired;
    if (armed.action == CaptureAction::PointedWord) {
      // A right click on the program's own window is the window's.
      if (gesture.kind == GestureSeen::Kind::RightButton && QApplication::topLevelAt(QPoint(gesture.at.x, gesture.at.y))) {
        continue;
      }
      pointed = true;
    } else {
      selected = true;
    }
  }
  // Two modes on the same gesture (a point and a select mode) look up once
  // each, as their answers come.
  if (selected) AskForSelection(gesture.seen);
  if (pointed) AskForPointerWord(gesture.at);
  return fired;
}

void CaptureTriggerController::AskForPointerWord(ScreenPoint at) {
  PointerWordRequest request{at, languages_ ? languages_() : std::vector<std::string>{},
                             std::chrono::steady_clock::now() + kPointerDeadline};
  latestRequest_ = worker_->Ask(std::move(request));
}

void CaptureTriggerController::PrepareForPointModes() {
  const std::vector<ModeTrigger> armed = modes_.ArmedTriggers();
  const bool pointing = std::any_of(armed.begin(), armed.end(),
                                    [](const ModeTrigger& mode) { return mode.action == CaptureAction::PointedWord; });
  if (pointing) worker_->Prepare(languages_ ? languages_() : std::vector<std::string>{});
}

void CaptureTriggerController::AskForSelection(std::chrono::steady_clock::time_point seen) {
  latestSelectionSeen_ = seen;
  latestSelection_ = selectionWorker_->Ask({{}, {}, std::chrono::steady_clock::now() + kSelectionDeadline});
}

void CaptureTriggerController::SelectionArrived(std::uint64_t generation, std::optional<PointerWord> text) {
  if (generation != latestSelection_ || !text) return;
  sink_.OnSelectedWord(std::move(text->word));
  emit selectedTextHandedOver(latestSelectionSeen_);
}

void CaptureTriggerController::PointerWordArrived(std::uint64_t generation, std::optional<PointerWord> word) {
  if (generation != latestRequest_) return;
  emit pointerWordAnswered(generation, word.has_value());
  if (word) sink_.OnCapturedWord(std::move(word->word));
}

}  // namespace lexorin::capture
