#include "capture/x11/pointer/accessibility_switch.h"

#include <gio/gio.h>

namespace lexorin::capture::pointer {
namespace {

constexpr const char* kLauncher = "org.a11y.Bus";
constexpr const char* kLauncherPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";

// The reply of a method call, or nullptr (errors are dropped: the switch is
// a best effort and says "unavailable").
GVariant* Call(GDBusConnection* bus, const char* method, GVariant* arguments, const char* replyType, int timeoutMs) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, kLauncher, kLauncherPath, "org.freedesktop.DBus.Properties",
                                                method, arguments, G_VARIANT_TYPE(replyType),
                                                G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr, &error);
  if (error != nullptr) g_error_free(error);
  return reply;
}

}  // namespace

AccessibilitySwitch EnsureAccessibilityOn(int timeoutMs) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    if (error != nullptr) g_error_free(error);
    return AccessibilitySwitch::kUnavailable;
  }
  AccessibilitySwitch state = AccessibilitySwitch::kUnavailable;
  if (GVariant* reply = Call(bus, "Get", g_variant_new("(ss)", kStatus, "IsEnabled"), "(v)", timeoutMs)) {
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const bool on = g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    if (on) {
      state = AccessibilitySwitch::kWasOn;
    } else if (GVariant* set = Call(bus, "Set",
                                    g_variant_new("(ssv)", kStatus, "IsEnabled", g_variant_new_boolean(TRUE)), "()",
                                    timeoutMs)) {
      g_variant_unref(set);
      state = AccessibilitySwitch::kTurnedOn;
    }
  }
  g_object_unref(bus);
  return state;
}

std::string_view Describe(AccessibilitySwitch state) {
  switch (state) {
    case AccessibilitySwitch::kWasOn:
      return "accessibility was on";
    case AccessibilitySwitch::kTurnedOn:
      return "accessibility turned on";
    case AccessibilitySwitch::kUnavailable:
      break;
  }
  return "no accessibility bus";
}

}  // namespace lexorin::capture::pointer
