#pragma once
// The desktop's raw key and button events, from XInput 2 on the root
// window. Raw events only observe: no grab is made, so the program under
// the pointer still gets its click and its key. The connection's file
// descriptor tells when events are waiting; nothing polls. Plain C++ over
// Xlib.
#include <chrono>
#include <memory>
#include <vector>

#include "capture/x11/triggers/modifier_gestures.h"

namespace lexorin::capture::x11 {

struct SeenGesture {
  ObservedGesture gesture;
  int pointerX = 0;  // the pointer on the root window when it was seen
  int pointerY = 0;
  std::chrono::steady_clock::time_point seen;  // when its event was read
};

class X11GestureSource {
 public:
  // Nothing without an X server or without XInput 2.2 (Wayland without
  // XWayland, a display-less session).
  static std::unique_ptr<X11GestureSource> Open(const char* displayName = nullptr);
  ~X11GestureSource();
  X11GestureSource(const X11GestureSource&) = delete;
  X11GestureSource& operator=(const X11GestureSource&) = delete;

  // Readable when events are waiting.
  int FileDescriptor() const;
  // Reads every event that has arrived, without waiting for more.
  std::vector<SeenGesture> TakeGestures();

 private:
  struct Connection;
  explicit X11GestureSource(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
  ModifierGestures gestures_;
};

}  // namespace lexorin::capture::x11
