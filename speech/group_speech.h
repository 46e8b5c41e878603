#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "dictionary/catalogue.h"
#include "speech/speech_engine.h"

namespace lexorin::speech {

// The window's speech: every group speaks with the mode number chosen for it
// (the five "speakers", read and written by the settings, in group order).
// Called on the GUI thread; every call returns at once.
class GroupSpeech {
 public:
  // `speakers` is read at every call, so a mode picked later counts at once.
  // Both must outlive this object.
  GroupSpeech(SpeechEngine& engine, const std::array<int32_t, kGroupCount>& speakers);

  // Speaks a text for a group, unchanged. The English group with no mode
  // picked (0, or a number beyond the voice count) takes the default-voice
  // path; every other group speaks with its mode, or with its own language's
  // voice when it has none, and replaces whatever is being spoken.
  void SpeakForGroup(GroupId group, std::string_view utf8Text);
  void SpeakForGroup(GroupId group, std::u16string_view text);

  // The default-voice path: the default English voice, which never
  // interrupts itself. While an utterance it started is still being heard
  // the request is dropped, not queued.
  void SpeakWithDefaultVoice(std::string_view utf8Text);

  // The greeting at the first show: always through the group voices with the
  // English mode (the default English voice when none is picked), never the
  // default-voice path.
  void Greet();
  static constexpr std::string_view kGreeting = "Wellcome to Lexorin";

 private:
  void SpeakWithMode(int mode, std::string_view utf8Text);

  SpeechEngine& engine_;
  const std::array<int32_t, kGroupCount>& speakers_;
  bool defaultVoiceSpoke_ = false;  // the last utterance came from the default-voice path
};

}  // namespace lexorin::speech
