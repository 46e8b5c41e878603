#include "speech/espeak_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>

#include "speech/voice_choice.h"
#include "speech/wav.h"

namespace lexorin::speech {
namespace {

int Loudest(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// About 2,000 characters of running text.
std::string LongText() {
  std::string text;
  while (text.size() < 2000) text += "The quick brown fox jumps over the lazy dog, and then it runs away. ";
  return text;
}

// Holds the speech thread inside its first Write until the test opens the
// gate, so the test can act in the middle of an utterance.
class GatedRecorder final : public AudioOutput {
 public:
  void Begin(int rate) override { recorder.Begin(rate); }
  void Write(std::span<const int16_t> samples) override {
    std::unique_lock lock(mutex_);
    if (!reached_) {
      reached_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
    }
    lock.unlock();
    recorder.Write(samples);
  }
  void Finish() override { recorder.Finish(); }
  void Abort() override { recorder.Abort(); }
  bool IsPlaying() const override { return false; }

  void WaitUntilReached() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return reached_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  SampleRecorder recorder;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool reached_ = false;
  bool open_ = false;
};

std::vector<int16_t> Synthesise(int mode, const std::string& text) {
  SampleRecorder recorder;
  EspeakEngine engine(recorder);
  engine.Speak(mode, text);
  engine.WaitUntilSynthesised();
  EXPECT_TRUE(recorder.finished());
  return recorder.samples();
}

TEST(EspeakEngine, SpeaksEachGroupsLanguage) {
  SampleRecorder probe;
  const EspeakEngine engine(probe);
  ASSERT_TRUE(engine.Available()) << "espeak-ng-data is missing";
  const struct {
    std::string_view language;
    std::string text;
  } cases[] = {{"vi", "xin chào"}, {"ru", "привет"}, {"fr", "bonjour"}, {"en", "hello"}};
  for (const auto& c : cases) {
    const int mode = ModeForLanguage(engine.Voices(), c.language);
    ASSERT_NE(mode, 0) << c.language;
    const auto samples = Synthesise(mode, c.text);
    // A word lasts between a fifth of a second and two seconds, and is heard.
    EXPECT_GT(samples.size(), static_cast<size_t>(engine.SampleRate() / 5)) << c.language;
    EXPECT_LT(samples.size(), static_cast<size_t>(engine.SampleRate() * 2)) << c.language;
    EXPECT_GT(Loudest(samples), 3000) << c.language;
  }
}

TEST(EspeakEngine, VoicesAreDifferentAndTheListIsStable) {
  SampleRecorder a, b;
  std::vector<Voice> first;
  {
    const EspeakEngine engine(a);
    first.assign(engine.Voices().begin(), engine.Voices().end());
  }
  const EspeakEngine second(b);
  ASSERT_EQ(second.Voices().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(second.Voices()[i].identifier, first[i].identifier);
    EXPECT_EQ(second.Voices()[i].name, first[i].name);
  }
  const int vi = ModeForLanguage(second.Voices(), "vi");
  const int ru = ModeForLanguage(second.Voices(), "ru");
  EXPECT_EQ(second.Voices()[static_cast<size_t>(vi) - 1].name, "Vietnamese (Northern, vi)");
  EXPECT_EQ(second.Voices()[static_cast<size_t>(ru) - 1].name, "Russian (ru)");
  // The same text in two voices is two different sounds: the mode counts.
  EXPECT_NE(Synthesise(vi, "ba"), Synthesise(ru, "ba"));
}

TEST(EspeakEngine, StopEndsAnUtteranceAtTheNextChunk) {
  GatedRecorder output;
  EspeakEngine engine(output);
  const int mode = ModeForLanguage(engine.Voices(), "en");
  const size_t whole = Synthesise(mode, LongText()).size();

  engine.Speak(mode, LongText());
  output.WaitUntilReached();
  engine.Stop();
  output.Open();
  engine.WaitUntilSynthesised();
  EXPECT_TRUE(output.recorder.aborted());
  EXPECT_FALSE(output.recorder.finished());
  // One chunk of 20 ms got through, not the minute of the whole text.
  EXPECT_LE(output.recorder.sampleCount(), static_cast<size_t>(engine.SampleRate() / 10));
  EXPECT_GT(whole, static_cast<size_t>(engine.SampleRate() * 30));
  EXPECT_FALSE(engine.IsSpeaking());
}

TEST(EspeakEngine, ANewUtteranceReplacesTheCurrentOne) {
  GatedRecorder output;
  EspeakEngine engine(output);
  const int mode = ModeForLanguage(engine.Voices(), "en");
  const auto alone = Synthesise(mode, "hello");

  engine.Speak(mode, LongText());
  output.WaitUntilReached();
  engine.Speak(mode, "hello");
  EXPECT_TRUE(engine.IsSpeaking());
  output.Open();
  engine.WaitUntilSynthesised();
  EXPECT_EQ(output.recorder.utterances(), 2);
  EXPECT_TRUE(output.recorder.finished());
  // The recorder holds "hello" alone: nothing of the long text is left. (Two
  // syntheses of one text differ by a few milliseconds: espeak-ng varies.)
  EXPECT_NEAR(static_cast<double>(output.recorder.sampleCount()), static_cast<double>(alone.size()),
              static_cast<double>(alone.size()) * 0.25);
}

TEST(EspeakEngine, NothingToSay) {
  SampleRecorder recorder;
  EspeakEngine engine(recorder);
  // An empty text is an utterance without sound.
  engine.Speak(1, "");
  engine.WaitUntilSynthesised();
  EXPECT_EQ(recorder.utterances(), 1);
  EXPECT_TRUE(recorder.finished());
  EXPECT_EQ(recorder.sampleCount(), 0u);
  // Mode numbers outside the list speak nothing.
  for (int mode : {0, -1, static_cast<int>(engine.Voices().size()) + 1}) {
    engine.Speak(mode, "hello");
    engine.WaitUntilSynthesised();
  }
  EXPECT_EQ(recorder.utterances(), 1);
  EXPECT_FALSE(engine.IsSpeaking());
}

TEST(EspeakEngine, TextIsNeverReadAsMarkup) {
  const int mode = [] {
    SampleRecorder probe;
    return ModeForLanguage(EspeakEngine(probe).Voices(), "en");
  }();
  // With mark-up on, "<b>" would be silent; read as text it is spoken.
  EXPECT_GT(Synthesise(mode, "<b> x").size(), Synthesise(mode, "x").size());
}

}  // namespace
}  // namespace lexorin::speech
