#include "capture/ui/capture_trigger_controller.h"

#include <QApplication>
#include <QSocketNotifier>

#include "capture/ui/capture_mode_controller.h"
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

}  // namespace

CaptureTriggerController::CaptureTriggerController(CaptureModeController& modes, CapturedWordSink& sink,
                                                   WordAtPointer& provider, SelectionReader selection,
                                                   GroupLanguages languages)
    : modes_(modes), sink_(sink), selection_(std::move(selection)), languages_(std::move(languages)) {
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
}

CaptureTriggerController::~CaptureTriggerController() { worker_.reset(); }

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
  // each; the selection first, since it needs no worker.
  if (selected) {
    sink_.OnSelectedWord(selection_());
    emit selectedTextHandedOver(gesture.seen);
  }
  if (pointed) AskForPointerWord(gesture.at);
  return fired;
}

void CaptureTriggerController::AskForPointerWord(ScreenPoint at) {
  PointerWordRequest request{at, languages_ ? languages_() : std::vector<std::string>{},
                             std::chrono::steady_clock::now() + kPointerDeadline};
  latestRequest_ = worker_->Ask(std::move(request));
}

void CaptureTriggerController::PointerWordArrived(std::uint64_t generation, std::optional<PointerWord> word) {
  if (generation != latestRequest_) return;
  emit pointerWordAnswered(generation, word.has_value());
  if (word) sink_.OnCapturedWord(std::move(word->word));
}

}  // namespace lexorin::capture
