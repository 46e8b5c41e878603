#pragma once
// Turns the raw key and button events of the whole desktop into the
// gestures the capture modes wait for: a right-button press with the
// modifiers held at that moment, and Shift or Ctrl pressed and released
// alone. Plain C++, fed by the X11 source and by tests.
#include <optional>

namespace lexorin::capture::x11 {

enum class RawKey { Shift, Ctrl, Other };
enum class RawButton { Right, Other };

struct ObservedGesture {
  enum class Kind { RightButton, ShiftAlone, CtrlAlone };
  Kind kind;
  bool shiftHeld = false;  // for RightButton: the modifiers held at the press
  bool ctrlHeld = false;
  friend bool operator==(const ObservedGesture&, const ObservedGesture&) = default;
};

class ModifierGestures {
 public:
  std::optional<ObservedGesture> KeyPressed(RawKey key);
  std::optional<ObservedGesture> KeyReleased(RawKey key);
  std::optional<ObservedGesture> ButtonPressed(RawButton button);

 private:
  enum class Alone { None, Shift, Ctrl };
  // Left and right keys count apart: Shift is held while either is down.
  int shiftDown_ = 0;
  int ctrlDown_ = 0;
  int otherDown_ = 0;  // other keys held: a modifier pressed then is not alone
  Alone candidate_ = Alone::None;
};

}  // namespace lexorin::capture::x11
