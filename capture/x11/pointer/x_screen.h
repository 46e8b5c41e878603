#pragma once
// The X display, as the word-at-pointer provider sees it: which program owns
// the window under a point, and the pixels of a rectangle of the screen.
// One connection of its own, used by one thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "capture/word_at_pointer.h"

namespace lexorin::capture::pointer {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Grey pixels, one byte each (0 black, 255 white), row after row.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct TopWindow {
  ScreenRect frame;
  std::optional<int> process;
};

class XScreen {
 public:
  // The display named by $DISPLAY, or nothing when it cannot be opened.
  static std::unique_ptr<XScreen> Open();
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  int Width() const;
  int Height() const;
  // The topmost top-level window under `point` (with its window manager's
  // frame), and the process id of its program (its _NET_WM_PID) when it
  // says; nothing over the bare desktop.
  std::optional<TopWindow> TopWindowAt(ScreenPoint point) const;
  // The pixels of `rect` clipped to the screen, in grey; an empty image when
  // nothing of it is on the screen or the server refuses.
  GreyImage Grab(ScreenRect rect, ScreenRect* grabbed = nullptr) const;

 private:
  struct Connection;
  explicit XScreen(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace lexorin::capture::pointer
