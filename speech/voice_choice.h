#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dictionary/catalogue.h"
#include "speech/speech_engine.h"

namespace lexorin::speech {

// The name the mode list shows for a voice: the engine's name with the
// voice's language code, "Russian (ru)", "Vietnamese (Northern, vi)".
std::string VoiceDisplayName(std::string_view engineName, std::string_view language);

// The mode number (1-based) of the voice that speaks `language` best: among
// the voices that list exactly that code (compared without regard to case),
// the one the engine prefers, the first in list order on a tie; failing that
// the first voice whose code starts with "<language>-". 0 when none speaks it.
int ModeForLanguage(std::span<const Voice> voices, std::string_view language);

// The language whose voice speaks a group when no mode has been picked for
// it: Russian "ru", English "en", French "fr"; the selectable and the
// editable dictionary, whatever they hold, "en".
std::string_view GroupLanguage(GroupId group);

// A stored mode number as it is used: a number from 1 to the voice count
// stands; 0, a negative number or one beyond the count (a voice that is no
// longer installed) is 0, "no mode picked".
int EffectiveMode(int stored, size_t voiceCount);

// How a group speaks with its stored mode number.
struct GroupVoice {
  bool defaultVoice;  // the English default-voice path (see GroupSpeech)
  int mode;           // the voice to speak with, 1-based; 0 when there is none
};
// The English group with no mode picked takes the default-voice path, with
// the default English voice; any other group with no mode picked speaks with
// its own language's voice; a picked mode is used as it is.
GroupVoice VoiceForGroup(GroupId group, int storedMode, std::span<const Voice> voices);

// The group whose voice speaks a pane's headwords and entries; none for the
// Vietnamese-to-X panes (Vietnamese-Russian, -English, -French and
// Vietnamese-Vietnamese), which are never spoken.
std::optional<GroupId> SpeakingGroupOfPane(PaneId pane);

}  // namespace lexorin::speech
