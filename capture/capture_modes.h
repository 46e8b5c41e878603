#pragma once
// The eight capture modes: how each is switched on and off, what it writes
// for the hook libraries to read, how it is stored between runs and how the
// window shows it. One table for the settings, the window and the hook
// libraries.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lexorin {

// The values the capture modes write and the hook procedures read on every
// call: REG_DWORD values under HKEY_CURRENT_USER on Windows.
inline constexpr char kCaptureOptionsSubkey[] = "Tavrel\\Dictionary\\Options\\";
inline constexpr char kRightMouseValue[] = "GlanceRightMouse";
inline constexpr char kShiftAndRightMouseValue[] = "GlanceShiftAndRightMouse";
inline constexpr char kCtrlAndRightMouseValue[] = "GlanceCtrlAndRightMouse";
inline constexpr char kHotKeyVirtualKeyValue[] = "GlanceHotKeyWParam";
inline constexpr char kHotKeyKeystrokeValue[] = "GlanceHotKeyLParam";
inline constexpr char kSelectHotKeyVirtualKeyValue[] = "SelectSeeHotKeyWParam";
inline constexpr char kSelectHotKeyKeystrokeValue[] = "SelectSeeHotKeyLParam";

// The hot keys: virtual-key code and the keystroke data of a first key-down.
inline constexpr std::uint32_t kShiftKey = 16;
inline constexpr std::uint32_t kShiftKeystroke = 2752513;
inline constexpr std::uint32_t kCtrlKey = 17;
inline constexpr std::uint32_t kCtrlKeystroke = 1900545;

// The library that finds the word under the pointer, and the one that hands
// over the selected text.
enum class HookLibrary { PointedWord, SelectedText };
enum class HookKind { Mouse, Keyboard };

struct CaptureValue {
  std::string_view name;
  std::uint32_t value;
};

struct CaptureMode {
  std::string_view item;           // the menu item's object name
  std::string_view storedName;     // its check mark in the settings' Options key
  std::string_view speedButton;    // empty: none
  std::string_view hint;           // the speed button's hint
  std::span<const std::string_view> excludes;  // items switched off when this one is switched on
  HookLibrary library;
  HookKind hook;
  std::span<const CaptureValue> whenChecked;
  std::span<const CaptureValue> whenUnchecked;
  int trayImage;                   // the tray icon while it is the first checked mode; -1: none
};

namespace capture_detail {
inline constexpr std::string_view kExcludesPointRight[] = {"miPointShiftRightMouse", "miPointCtrlRightMouse"};
inline constexpr std::string_view kExcludesPointShiftRight[] = {"miPointRightMouse", "miPointCtrlRightMouse"};
inline constexpr std::string_view kExcludesPointCtrlRight[] = {"miPointRightMouse", "miPointShiftRightMouse"};
inline constexpr std::string_view kExcludesPointCtrl[] = {"miPointMousePressCtrl"};
inline constexpr std::string_view kExcludesPointShift[] = {"miPointMousePressShift"};
inline constexpr std::string_view kExcludesSelectCtrl[] = {"miSelectAndPressCtrl"};
inline constexpr std::string_view kExcludesSelectShift[] = {"miSelectAndPressShift"};

inline constexpr CaptureValue kRightOn[] = {{kRightMouseValue, 1}};
inline constexpr CaptureValue kRightOff[] = {{kRightMouseValue, 0}};
inline constexpr CaptureValue kShiftRightOn[] = {{kRightMouseValue, 1}, {kShiftAndRightMouseValue, 1}};
inline constexpr CaptureValue kShiftRightOff[] = {{kRightMouseValue, 0}, {kShiftAndRightMouseValue, 0}};
inline constexpr CaptureValue kCtrlRightOn[] = {{kRightMouseValue, 1}, {kCtrlAndRightMouseValue, 1}};
inline constexpr CaptureValue kCtrlRightOff[] = {{kRightMouseValue, 0}, {kCtrlAndRightMouseValue, 0}};
inline constexpr CaptureValue kPointShift[] = {{kHotKeyVirtualKeyValue, kShiftKey}, {kHotKeyKeystrokeValue, kShiftKeystroke}};
inline constexpr CaptureValue kPointCtrl[] = {{kHotKeyVirtualKeyValue, kCtrlKey}, {kHotKeyKeystrokeValue, kCtrlKeystroke}};
inline constexpr CaptureValue kSelectShift[] = {{kSelectHotKeyVirtualKeyValue, kShiftKey},
                                                {kSelectHotKeyKeystrokeValue, kShiftKeystroke}};
inline constexpr CaptureValue kSelectCtrl[] = {{kSelectHotKeyVirtualKeyValue, kCtrlKey},
                                               {kSelectHotKeyKeystrokeValue, kCtrlKeystroke}};
inline constexpr std::span<const CaptureValue> kNothing;
inline constexpr std::span<const std::string_view> kNone;
}  // namespace capture_detail

inline constexpr size_t kCaptureModeCount = 8;

// In the order the modes are stored and re-armed at start.
inline constexpr std::array<CaptureMode, kCaptureModeCount> kCaptureModes = {{
    {"miPointRightMouse", "GlanceMouse", "btnPointMouse", "Translate By: Point Mouse - Right Click",
     capture_detail::kExcludesPointRight, HookLibrary::PointedWord, HookKind::Mouse, capture_detail::kRightOn,
     capture_detail::kRightOff, 0},
    {"miPointShiftRightMouse", "GlanceMouseShift", "btnMouseShift",
     "Translate By: Point Mouse - Press and hold Shift - Right Click", capture_detail::kExcludesPointShiftRight,
     HookLibrary::PointedWord, HookKind::Mouse, capture_detail::kShiftRightOn, capture_detail::kShiftRightOff, 1},
    {"miPointCtrlRightMouse", "GlanceMouseCtrl", "btnMouseCtrl",
     "Translate By: Point Mouse - Press and hold Ctrl - Right Click", capture_detail::kExcludesPointCtrlRight,
     HookLibrary::PointedWord, HookKind::Mouse, capture_detail::kCtrlRightOn, capture_detail::kCtrlRightOff, 2},
    {"miPointMousePressShift", "GlanceShift", "", "", capture_detail::kExcludesPointCtrl, HookLibrary::PointedWord,
     HookKind::Keyboard, capture_detail::kPointShift, capture_detail::kNothing, -1},
    {"miPointMousePressCtrl", "GlanceCtrl", "", "", capture_detail::kExcludesPointShift, HookLibrary::PointedWord,
     HookKind::Keyboard, capture_detail::kPointCtrl, capture_detail::kNothing, -1},
    {"miSelectAndRightMouse", "SelectMouse", "btnSelectMouse", "Translate By: Select - Right Click",
     capture_detail::kNone, HookLibrary::SelectedText, HookKind::Mouse, capture_detail::kNothing,
     capture_detail::kNothing, 3},
    {"miSelectAndPressShift", "SelectShift", "", "", capture_detail::kExcludesSelectCtrl, HookLibrary::SelectedText,
     HookKind::Keyboard, capture_detail::kSelectShift, capture_detail::kNothing, 4},
    {"miSelectAndPressCtrl", "SelectCtrl", "btnSelectCtrl", "Translate By: Select - Press Ctrl",
     capture_detail::kExcludesSelectShift, HookLibrary::SelectedText, HookKind::Keyboard,
     capture_detail::kSelectCtrl, capture_detail::kNothing, 5},
}};

// The mode of a menu item, or nullptr.
constexpr const CaptureMode* CaptureModeOfItem(std::string_view item) {
  for (const CaptureMode& mode : kCaptureModes) {
    if (mode.item == item) return &mode;
  }
  return nullptr;
}

}  // namespace lexorin
