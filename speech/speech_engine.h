#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin::speech {

// One voice of the speech engine. Its mode number is its 1-based position in
// the engine's voice list.
struct Voice {
  std::string name;        // what the mode list shows, e.g. "Vietnamese (Northern, vi)"
  std::string language;    // the voice's own language code, e.g. "vi", "en-gb"
  std::string identifier;  // the engine's key for the voice, e.g. "aav/vi"
  // Every language the voice speaks, with the engine's preference for it
  // (a lower number is a better voice for that language).
  struct Language {
    std::string code;
    int priority;
  };
  std::vector<Language> languages;
};

// Where synthesised samples go: the sound card, a WAV file, a test's
// recorder. 16-bit signed mono samples. Every call may come from any thread
// and returns at once; an implementation that cannot play (no sound device)
// drops the samples silently.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A new utterance begins: whatever is still queued or playing is dropped.
  virtual void Begin(int sampleRate) = 0;
  virtual void Write(std::span<const int16_t> samples) = 0;
  // The utterance is complete; what is queued plays out.
  virtual void Finish() = 0;
  // Silence at once: everything queued is dropped.
  virtual void Abort() = 0;
  // True while samples handed over are still being heard.
  virtual bool IsPlaying() const = 0;
};

// A speech engine: a list of voices in a stable order, and fire-and-forget
// speaking. Every call returns at once; a new utterance replaces the one in
// progress.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // The voices in the engine's own order; mode number n is Voices()[n - 1].
  // Empty when the engine could not start.
  virtual std::span<const Voice> Voices() const = 0;
  // Speaks UTF-8 text with voice `mode` (1..Voices().size()); any other
  // number speaks nothing. The text is read as plain text, never as mark-up.
  virtual void Speak(int mode, std::string_view utf8Text) = 0;
  // Ends the current utterance, if any, at once.
  virtual void Stop() = 0;
  // True from Speak until the utterance has been synthesised and heard (or
  // stopped).
  virtual bool IsSpeaking() const = 0;
};

// The engine of a program without speech: no voices, and nothing is said.
class NoSpeechEngine final : public SpeechEngine {
 public:
  std::span<const Voice> Voices() const override { return {}; }
  void Speak(int, std::string_view) override {}
  void Stop() override {}
  bool IsSpeaking() const override { return false; }
};

}  // namespace lexorin::speech
