#include "capture/x11/triggers/primary_selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <cstring>

#include "dictionary/text_encoding.h"

namespace lexorin::capture::x11 {

struct PrimarySelection::Connection {
  Display* display = nullptr;
  Window window = 0;  // receives the answers; never shown
  Atom utf8 = 0, incr = 0, property = 0;
  ~Connection() {
    if (!display) return;
    if (window) XDestroyWindow(display, window);
    XCloseDisplay(display);
  }
};

namespace {

// Waits until an event of `type` for the window arrives; false at the
// deadline or a stop. Checks the stop every few milliseconds.
bool WaitForEvent(Display* display, Window window, int type, XEvent& event,
                  std::chrono::steady_clock::time_point deadline, const std::stop_token& stop) {
  constexpr auto kStopCheck = std::chrono::milliseconds(20);
  while (true) {
    if (XCheckTypedWindowEvent(display, window, type, &event)) return true;
    if (stop.stop_requested()) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    const auto wait = std::min<std::chrono::steady_clock::duration>(deadline - now, kStopCheck);
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    const int milliseconds = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
    if (poll(&descriptor, 1, milliseconds) > 0) XEventsQueued(display, QueuedAfterReading);
  }
}

// Takes the property's whole value off the window (deleting it, which also
// asks an incremental sender for its next piece), appending at most up to
// `limit` bytes to `out`. Returns the value's type, or None.
Atom TakeProperty(Display* display, Window window, Atom property, size_t limit, std::string& out) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // Lengths are in 32-bit units; one request reads up to the limit.
  const long units = static_cast<long>(std::max<size_t>(1, (limit + 3) / 4));
  if (XGetWindowProperty(display, window, property, 0, units, True, AnyPropertyType, &type, &format, &items, &after,
                         &data) != Success) {
    return None;
  }
  if (data && format == 8) {
    const size_t room = limit > out.size() ? limit - out.size() : 0;
    out.append(reinterpret_cast<const char*>(data), std::min<size_t>(items, room));
  }
  if (data) XFree(data);
  // Anything beyond the limit is dropped with the property.
  if (after > 0) XDeleteProperty(display, window, property);
  return type;
}

// Cuts UTF-8 text back to the start of a character it may have split.
void DropSplitCharacter(std::string& text) {
  size_t end = text.size();
  size_t back = 0;
  while (end > 0 && back < 4 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) {
    --end;
    ++back;
  }
  if (end == 0) return;
  const auto lead = static_cast<unsigned char>(text[end - 1]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length > 1 && back + 1 < length) text.resize(end - 1);
}

std::u16string Latin1ToUtf16(std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  std::transform(bytes.begin(), bytes.end(), out.begin(),
                 [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
  return out;
}

}  // namespace

std::unique_ptr<PrimarySelection> PrimarySelection::Open(const char* displayName) {
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(displayName);
  if (!connection->display) return nullptr;
  Display* display = connection->display;
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  connection->window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, 0, InputOnly,
                                     CopyFromParent, CWEventMask, &attributes);
  connection->utf8 = XInternAtom(display, "UTF8_STRING", False);
  connection->incr = XInternAtom(display, "INCR", False);
  connection->property = XInternAtom(display, "LEXORIN_SELECTION", False);
  return std::unique_ptr<PrimarySelection>(new PrimarySelection(std::move(connection)));
}

PrimarySelection::PrimarySelection(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

PrimarySelection::~PrimarySelection() = default;

std::optional<std::u16string> PrimarySelection::Read(std::chrono::steady_clock::time_point deadline,
                                                     std::stop_token stop) {
  Connection& c = *connection_;
  // Answers to an earlier read that gave up are not this read's.
  XSync(c.display, False);
  XEvent stale;
  while (XCheckWindowEvent(c.display, c.window, PropertyChangeMask, &stale) ||
         XCheckTypedWindowEvent(c.display, c.window, SelectionNotify, &stale)) {
  }
  XDeleteProperty(c.display, c.window, c.property);
  if (XGetSelectionOwner(c.display, XA_PRIMARY) == None) return std::nullopt;

  for (const Atom target : {c.utf8, static_cast<Atom>(XA_STRING)}) {
    XConvertSelection(c.display, XA_PRIMARY, target, c.property, c.window, CurrentTime);
    XFlush(c.display);
    XEvent event;
    if (!WaitForEvent(c.display, c.window, SelectionNotify, event, deadline, stop)) return std::nullopt;
    if (event.xselection.property == None) continue;  // this target refused: try the next

    std::string bytes;
    Atom type = TakeProperty(c.display, c.window, c.property, kMaxBytes, bytes);
    if (type == c.incr) {
      // Sent in pieces: each piece is a new value of the property, the end
      // an empty one; deleting a piece asks for the next. The value written
      // before the first deletion (the INCR notice itself) is no piece.
      bytes.clear();
      type = None;
      bool deleted = false;
      while (true) {
        XEvent changed;
        if (!WaitForEvent(c.display, c.window, PropertyNotify, changed, deadline, stop)) return std::nullopt;
        if (changed.xproperty.atom != c.property) continue;
        if (changed.xproperty.state == PropertyDelete) {
          deleted = true;
          continue;
        }
        if (!deleted) continue;
        std::string piece;
        const Atom pieceType = TakeProperty(c.display, c.window, c.property, kMaxBytes, piece);
        if (piece.empty()) break;
        type = pieceType;
        bytes.append(piece, 0, std::min(piece.size(), kMaxBytes - std::min(kMaxBytes, bytes.size())));
      }
    }
    // The owner says what it sent: Latin-1 for STRING, else UTF-8.
    if (type == XA_STRING) return Latin1ToUtf16(bytes);
    DropSplitCharacter(bytes);
    return Utf8ToUtf16(bytes);
  }
  return std::nullopt;
}

}  // namespace lexorin::capture::x11
