#include "selecthook/selection_copy.h"

#include <atomic>

#include "capture/capture_record.h"
#include "selecthook/clipboard_snapshot.h"

namespace lexorin::selecthook {

namespace {

std::atomic<bool> running{false};

// Bounds of the waits: a hung program or dictionary never keeps the
// hand-over thread for longer.
constexpr UINT kCopyTimeoutMs = 2000;
constexpr DWORD kClipboardChangeTimeoutMs = 3000;
constexpr UINT kDictionaryTimeoutMs = 10000;

bool isStandardEdit(HWND window) {
  wchar_t className[16] = {};
  return GetClassNameW(window, className, 16) > 0 && lstrcmpiW(className, L"Edit") == 0;
}

// Ctrl+C for controls that are not standard edits. The keys carry no scan
// code, which tells the keyboard procedure that they are not the user's.
void typeCopyKeys() {
  INPUT keys[4] = {};
  const WORD order[4][2] = {{VK_CONTROL, 0}, {'C', 0}, {'C', KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = order[i][0];
    keys[i].ki.dwFlags = order[i][1];
  }
  SendInput(4, keys, sizeof(INPUT));
}

bool waitForClipboardChange(DWORD before) {
  const DWORD start = GetTickCount();
  while (GetClipboardSequenceNumber() == before) {
    if (GetTickCount() - start > kClipboardChangeTimeoutMs) return false;
    Sleep(10);
  }
  return true;
}

void handOver(HWND focus) {
  // Without the dictionary's window nobody would read the copy: the user's clipboard is left alone.
  const HWND dictionary = FindWindowA(kMainWindowClass, kMainWindowTitle);
  if (dictionary == nullptr) return;
  const DWORD before = GetClipboardSequenceNumber();
  const ClipboardSnapshot saved = ClipboardSnapshot::Take();
  if (isStandardEdit(focus)) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(focus, WM_COPY, 0, 0, SMTO_ABORTIFHUNG, kCopyTimeoutMs, &ignored);
  } else {
    typeCopyKeys();
  }
  if (!waitForClipboardChange(before)) return;  // nothing was selected
  // Let the copying program close the clipboard before the window reads it.
  if (OpenClipboardPatiently(nullptr)) CloseClipboard();
  const DWORD copied = GetClipboardSequenceNumber();
  // Sent, not posted, so that the user's clipboard is put back only after
  // the window has read the selection.
  DWORD_PTR ignored = 0;
  if (SendMessageTimeoutA(dictionary, kSelectedTextMessage, 0, 0, SMTO_ABORTIFHUNG, kDictionaryTimeoutMs,
                          &ignored) == 0) {
    return;  // the window may still read it later: leave the selection there
  }
  // A window of this thread owns the restored data; the data outlives it.
  const HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  saved.Restore(owner, copied);
  if (owner != nullptr) DestroyWindow(owner);
}

DWORD WINAPI handOverThread(void* focus) {
  handOver(static_cast<HWND>(focus));
  running = false;
  // The thread keeps the library loaded until it ends, even if the hook is removed meanwhile.
  HMODULE self = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&handOverThread), &self);
  FreeLibraryAndExitThread(self, 0);
}

}  // namespace

bool HandOverRunning() { return running; }

void StartSelectionHandOver(HWND focus) {
  if (focus == nullptr || running.exchange(true)) return;
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&handOverThread),
                          &self)) {
    running = false;
    return;
  }
  const HANDLE thread = CreateThread(nullptr, 0, &handOverThread, focus, 0, nullptr);
  if (thread == nullptr) {
    running = false;
    FreeLibrary(self);
    return;
  }
  CloseHandle(thread);
}

}  // namespace lexorin::selecthook
