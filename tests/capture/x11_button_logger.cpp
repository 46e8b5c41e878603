// A small X client that stands for "another program": it maps a window at
// the given place, takes the input focus, and writes one line to stdout for
// every button it is pressed with ("press 3"). It ends when stdin closes.
//   x11_button_logger X Y WIDTH HEIGHT
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: x11_button_logger X Y WIDTH HEIGHT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  const unsigned width = static_cast<unsigned>(std::atoi(argv[3]));
  const unsigned height = static_cast<unsigned>(std::atoi(argv[4]));
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;  // exactly there, with or without a window manager
  attributes.event_mask = ButtonPressMask | ExposureMask | StructureNotifyMask;
  attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
  const Window window = XCreateWindow(display, DefaultRootWindow(display), x, y, width, height, 0, CopyFromParent,
                                      InputOutput, CopyFromParent,
                                      CWOverrideRedirect | CWEventMask | CWBackPixel, &attributes);
  XStoreName(display, window, "button logger");
  XMapRaised(display, window);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) break;
  }
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == ButtonPress) {
        std::printf("press %u\n", event.xbutton.button);
        std::fflush(stdout);
      }
    }
    if (poll(watched, 2, -1) < 0) break;
    if (watched[1].revents != 0) {
      char byte = 0;
      if (read(STDIN_FILENO, &byte, 1) <= 0) break;
    }
  }
  XCloseDisplay(display);
  return 0;
}
