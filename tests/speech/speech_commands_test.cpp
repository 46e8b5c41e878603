// lexorin voices and lexorin speak, run as a user runs them.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "speech/espeak_engine.h"
#include "speech/voice_choice.h"
#include "speech/wav.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

namespace lexorin::speech {
namespace {

// Holds the exit status from test::RunCommand and the standard output of one run of the program.
struct Result {
  int exitCode;
  std::string out;
};

// Each test gets its own temporary folder for output files and standard error. It also gets an
// EspeakEngine writing into a SampleRecorder, so the expected voice list and sounds are computed
// in the test process.
class SpeechCommands : public testing::Test {
 protected:
  // Arguments are pasted in as they are, so the shell splits them on spaces and '' reaches the
  // program as one empty argument. Standard input is /dev/null, so nothing waits on the terminal,
  // and standard error goes to stderr.txt in the folder.
  Result Run(const std::string& arguments) {
    const std::string command =
        std::string(LEXORIN_BINARY) + " " + arguments + " </dev/null 2>" + (dir_ / "stderr.txt").string();
    const test::CommandOutput run = test::RunCommand(command);
    return {run.status, run.out};
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Wav(const std::string& name) { return (dir_ / name).string(); }

  test::TempDir dir_;
  SampleRecorder silent_;
  EspeakEngine engine_{silent_};
};

// The expected text has one tab-separated line per voice: the 1-based mode number, the name and
// the language, in the engine's order. The JSON form must be a single array that holds an object
// with the same mode, name and language.
TEST_F(SpeechCommands, VoicesListsTheModesInEngineOrder) {
  const Result text = Run("voices");
  ASSERT_EQ(text.exitCode, 0);
  std::string expected;
  for (size_t i = 0; i < engine_.Voices().size(); ++i) {
    expected += std::to_string(i + 1) + "\t" + engine_.Voices()[i].name + "\t" + engine_.Voices()[i].language + "\n";
  }
  EXPECT_EQ(text.out, expected);

  const Result json = Run("voices --json");
  ASSERT_EQ(json.exitCode, 0);
  const int vi = ModeForLanguage(engine_.Voices(), "vi");
  EXPECT_NE(json.out.find("{\"mode\": " + std::to_string(vi) +
                          ", \"name\": \"Vietnamese (Northern, vi)\", \"language\": \"vi\"}"),
            std::string::npos);
  EXPECT_EQ(json.out.front(), '[');
  EXPECT_EQ(json.out.substr(json.out.size() - 2), "]\n");
}

// The reference file is the engine's own samples for "bonjour" encoded as WAV. More than 44 header
// bytes plus 4000 data bytes shows there is real sound to compare, not an empty file.
TEST_F(SpeechCommands, SpeakWritesTheSameSoundAsTheEngine) {
  const int fr = ModeForLanguage(engine_.Voices(), "fr");
  engine_.Speak(fr, "bonjour");
  engine_.WaitUntilSynthesised();
  const std::string expected = EncodeWav(engine_.SampleRate(), silent_.samples());
  ASSERT_GT(expected.size(), 44u + 4000u);

  // The same voice chosen three ways; TEXT given as one argument or as words.
  for (const std::string& choice : std::vector<std::string>{"--voice fr", "--voice FR", "--mode " + std::to_string(fr)}) {
    EXPECT_EQ(Run("speak " + choice + " --wav " + Wav("a.wav") + " bonjour").exitCode, 0) << choice;
    EXPECT_EQ(Read("a.wav"), expected) << choice;
  }
  // Without a choice: the default English voice.
  EXPECT_EQ(Run("speak --wav " + Wav("b.wav") + " good day").exitCode, 0);
  EXPECT_EQ(Run("speak --voice en --wav " + Wav("c.wav") + " good day").exitCode, 0);
  // Output with no voice chosen must be byte for byte the same as with --voice en.
  EXPECT_EQ(Read("b.wav"), Read("c.wav"));
  EXPECT_GT(Read("b.wav").size(), 44u + 4000u);
}

// The quoted '' gives the program an empty TEXT, which must still succeed and write the 44-byte
// header with no data.
TEST_F(SpeechCommands, EmptyTextIsAValidWavWithoutSamples) {
  EXPECT_EQ(Run("speak --wav " + Wav("e.wav") + " ''").exitCode, 0);
  EXPECT_EQ(Read("e.wav"), EncodeWav(engine_.SampleRate(), {}));
}

// Exit status 2 is expected for modes 0, count+1 and -1, and for a number with trailing text. It
// is also expected for an unknown voice, --voice together with --mode, a missing TEXT, and an
// extra argument to voices. Status 3 is expected when a valid mode (the last one, count) meets an
// output path in a folder that does not exist.
TEST_F(SpeechCommands, WrongChoicesAreUsageErrors) {
  const std::string count = std::to_string(engine_.Voices().size());
  const struct {
    std::string arguments;
    int exitCode;
  } cases[] = {
      {"speak --mode 0 --wav " + Wav("x.wav") + " a", 2},
      {"speak --mode " + std::to_string(engine_.Voices().size() + 1) + " --wav " + Wav("x.wav") + " a", 2},
      {"speak --mode -1 --wav " + Wav("x.wav") + " a", 2},
      {"speak --mode 1x --wav " + Wav("x.wav") + " a", 2},
      {"speak --voice zz --wav " + Wav("x.wav") + " a", 2},
      {"speak --voice vi --mode 1 --wav " + Wav("x.wav") + " a", 2},
      {"speak --wav " + Wav("x.wav"), 2},
      {"voices extra", 2},
      {"speak --mode " + count + " --wav " + dir_.path().string() + "/no/such/folder.wav a", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments).exitCode, c.exitCode) << c.arguments;
  }
  // None of the rejected command lines may leave x.wav behind.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.wav"));
}

}  // namespace
}  // namespace lexorin::speech
