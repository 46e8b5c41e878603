// Speech figures with espeak-ng, for a word and for an entry of 2,000
// characters, in the voices of the three language groups:
// - the caller's time in Speak (the GUI thread's share of a speech call) and
//   in IsSpeaking;
// - the time from Speak to the first sample reaching the output;
// - synthesis speed: seconds of sound made per second of synthesis, a
//   multiple of real time (above 1 the sound is ready before it is heard).
// Each figure is the median and the worst of the runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "speech/espeak_engine.h"
#include "speech/voice_choice.h"

namespace lexorin::speech {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Notes when the first sample and the end of an utterance arrive.
class TimingOutput final : public AudioOutput {
 public:
  void Begin(int) override {
    std::lock_guard lock(mutex_);
    first_.reset();
    samples_ = 0;
  }
  void Write(std::span<const int16_t> samples) override {
    std::lock_guard lock(mutex_);
    if (!first_) first_ = Clock::now();
    samples_ += samples.size();
  }
  void Finish() override {
    std::lock_guard lock(mutex_);
    end_ = Clock::now();
  }
  void Abort() override {}
  bool IsPlaying() const override { return false; }

  Clock::time_point first() const { return first_.value_or(Clock::time_point{}); }
  Clock::time_point end() const { return end_; }
  size_t samples() const { return samples_; }

 private:
  std::mutex mutex_;
  std::optional<Clock::time_point> first_;
  Clock::time_point end_;
  size_t samples_ = 0;
};

struct Figures {
  std::vector<double> speakCall, isSpeakingCall, firstSample, realTime;
};

void Print(const char* what, std::vector<double> values, const char* unit) {
  std::sort(values.begin(), values.end());
  std::printf("  %-34s median %9.3f  worst %9.3f %s\n", what, values[values.size() / 2], values.back(), unit);
}

std::string Entry2000() {
  const char* sentences[] = {
      "A dictionary is a book or electronic resource that lists the words of a language, typically in alphabetical "
      "order, and gives their meaning, or gives the equivalent words in a different language. ",
      "It often also provides information about pronunciation, origin, and usage. ",
      "The word comes from the Latin dictionarium, a collection of sayings. ",
      "Learners use a bilingual dictionary to find the words of another language, and then a monolingual one to "
      "understand their shades of meaning. "};
  std::string text;
  for (size_t i = 0; text.size() < 2000; ++i) text += sentences[i % std::size(sentences)];
  text.resize(2000);
  return text;
}

}  // namespace
}  // namespace lexorin::speech

int main() {
  using namespace lexorin::speech;
  TimingOutput output;
  EspeakEngine engine(output);
  if (!engine.Available()) {
    std::fprintf(stderr, "espeak-ng could not start\n");
    return 1;
  }
  const struct {
    const char* language;
    const char* word;
  } voices[] = {{"en", "hello"}, {"ru", "привет"}, {"fr", "bonjour"}, {"vi", "xin chào"}};
  const std::string entry = Entry2000();
  constexpr int kRuns = 30;
  std::printf("espeak-ng, %d Hz, %zu voices; %d runs each\n", engine.SampleRate(), engine.Voices().size(), kRuns);
  for (const auto& voice : voices) {
    const int mode = ModeForLanguage(engine.Voices(), voice.language);
    for (const std::string& text : {std::string(voice.word), entry}) {
      Figures figures;
      for (int run = 0; run < (text.size() > 100 ? kRuns / 3 : kRuns); ++run) {
        const auto start = Clock::now();
        engine.Speak(mode, text);
        const auto returned = Clock::now();
        engine.IsSpeaking();
        const auto asked = Clock::now();
        engine.WaitUntilSynthesised();
        const double seconds = std::chrono::duration<double>(output.end() - start).count();
        figures.speakCall.push_back(Milliseconds(returned - start));
        figures.isSpeakingCall.push_back(Milliseconds(asked - returned));
        figures.firstSample.push_back(Milliseconds(output.first() - start));
        figures.realTime.push_back(static_cast<double>(output.samples()) / engine.SampleRate() / seconds);
      }
      std::printf("%s, %s (%zu bytes of UTF-8, %.1f s of sound)\n", voice.language,
                  text.size() > 100 ? "2,000-character entry" : voice.word, text.size(),
                  static_cast<double>(output.samples()) / engine.SampleRate());
      Print("Speak call (caller's thread)", figures.speakCall, "ms");
      Print("IsSpeaking call (caller's thread)", figures.isSpeakingCall, "ms");
      Print("Speak to first sample", figures.firstSample, "ms");
      // For the speed the worst run is the slowest, the smallest multiple.
      std::sort(figures.realTime.begin(), figures.realTime.end(), std::greater<>());
      Print("synthesis speed (x real time)", figures.realTime, "x");
    }
  }
}
