#pragma once
// The word under the pointer in any program of the X desktop: the
// accessibility tree first, within a share of the request's time of its
// own, then the pixels around the pointer when the tree knows no text there.
#include <chrono>
#include <memory>

#include "capture/word_at_pointer.h"

namespace lexorin::capture::pointer {

enum class PointerWordMethod { kAuto, kAccessibility, kRecognition };

struct DesktopWordOptions {
  PointerWordMethod method = PointerWordMethod::kAuto;
  // The accessibility tree answers within this much of the request's time;
  // the rest is left for recognition.
  std::chrono::milliseconds accessibilityShare{300};
  // Turn the desktop's accessibility switch on at the first request when it
  // is off (see accessibility_switch.h).
  bool switchAccessibilityOn = true;
};

// Opens nothing until its first request: the X connection, the
// accessibility bus and the recognisers are made on the worker thread.
std::unique_ptr<WordAtPointer> MakeDesktopWordAtPointer(DesktopWordOptions options = {});

}  // namespace lexorin::capture::pointer
