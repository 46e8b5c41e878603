#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "speech/speech_engine.h"

namespace lexorin::speech {

// A RIFF WAVE file of 16-bit signed little-endian mono PCM: a 44-byte header
// and the samples. No samples gives a valid file of 44 bytes.
std::string EncodeWav(int sampleRate, std::span<const int16_t> samples);
// Writes EncodeWav to a file; false when it cannot be written completely.
bool WriteWavFile(const std::filesystem::path& file, int sampleRate, std::span<const int16_t> samples);

// An output that keeps the samples of the latest utterance instead of
// playing them: for WAV files and tests. Thread-safe.
class SampleRecorder final : public AudioOutput {
 public:
  void Begin(int sampleRate) override;
  void Write(std::span<const int16_t> samples) override;
  void Finish() override;
  void Abort() override;
  bool IsPlaying() const override { return false; }

  int sampleRate() const;
  std::vector<int16_t> samples() const;
  size_t sampleCount() const;
  // How the latest utterance ended: finished, aborted, or neither yet.
  bool finished() const;
  bool aborted() const;
  int utterances() const;  // how many Begin calls so far

 private:
  mutable std::mutex mutex_;
  int sampleRate_ = 0;
  std::vector<int16_t> samples_;
  bool finished_ = false;
  bool aborted_ = false;
  int utterances_ = 0;
};

}  // namespace lexorin::speech
