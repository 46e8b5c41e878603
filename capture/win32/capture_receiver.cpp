/*
 * Creates a hidden window with the class and title the hook libraries look for. A static window
 * procedure routes its messages to this receiver. Capture records are decoded and clipboard text
 * is read, and both are passed to the sink. A record may carry wide or ANSI text; ANSI text is
 * converted with the system code page. The receiver's pointer sits in the window's user data,
 * stored right after creation.
 */
#include "capture/win32/capture_receiver.h"

#include "capture/capture_record.h"
#include "capture/win32/received_record.h"

namespace lexorin::capture::win32 {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide text is UTF-16");

// The 8-bit text of a record in the system's ANSI code page.
std::u16string fromAnsi(const std::string& text) {
  // Empty text is returned at once, before the length query.
  if (text.empty()) return {};
  // The first call only counts the UTF-16 units; the second fills a buffer of that size.
  const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (units <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
  // Each wchar_t unit is copied as a char16_t, which the static_assert above makes exact.
  return std::u16string(wide.begin(), wide.end());
}

// Another process may hold the clipboard open for a moment.
bool openClipboard(HWND owner) {
  // Up to 20 tries, 10 ms apart: about 200 ms in all.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

void registerClassOnce() {
  // The static local registers the class once per process, however many receivers are made.
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    // The class uses the default procedure, so messages sent during creation get default handling
    // before WindowProc is set.
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kMainWindowClass;
    return RegisterClassA(&windowClass);
  }();
  (void)atom;
}

}  // namespace

std::u16string ClipboardUnicodeText(HWND owner) {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !openClipboard(owner)) return {};
  std::u16string text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* units = static_cast<const char16_t*>(GlobalLock(data)); units != nullptr) {
      // GlobalSize may be larger than the text, so the view ends at the first NUL; if there is
      // none, find gives npos and substr keeps the whole block.
      const std::u16string_view block(units, GlobalSize(data) / sizeof(char16_t));
      text = block.substr(0, block.find(u'\0'));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

CaptureReceiver::CaptureReceiver(CapturedWordSink& sink) : sink_(sink) {
  registerClassOnce();
  // A plain top-level window, hidden, so that FindWindowA finds it by class
  // and title; the class's procedure is replaced once it knows its receiver.
  window_ = CreateWindowExA(0, kMainWindowClass, kMainWindowTitle, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  // If creation fails, window_ stays null, Window() returns null and no message ever arrives.
  if (window_ == nullptr) return;
  // The user data is set before the procedure, so WindowProc always finds its receiver.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CaptureReceiver::WindowProc));
}

CaptureReceiver::~CaptureReceiver() {
  if (window_ != nullptr) DestroyWindow(window_);
}

bool CaptureReceiver::OnCapturedWord(const COPYDATASTRUCT* copy) {
  if (copy == nullptr) return false;
  const std::optional<CapturedText> text = DecodeCaptureRecord(copy->lpData, copy->cbData);
  if (!text) return false;
  // Wide records pass on as they are; narrow ones go through fromAnsi.
  sink_.OnCapturedWord(text->wide ? text->wideText : fromAnsi(text->narrowText));
  return true;
}

void CaptureReceiver::OnSelectedWord() { sink_.OnSelectedWord(ClipboardUnicodeText(window_)); }

LRESULT CALLBACK CaptureReceiver::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<CaptureReceiver*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  switch (message) {
    case WM_COPYDATA:
      return self->OnCapturedWord(reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    case kSelectedTextMessage:
      self->OnSelectedWord();
      return 0;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the window's last message; clearing window_ keeps the destructor from
      // destroying it again.
      self->window_ = nullptr;
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_WINDOWPOSCHANGING:
      // The hook library restores and raises the window it sent to; this one stays hidden.
      reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace lexorin::capture::win32
