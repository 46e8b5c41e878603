/*
 * Carries engine samples to a Qt audio sink. PcmQueue is a read-only QIODevice that the speech
 * thread fills under a mutex and the sink pulls from. QtAudioOutput's Begin, Write, Finish and
 * Abort may run on any thread: they touch only the queue, the clock and atomics, and they post
 * sink work to the owning thread through handOff_. Each Begin or Abort bumps generation_, so a
 * posted StartSink or StopSink that a later call has made stale does nothing. playing_ is cleared
 * by CheckIdle, by Abort or by an unsupported format, and IsPlaying also caps it with a clock.
 */
#include "speech/ui/qt_audio_output.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMetaObject>
#include <algorithm>
#include <cstring>

namespace lexorin::speech {

// Unbuffered: what the sink has not pulled stays here, where Clear() reaches it.
PcmQueue::PcmQueue() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

void PcmQueue::Append(std::span<const int16_t> samples) {
  std::lock_guard lock(mutex_);
  // Drop what has been pulled before the buffer grows.
  if (readPosition_ > 0 && readPosition_ * 2 >= samples_.size()) {
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(readPosition_));
    readPosition_ = 0;
  }
  samples_.insert(samples_.end(), samples.begin(), samples.end());
  // New samples reopen the utterance, so Drained stays false until the next MarkComplete.
  complete_ = false;
}

void PcmQueue::Clear() {
  std::lock_guard lock(mutex_);
  samples_.clear();
  readPosition_ = 0;
  complete_ = false;
}

void PcmQueue::MarkComplete() {
  std::lock_guard lock(mutex_);
  complete_ = true;
}

bool PcmQueue::Drained() const {
  std::lock_guard lock(mutex_);
  return complete_ && readPosition_ == samples_.size();
}

size_t PcmQueue::QueuedSamples() const {
  std::lock_guard lock(mutex_);
  return samples_.size() - readPosition_;
}

qint64 PcmQueue::bytesAvailable() const {
  return static_cast<qint64>(QueuedSamples() * sizeof(int16_t)) + QIODevice::bytesAvailable();
}

qint64 PcmQueue::readData(char* data, qint64 maxSize) {
  std::lock_guard lock(mutex_);
  // Only whole samples are copied: a maxSize of 7 bytes gives 3 samples, which is 6 bytes.
  const size_t count = std::min(samples_.size() - readPosition_, static_cast<size_t>(maxSize) / sizeof(int16_t));
  std::memcpy(data, samples_.data() + readPosition_, count * sizeof(int16_t));
  readPosition_ += count;
  return static_cast<qint64>(count * sizeof(int16_t));
}

QtAudioOutput::QtAudioOutput(const QAudioDevice& device, QObject* parent) : QObject(parent), device_(device) {}

QtAudioOutput::~QtAudioOutput() {
  if (sink_) sink_->stop();
}

void QtAudioOutput::Begin(int sampleRate) {
  if (!HasDevice()) return;
  queue_.Clear();
  {
    std::lock_guard lock(clockMutex_);
    begun_ = std::chrono::steady_clock::now();
    rate_ = sampleRate;
    written_ = 0;
  }
  const uint64_t generation = ++generation_;
  playing_ = true;
  handOff_.Post([this, generation, sampleRate] { StartSink(generation, sampleRate); });
}

void QtAudioOutput::Write(std::span<const int16_t> samples) {
  if (!HasDevice() || !playing_) return;
  queue_.Append(samples);
  std::lock_guard lock(clockMutex_);
  written_ += samples.size();
}

void QtAudioOutput::Finish() {
  if (!HasDevice()) return;
  queue_.MarkComplete();
  // The sink may already be idle (a short or empty utterance); it reports no
  // change of state then, so look once more.
  handOff_.Post([this] { CheckIdle(); });
}

bool QtAudioOutput::IsPlaying() const {
  if (!playing_) return false;
  std::lock_guard lock(clockMutex_);
  if (rate_ <= 0) return true;
  // The utterance's length plus two seconds: 48000 samples written at 24000 Hz count as heard 2000
  // + 2000 = 4000 ms after Begin.
  const auto heard = begun_ + std::chrono::milliseconds(2000 + written_ * 1000 / static_cast<size_t>(rate_));
  return std::chrono::steady_clock::now() < heard;
}

void QtAudioOutput::Abort() {
  if (!HasDevice()) return;
  queue_.Clear();
  // Marking the emptied queue complete lets it count as drained.
  queue_.MarkComplete();
  const uint64_t generation = ++generation_;
  playing_ = false;
  handOff_.Post([this, generation] { StopSink(generation); });
}

void QtAudioOutput::StartSink(uint64_t generation, int sampleRate) {
  if (generation != generation_) return;  // a newer utterance or a stop came since
  // A sink is tied to one format, so a new rate needs a new sink.
  if (sink_ && sinkRate_ != sampleRate) {
    sink_->stop();
    delete sink_;
    sink_ = nullptr;
  }
  if (!sink_) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Without support the utterance is dropped silently: playing_ goes false and no sink is made.
    if (!device_.isFormatSupported(format)) {
      playing_ = false;
      return;
    }
    sink_ = new QAudioSink(device_, format, this);
    sinkRate_ = sampleRate;
    connect(sink_, &QAudioSink::stateChanged, this, [this] { CheckIdle(); });
  }
  // Stopping first makes the pull restart from the queue that Begin just cleared.
  sink_->stop();
  sink_->start(&queue_);
  CheckIdle();
}

void QtAudioOutput::StopSink(uint64_t generation) {
  if (generation != generation_ || !sink_) return;
  sink_->stop();
}

void QtAudioOutput::CheckIdle() {
  if (!sink_) return;
  // A sink that stopped with an error (the device went away) plays nothing
  // more; an idle sink with the whole utterance pulled has played it out.
  const QAudio::State state = sink_->state();
  const bool failed = state == QAudio::StoppedState && sink_->error() != QAudio::NoError;
  const bool done = state != QAudio::ActiveState && queue_.Drained();
  if (failed || done) {
    if (failed) queue_.Clear();
    playing_ = false;
  }
}

}  // namespace lexorin::speech
