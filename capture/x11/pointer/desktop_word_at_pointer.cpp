#include "capture/x11/pointer/desktop_word_at_pointer.h"

#include "capture/x11/pointer/accessibility_switch.h"
#include "capture/x11/pointer/atspi_word_at_pointer.h"
#include "capture/x11/pointer/ocr_word_at_pointer.h"
#include "capture/x11/pointer/request_budget.h"
#include "capture/x11/pointer/x_screen.h"

namespace lexorin::capture::pointer {
namespace {

// How long switching accessibility on may take when preparing.
constexpr std::chrono::milliseconds kPrepareTime{1000};

class DesktopWordAtPointer : public WordAtPointer {
 public:
  explicit DesktopWordAtPointer(DesktopWordOptions options) : options_(options) {}

  // Opens the screen and the accessibility connection, and loads the
  // recogniser for the languages.
  void Prepare(const std::vector<std::string>& languages) override {
    Start(RequestBudget(std::chrono::steady_clock::now() + kPrepareTime, {}));
    if (recognition_) recognition_->Prepare(languages);
  }

  std::optional<PointerWord> Find(const PointerWordRequest& request, std::stop_token stop) override {
    const RequestBudget budget(request.deadline, std::move(stop));
    if (budget.Over()) return std::nullopt;
    Start(budget);
    if (options_.method != PointerWordMethod::kRecognition) {
      const RequestBudget share =
          options_.method == PointerWordMethod::kAuto ? budget.Within(options_.accessibilityShare) : budget;
      AccessibleLook look = accessibility_->Look(request.at, share);
      if (look.outcome == AccessibleLook::Outcome::kWord) return PointerWord{std::move(look.word), "atspi"};
      // Text is known there and the point is on none of its words: the
      // pixels would tell no more.
      if (look.outcome == AccessibleLook::Outcome::kNoWord) return std::nullopt;
    }
    if (options_.method == PointerWordMethod::kAccessibility || !recognition_ || budget.Over()) return std::nullopt;
    auto word = recognition_->Look(request, budget);
    if (!word || word->empty()) return std::nullopt;
    return PointerWord{std::move(*word), "ocr"};
  }

 private:
  void Start(const RequestBudget& budget) {
    if (started_) return;
    started_ = true;
    screen_ = XScreen::Open();
    if (options_.method != PointerWordMethod::kRecognition) {
      if (options_.switchAccessibilityOn) EnsureAccessibilityOn(std::min(budget.RemainingMs(), 200));
      AtspiWordAtPointer::TopWindowAt topWindowAt;
      if (screen_) topWindowAt = [screen = screen_.get()](ScreenPoint at) { return screen->TopWindowAt(at); };
      accessibility_ = std::make_unique<AtspiWordAtPointer>(std::move(topWindowAt));
    }
    if (options_.method != PointerWordMethod::kAccessibility && screen_) {
      recognition_ = std::make_unique<OcrWordAtPointer>(*screen_);
    }
  }

  DesktopWordOptions options_;
  bool started_ = false;
  std::unique_ptr<XScreen> screen_;
  std::unique_ptr<AtspiWordAtPointer> accessibility_;
  std::unique_ptr<OcrWordAtPointer> recognition_;
};

}  // namespace

std::unique_ptr<WordAtPointer> MakeDesktopWordAtPointer(DesktopWordOptions options) {
  return std::make_unique<DesktopWordAtPointer>(options);
}

}  // namespace lexorin::capture::pointer
