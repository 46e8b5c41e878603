#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "speech/speech_engine.h"

namespace lexorin::speech {

// Speech with espeak-ng. Its voices, in espeak-ng's own order, are the
// modes. Synthesis runs on a speech thread of the engine's own, in chunks of
// a few milliseconds of sound handed to the output; between chunks the
// thread looks whether a newer utterance or a stop has come, so either takes
// effect at once. espeak-ng is one library state per process: engines share
// it and take turns.
class EspeakEngine final : public SpeechEngine {
 public:
  // `output` receives the samples on the speech thread; it must outlive the
  // engine.
  explicit EspeakEngine(AudioOutput& output);
  ~EspeakEngine() override;
  EspeakEngine(const EspeakEngine&) = delete;
  EspeakEngine& operator=(const EspeakEngine&) = delete;

  std::span<const Voice> Voices() const override;
  void Speak(int mode, std::string_view utf8Text) override;
  void Stop() override;
  bool IsSpeaking() const override;

  // False when espeak-ng could not start (no voice data): no voices then,
  // and nothing is ever spoken.
  bool Available() const;
  // Samples per second of everything the engine writes.
  int SampleRate() const;
  // Waits until the current utterance has been synthesised (or stopped) and
  // handed to the output. For programs and tests, never the GUI thread.
  void WaitUntilSynthesised();

 private:
  struct Request {
    int mode;
    std::string text;
  };
  void Run(std::stop_token stop);
  void Synthesise(const Request& request, std::stop_token stop);
  static int OnSamples(short* samples, int count, void* context);

  AudioOutput& output_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::optional<Request> pending_;  // guarded by mutex_
  bool synthesising_ = false;       // guarded by mutex_
  std::atomic<bool> cancel_{false};
  std::stop_token stop_;            // of the running thread, read by the sample callback
  std::jthread thread_;             // last: it starts once everything above exists
};

}  // namespace lexorin::speech
