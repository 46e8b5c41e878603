// Sends the main window a WM_COPYDATA whose cbData claims a gigabyte while
// its data is 16 bytes at the very end of the memory this process can read.
// Whatever becomes of the send (the system may refuse to copy, or this
// process may fault), the receiver must neither fail nor look anything up.
// Exit code: 0 the send came back without a record taken, 1 the receiver
// took one, 2 no receiver window, 3 no memory.
#include <windows.h>

#include <cstring>

#include "capture/capture_record.h"

int main() {
  const HWND receiver = FindWindowA(lexorin::kMainWindowClass, lexorin::kMainWindowTitle);
  if (receiver == nullptr) return 2;
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  // One readable page followed by one that is only reserved.
  auto* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * system.dwPageSize, MEM_RESERVE, PAGE_NOACCESS));
  if (pages == nullptr || VirtualAlloc(pages, system.dwPageSize, MEM_COMMIT, PAGE_READWRITE) == nullptr) return 3;
  char* shortBuffer = pages + system.dwPageSize - 16;
  std::memcpy(shortBuffer, "h\0u\0g\0e\0\0\0\0\0\0\0\0\0", 16);
  COPYDATASTRUCT copy{0, 1u << 30, shortBuffer};
  DWORD_PTR result = 0;
  SendMessageTimeoutA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG, 10000, &result);
  return result == 0 ? 0 : 1;
}
