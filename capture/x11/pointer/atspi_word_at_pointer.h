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
#include "capture/x11/pointer/x_screen.h"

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
  // `topWindowAt` tells which window is topmost at a point (the
  // accessibility tree does not know). Only a window of its program is read,
  // or, when no program on the bus has its process id (a sandboxed one, say),
  // a window that lies within its frame: never one that it covers. Without
  // it the active window, then any window holding the point, is read.
  using TopWindowAt = std::function<std::optional<TopWindow>(ScreenPoint)>;
  explicit AtspiWordAtPointer(TopWindowAt topWindowAt = {});

  std::optional<PointerWord> Find(const PointerWordRequest& request, std::stop_token stop) override;
  AccessibleLook Look(ScreenPoint at, const RequestBudget& budget);

 private:
  TopWindowAt topWindowAt_;
  bool connected_ = false;
};

}  // namespace lexorin::capture::pointer
