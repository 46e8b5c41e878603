#pragma once
// What each capture mode waits for on this desktop and what it does then.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "capture/capture_modes.h"

namespace lexorin::capture {

// A gesture the user makes anywhere on the screen.
enum class Gesture {
  RightClick,       // the right button, whatever keys are held
  ShiftRightClick,  // the right button while Shift is held
  CtrlRightClick,   // the right button while Ctrl is held
  ShiftAlone,       // Shift pressed and released with nothing else in between
  CtrlAlone,        // the same for Ctrl
};

// What a triggered mode looks up: the word under the pointer, or the text
// selected in any program.
enum class CaptureAction { PointedWord, SelectedText };

struct ModeTrigger {
  std::string_view item;
  Gesture gesture;
  CaptureAction action;
};

// In the order of the capture-mode table.
inline constexpr std::array<ModeTrigger, kCaptureModeCount> kModeTriggers = {{
    {"miPointRightMouse", Gesture::RightClick, CaptureAction::PointedWord},
    {"miPointShiftRightMouse", Gesture::ShiftRightClick, CaptureAction::PointedWord},
    {"miPointCtrlRightMouse", Gesture::CtrlRightClick, CaptureAction::PointedWord},
    {"miPointMousePressShift", Gesture::ShiftAlone, CaptureAction::PointedWord},
    {"miPointMousePressCtrl", Gesture::CtrlAlone, CaptureAction::PointedWord},
    {"miSelectAndRightMouse", Gesture::RightClick, CaptureAction::SelectedText},
    {"miSelectAndPressShift", Gesture::ShiftAlone, CaptureAction::SelectedText},
    {"miSelectAndPressCtrl", Gesture::CtrlAlone, CaptureAction::SelectedText},
}};

constexpr bool TriggersFollowModes() {
  for (size_t i = 0; i < kCaptureModeCount; ++i) {
    if (kModeTriggers[i].item != kCaptureModes[i].item) return false;
  }
  return true;
}
static_assert(TriggersFollowModes());

// Whether a right click made with these keys held fires a mode waiting for
// `gesture`.
constexpr bool RightClickFires(Gesture gesture, bool shiftHeld, bool ctrlHeld) {
  switch (gesture) {
    case Gesture::RightClick: return true;
    case Gesture::ShiftRightClick: return shiftHeld;
    case Gesture::CtrlRightClick: return ctrlHeld;
    default: return false;
  }
}

}  // namespace lexorin::capture

#include <string>
#include <vector>

#include "dictionary/catalogue.h"

namespace lexorin::capture {

// The languages a recogniser should expect around the pointer, by the
// active group (Tesseract's names); the Vietnamese side of every group too.
inline std::vector<std::string> LanguagesOfGroup(std::optional<GroupId> group) {
  if (!group) return {"eng", "vie"};
  switch (*group) {
    case GroupId::Russian: return {"rus", "vie"};
    case GroupId::French: return {"fra", "vie"};
    case GroupId::English:
    case GroupId::Selectable:
    case GroupId::Editable: break;
  }
  return {"eng", "vie"};
}

}  // namespace lexorin::capture
