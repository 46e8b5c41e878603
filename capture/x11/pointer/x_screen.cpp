/*
 * Keeps one Xlib connection for as long as the XScreen lives and answers two questions over it:
 * which top-level window lies under a screen point, and what the grey pixels of a screen rectangle
 * are. Open must succeed before anything else can be asked. The window's process id is read from
 * its _NET_WM_PID, or from the first window up to three levels below it that has one. Grab clips
 * the rectangle to the screen and turns each pixel into one grey byte through the image's colour
 * masks.
 */
#include "capture/x11/pointer/x_screen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace lexorin::capture::pointer {

// Owns the display; the destructor closes it, so the connection lasts exactly as long as the
// XScreen holding it.
struct XScreen::Connection {
  Display* display = nullptr;
  Window root = 0;
  Atom pidAtom = 0;
  ~Connection() {
    if (display != nullptr) XCloseDisplay(display);
  }
};

namespace {

// Errors of requests about windows that vanished meanwhile are expected;
// Xlib's default handler would end the program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

std::optional<int> PidOf(Display* display, Window window, Atom pidAtom) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<int> pid;
  // Asks for one 32-bit item of type CARDINAL and leaves the property in place.
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1) {
      // Xlib hands back 32-bit items as longs in client memory, so the value is read as an
      // unsigned long.
      pid = static_cast<int>(*reinterpret_cast<unsigned long*>(data));
    }
  }
  // The returned data is freed even when its type, format or count did not match.
  if (data != nullptr) XFree(data);
  return pid;
}

// A window manager puts each program's window into a frame of its own: the
// program's window, with the process id, is somewhere below the frame.
std::optional<int> PidBelow(Display* display, Window window, Atom pidAtom, int depth) {
  if (auto pid = PidOf(display, window, pidAtom)) return pid;
  if (depth == 0) return std::nullopt;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<int> pid;
  // XQueryTree lists children bottom to top, so the loop walks from the last child to try the
  // topmost first, and it stops at the first process id found.
  for (unsigned int i = count; i-- > 0 && !pid;) pid = PidBelow(display, children[i], pidAtom, depth - 1);
  if (children != nullptr) XFree(children);
  return pid;
}

}  // namespace

std::unique_ptr<XScreen> XScreen::Open() {
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(nullptr);
  if (connection->display == nullptr) return nullptr;
  // Set only after the display has opened, so that later errors make requests fail instead of
  // ending the program.
  XSetErrorHandler(&IgnoreXError);
  connection->root = DefaultRootWindow(connection->display);
  connection->pidAtom = XInternAtom(connection->display, "_NET_WM_PID", False);
  return std::unique_ptr<XScreen>(new XScreen(std::move(connection)));
}

XScreen::XScreen(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
XScreen::~XScreen() = default;

int XScreen::Width() const { return DisplayWidth(connection_->display, DefaultScreen(connection_->display)); }
int XScreen::Height() const { return DisplayHeight(connection_->display, DefaultScreen(connection_->display)); }

std::optional<TopWindow> XScreen::TopWindowAt(ScreenPoint point) const {
  Display* display = connection_->display;
  Window child = 0;
  int x = 0;
  int y = 0;
  // The top-level window (or its frame) holding the point, topmost first.
  if (!XTranslateCoordinates(display, connection_->root, connection_->root, point.x, point.y, &x, &y, &child) ||
      child == 0) {
    return std::nullopt;
  }
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, child, &attributes)) return std::nullopt;
  // The border counts on both sides: a window 800 wide with a 1-pixel border gives a frame 802
  // wide.
  return TopWindow{{attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                    attributes.height + 2 * attributes.border_width},
                   PidBelow(display, child, connection_->pidAtom, 3)};
}

GreyImage XScreen::Grab(ScreenRect rect, ScreenRect* grabbed) const {
  const int left = std::max(rect.x, 0);
  const int top = std::max(rect.y, 0);
  // Right and bottom are exclusive: a rect at x 1800 and 400 wide, on a 1920-wide screen, gives
  // left 1800, right 1920 and an image 120 wide.
  const int right = std::min(rect.x + rect.width, Width());
  const int bottom = std::min(rect.y + rect.height, Height());
  GreyImage image;
  if (right <= left || bottom <= top) return image;
  XImage* pixels = XGetImage(connection_->display, connection_->root, left, top, static_cast<unsigned>(right - left),
                             static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (pixels == nullptr) return image;
  image.width = right - left;
  image.height = bottom - top;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  const auto channel = [](unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0UL;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0) ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long max = mask >> shift;
    // Scales a channel to 0..255: for mask 0xF800 the shift is 11 and max is 31, so 31 gives 255
    // and 16 gives 131.
    return value * 255UL / max;
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned long pixel = XGetPixel(pixels, x, y);
      const unsigned long red = channel(pixel, pixels->red_mask);
      const unsigned long green = channel(pixel, pixels->green_mask);
      const unsigned long blue = channel(pixel, pixels->blue_mask);
      // Weights 299, 587 and 114 add up to 1000, so white stays 255.
      image.pixels[static_cast<std::size_t>(y) * image.width + x] =
          static_cast<std::uint8_t>((red * 299 + green * 587 + blue * 114) / 1000);
    }
  }
  XDestroyImage(pixels);
  // Callers use the clipped rectangle to map image pixels back to the screen.
  if (grabbed != nullptr) *grabbed = {left, top, image.width, image.height};
  return image;
}

}  // namespace lexorin::capture::pointer
