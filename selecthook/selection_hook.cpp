// The entry points of DLL.dll, the selection hook library: the mouse and
// keyboard hook procedures the main program installs for all threads. A
// right click, or the hot key the main program wrote under the capture
// options, hands the selection of the focused control to the dictionary.
#include <windows.h>

#include <cstdint>

#include "capture/capture_modes.h"
#include "capture/capture_record.h"
#include "hooklib/capture_settings.h"
#include "hooklib/registry_helper.h"
#include "selecthook/selection_copy.h"

using namespace lexorin;
using namespace lexorin::selecthook;

namespace {

const hooklib::RegistryHelper registry;

std::uint32_t readOption(const char* valueName) { return registry.ReadDword(kCaptureOptionsSubkey, valueName); }

bool dictionaryIsActive() {
  const HWND active = GetActiveWindow();
  return active != nullptr && active == FindWindowA(kMainWindowClass, kMainWindowTitle);
}

// Bits 16 to 23 of the keystroke data.
std::uint32_t scanCode(LPARAM keystroke) { return (static_cast<std::uint32_t>(keystroke) >> 16) & 0xFF; }

}  // namespace

extern "C" {

// A right click hands the selection over; neither half of it reaches the
// program, so that no context menu opens over the selection. In the
// dictionary's own window the click passes.
LRESULT CALLBACK MouseProc(int code, WPARAM message, LPARAM data) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      if (dictionaryIsActive()) break;
      if (code == HC_ACTION) StartSelectionHandOver(GetFocus());
      return 1;
    case WM_RBUTTONUP:
    case WM_NCRBUTTONUP:
      if (dictionaryIsActive()) break;
      return 1;
    default:
      break;
  }
  return CallNextHookEx(nullptr, code, message, data);
}

// The hot key fires as the point capture's does: on every event of the key
// except one whose keystroke data equals the stored value (so on the
// release of a press). Keys the hand-over types itself carry no scan code
// and never fire. Keystrokes are never discarded.
LRESULT CALLBACK KeyboardProc(int code, WPARAM virtualKey, LPARAM keystroke) {
  if (code == HC_ACTION && scanCode(keystroke) != 0 && !HandOverRunning() &&
      hooklib::hotKeyFires(code, static_cast<std::uint32_t>(virtualKey), static_cast<std::uint32_t>(keystroke),
                           readOption(kSelectHotKeyVirtualKeyValue), readOption(kSelectHotKeyKeystrokeValue))) {
    StartSelectionHandOver(GetFocus());
  }
  return CallNextHookEx(nullptr, code, virtualKey, keystroke);
}

}  // extern "C"
