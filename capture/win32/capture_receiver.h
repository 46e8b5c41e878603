#pragma once
// The window the hook libraries find by class "TMainForm" and title
// "Lexorin": it takes the word of a WM_COPYDATA capture record and the
// selected text announced by message 1024, and hands both to the window's
// common look-up. The window never shows itself: the look-up raises the
// dictionary's own window.
#include <windows.h>

#include <string>

#include "capture/captured_word_sink.h"

namespace lexorin::capture::win32 {

inline constexpr UINT kSelectedTextMessage = WM_USER;  // 1024, from the selection hook library

class CaptureReceiver {
 public:
  explicit CaptureReceiver(CapturedWordSink& sink);
  ~CaptureReceiver();
  CaptureReceiver(const CaptureReceiver&) = delete;
  CaptureReceiver& operator=(const CaptureReceiver&) = delete;

  HWND Window() const { return window_; }

  // WM_COPYDATA: hands the record's word over and returns true; a message
  // that holds no capture record is ignored and gives false.
  bool OnCapturedWord(const COPYDATASTRUCT* copy);
  // Message 1024: hands over the clipboard's Unicode text (empty when it
  // holds none or cannot be opened).
  void OnSelectedWord();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  CapturedWordSink& sink_;
  HWND window_ = nullptr;
};

// The clipboard's CF_UNICODETEXT up to its NUL, read no further than the
// clipboard's memory block; empty when there is none.
std::u16string ClipboardUnicodeText(HWND owner);

}  // namespace lexorin::capture::win32
