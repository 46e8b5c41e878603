#pragma once
#include <QAudioDevice>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "common/qt/gui_hand_off.h"
#include "speech/speech_engine.h"

class QAudioSink;

namespace lexorin::speech {

// The samples of one utterance on their way to the sound card: the speech
// thread appends, the audio sink pulls. Thread-safe; nobody ever waits on it
// for longer than a copy.
class PcmQueue final : public QIODevice {
 public:
  PcmQueue();
  void Append(std::span<const int16_t> samples);
  void Clear();
  void MarkComplete();  // nothing more comes for this utterance
  // True once the utterance is complete and every sample has been pulled.
  bool Drained() const;
  size_t QueuedSamples() const;

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  mutable std::mutex mutex_;
  std::vector<int16_t> samples_;
  size_t readPosition_ = 0;
  bool complete_ = true;
};

// Plays the speech engine's samples through Qt Multimedia (QAudioSink) on
// the thread that owns this object (the GUI thread), in pull mode. The
// speech thread only appends to the queue and posts the start of an
// utterance; the GUI thread never waits for it. Without a sound device
// nothing is played, nothing is reported and IsPlaying() stays false; a
// device that fails while playing is dropped the same way.
class QtAudioOutput final : public QObject, public AudioOutput {
 public:
  explicit QtAudioOutput(const QAudioDevice& device = QMediaDevices::defaultAudioOutput(), QObject* parent = nullptr);
  ~QtAudioOutput() override;

  bool HasDevice() const { return !device_.isNull(); }

  void Begin(int sampleRate) override;
  void Write(std::span<const int16_t> samples) override;
  void Finish() override;
  void Abort() override;
  bool IsPlaying() const override;

  // Samples handed over and not yet pulled by the sink.
  size_t QueuedSamples() const { return queue_.QueuedSamples(); }

 private:
  void StartSink(uint64_t generation, int sampleRate);  // GUI thread
  void StopSink(uint64_t generation);                   // GUI thread
  void CheckIdle();                                     // GUI thread

  QAudioDevice device_;
  PcmQueue queue_;
  GuiHandOff handOff_;          // the speech thread's calls to the sink, run on this object's thread
  QAudioSink* sink_ = nullptr;  // child of this object, made for the first utterance
  int sinkRate_ = 0;
  std::atomic<uint64_t> generation_{0};
  std::atomic<bool> playing_{false};
  // A sink that takes the samples but never plays them must not make the
  // output "playing" for ever: an utterance counts as heard at the latest
  // two seconds after its length has passed since it began.
  mutable std::mutex clockMutex_;
  std::chrono::steady_clock::time_point begun_;
  int rate_ = 0;
  size_t written_ = 0;
};

}  // namespace lexorin::speech
