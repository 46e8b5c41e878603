/*
 * Opens a separate X connection, requires the XInput extension at version 2.1 or later, builds a
 * table that maps each keycode to Shift, Ctrl or Other, and selects raw key press, key release and
 * button press events from every master device on the root window. The owner waits until
 * FileDescriptor() is readable, then calls TakeGestures(). That call drains every queued event,
 * turns each raw event into a RawKey or RawButton for the ModifierGestures member, and stamps each
 * gesture it reports with the pointer's root position and the time its event was read. The keycode
 * table is fixed when Open() runs.
 */
#include "capture/x11/triggers/x11_gesture_source.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <array>
#include <cstring>

namespace lexorin::capture::x11 {

// Owns the display; closing it in the destructor also drops the event selection. inputOpcode is
// the extension's major opcode, used to recognise XInput generic events.
struct X11GestureSource::Connection {
  Display* display = nullptr;
  int inputOpcode = 0;
  // Indexed by the raw event's detail field; filled once in Open().
  std::array<RawKey, 256> keys{};  // by keycode
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
};

namespace {

constexpr unsigned kRightButton = 3;

// Matches only group 0, level 0. A later call overwrites an earlier one for the same keycode, and
// keycodes above 255 are skipped so the index stays inside the table.
void MarkKeycodes(Display* display, std::array<RawKey, 256>& keys, KeySym symbol, RawKey kind) {
  // Every keycode that gives the symbol in the first level counts.
  int low = 0;
  int high = 0;
  XDisplayKeycodes(display, &low, &high);
  for (int code = low; code <= high && code < 256; ++code) {
    if (XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, 0) == symbol) keys[static_cast<size_t>(code)] = kind;
  }
}

}  // namespace

std::unique_ptr<X11GestureSource> X11GestureSource::Open(const char* displayName) {
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(displayName);
  if (!connection->display) return nullptr;
  Display* display = connection->display;
  int event = 0;
  int error = 0;
  // Returning here destroys the Connection, which closes the display.
  if (!XQueryExtension(display, "XInputExtension", &connection->inputOpcode, &event, &error)) return nullptr;
  // Raw events reach a root-window listener during other clients' grabs
  // from version 2.1 on.
  int major = 2;
  // The request names 2.2, and the server answers with the version it will use. Any answer of 2.1
  // or more is accepted; for example 2.0 gives null.
  int minor = 2;
  if (XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 1)) return nullptr;

  // Filled with Other first, so keycodes that MarkKeycodes does not mark stay Other.
  connection->keys.fill(RawKey::Other);
  MarkKeycodes(display, connection->keys, XK_Shift_L, RawKey::Shift);
  MarkKeycodes(display, connection->keys, XK_Shift_R, RawKey::Shift);
  MarkKeycodes(display, connection->keys, XK_Control_L, RawKey::Ctrl);
  MarkKeycodes(display, connection->keys, XK_Control_R, RawKey::Ctrl);

  std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> mask{};
  XISetMask(mask.data(), XI_RawKeyPress);
  XISetMask(mask.data(), XI_RawKeyRelease);
  XISetMask(mask.data(), XI_RawButtonPress);
  // Selecting on the master devices, rather than on each slave device, gives one event per press.
  XIEventMask eventMask{XIAllMasterDevices, static_cast<int>(mask.size()), mask.data()};
  XISelectEvents(display, DefaultRootWindow(display), &eventMask, 1);
  XFlush(display);
  return std::unique_ptr<X11GestureSource>(new X11GestureSource(std::move(connection)));
}

X11GestureSource::X11GestureSource(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
X11GestureSource::~X11GestureSource() = default;

int X11GestureSource::FileDescriptor() const { return ConnectionNumber(connection_->display); }

std::vector<SeenGesture> X11GestureSource::TakeGestures() {
  Display* display = connection_->display;
  std::vector<SeenGesture> seen;
  // XPending reads what the socket holds; events already queued by Xlib are
  // taken too, so none waits for the next wake-up.
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    // Taken per event, so a gesture's time is when Xlib handed over its event and not when the
    // socket became readable.
    const auto read = std::chrono::steady_clock::now();
    XGenericEventCookie& cookie = event.xcookie;
    // Core events and other extensions' events are skipped; XGetEventData fetches the raw event's
    // payload and fails if there is none.
    if (cookie.type != GenericEvent || cookie.extension != connection_->inputOpcode) continue;
    if (!XGetEventData(display, &cookie)) continue;
    const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
    std::optional<ObservedGesture> gesture;
    switch (cookie.evtype) {
      case XI_RawKeyPress:
      case XI_RawKeyRelease: {
        // A detail outside 0 to 255 cannot index the table and counts as Other.
        const RawKey key = raw->detail >= 0 && raw->detail < 256 ? connection_->keys[static_cast<size_t>(raw->detail)]
                                                                   : RawKey::Other;
        // Auto-repeat is no new press of a modifier.
        if (cookie.evtype == XI_RawKeyPress && (raw->flags & XIKeyRepeat)) break;
        gesture = cookie.evtype == XI_RawKeyPress ? gestures_.KeyPressed(key) : gestures_.KeyReleased(key);
        break;
      }
      case XI_RawButtonPress:
        gesture = gestures_.ButtonPressed(raw->detail == static_cast<int>(kRightButton) ? RawButton::Right
                                                                                         : RawButton::Other);
        break;
      default: break;
    }
    // Frees the payload before the pointer query; raw is not used after this line.
    XFreeEventData(display, &cookie);
    if (!gesture) continue;
    SeenGesture item{*gesture, 0, 0, read};
    Window root = 0;
    Window child = 0;
    int winX = 0;
    int winY = 0;
    unsigned mask = 0;
    // One round trip per reported gesture. The position is the pointer's position at the time of
    // this query, which can be later than the event.
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &item.pointerX, &item.pointerY, &winX, &winY,
                  &mask);
    seen.push_back(item);
  }
  return seen;
}

}  // namespace lexorin::capture::x11
