#pragma once
// Turning the desktop's accessibility on, so that programs started from now
// on publish their text on the accessibility bus.
//
// The switch is the accessibility bus launcher's property
// org.a11y.Status.IsEnabled (service org.a11y.Bus, object /org/a11y/bus on
// the session bus). The launcher keeps it in the desktop setting
// org.gnome.desktop.interface toolkit-accessibility, which GNOME, MATE,
// Cinnamon and Budgie also show as their accessibility switch, so it stays on
// for later sessions. Qt programs read it when they start; GTK programs
// publish their text whatever it says.
#include <string_view>

namespace lexorin::capture::pointer {

enum class AccessibilitySwitch {
  kWasOn,        // it was already on
  kTurnedOn,     // it was off and is on now
  kUnavailable,  // no session bus, or no accessibility bus launcher on it
};

// Reads the switch and turns it on when it is off. Waits at most
// `timeoutMs` for each of its two bus calls; call it off the GUI thread.
AccessibilitySwitch EnsureAccessibilityOn(int timeoutMs = 500);

std::string_view Describe(AccessibilitySwitch state);

}  // namespace lexorin::capture::pointer
