#include "speech/espeak_engine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstring>

#include "speech/voice_choice.h"

namespace lexorin::speech {
namespace {

// espeak-ng keeps one state per process; this is it. Started once, by the
// first engine; its mutex lets one synthesis run at a time.
class EspeakLibrary {
 public:
  EspeakLibrary() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS started = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (started != ENS_OK) return;
    // Synchronous output: synthesis runs on the calling thread and hands
    // over chunks of 20 ms through the callback.
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 20, nullptr) != ENS_OK) return;
    sampleRate_ = espeak_ng_GetSampleRate();
    for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
      voices_.push_back(ReadVoice(**voice));
    }
    available_ = sampleRate_ > 0;
  }

  bool available() const { return available_; }
  int sampleRate() const { return sampleRate_; }
  std::span<const Voice> voices() const { return voices_; }
  std::mutex& mutex() { return mutex_; }

  // With mutex() held. Loads a voice (by its identifier, which espeak-ng
  // accepts as a name) only when it differs from the last one.
  bool Select(const Voice& voice) {
    if (voice.identifier == current_) return true;
    if (espeak_ng_SetVoiceByName(voice.identifier.c_str()) != ENS_OK) {
      current_.clear();
      return false;
    }
    current_ = voice.identifier;
    return true;
  }

 private:
  // The languages field is a list of (priority byte, code, NUL), ended by an
  // empty entry.
  static Voice ReadVoice(const espeak_VOICE& raw) {
    Voice voice;
    voice.identifier = raw.identifier ? raw.identifier : "";
    for (const char* entry = raw.languages; entry && *entry;) {
      const int priority = static_cast<unsigned char>(*entry++);
      const std::string code(entry);
      entry += code.size() + 1;
      voice.languages.push_back({code, priority});
    }
    if (!voice.languages.empty()) voice.language = voice.languages.front().code;
    voice.name = VoiceDisplayName(raw.name ? raw.name : voice.identifier, voice.language);
    return voice;
  }

  std::mutex mutex_;
  bool available_ = false;
  int sampleRate_ = 0;
  std::vector<Voice> voices_;
  std::string current_;
};

EspeakLibrary& Library() {
  static EspeakLibrary library;
  return library;
}

// What the sample callback needs of the synthesis in progress.
struct SynthesisContext {
  AudioOutput& output;
  const std::atomic<bool>& cancel;
  std::stop_token stop;
};

// espeak-ng's callback is one function for the process; the context comes
// in the events' user data.
int ForwardSamples(short* samples, int count, espeak_EVENT* events) {
  if (!events || !events->user_data) return 0;
  auto& context = *static_cast<SynthesisContext*>(events->user_data);
  if (context.cancel.load(std::memory_order_relaxed) || context.stop.stop_requested()) return 1;
  if (samples && count > 0) context.output.Write(std::span<const int16_t>(samples, static_cast<size_t>(count)));
  return 0;
}

}  // namespace

EspeakEngine::EspeakEngine(AudioOutput& output) : output_(output) {
  Library();  // the voice list is ready once the constructor returns
  thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

EspeakEngine::~EspeakEngine() {
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

std::span<const Voice> EspeakEngine::Voices() const { return Library().voices(); }
bool EspeakEngine::Available() const { return Library().available(); }
int EspeakEngine::SampleRate() const { return Library().sampleRate(); }

void EspeakEngine::Speak(int mode, std::string_view utf8Text) {
  if (EffectiveMode(mode, Voices().size()) == 0) return;
  {
    std::lock_guard lock(mutex_);
    pending_ = Request{mode, std::string(utf8Text)};
    cancel_ = true;  // the utterance in progress, if any, ends at its next chunk
  }
  wake_.notify_one();
}

void EspeakEngine::Stop() {
  {
    std::lock_guard lock(mutex_);
    pending_.reset();
    cancel_ = true;
  }
  output_.Abort();
}

bool EspeakEngine::IsSpeaking() const {
  {
    std::lock_guard lock(mutex_);
    if (pending_ || synthesising_) return true;
  }
  return output_.IsPlaying();
}

void EspeakEngine::WaitUntilSynthesised() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !synthesising_; });
}

void EspeakEngine::Run(std::stop_token stop) {
  while (true) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return pending_.has_value(); })) break;
      request = std::move(*pending_);
      pending_.reset();
      cancel_ = false;
      synthesising_ = true;
    }
    Synthesise(request, stop);
    {
      std::lock_guard lock(mutex_);
      synthesising_ = false;
    }
    idle_.notify_all();
  }
  // Nobody waits on a stopped engine, but a waiter must not hang on it.
  std::lock_guard lock(mutex_);
  pending_.reset();
  synthesising_ = false;
  idle_.notify_all();
}

void EspeakEngine::Synthesise(const Request& request, std::stop_token stop) {
  EspeakLibrary& library = Library();
  std::lock_guard lock(library.mutex());
  if (!library.Select(library.voices()[static_cast<size_t>(request.mode) - 1])) {
    output_.Abort();  // the new utterance replaces the old one even when its voice fails
    return;
  }
  output_.Begin(library.sampleRate());
  // An empty text is an utterance without sound (espeak-ng would still make
  // a short pause of it).
  if (request.text.empty()) {
    output_.Finish();
    return;
  }
  SynthesisContext context{output_, cancel_, stop};
  espeak_SetSynthCallback(&ForwardSamples);
  espeak_ng_Synthesize(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                       &context);
  if (cancel_ || stop.stop_requested()) {
    espeak_ng_Cancel();  // forget the rest of the text, so the next utterance starts clean
    output_.Abort();
  } else {
    output_.Finish();
  }
}

}  // namespace lexorin::speech
