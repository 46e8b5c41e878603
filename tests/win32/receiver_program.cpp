// The test receiver: the main program's Windows capture side (as the window
// holds it) with a look-up
// that reports on standard output. It switches on the capture modes named
// on its command line (menu item names), as the window does at start, and
// reports:
//   window <handle>          its window of class "TMainForm" titled "Lexorin"
//   armed                    the modes are on
//   captured <hex units>     a word from WM_COPYDATA
//   selected <hex units>     a text announced by message 1024
// It switches the modes off and ends when its window is closed.
#include <windows.h>

#include <cstdio>
#include <string>

#include "capture/win32/windows_capture.h"
#include "tests/win32/recording_sink.h"

using namespace lexorin::capture::win32;

namespace {

class ReportingSink final : public lexorin::capture::CapturedWordSink {
 public:
  void OnCapturedWord(std::u16string word) override { std::printf("captured %s\n", test::HexUnits(word).c_str()); }
  void OnSelectedWord(std::u16string text) override { std::printf("selected %s\n", test::HexUnits(text).c_str()); }
};

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ReportingSink sink;
  WindowsCapture capture(sink);
  if (capture.ReceiverWindow() == nullptr) return 2;
  const auto window = reinterpret_cast<UINT_PTR>(capture.ReceiverWindow());
  std::printf("window %llu\n", static_cast<unsigned long long>(window));

  CaptureModeSwitch& modes = capture.Modes();
  for (int i = 1; i < argc; ++i) modes.Click(CaptureModeIndex(argv[i]));
  std::printf("armed\n");

  MSG message;
  while (IsWindow(capture.ReceiverWindow())) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  for (std::size_t mode = 0; mode < lexorin::kCaptureModeCount; ++mode) {
    if (modes.IsChecked(mode)) modes.Click(mode);
  }
  return 0;
}
