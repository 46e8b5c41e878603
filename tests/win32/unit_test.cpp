/*
 * Exercises the registry writer, the capture mode switch with its hook slots, and the receiver
 * window, reading results back through the registry, the slots and a RecordingSink. Helpers read
 * and delete the mode values under kCaptureOptionsSubkey so each case starts without them, and
 * compare every name in kModeValues with an expected set in which a missing name means the value
 * must be absent. Cases that switch modes on switch them off again before they end.
 */
#include <doctest/doctest.h>

#include <windows.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "capture/capture_modes.h"
#include "capture/capture_record.h"
#include "capture/win32/capture_mode_switch.h"
#include "capture/win32/capture_receiver.h"
#include "capture/win32/hook_slots.h"
#include "capture/win32/registry_helper.h"
#include "tests/win32/recording_sink.h"

// The main program's Windows capture side in one process under Wine: the
// registry writes, the hook slots with the real GlanceHook.dll and DLL.dll,
// and the receiver window with a recording look-up.

using namespace lexorin;
using namespace lexorin::capture::win32;
using lexorin::capture::win32::test::RecordingSink;

namespace {

// A scratch key, deleted before and after its test.
constexpr char kTestSubkey[] = "Tavrel\\Dictionary\\WriteTest\\";
// Every value name a mode row writes; removeModeValues and checkValues go through this list.
constexpr const char* kModeValues[] = {"GlanceRightMouse",      "GlanceShiftAndRightMouse", "GlanceCtrlAndRightMouse",
                                       "GlanceHotKeyWParam",    "GlanceHotKeyLParam",       "SelectSeeHotKeyWParam",
                                       "SelectSeeHotKeyLParam"};

struct StoredValue {
  DWORD type;
  DWORD size;
  DWORD value;
};

std::optional<StoredValue> readValue(const char* subkey, const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  // size starts as the buffer's capacity and RegQueryValueExA replaces it with the stored size; a
  // value larger than 4 bytes fails the read and gives nullopt.
  StoredValue stored{0, sizeof(DWORD), 0};
  const LONG read = RegQueryValueExA(key, name, nullptr, &stored.type, reinterpret_cast<BYTE*>(&stored.value),
                                     &stored.size);
  RegCloseKey(key);
  if (read != ERROR_SUCCESS) return std::nullopt;
  return stored;
}

// Keeps only the number, whatever type was stored.
std::optional<DWORD> modeValue(const char* name) {
  const std::optional<StoredValue> stored = readValue(kCaptureOptionsSubkey, name);
  if (!stored) return std::nullopt;
  return stored->value;
}

void removeModeValues() {
  HKEY key = nullptr;
  // A missing key means there is nothing to delete; missing values are ignored too.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kCaptureOptionsSubkey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  for (const char* name : kModeValues) RegDeleteValueA(key, name);
  RegCloseKey(key);
}

using Values = std::vector<std::pair<const char*, DWORD>>;

// A name not in expected must be absent; if a name appears twice, the last entry wins.
void checkValues(const Values& expected, const char* item) {
  for (const char* name : kModeValues) {
    std::optional<DWORD> wanted;
    for (const auto& [expectedName, value] : expected) {
      if (std::strcmp(expectedName, name) == 0) wanted = value;
    }
    // Labels any failing CHECK below with the item and the value name.
    INFO(item << ": " << name);
    CHECK(modeValue(name) == wanted);
  }
}

// Null bytes leave the clipboard empty; otherwise the block is handed to the clipboard.
void setClipboard(UINT format, const void* bytes, std::size_t size) {
  REQUIRE(OpenClipboard(nullptr));
  EmptyClipboard();
  if (bytes != nullptr) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    SetClipboardData(format, block);
  }
  CloseClipboard();
}

// data may be null and size may not match, so the receiver's rejections can be tested.
LRESULT sendRecord(HWND window, const void* data, DWORD size) {
  COPYDATASTRUCT copy{0, size, const_cast<void*>(data)};
  return SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
}

}  // namespace

TEST_CASE("WriteDword creates the key and stores a 4-byte REG_DWORD, replacing a value of another type") {
  // Deleted first so that WriteDword has to create the key.
  RegDeleteKeyA(HKEY_CURRENT_USER, kTestSubkey);
  RegistryHelper registry;
  CHECK(registry.WriteDword(kTestSubkey, "Number", 2752513));
  std::optional<StoredValue> stored = readValue(kTestSubkey, "Number");
  REQUIRE(stored);
  CHECK(stored->type == REG_DWORD);
  CHECK(stored->size == 4);
  CHECK(stored->value == 2752513);

  HKEY key = nullptr;
  REQUIRE(RegOpenKeyExA(HKEY_CURRENT_USER, kTestSubkey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS);
  // A 5-byte REG_SZ, terminator included, which WriteDword must replace with a REG_DWORD.
  RegSetValueExA(key, "Number", 0, REG_SZ, reinterpret_cast<const BYTE*>("text"), 5);
  RegCloseKey(key);
  CHECK(registry.WriteDword(kTestSubkey, "Number", 0));
  stored = readValue(kTestSubkey, "Number");
  REQUIRE(stored);
  CHECK(stored->type == REG_DWORD);
  CHECK(stored->value == 0);
  RegDeleteKeyA(HKEY_CURRENT_USER, kTestSubkey);

  // A key name longer than the registry allows cannot be created.
  CHECK_FALSE(registry.WriteDword(std::string(300, 'k'), "Number", 1));
}

TEST_CASE("each mode row writes its values and installs and removes the hook of its library and kind") {
  struct Row {
    const char* item;
    const char* library;
    const char* procedure;
    HookLibrary slotLibrary;
    HookKind slotKind;
    Values on;
    Values off;  // after switching off; values of the checked state without an unchecked value stay
  };
  const Row rows[] = {
      {"miPointRightMouse", "GlanceHook.dll", "MouseProc", HookLibrary::PointedWord, HookKind::Mouse,
       {{"GlanceRightMouse", 1}}, {{"GlanceRightMouse", 0}}},
      {"miPointShiftRightMouse", "GlanceHook.dll", "MouseProc", HookLibrary::PointedWord, HookKind::Mouse,
       {{"GlanceRightMouse", 1}, {"GlanceShiftAndRightMouse", 1}},
       {{"GlanceRightMouse", 0}, {"GlanceShiftAndRightMouse", 0}}},
      {"miPointCtrlRightMouse", "GlanceHook.dll", "MouseProc", HookLibrary::PointedWord, HookKind::Mouse,
       {{"GlanceRightMouse", 1}, {"GlanceCtrlAndRightMouse", 1}},
       {{"GlanceRightMouse", 0}, {"GlanceCtrlAndRightMouse", 0}}},
      {"miPointMousePressShift", "GlanceHook.dll", "KeyboardProc", HookLibrary::PointedWord, HookKind::Keyboard,
       {{"GlanceHotKeyWParam", 16}, {"GlanceHotKeyLParam", 2752513}},
       {{"GlanceHotKeyWParam", 16}, {"GlanceHotKeyLParam", 2752513}}},
      {"miPointMousePressCtrl", "GlanceHook.dll", "KeyboardProc", HookLibrary::PointedWord, HookKind::Keyboard,
       {{"GlanceHotKeyWParam", 17}, {"GlanceHotKeyLParam", 1900545}},
       {{"GlanceHotKeyWParam", 17}, {"GlanceHotKeyLParam", 1900545}}},
      {"miSelectAndRightMouse", "DLL.dll", "MouseProc", HookLibrary::SelectedText, HookKind::Mouse, {}, {}},
      {"miSelectAndPressShift", "DLL.dll", "KeyboardProc", HookLibrary::SelectedText, HookKind::Keyboard,
       {{"SelectSeeHotKeyWParam", 16}, {"SelectSeeHotKeyLParam", 2752513}},
       {{"SelectSeeHotKeyWParam", 16}, {"SelectSeeHotKeyLParam", 2752513}}},
      {"miSelectAndPressCtrl", "DLL.dll", "KeyboardProc", HookLibrary::SelectedText, HookKind::Keyboard,
       {{"SelectSeeHotKeyWParam", 17}, {"SelectSeeHotKeyLParam", 1900545}},
       {{"SelectSeeHotKeyWParam", 17}, {"SelectSeeHotKeyLParam", 1900545}}},
  };
  // Every slot, so each row can check that only its own slot holds a hook.
  const HookLibrary libraries[] = {HookLibrary::PointedWord, HookLibrary::SelectedText};
  const HookKind kinds[] = {HookKind::Mouse, HookKind::Keyboard};

  for (const Row& row : rows) {
    INFO(row.item);
    // Each row starts with no values and a new switch and slots.
    removeModeValues();
    HookSlots slots;
    CaptureModeSwitch modes(slots);
    // CaptureModeIndex turns the menu item name into the switch's index.
    const std::size_t mode = CaptureModeIndex(row.item);

    // The first click switches the mode on.
    modes.Click(mode);
    checkValues(row.on, row.item);
    const HookSlot installed = slots.Slot(row.slotLibrary, row.slotKind);
    CHECK(installed.hook != nullptr);
    // The library is already loaded in this process, so its module handle and procedure address
    // can be compared directly.
    CHECK(installed.module == GetModuleHandleA(row.library));
    CHECK(reinterpret_cast<void*>(installed.procedure) ==
          reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(row.library), row.procedure)));
    for (HookLibrary library : libraries) {
      for (HookKind kind : kinds) {
        if (library != row.slotLibrary || kind != row.slotKind) CHECK(slots.Slot(library, kind).hook == nullptr);
      }
    }

    // The second click switches the mode off: mouse rows write 0, keyboard rows keep their hot-key
    // values, and miSelectAndRightMouse writes none.
    modes.Click(mode);
    checkValues(row.off, row.item);
    CHECK(slots.Slot(row.slotLibrary, row.slotKind).hook == nullptr);
    // Unhooking fails because the switch already removed this hook.
    CHECK_FALSE(UnhookWindowsHookEx(installed.hook));  // already removed

    // Re-armed at start: written and installed again.
    removeModeValues();
    // Only this mode is marked; since the values were just deleted, Rearm must write them again as
    // well as install the hook.
    CaptureModeSwitch::CheckMarks restored{};
    restored[mode] = true;
    modes.Rearm(restored);
    checkValues(row.on, row.item);
    CHECK(slots.Slot(row.slotLibrary, row.slotKind).hook != nullptr);
    // Switched off so the next row starts with no hook.
    modes.Click(mode);
  }
  removeModeValues();
}

TEST_CASE("switching on a mode removes the hook of the mode it excludes and leaves one hook") {
  removeModeValues();
  HookSlots slots;
  CaptureModeSwitch modes(slots);
  modes.Click(CaptureModeIndex("miPointRightMouse"));
  const HHOOK first = slots.Slot(HookLibrary::PointedWord, HookKind::Mouse).hook;
  REQUIRE(first != nullptr);
  modes.Click(CaptureModeIndex("miPointShiftRightMouse"));
  CHECK_FALSE(modes.IsChecked(CaptureModeIndex("miPointRightMouse")));
  // The earlier hook was already removed, so unhooking it fails; one mouse hook remains in the
  // slot.
  CHECK_FALSE(UnhookWindowsHookEx(first));
  CHECK(slots.Slot(HookLibrary::PointedWord, HookKind::Mouse).hook != nullptr);
  // Both values are 1 because the shift row writes GlanceRightMouse too.
  CHECK(modeValue("GlanceRightMouse") == 1u);
  CHECK(modeValue("GlanceShiftAndRightMouse") == 1u);
  modes.Click(CaptureModeIndex("miPointShiftRightMouse"));
  removeModeValues();
}

TEST_CASE("the receiver window is found by class and title, and takes only capture records") {
  RecordingSink sink;
  // The receiver creates the window, so FindWindowA finds it only while the receiver exists.
  CaptureReceiver receiver(sink);
  const HWND window = FindWindowA(kMainWindowClass, kMainWindowTitle);
  REQUIRE(window != nullptr);
  CHECK(window == receiver.Window());

  CaptureRecord wide{};
  // Eight bytes hold three units and a terminator.
  std::memcpy(wide.wideText, u"th\u1EBF", 8);
  wide.wideFlag = 1;
  CaptureRecord narrow{};
  // wideFlag stays 0, so the "stale" wide text must be ignored.
  std::memcpy(narrow.narrowText, "morning", 7);
  std::memcpy(narrow.wideText, u"stale", 10);
  // TRUE means the record was taken and handed to the sink.
  CHECK(sendRecord(window, &wide, sizeof wide) == TRUE);
  CHECK(sendRecord(window, &narrow, sizeof narrow) == TRUE);
  CHECK(sink.captured == std::vector<std::u16string>{u"th\u1EBF", u"morning"});

  sink.captured.clear();
  CaptureRecord withoutNul{};
  for (auto& unit : withoutNul.wideText) unit = u'w';
  withoutNul.wideFlag = 1;
  // lParam 0 means there is no COPYDATASTRUCT at all.
  CHECK(SendMessageA(window, WM_COPYDATA, 0, 0) == FALSE);
  // One byte short of a whole record.
  CHECK(sendRecord(window, &wide, sizeof wide - 1) == FALSE);
  CHECK(sendRecord(window, nullptr, sizeof wide) == FALSE);
  CHECK(sendRecord(window, &withoutNul, sizeof withoutNul) == FALSE);
  CHECK(sink.captured.empty());
  CHECK(sink.selected.empty());

  // The hook library restores and raises the window it sent to; it stays hidden.
  ShowWindow(window, SW_RESTORE);
  CHECK_FALSE(IsWindowVisible(window));
}

TEST_CASE("message 1024 hands over the clipboard's Unicode text, or nothing") {
  RecordingSink sink;
  CaptureReceiver receiver(sink);
  const std::u16string vietnamese = u"xin ch\u00E0o th\u1EBF gi\u1EDBi";
  // The size includes the terminator.
  setClipboard(CF_UNICODETEXT, vietnamese.c_str(), (vietnamese.size() + 1) * sizeof(char16_t));
  SendMessageA(receiver.Window(), kSelectedTextMessage, 0, 0);
  setClipboard(CF_TEXT, "plain", 6);  // the system offers it as Unicode too
  SendMessageA(receiver.Window(), kSelectedTextMessage, 0, 0);
  // An empty clipboard makes the message hand over an empty text, the third entry below.
  setClipboard(CF_UNICODETEXT, nullptr, 0);
  SendMessageA(receiver.Window(), kSelectedTextMessage, 0, 0);
  // One entry per message, in the order sent.
  CHECK(sink.selected == std::vector<std::u16string>{vietnamese, u"plain", u""});
  CHECK(sink.captured.empty());
}
