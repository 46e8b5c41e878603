// The word under the pointer in real windows of a private desktop session
// (see run_in_desktop_session.sh): GTK 3 and Qt windows read through the
// accessibility tree, a plain X client read through recognition, the
// provider that chooses between them, and lexorin word-at.
#include <gtest/gtest.h>

#include <thread>

#include "capture/x11/pointer/accessibility_switch.h"
#include "capture/x11/pointer/atspi_word_at_pointer.h"
#include "capture/x11/pointer/desktop_word_at_pointer.h"
#include "capture/x11/pointer/ocr_word_at_pointer.h"
#include "capture/x11/pointer/word_bounds.h"
#include "capture/x11/pointer/x_screen.h"
#include "tests/capture/pointer/fixture_window.h"
#include "tests/support/run_command.h"

namespace lexorin::capture::pointer {
namespace {

using namespace std::chrono_literals;
using test::FixtureWindow;
using test::ShownWord;
using Outcome = AccessibleLook::Outcome;

// Known text in the four languages of the dictionary groups.
const std::vector<std::string> kLines = {
    "The quick brown fox, it's a co-op!",
    "Съешь же ещё этих мягких булок",
    "L'élève à côté de la fenêtre",
    "Tiếng Việt có dấu thanh",
};
const std::vector<std::string> kLanguages = {"eng", "rus", "fra", "vie"};

std::string Utf8(const std::optional<std::u16string>& word) { return word ? Utf16ToUtf8(*word) : "(none)"; }

std::unique_ptr<AtspiWordAtPointer> AccessibilityReader(XScreen& screen) {
  return std::make_unique<AtspiWordAtPointer>([&screen](ScreenPoint at) { return screen.TopWindowAt(at); });
}

// A program's text reaches the accessibility tree a little after its window
// shows: ask until the first word answers, at most `limit`.
bool WaitUntilReadable(AtspiWordAtPointer& reader, const ShownWord& word, std::chrono::seconds limit = 20s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    const AccessibleLook look = reader.Look(word.at, RequestBudget(std::chrono::steady_clock::now() + 2s, {}));
    if (look.outcome == Outcome::kWord && Utf16ToUtf8(look.word) == word.word) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// Every word shown, and nothing on the spaces between them.
void ExpectEveryWordRead(AtspiWordAtPointer& reader, const std::vector<ShownWord>& shown) {
  for (const ShownWord& expected : shown) {
    const AccessibleLook look = reader.Look(expected.at, RequestBudget(std::chrono::steady_clock::now() + 2s, {}));
    if (expected.word.empty()) {
      EXPECT_EQ(look.outcome, Outcome::kNoWord) << "a space at " << expected.at.x << "," << expected.at.y
                                                << " gave " << Utf16ToUtf8(look.word);
    } else {
      EXPECT_EQ(look.outcome, Outcome::kWord) << expected.word;
      EXPECT_EQ(Utf16ToUtf8(look.word), expected.word) << "at " << expected.at.x << "," << expected.at.y;
    }
  }
}

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = XScreen::Open();
    ASSERT_NE(screen_, nullptr) << "no X display: run under run_in_desktop_session.sh";
  }
  std::unique_ptr<XScreen> screen_;
};

// Runs first, while the session's switch is still off, as at a user's
// first start.
TEST_F(DesktopTest, TheAccessibilitySwitchIsTurnedOnOnce) {
  EXPECT_EQ(EnsureAccessibilityOn(), AccessibilitySwitch::kTurnedOn);
  EXPECT_EQ(EnsureAccessibilityOn(), AccessibilitySwitch::kWasOn);
}

TEST_F(DesktopTest, GtkWindowsGiveEveryWordThroughTheAccessibilityTree) {
  for (const char* widget : {"textview", "label"}) {
    SCOPED_TRACE(widget);
    std::vector<std::string> arguments{LEXORIN_GTK_FIXTURE, "--widget", widget};
    arguments.insert(arguments.end(), kLines.begin(), kLines.end());
    const FixtureWindow window(LEXORIN_PYTHON, arguments);
    ASSERT_TRUE(window.Ready()) << window.Output();
    const auto reader = AccessibilityReader(*screen_);
    ASSERT_TRUE(WaitUntilReadable(*reader, test::WordsOnly(window.Words()).front()));
    ExpectEveryWordRead(*reader, window.Words());
  }
}

#ifdef LEXORIN_QT_FIXTURE
// Qt publishes its text only when the switch was on at its start; nothing
// else (no QT_LINUX_ACCESSIBILITY_ALWAYS_ON) tells it to here.
TEST_F(DesktopTest, QtWindowGivesEveryWordOnceAccessibilityIsOn) {
  ASSERT_NE(EnsureAccessibilityOn(), AccessibilitySwitch::kUnavailable);
  const FixtureWindow window(LEXORIN_QT_FIXTURE, kLines);
  ASSERT_TRUE(window.Ready()) << window.Output();
  const auto reader = AccessibilityReader(*screen_);
  ASSERT_TRUE(WaitUntilReadable(*reader, test::WordsOnly(window.Words()).front()));
  ExpectEveryWordRead(*reader, window.Words());
}
#endif

// The accessibility tree does not say which window is on top: the X
// server does. Two programs show different words at the same place.
TEST_F(DesktopTest, TheWindowOnTopIsTheOneRead) {
  const FixtureWindow below(LEXORIN_PYTHON, {LEXORIN_GTK_FIXTURE, "lower window"});
  ASSERT_TRUE(below.Ready()) << below.Output();
  const auto reader = AccessibilityReader(*screen_);
  ASSERT_TRUE(WaitUntilReadable(*reader, below.Words().front()));
  const FixtureWindow above(LEXORIN_PYTHON, {LEXORIN_GTK_FIXTURE, "upper window"});
  ASSERT_TRUE(above.Ready()) << above.Output();
  const ShownWord& upper = above.Words().front();
  ASSERT_EQ(upper.word, "upper");
  ASSERT_EQ(upper.at.y, below.Words().front().at.y);
  EXPECT_TRUE(WaitUntilReadable(*reader, upper)) << "the window below was read";
  // A program with no accessibility over both: its pixels are what shows,
  // and the text of the windows it covers is not read.
  const FixtureWindow cover(LEXORIN_X_FIXTURE, {"--size", "16", "covering text"});
  ASSERT_TRUE(cover.Ready()) << cover.Output();
  const AccessibleLook look = reader->Look(upper.at, RequestBudget(std::chrono::steady_clock::now() + 2s, {}));
  EXPECT_EQ(look.outcome, Outcome::kNoText) << Utf16ToUtf8(look.word);
}

// The plain X client publishes nothing; its pixels are read, each line in
// its own language as a dictionary group asks (Vietnamese comes with every
// group).
TEST_F(DesktopTest, RecognitionReadsAPlainXClient) {
  struct Line {
    std::vector<std::string> languages;
    int mustRead;  // of its words, at least
  };
  // "ё" often reads as "е"; Vietnamese tone marks are small at screen
  // sizes (see the figures of bench/pointer_word_figures.sh).
  const Line lines[] = {{{"eng", "vie"}, 7}, {{"rus", "vie"}, 5}, {{"fra", "vie"}, 6}, {{"vie"}, 4}};
  for (const int px : {13, 16}) {
    std::vector<std::string> arguments{"--size", std::to_string(px)};
    arguments.insert(arguments.end(), kLines.begin(), kLines.end());
    const FixtureWindow window(LEXORIN_X_FIXTURE, arguments);
    ASSERT_TRUE(window.Ready()) << window.Output();
    OcrWordAtPointer reader(*screen_);
    const auto words = test::WordsOnly(window.Words());
    std::size_t next = 0;
    for (std::size_t n = 0; n < kLines.size(); ++n) {
      const std::u32string text = Utf8ToCodePoints(kLines[n]);
      int read = 0;
      std::string misread;
      for (std::size_t at = 0; at < text.size();) {
        const auto span = WordAround(text, at);
        at = span ? span->end : at + 1;
        if (!span) continue;
        ASSERT_LT(next, words.size());
        const ShownWord& shown = words[next++];
        PointerWordRequest request{shown.at, lines[n].languages, std::chrono::steady_clock::now() + 30s};
        const std::string got = Utf8(reader.Look(request, RequestBudget(request.deadline, {})));
        if (got == shown.word) {
          ++read;
        } else {
          misread += " " + shown.word + "->" + got;
        }
      }
      EXPECT_GE(read, lines[n].mustRead) << px << " px, " << kLines[n] << ", misread:" << misread;
    }
  }
}

TEST_F(DesktopTest, TheProviderTriesAccessibilityFirstThenThePixels) {
  const FixtureWindow gtk(LEXORIN_PYTHON, {LEXORIN_GTK_FIXTURE, "accessible words"});
  ASSERT_TRUE(gtk.Ready()) << gtk.Output();
  const auto provider = MakeDesktopWordAtPointer();
  const auto ask = [&](ScreenPoint at) {
    return provider->Find({at, kLanguages, std::chrono::steady_clock::now() + 20s}, {});
  };
  std::optional<PointerWord> found;
  for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
    found = ask(gtk.Words().front().at);
    if (found && found->method == "atspi") break;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(Utf16ToUtf8(found->word), "accessible");
  EXPECT_EQ(found->method, "atspi");
  // A space in accessible text: nothing, and no guess from the pixels.
  ASSERT_TRUE(gtk.Words().back().word.empty());
  EXPECT_FALSE(ask(gtk.Words().back().at));

  const FixtureWindow plain(LEXORIN_X_FIXTURE, {"--size", "16", "pixels only"});
  ASSERT_TRUE(plain.Ready()) << plain.Output();
  found = ask(plain.Words().front().at);
  ASSERT_TRUE(found);
  EXPECT_EQ(Utf16ToUtf8(found->word), "pixels");
  EXPECT_EQ(found->method, "ocr");
}

// As in the window: every request on one worker thread of its own, which
// serves the accessibility bus's replies itself (the GUI thread is not asked).
TEST_F(DesktopTest, TheProviderAnswersOnItsWorkerThread) {
  // The GTK window (200 by 200 px) opens on top of the plain one's first
  // lines, its words below it.
  std::vector<std::string> arguments{"--size", "16"};
  arguments.insert(arguments.end(), 10, "");
  arguments.push_back("pixels below");
  const FixtureWindow plain(LEXORIN_X_FIXTURE, arguments);
  ASSERT_TRUE(plain.Ready()) << plain.Output();
  const FixtureWindow gtk(LEXORIN_PYTHON, {LEXORIN_GTK_FIXTURE, "worker thread"});
  ASSERT_TRUE(gtk.Ready()) << gtk.Output();
  const auto provider = MakeDesktopWordAtPointer();
  std::vector<std::optional<PointerWord>> answers;
  std::jthread worker([&](std::stop_token stop) {
    // The GTK window's text reaches the bus a little after it shows.
    for (auto until = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < until;) {
      auto found = provider->Find({gtk.Words().front().at, kLanguages, std::chrono::steady_clock::now() + 20s}, stop);
      if (found && found->method == "atspi") {
        answers.push_back(std::move(found));
        break;
      }
    }
    answers.push_back(provider->Find({plain.Words().front().at, kLanguages, std::chrono::steady_clock::now() + 20s}, stop));
  });
  worker.join();
  ASSERT_EQ(answers.size(), 2u);
  ASSERT_TRUE(answers[0] && answers[1]);
  EXPECT_EQ(Utf16ToUtf8(answers[0]->word), "worker");
  EXPECT_EQ(answers[1]->method, "ocr");
  EXPECT_EQ(Utf16ToUtf8(answers[1]->word), "pixels");
}

TEST_F(DesktopTest, TheProviderGivesUpAtTheDeadlineOrWhenStopped) {
  // A long line: recognising it takes far longer than the stop below waits.
  const FixtureWindow plain(LEXORIN_X_FIXTURE,
                            {"--size", "16", "slow pixels of a long line with many words to read one after another"});
  ASSERT_TRUE(plain.Ready()) << plain.Output();
  const ScreenPoint at = plain.Words().front().at;
  const auto provider = MakeDesktopWordAtPointer({PointerWordMethod::kRecognition});
  // Past its deadline, or stopped before it starts: nothing, at once.
  EXPECT_FALSE(provider->Find({at, {"eng"}, std::chrono::steady_clock::now() - 1ms}, {}));
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_FALSE(provider->Find({at, {"eng"}, std::chrono::steady_clock::now() + 20s}, stopped.get_token()));
  // The same request answers when it may run.
  const auto found = provider->Find({at, {"eng"}, std::chrono::steady_clock::now() + 20s}, {});
  ASSERT_TRUE(found);
  EXPECT_EQ(Utf16ToUtf8(found->word), "slow");
  // Stopped by a newer trigger while it recognises: it returns nothing, and
  // long before its own deadline.
  std::stop_source superseded;
  const auto started = std::chrono::steady_clock::now();
  std::jthread trigger([&] {
    std::this_thread::sleep_for(2ms);
    superseded.request_stop();
  });
  EXPECT_FALSE(provider->Find({at, {"eng"}, started + 60s}, superseded.get_token()));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
}

TEST_F(DesktopTest, TheWordAtCommandPrintsTheWordAndHowItWasFound) {
  const FixtureWindow plain(LEXORIN_X_FIXTURE, {"--size", "16", "command line"});
  ASSERT_TRUE(plain.Ready()) << plain.Output();
  const ScreenPoint at = plain.Words().front().at;
  const std::string binary = LEXORIN_BINARY;
  const std::string point = " " + std::to_string(at.x) + " " + std::to_string(at.y);
  const auto json = test::RunCommand(binary + " word-at --json --method ocr --timeout 30000" + point);
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out.rfind("{\"word\": \"command\", \"method\": \"ocr\", \"ms\": ", 0), 0u) << json.out;
  // Empty screen: exit 1; a wrong method: a usage error.
  EXPECT_EQ(test::RunCommand(binary + " word-at --method ocr 1200 700").status, 1);
  EXPECT_EQ(test::RunCommand(binary + " word-at --method best" + point + " 2>/dev/null").status, 2);
  EXPECT_EQ(test::RunCommand(binary + " word-at 12 2>/dev/null").status, 2);
}

}  // namespace
}  // namespace lexorin::capture::pointer
