#pragma once
#include "dictionary/ui/window_services.h"
#include "speech/group_speech.h"

namespace lexorin::speech {

// The window's speech: every request goes to the groups' voices.
class GroupSpeechOutput final : public SpeechOutput {
 public:
  explicit GroupSpeechOutput(GroupSpeech& speech) : speech_(speech) {}
  void SpeakForGroup(GroupId group, std::u16string_view text) override { speech_.SpeakForGroup(group, text); }
  void Greet() override { speech_.Greet(); }

 private:
  GroupSpeech& speech_;
};

}  // namespace lexorin::speech
