#pragma once
// Hands the selection of a program's focused control to the dictionary:
// copies it to the clipboard, tells the dictionary's window with message
// 1024, and puts the user's clipboard back once the window has read it.
#include <windows.h>

namespace lexorin::selecthook {

inline constexpr UINT kSelectedTextMessage = WM_USER;  // 1024

// Starts the hand-over of `focus`'s selection on a thread of its own, so
// that the hooked thread goes on answering the messages the copy needs.
// Does nothing while an earlier hand-over of this process is running.
void StartSelectionHandOver(HWND focus);

// True while a hand-over runs in this process: the keys it types then are
// not triggers.
bool HandOverRunning();

}  // namespace lexorin::selecthook
