/*
 * Counts how many Shift, Ctrl and other keys are down and keeps one candidate for a lone-modifier
 * gesture. Pressing Shift or Ctrl with nothing held makes it the candidate. Any other key press or
 * any button press clears it. Releasing the candidate modifier once its count is back to zero
 * yields the gesture, and a right-button press yields the modifiers held at that moment.
 */
#include "capture/x11/triggers/modifier_gestures.h"

namespace lexorin::capture::x11 {

std::optional<ObservedGesture> ModifierGestures::KeyPressed(RawKey key) {
  const bool nothingHeld = shiftDown_ == 0 && ctrlDown_ == 0 && otherDown_ == 0;
  switch (key) {
    case RawKey::Shift:
      ++shiftDown_;
      // A second Shift pressed while the first is held clears the candidate.
      candidate_ = nothingHeld ? Alone::Shift : Alone::None;
      break;
    case RawKey::Ctrl:
      ++ctrlDown_;
      candidate_ = nothingHeld ? Alone::Ctrl : Alone::None;
      break;
    case RawKey::Other:
      ++otherDown_;
      candidate_ = Alone::None;
      break;
  }
  return std::nullopt;
}

std::optional<ObservedGesture> ModifierGestures::KeyReleased(RawKey key) {
  int* down = key == RawKey::Shift ? &shiftDown_ : key == RawKey::Ctrl ? &ctrlDown_ : &otherDown_;
  // A key held before the program started is released without a press.
  if (*down > 0) --*down;
  if (key == RawKey::Other) return std::nullopt;
  const Alone released = key == RawKey::Shift ? Alone::Shift : Alone::Ctrl;
  // With both Shift keys pressed, the candidate is already gone, so releasing them yields nothing.
  if (candidate_ != released || *down != 0) return std::nullopt;
  candidate_ = Alone::None;
  return ObservedGesture{key == RawKey::Shift ? ObservedGesture::Kind::ShiftAlone : ObservedGesture::Kind::CtrlAlone};
}

std::optional<ObservedGesture> ModifierGestures::ButtonPressed(RawButton button) {
  // Any button, not only the right one, spoils a lone modifier.
  candidate_ = Alone::None;
  if (button != RawButton::Right) return std::nullopt;
  return ObservedGesture{ObservedGesture::Kind::RightButton, shiftDown_ > 0, ctrlDown_ > 0};
}

}  // namespace lexorin::capture::x11
