// The program a select-mode test takes a selection from: a window with a
// standard edit control whose text has one word selected. Activating the
// window or a left click on it puts the keyboard focus into the edit control. On its standard
// output it reports:
//   window <handle>
//   point <name> <x> <y>     "blank" (the window outside the edit) and "selection"
//   focus                     the edit control got the keyboard focus
//   rbuttondown | rbuttonup | contextmenu | mbuttondown   what reached the edit control or the window
// It ends when its window is closed.
#include <windows.h>

#include <cstdio>

namespace {

constexpr wchar_t kText[] = L"xin ch\u00E0o th\u1EBF gi\u1EDBi";
constexpr int kSelectionStart = 4;  // "chào"
constexpr int kSelectionEnd = 8;

HWND edit = nullptr;
WNDPROC editProc = nullptr;

LRESULT CALLBACK reportingEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      std::puts("focus");
      break;
    case WM_RBUTTONDOWN:
      std::puts("rbuttondown");
      break;
    case WM_RBUTTONUP:
      std::puts("rbuttonup");
      break;
    case WM_CONTEXTMENU:
      std::puts("contextmenu");
      return 0;  // no menu: the test only needs to know it was asked for
    case WM_MBUTTONDOWN:
      std::puts("mbuttondown");
      break;
    default:
      break;
  }
  return CallWindowProcW(editProc, window, message, wParam, lParam);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && edit != nullptr) SetFocus(edit);
      return 0;
    case WM_SETFOCUS:
    case WM_LBUTTONDOWN:
      if (edit != nullptr) SetFocus(edit);
      return 0;
    case WM_MBUTTONDOWN:
      std::puts("mbuttondown");
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void printPoint(const char* name, POINT p) { std::printf("point %s %ld %ld\n", name, p.x, p.y); }

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = L"SelectionTarget";
  RegisterClassW(&windowClass);
  const HWND window = CreateWindowExW(0, L"SelectionTarget", L"Selection target", WS_POPUP, 40, 200,
                                      400, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  edit = CreateWindowExW(0, L"EDIT", kText, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_NOHIDESEL, 20,
                         20, 300, 30, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  editProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&reportingEditProc)));
  SendMessageW(edit, EM_SETSEL, kSelectionStart, kSelectionEnd);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);

  std::printf("window %llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
  POINT blank{200, 90};
  ClientToScreen(window, &blank);
  printPoint("blank", blank);
  // The middle of the selected word, from the edit control's own character positions.
  const LRESULT first = SendMessageW(edit, EM_POSFROMCHAR, kSelectionStart, 0);
  const LRESULT last = SendMessageW(edit, EM_POSFROMCHAR, kSelectionEnd, 0);
  POINT selection{(static_cast<short>(LOWORD(first)) + static_cast<short>(LOWORD(last))) / 2,
                  static_cast<short>(HIWORD(first)) + 6};
  ClientToScreen(edit, &selection);
  printPoint("selection", selection);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
