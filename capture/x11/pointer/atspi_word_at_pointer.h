#pragma once
// The word under the pointer from the accessibility tree (AT-SPI): the
// program whose window is under the pointer, its deepest object at the
// point, that object's text, the character at the point and the word
// around it.
#include <functional>
#include <optional>
#include <string>

#include "capture/word_at_pointer.h"
#include "capture/x11/pointer/request_budget.h"

namespace lexorin::capture::pointer {

struct AccessibleLook {
  enum class Outcome {
    kWord,    // the word at the point
    kNoWord,  // the program shows text there, but the point is on no word (a space, a comma)
    kNoText,  // no text known at the point: no program, no text object, or no answer in time
  };
  Outcome outcome = Outcome::kNoText;
  std::u16string word;
};

class AtspiWordAtPointer : public WordAtPointer {
 public:
  // `windowProcessAt` names the process whose window is topmost at a point
  // (the accessibility tree does not know which window is on top); without
  // it, or when it does not know, the active window and then any window
  // holding the point is taken.
  using WindowProcessAt = std::function<std::optional<int>(ScreenPoint)>;
  explicit AtspiWordAtPointer(WindowProcessAt windowProcessAt = {});

  std::optional<PointerWord> Find(const PointerWordRequest& request, std::stop_token stop) override;
  AccessibleLook Look(ScreenPoint at, const RequestBudget& budget);

 private:
  WindowProcessAt windowProcessAt_;
  bool connected_ = false;
};

}  // namespace lexorin::capture::pointer
