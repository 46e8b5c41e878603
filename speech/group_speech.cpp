/*
 * Turns a group's request into a call on the speech engine: VoiceForGroup reads the group's entry
 * in the shared speakers array and picks either a mode or the default-voice path.
 * defaultVoiceSpoke_ records which path spoke last, so the default voice can skip a request while
 * its own utterance is still heard.
 */
#include "speech/group_speech.h"

#include "dictionary/text_encoding.h"
#include "speech/voice_choice.h"

namespace lexorin::speech {

GroupSpeech::GroupSpeech(SpeechEngine& engine, const std::array<int32_t, kGroupCount>& speakers)
    : engine_(engine), speakers_(speakers) {}

void GroupSpeech::SpeakForGroup(GroupId group, std::string_view utf8Text) {
  const GroupVoice voice = VoiceForGroup(group, speakers_[static_cast<size_t>(group)], engine_.Voices());
  if (voice.defaultVoice) {
    SpeakWithDefaultVoice(utf8Text);
  } else {
    SpeakWithMode(voice.mode, utf8Text);
  }
}

void GroupSpeech::SpeakForGroup(GroupId group, std::u16string_view text) {
  SpeakForGroup(group, std::string_view(Utf16ToUtf8(text)));
}

void GroupSpeech::SpeakWithDefaultVoice(std::string_view utf8Text) {
  // Dropped only when this path spoke last and that utterance is still heard; after a mode
  // utterance the default voice speaks at once and replaces it.
  if (defaultVoiceSpoke_ && engine_.IsSpeaking()) return;
  const int mode = ModeForLanguage(engine_.Voices(), GroupLanguage(GroupId::English));
  if (mode == 0) return;
  engine_.Speak(mode, utf8Text);
  defaultVoiceSpoke_ = true;
}

void GroupSpeech::Greet() {
  const GroupVoice voice =
      VoiceForGroup(GroupId::English, speakers_[static_cast<size_t>(GroupId::English)], engine_.Voices());
  SpeakWithMode(voice.mode, kGreeting);
}

void GroupSpeech::SpeakWithMode(int mode, std::string_view utf8Text) {
  if (mode == 0) return;
  engine_.Speak(mode, utf8Text);
  defaultVoiceSpoke_ = false;
}

}  // namespace lexorin::speech
