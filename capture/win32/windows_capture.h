#pragma once
// Everything the dictionary window needs for capture on Windows: the hook
// slots and the mode switch its capture-mode items click, and the receiver
// window the hook libraries send to, which hands words to the window's
// common look-up.
//
// The window's own top-level window cannot be the receiver: Qt registers
// its windows under its own class names, and the hook libraries find the
// receiver by class "TMainForm". So the receiver is a hidden native window
// on the GUI thread; the GUI thread's event loop delivers its messages, and
// no native event filter is needed.
#include "capture/captured_word_sink.h"
#include "capture/win32/capture_mode_switch.h"
#include "capture/win32/capture_receiver.h"
#include "capture/win32/hook_slots.h"

namespace lexorin::capture::win32 {

class WindowsCapture {
 public:
  // Created on the GUI thread, after the window's look-up exists.
  explicit WindowsCapture(CapturedWordSink& lookUp) : receiver_(lookUp) {}

  CaptureModeSwitch& Modes() { return modes_; }
  const HookSlots& Slots() const { return slots_; }
  HWND ReceiverWindow() const { return receiver_.Window(); }

 private:
  HookSlots slots_;
  CaptureModeSwitch modes_{slots_};
  CaptureReceiver receiver_;
};

}  // namespace lexorin::capture::win32
