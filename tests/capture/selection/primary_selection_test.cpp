// Reading the PRIMARY selection on a private X server: what other programs
// (xclip) select, in UTF-8 or Latin-1, small or sent in pieces; and an owner
// that never answers, which must cost the deadline and nothing more.
#include "capture/x11/triggers/primary_selection.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/run_command.h"

// After the test framework, whose names Xlib's macros (None) would change.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lexorin::capture::x11 {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The window that owns the PRIMARY selection now.
Window PrimaryOwner() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 0;
  const Window owner = XGetSelectionOwner(display, XA_PRIMARY);
  XCloseDisplay(display);
  return owner;
}

// Another program selects the bytes a shell command prints; xclip serves
// them in the background, and has taken the selection when this returns.
void Select(const std::string& shellBytes, const std::string& target = "UTF8_STRING") {
  const Window before = PrimaryOwner();
  ASSERT_EQ(test::RunCommand(shellBytes + " | xclip -selection primary -t " + target + " >/dev/null 2>&1").status, 0);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (PrimaryOwner() == before && Clock::now() < deadline) std::this_thread::sleep_for(milliseconds(10));
  ASSERT_NE(PrimaryOwner(), before);
}

std::optional<std::u16string> ReadWithin(PrimarySelection& selection, milliseconds limit) {
  return selection.Read(Clock::now() + limit);
}

class PrimarySelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    selection_ = PrimarySelection::Open();
    ASSERT_TRUE(selection_) << "no X server (run under tests/capture/with_private_x_server.sh)";
  }
  std::unique_ptr<PrimarySelection> selection_;
};

TEST_F(PrimarySelectionTest, ReadsWhatAnotherProgramSelected) {
  struct Case {
    const char* what;
    std::string bytes;  // a shell command that prints them
    std::string target;
    std::u16string text;
  };
  const Case cases[] = {
      {"UTF-8", "printf 'xin ch\\303\\240o'", "UTF8_STRING", u"xin chào"},
      {"Cyrillic", "printf '\\320\\264\\320\\276\\320\\274 '", "UTF8_STRING", u"дом "},
      {"only Latin-1 offered", "printf 'caf\\351'", "STRING", u"café"},
  };
  for (const Case& c : cases) {
    Select(c.bytes, c.target);
    EXPECT_EQ(ReadWithin(*selection_, milliseconds(5000)), std::optional<std::u16string>(c.text)) << c.what;
  }
}

// Large selections come in pieces; only the first kMaxBytes are kept, cut
// at the start of a character, and the reader goes on working afterwards.
TEST_F(PrimarySelectionTest, LargeSelectionsAreCutAtTheLimit) {
  Select("head -c 3000000 /dev/zero | tr '\\0' a");
  const auto large = ReadWithin(*selection_, milliseconds(10000));
  ASSERT_TRUE(large);
  EXPECT_EQ(large->size(), PrimarySelection::kMaxBytes);
  EXPECT_EQ(large->find_first_not_of(u'a'), std::u16string::npos);

  // One byte short of the limit, then a three-byte character across it.
  Select("{ head -c " + std::to_string(PrimarySelection::kMaxBytes - 1) +
         " /dev/zero | tr '\\0' b; printf '\\341\\273\\231 tail'; }");
  const auto cut = ReadWithin(*selection_, milliseconds(10000));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->size(), PrimarySelection::kMaxBytes - 1);
  EXPECT_EQ(cut->back(), u'b');

  Select("printf 'next'");
  EXPECT_EQ(ReadWithin(*selection_, milliseconds(5000)), std::optional<std::u16string>(u"next"));
}

// An owner that takes the selection and never answers: the read ends at its
// deadline, or sooner when stopped; then a real owner is read again.
TEST_F(PrimarySelectionTest, AnOwnerThatNeverAnswersCostsTheDeadline) {
  Display* silent = XOpenDisplay(nullptr);
  ASSERT_NE(silent, nullptr);
  const Window owner = XCreateSimpleWindow(silent, DefaultRootWindow(silent), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(silent, XA_PRIMARY, owner, CurrentTime);
  XSync(silent, False);

  auto start = Clock::now();
  EXPECT_EQ(ReadWithin(*selection_, milliseconds(300)), std::nullopt);
  auto took = Clock::now() - start;
  EXPECT_GE(took, milliseconds(300));
  EXPECT_LT(took, milliseconds(2000));

  std::stop_source stop;
  std::jthread stopper([&stop] {
    std::this_thread::sleep_for(milliseconds(100));
    stop.request_stop();
  });
  start = Clock::now();
  EXPECT_EQ(selection_->Read(Clock::now() + milliseconds(20000), stop.get_token()), std::nullopt);
  took = Clock::now() - start;
  EXPECT_LT(took, milliseconds(2000));

  XCloseDisplay(silent);  // the selection has no owner now
  EXPECT_EQ(ReadWithin(*selection_, milliseconds(2000)), std::nullopt);
  Select("printf 'again'");
  EXPECT_EQ(ReadWithin(*selection_, milliseconds(5000)), std::optional<std::u16string>(u"again"));
}

}  // namespace
}  // namespace lexorin::capture::x11
