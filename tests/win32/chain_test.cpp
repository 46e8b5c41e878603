/*
 * Runs a capture receiver and a target program as child processes under Wine, moves the real
 * pointer and keys with xdotool, and reads what each program reports as named lists of strings.
 * Chain starts both programs and waits until they are ready, and act waits for the target's
 * middle-click count to grow, so that every check after it sees the input already processed. Words
 * arrive as hex-encoded UTF-16 units and are decoded by words. The last case skips the hooks and
 * sends WM_COPYDATA records straight to the receiver's window.
 */
#include <doctest/doctest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "capture/capture_record.h"
#include "tests/win32/child_program.h"
#include "tests/win32/recording_sink.h"

// The capture chain across processes under Wine: the test receiver switches
// its modes on through the hook slots, GlanceHook.dll or DLL.dll captures in
// a target program, and the receiver's look-up reports the word. Every
// action of xdotool ends with a middle click the target reports, so that the
// test knows the input has been read.

using namespace lexorin;
using namespace lexorin::capture::win32::test;

namespace {

// Each report of this kind is a word written as hex UTF-16 units, and is decoded back to text.
std::vector<std::u16string> words(const ChildProgram& receiver, const char* kind) {
  std::vector<std::u16string> result;
  for (const std::string& hex : receiver.Reports(kind)) result.push_back(FromHexUnits(hex));
  return result;
}

std::string utf8(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) {
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
    } else {
      bytes += "\\u" + HexUnits(std::u16string(1, unit));
    }
  }
  return bytes;
}

// The receiver with its modes on, and a target program.
struct Chain {
  // Waits until the receiver has reported "armed" and the target has reported exactly `points`
  // named points, so that Point lookups and clicks come after both windows are ready.
  Chain(const std::string& modes, const char* targetProgram, std::size_t points)
      : receiver("lexorin_capture_receiver.exe", modes), target(targetProgram) {
    REQUIRE(WaitUntil([&] { return !receiver.Reports("armed").empty(); }, {&receiver, &target}));
    REQUIRE(WaitUntil([&] { return target.Reports("point").size() == points; }, {&receiver, &target}));
  }

  // Runs `actions`, then a middle click on `end`, and waits until the target has seen it.
  void act(const std::string& actions, POINT end) {
    // The count is taken before acting, so the wait needs a middle click that arrived after these
    // actions.
    const std::size_t before = target.Reports("mbuttondown").size();
    Xdotool(actions + MoveTo(end) + "click 2");
    REQUIRE(WaitUntil([&] { return target.Reports("mbuttondown").size() > before; }, {&receiver, &target}));
  }

  bool waitForWords(const char* kind, std::size_t count) {
    return WaitUntil([&] { return receiver.Reports(kind).size() >= count; }, {&receiver, &target});
  }

  ChildProgram receiver;
  ChildProgram target;
};

void setClipboardText(const std::u16string& text) {
  REQUIRE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The size includes the terminating NUL. Once SetClipboardData takes the block, the clipboard
  // owns it, so it is not freed here.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(char16_t));
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

std::u16string clipboardText() {
  std::u16string text;
  // This marker never equals an expected text, so a WaitUntil on the clipboard keeps retrying
  // while another program holds it.
  if (!OpenClipboard(nullptr)) return u"(clipboard busy)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    text = static_cast<const char16_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

LRESULT sendRecord(HWND receiver, const void* data, DWORD size) {
  COPYDATASTRUCT copy{0, size, const_cast<void*>(data)};
  DWORD_PTR result = 0;
  // The result stays 0 when the send times out or is abandoned for a hung window, so a failed send
  // reads as FALSE.
  SendMessageTimeoutA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy), SMTO_ABORTIFHUNG, kPatienceMs,
                      &result);
  return static_cast<LRESULT>(result);
}

}  // namespace

TEST_CASE("point mode: a right click on a word of another program reaches the look-up") {
  Chain chain("miPointRightMouse", "hooklib_glance_target.exe", 3);
  const POINT blank = chain.target.Point("blank");

  // Each right click on a word comes after a left click on blank space. The wait for the next
  // count of captured words makes the checks see both words in order.
  chain.act(MoveTo(blank) + "click 1 ", blank);
  chain.act(MoveTo(chain.target.Point("world")) + "click 3 ", blank);
  REQUIRE(chain.waitForWords("captured", 1));

  chain.act(MoveTo(blank) + "click 1 ", blank);
  chain.act(MoveTo(chain.target.Point("morning")) + "click 3 ", blank);
  REQUIRE(chain.waitForWords("captured", 2));

  // 8-bit text arrives converted from the ANSI code page.
  CHECK(words(chain.receiver, "captured") == std::vector<std::u16string>{u"world", u"morning"});
  // The hook keeps the right click from the target entirely, and this mode reports nothing as a
  // selection.
  CHECK(chain.target.Reports("rbuttondown").empty());
  CHECK(chain.receiver.Reports("selected").empty());
}

TEST_CASE("select mode: the selection of another program's edit control reaches the look-up, "
          "and the user's clipboard comes back") {
  // Two select modes are on together, and each SUBCASE triggers the capture with one of them.
  Chain chain("miSelectAndPressCtrl miSelectAndRightMouse", "capture_selection_target.exe", 2);
  const POINT blank = chain.target.Point("blank");
  const std::u16string selection = u"ch\u00E0o";
  const std::u16string usersClipboard = u"the user's own text";
  // The clipboard is set before the capture, so the last check can tell that the capture put the
  // user's text back.
  setClipboardText(usersClipboard);

  // doctest runs the whole test case once for each SUBCASE, so each path starts with a new Chain
  // and the user's clipboard.
  SUBCASE("with the Ctrl hot key") {
    chain.act(MoveTo(blank) + "click 1 ", blank);
    // The key is pressed only after the edit control reports focus, so that the selection being
    // captured is the one it holds.
    REQUIRE(WaitUntil([&] { return !chain.target.Reports("focus").empty(); }, {&chain.receiver, &chain.target}));
    chain.act("key ctrl ", blank);
  }
  SUBCASE("with a right click") {
    chain.act(MoveTo(blank) + "click 1 ", blank);
    REQUIRE(WaitUntil([&] { return !chain.target.Reports("focus").empty(); }, {&chain.receiver, &chain.target}));
    chain.act(MoveTo(chain.target.Point("selection")) + "click 3 ", blank);
    // Neither half of the click reached the edit control: no menu over the selection.
    CHECK(chain.target.Reports("rbuttondown").empty());
    CHECK(chain.target.Reports("contextmenu").empty());
  }
  REQUIRE(chain.waitForWords("selected", 1));
  const std::vector<std::u16string> selected = words(chain.receiver, "selected");
  INFO("selected: " << utf8(selected.front()));
  CHECK(selected == std::vector<std::u16string>{selection});
  CHECK(chain.receiver.Reports("captured").empty());
  INFO("clipboard: " << utf8(clipboardText()));
  // The clipboard may be restored after the word is reported, so this waits instead of checking
  // once.
  CHECK(WaitUntil([&] { return clipboardText() == usersClipboard; }, {&chain.receiver, &chain.target}));
}

TEST_CASE("hostile WM_COPYDATA messages are refused without a look-up, and the receiver goes on") {
  ChildProgram receiver("lexorin_capture_receiver.exe");
  REQUIRE(WaitUntil([&] { return !receiver.Reports("armed").empty(); }, {&receiver}));
  const HWND window = FindWindowA(kMainWindowClass, kMainWindowTitle);
  REQUIRE(window == receiver.Window());

  // Copying 10 bytes fills five UTF-16 units with "after", and wideFlag marks the wide text as the
  // one to read.
  CaptureRecord valid{};
  std::memcpy(valid.wideText, u"after", 10);
  valid.length = 5;
  valid.wideFlag = 1;
  // Both texts fill their whole buffer with no terminating NUL.
  CaptureRecord wideWithoutNul{};
  for (auto& unit : wideWithoutNul.wideText) unit = u'w';
  wideWithoutNul.wideFlag = 1;
  CaptureRecord narrowWithoutNul{};
  std::memset(narrowWithoutNul.narrowText, 'n', sizeof narrowWithoutNul.narrowText);

  // A size one byte short, a size of zero, a null data pointer and the two unterminated texts each
  // get FALSE.
  CHECK(sendRecord(window, &valid, sizeof valid - 1) == FALSE);
  CHECK(sendRecord(window, &valid, 0) == FALSE);
  CHECK(sendRecord(window, nullptr, sizeof valid) == FALSE);
  CHECK(sendRecord(window, &wideWithoutNul, sizeof wideWithoutNul) == FALSE);
  CHECK(sendRecord(window, &narrowWithoutNul, sizeof narrowWithoutNul) == FALSE);
  {
    ChildProgram hugeSender("capture_hostile_sender.exe");
    const DWORD code = hugeSender.Finish();
    INFO("the sender of a huge cbData ended with " << code);
    CHECK(code == 0);  // the send came back without a record taken (1), and the window was there (not 2)
  }
  // The receiver is still running, and a valid record sent afterwards is looked up as "after". So
  // the refused messages left it working, and the "captured" list holds only that word.
  CHECK(receiver.Running());
  CHECK(sendRecord(window, &valid, sizeof valid) == TRUE);
  REQUIRE(WaitUntil([&] { return !receiver.Reports("captured").empty(); }, {&receiver}));
  CHECK(words(receiver, "captured") == std::vector<std::u16string>{u"after"});
}
