#pragma once
// Where a word captured in another program goes: the window's common
// look-up. Every capture path hands its word over through this interface:
// the X11 triggers on Linux, the window-message receivers on Windows, and
// the test receivers. Called on the GUI thread.
#include <string>

namespace lexorin::capture {

class CapturedWordSink {
 public:
  virtual ~CapturedWordSink() = default;
  // The word found under the pointer in another program.
  virtual void OnCapturedWord(std::u16string word) = 0;
  // The text the user selected in another program, as it was selected.
  virtual void OnSelectedWord(std::u16string text) = 0;
};

}  // namespace lexorin::capture
