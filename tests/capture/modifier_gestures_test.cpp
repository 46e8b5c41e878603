// Raw key and button events become the gestures the capture modes wait for.
#include "capture/x11/triggers/modifier_gestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lexorin::capture::x11 {
namespace {

// A script of raw events: "S+" Shift down, "S-" Shift up, "C+"/"C-" Ctrl,
// "K+"/"K-" any other key, "R" a right-button press, "L" another button.
std::vector<std::string> Play(std::initializer_list<const char*> script) {
  ModifierGestures gestures;
  std::vector<std::string> seen;
  for (const std::string step : script) {
    std::optional<ObservedGesture> gesture;
    const RawKey key = step[0] == 'S' ? RawKey::Shift : step[0] == 'C' ? RawKey::Ctrl : RawKey::Other;
    if (step == "R") {
      gesture = gestures.ButtonPressed(RawButton::Right);
    } else if (step == "L") {
      gesture = gestures.ButtonPressed(RawButton::Other);
    } else if (step[1] == '+') {
      gesture = gestures.KeyPressed(key);
    } else {
      gesture = gestures.KeyReleased(key);
    }
    if (!gesture) continue;
    switch (gesture->kind) {
      case ObservedGesture::Kind::RightButton:
        seen.push_back(std::string("right") + (gesture->shiftHeld ? "+shift" : "") + (gesture->ctrlHeld ? "+ctrl" : ""));
        break;
      case ObservedGesture::Kind::ShiftAlone: seen.push_back("shift"); break;
      case ObservedGesture::Kind::CtrlAlone: seen.push_back("ctrl"); break;
    }
  }
  return seen;
}

using Seen = std::vector<std::string>;

TEST(ModifierGestures, RightButtonCarriesTheModifiersHeld) {
  EXPECT_EQ(Play({"R"}), Seen{"right"});
  EXPECT_EQ(Play({"S+", "R", "S-"}), Seen{"right+shift"});
  EXPECT_EQ(Play({"C+", "R", "C-", "R"}), (Seen{"right+ctrl", "right"}));
  EXPECT_EQ(Play({"S+", "C+", "R"}), Seen{"right+shift+ctrl"});
  EXPECT_EQ(Play({"L"}), Seen{});
}

TEST(ModifierGestures, ModifierAloneFiresOnItsRelease) {
  EXPECT_EQ(Play({"S+"}), Seen{});
  EXPECT_EQ(Play({"S+", "S-"}), Seen{"shift"});
  EXPECT_EQ(Play({"C+", "C-", "C+", "C-"}), (Seen{"ctrl", "ctrl"}));
}

TEST(ModifierGestures, AnythingElseInBetweenIsNoGesture) {
  // Typing a capital letter, a Shift + click, Ctrl + C, Shift and Ctrl together.
  EXPECT_EQ(Play({"S+", "K+", "K-", "S-"}), Seen{});
  EXPECT_EQ(Play({"S+", "L", "S-"}), Seen{});
  EXPECT_EQ(Play({"S+", "R", "S-"}), Seen{"right+shift"});
  EXPECT_EQ(Play({"C+", "K+", "K-", "C-"}), Seen{});
  EXPECT_EQ(Play({"S+", "C+", "C-", "S-"}), Seen{});
  // A key held while the modifier goes down spoils it too.
  EXPECT_EQ(Play({"K+", "S+", "S-"}), Seen{});
}

TEST(ModifierGestures, BothShiftKeysCountAsOne) {
  // Left and right Shift: released only when both are up, and no longer alone.
  EXPECT_EQ(Play({"S+", "S+", "S-", "S-"}), Seen{});
  // A release without its press (the key was down when the program started).
  EXPECT_EQ(Play({"S-", "S+", "S-"}), Seen{"shift"});
}

}  // namespace
}  // namespace lexorin::capture::x11
