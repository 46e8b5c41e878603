/*
 * Builds a keyboard-layout switch for X11. The factory takes the X display from Qt's native
 * interface, and falls back to a FixedKeyboardLayout when there is none. Each switch call reads
 * the server's _XKB_RULES_NAMES property, hands its layout field to FindRussianAndUsGroups, and
 * locks the core keyboard to the chosen group index. It flushes afterwards so the server acts on
 * the lock at once.
 */
#include "app/shell/x11_keyboard_layout.h"

#include <QGuiApplication>
#include <string>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>

#include "app/shell/keyboard_layouts.h"

namespace lexorin {
namespace {

// The keyboard rules the server was set up with ("evdev\0pc105\0us,ru\0...").
std::string ReadRulesNames(Display* display) {
  // With only_if_exists set to True the atom is never created here, so a server that never set the
  // property gives None and an empty string.
  const Atom property = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (property == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // Reads at most 1024 32-bit units of type STRING from the root window. The names are kept as
  // `count` bytes, so the NULs between fields stay in the string.
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_STRING,
                                        &type, &format, &count, &remaining, &data);
  std::string names;
  if (status == Success && data && format == 8) names.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return names;
}

class X11KeyboardLayoutSwitch final : public KeyboardLayoutSwitch {
 public:
  explicit X11KeyboardLayoutSwitch(Display* display) : display_(display) {}

  void ToRussian() override { LockGroup(&RussianAndUsGroups::russian); }
  void ToUsEnglish() override { LockGroup(&RussianAndUsGroups::us); }

 private:
  // `which` points to a member of RussianAndUsGroups, so both public calls share this body and
  // differ only in the group field they lock.
  void LockGroup(int RussianAndUsGroups::*which) {
    // The user may change layouts while the program runs: read them each time.
    const auto groups = FindRussianAndUsGroups(LayoutFieldOfRulesNames(ReadRulesNames(display_)));
    if (!groups) return;
    XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>((*groups).*which));
    XFlush(display_);
  }

  Display* display_;
};

}  // namespace

std::unique_ptr<KeyboardLayoutSwitch> MakeX11KeyboardLayoutSwitch() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::make_unique<FixedKeyboardLayout>();
  return std::make_unique<X11KeyboardLayoutSwitch>(display);
}

}  // namespace lexorin
