#pragma once
// The window's controls that speech reads and adds, by object name.
#include <span>
#include <string_view>

#include "dictionary/catalogue.h"

namespace lexorin::speech {

// The groups that speak, in group order: the pane whose input box, word list
// and entry view speech reads (the X-Vietnamese pane of a three-pane group),
// and the speak button beside that input box. A group is active while its
// group menu item is checked.
struct SpeechGroup {
  GroupId group;
  PaneId pane;
  std::string_view speakButton;
};

std::span<const SpeechGroup, kGroupCount> SpeechGroups();
const SpeechGroup& SpeechGroupOf(GroupId group);
// The speak button beside a pane's input box; empty when it has none.
std::string_view SpeakButtonOf(PaneId pane);

// The list of speech modes, shown over the group pages while a speaker is
// being picked, and the quick-task buttons of the speech commands.
inline constexpr std::string_view kSpeakerList = "TntListBoxSpeechSelect";
inline constexpr std::string_view kSelectSpeakerButton = "TntSpeedButton16";
inline constexpr std::string_view kSpeakParagraphButton = "TntSpeedButton11";

}  // namespace lexorin::speech
