/*
 * Drives CaptureModeSwitch against a RecordingPlatform that logs every value write and every hook
 * install or removal as text, so each test compares the exact sequence of platform calls. The
 * helper mode turns a menu item name into its check-mark index through CaptureModeIndex. The tests
 * switch each mode on and off alone, switch on modes that exclude others, and rebuild the state
 * from saved check marks with Rearm, checking both the log and the resulting marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/win32/capture_mode_switch.h"

using namespace lexorin;
using namespace lexorin::capture::win32;

namespace {

// The values and hooks as the system would see them, and what happened in order.
class RecordingPlatform final : public CaptureModePlatform {
 public:
  // Logged as "name=value" in call order, so a repeated write shows up twice rather than as one
  // final value.
  void WriteValue(std::string_view name, std::uint32_t value) override {
    log.push_back(std::string(name) + "=" + std::to_string(value));
  }
  void InstallHook(HookLibrary library, HookKind kind) override { log.push_back("install " + slot(library, kind)); }
  void RemoveHook(HookLibrary library, HookKind kind) override { log.push_back("remove " + slot(library, kind)); }

  std::vector<std::string> log;

 private:
  // Any library other than PointedWord is logged as DLL.dll, and any kind other than Mouse as
  // keyboard.
  static std::string slot(HookLibrary library, HookKind kind) {
    return std::string(library == HookLibrary::PointedWord ? "GlanceHook.dll" : "DLL.dll") +
           (kind == HookKind::Mouse ? " mouse" : " keyboard");
  }
};

using Log = std::vector<std::string>;

std::size_t mode(std::string_view item) { return CaptureModeIndex(item); }

}  // namespace

// Each mode alone, switched on and off: the values and the hook of its row.
TEST(CaptureModeSwitch, EachModeWritesItsValuesAndSwitchesItsOwnHook) {
  struct Row {
    const char* item;
    Log on;
    Log off;
  };
  // Switching on writes the mode's values before installing its hook. Switching off removes the
  // hook first, then writes zeros. Hot-key modes write no values when switched off, and
  // miSelectAndRightMouse writes none at all.
  const Row rows[] = {
      {"miPointRightMouse", {"GlanceRightMouse=1", "install GlanceHook.dll mouse"},
       {"remove GlanceHook.dll mouse", "GlanceRightMouse=0"}},
      {"miPointShiftRightMouse",
       {"GlanceRightMouse=1", "GlanceShiftAndRightMouse=1", "install GlanceHook.dll mouse"},
       {"remove GlanceHook.dll mouse", "GlanceRightMouse=0", "GlanceShiftAndRightMouse=0"}},
      {"miPointCtrlRightMouse", {"GlanceRightMouse=1", "GlanceCtrlAndRightMouse=1", "install GlanceHook.dll mouse"},
       {"remove GlanceHook.dll mouse", "GlanceRightMouse=0", "GlanceCtrlAndRightMouse=0"}},
      {"miPointMousePressShift",
       {"GlanceHotKeyWParam=16", "GlanceHotKeyLParam=2752513", "install GlanceHook.dll keyboard"},
       {"remove GlanceHook.dll keyboard"}},
      {"miPointMousePressCtrl",
       {"GlanceHotKeyWParam=17", "GlanceHotKeyLParam=1900545", "install GlanceHook.dll keyboard"},
       {"remove GlanceHook.dll keyboard"}},
      {"miSelectAndRightMouse", {"install DLL.dll mouse"}, {"remove DLL.dll mouse"}},
      {"miSelectAndPressShift",
       {"SelectSeeHotKeyWParam=16", "SelectSeeHotKeyLParam=2752513", "install DLL.dll keyboard"},
       {"remove DLL.dll keyboard"}},
      {"miSelectAndPressCtrl",
       {"SelectSeeHotKeyWParam=17", "SelectSeeHotKeyLParam=1900545", "install DLL.dll keyboard"},
       {"remove DLL.dll keyboard"}},
  };
  for (const Row& row : rows) {
    RecordingPlatform platform;
    CaptureModeSwitch modes(platform);
    // The same item clicked twice: the first click switches it on, the second off, after which no
    // mark is left checked.
    modes.Click(mode(row.item));
    EXPECT_EQ(platform.log, row.on) << row.item;
    EXPECT_TRUE(modes.IsChecked(mode(row.item))) << row.item;
    platform.log.clear();
    modes.Click(mode(row.item));
    EXPECT_EQ(platform.log, row.off) << row.item;
    EXPECT_EQ(modes.Checked(), CaptureModeSwitch::CheckMarks{}) << row.item;
  }
}

// Starts with the plain right-click point mode and the select right-click mode both on, then
// clears the log so that only the next click is compared.
TEST(CaptureModeSwitch, SwitchingOnAModeSwitchesOffWhatItExcludesFirst) {
  RecordingPlatform platform;
  CaptureModeSwitch modes(platform);
  modes.Click(mode("miPointRightMouse"));
  modes.Click(mode("miSelectAndRightMouse"));
  platform.log.clear();

  modes.Click(mode("miPointShiftRightMouse"));
  // The right-click mode goes first, so its 0 is overwritten and one mouse
  // hook of GlanceHook.dll stays installed.
  EXPECT_EQ(platform.log, (Log{"remove GlanceHook.dll mouse", "GlanceRightMouse=0", "GlanceRightMouse=1",
                               "GlanceShiftAndRightMouse=1", "install GlanceHook.dll mouse"}));
  EXPECT_FALSE(modes.IsChecked(mode("miPointRightMouse")));
  EXPECT_TRUE(modes.IsChecked(mode("miPointShiftRightMouse")));
  EXPECT_TRUE(modes.IsChecked(mode("miSelectAndRightMouse")));  // excludes nothing, excluded by nothing

  platform.log.clear();
  // The two select hot-key modes exclude each other. Switching on Ctrl first removes Shift's
  // keyboard hook, with no zero writes, since Shift's off sequence has none.
  modes.Click(mode("miSelectAndPressShift"));
  modes.Click(mode("miSelectAndPressCtrl"));
  EXPECT_EQ(platform.log,
            (Log{"SelectSeeHotKeyWParam=16", "SelectSeeHotKeyLParam=2752513", "install DLL.dll keyboard",
                 "remove DLL.dll keyboard", "SelectSeeHotKeyWParam=17", "SelectSeeHotKeyLParam=1900545",
                 "install DLL.dll keyboard"}));
  EXPECT_FALSE(modes.IsChecked(mode("miSelectAndPressShift")));
}

TEST(CaptureModeSwitch, RearmingInstallsAndWritesAgainAndTheEarlierOfTwoExcludingModesWins) {
  // Saved marks with two point modes that exclude each other both checked, plus one select mode.
  CaptureModeSwitch::CheckMarks restored{};
  restored[mode("miPointCtrlRightMouse")] = true;
  restored[mode("miPointRightMouse")] = true;
  restored[mode("miSelectAndPressCtrl")] = true;
  RecordingPlatform platform;
  CaptureModeSwitch modes(platform);
  // The log opens with the Ctrl point mode's full off sequence, and then the plain right-click
  // mode is armed. Only that mode and the select Ctrl mode stay checked.
  modes.Rearm(restored);
  EXPECT_EQ(platform.log,
            (Log{"remove GlanceHook.dll mouse", "GlanceRightMouse=0", "GlanceCtrlAndRightMouse=0",
                 "GlanceRightMouse=1", "install GlanceHook.dll mouse", "SelectSeeHotKeyWParam=17",
                 "SelectSeeHotKeyLParam=1900545", "install DLL.dll keyboard"}));
  CaptureModeSwitch::CheckMarks expected{};
  expected[mode("miPointRightMouse")] = true;
  expected[mode("miSelectAndPressCtrl")] = true;
  EXPECT_EQ(modes.Checked(), expected);
}

// CaptureModeIndex throws std::out_of_range for a name that is not a capture mode item.
TEST(CaptureModeSwitch, AnUnknownItemIsAnError) { EXPECT_THROW(mode("miNothing"), std::out_of_range); }
