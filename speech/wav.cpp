/*
 * Encodes 16-bit mono samples as WAV bytes and writes them to a file. It also implements
 * SampleRecorder, an audio output that stores samples instead of playing them. The engine calls
 * Begin, then Write any number of times, then Finish or Abort. Begin drops the previous
 * utterance's samples and flags and counts one more utterance. Every member locks the same mutex,
 * so another thread reads a consistent state, and samples() hands back a copy.
 */
#include "speech/wav.h"

#include <fstream>

namespace lexorin::speech {
namespace {

// The lowest byte is written first: 0x5622 with 4 bytes gives 22 56 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string EncodeWav(int sampleRate, std::span<const int16_t> samples) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  // The size is kept in 32 bits because the RIFF size fields are 32-bit.
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<uint32_t>(sampleRate);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after its own 8 bytes, that is 36 header bytes plus the data:
  // 100 samples give 36 + 200 = 236.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);  // size of the format chunk
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, kChannels, 2);
  PutLittleEndian(out, rate, 4);
  // At 22050 Hz this gives 44100 bytes per second.
  PutLittleEndian(out, rate * kChannels * kBytesPerSample, 4);  // bytes per second
  PutLittleEndian(out, kChannels * kBytesPerSample, 2);         // bytes per frame
  PutLittleEndian(out, 8 * kBytesPerSample, 2);                 // bits per sample
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  // The cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (int16_t sample : samples) PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
  return out;
}

bool WriteWavFile(const std::filesystem::path& file, int sampleRate, std::span<const int16_t> samples) {
  const std::string bytes = EncodeWav(sampleRate, samples);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // close flushes the stream, and a failed open, write or flush leaves failbit set, so one fail()
  // check covers all of them.
  return !out.fail();
}

void SampleRecorder::Begin(int sampleRate) {
  std::lock_guard lock(mutex_);
  sampleRate_ = sampleRate;
  // Samples from the previous utterance are dropped here rather than at Finish, so they stay
  // readable until the next Begin.
  samples_.clear();
  finished_ = aborted_ = false;
  ++utterances_;
}

void SampleRecorder::Write(std::span<const int16_t> samples) {
  std::lock_guard lock(mutex_);
  samples_.insert(samples_.end(), samples.begin(), samples.end());
}

void SampleRecorder::Finish() {
  std::lock_guard lock(mutex_);
  finished_ = true;
}

void SampleRecorder::Abort() {
  std::lock_guard lock(mutex_);
  aborted_ = true;
}

int SampleRecorder::sampleRate() const {
  std::lock_guard lock(mutex_);
  return sampleRate_;
}
std::vector<int16_t> SampleRecorder::samples() const {
  std::lock_guard lock(mutex_);
  return samples_;
}
size_t SampleRecorder::sampleCount() const {
  std::lock_guard lock(mutex_);
  return samples_.size();
}
bool SampleRecorder::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}
bool SampleRecorder::aborted() const {
  std::lock_guard lock(mutex_);
  return aborted_;
}
int SampleRecorder::utterances() const {
  std::lock_guard lock(mutex_);
  return utterances_;
}

}  // namespace lexorin::speech
