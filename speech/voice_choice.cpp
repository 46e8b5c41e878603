/*
 * Chooses the voice each group speaks with and builds the names the mode list shows. VoiceForGroup
 * first passes the stored mode through EffectiveMode. When no mode stands, it takes the group's
 * language from kGroupLanguages and asks ModeForLanguage for the best voice that speaks it. Modes
 * are 1-based indexes into the voice list, and 0 means none.
 */
#include "speech/voice_choice.h"

#include <algorithm>
#include <array>
#include <climits>

namespace lexorin::speech {
namespace {

// Only ASCII A–Z are folded, so the bytes of UTF-8 text must match exactly. Strings of different
// length never match.
bool SameCode(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

struct GroupLanguageRow {
  GroupId group;
  std::string_view language;
};
constexpr std::array<GroupLanguageRow, kGroupCount> kGroupLanguages{{
    {GroupId::Russian, "ru"},
    {GroupId::English, "en"},
    {GroupId::French, "fr"},
    {GroupId::Selectable, "en"},
    {GroupId::Editable, "en"},
}};

// The panes that are spoken, with the group whose voice speaks them; the
// panes not listed are never spoken.
struct SpokenPaneRow {
  PaneId pane;
  GroupId group;
};
constexpr std::array<SpokenPaneRow, 7> kSpokenPanes{{
    {PaneId::RusViet, GroupId::Russian},
    {PaneId::RusRus, GroupId::Russian},
    {PaneId::EngViet, GroupId::English},
    {PaneId::EngEng, GroupId::English},
    {PaneId::FraViet, GroupId::French},
    {PaneId::Selectable1, GroupId::Selectable},
    {PaneId::UserEdit, GroupId::Editable},
}};

}  // namespace

std::string VoiceDisplayName(std::string_view engineName, std::string_view language) {
  // Some voice files name their voice with spaces around it ("Cherokee ").
  const size_t first = engineName.find_first_not_of(' ');
  // When the name is all spaces, first is npos and the name becomes empty.
  engineName = first == std::string_view::npos ? std::string_view() : engineName.substr(first);
  // On an empty view find_last_not_of gives npos, and npos + 1 wraps to 0, so substr keeps nothing
  // and the empty case needs no branch.
  engineName = engineName.substr(0, engineName.find_last_not_of(' ') + 1);
  std::string name(engineName);
  if (language.empty()) return name;
  // "English (America)" becomes "English (America, en-us)".
  if (name.ends_with(')') && name.find(" (") != std::string::npos) {
    // The closing bracket is dropped so the code goes inside it: "French (Belgium)" with "fr-be"
    // gives "French (Belgium, fr-be)".
    name.pop_back();
    return name + ", " + std::string(language) + ")";
  }
  return name + " (" + std::string(language) + ")";
}

int ModeForLanguage(std::span<const Voice> voices, std::string_view language) {
  // An empty code matches no voice, so the result is 0 without scanning.
  if (language.empty()) return 0;
  int best = 0;
  int bestPriority = INT_MAX;
  for (size_t i = 0; i < voices.size(); ++i) {
    for (const Voice::Language& spoken : voices[i].languages) {
      // The lowest priority number wins, and strict < keeps the earlier voice on a tie. With
      // voices [A: "EN" priority 5, B: "en" priority 2] and "en", the result is mode 2.
      if (SameCode(spoken.code, language) && spoken.priority < bestPriority) {
        // The index is shifted by one because mode 0 means no voice.
        best = static_cast<int>(i) + 1;
        bestPriority = spoken.priority;
      }
    }
  }
  if (best != 0) return best;
  // This pass runs only when no code matched exactly, and it ignores priority. "en" matches
  // "en-us" because the character at position 2 must be '-', but it does not match "eng".
  for (size_t i = 0; i < voices.size(); ++i) {
    for (const Voice::Language& spoken : voices[i].languages) {
      if (spoken.code.size() > language.size() && spoken.code[language.size()] == '-' &&
          SameCode(std::string_view(spoken.code).substr(0, language.size()), language)) {
        return static_cast<int>(i) + 1;
      }
    }
  }
  return 0;
}

std::string_view GroupLanguage(GroupId group) {
  for (const GroupLanguageRow& row : kGroupLanguages) {
    if (row.group == group) return row.language;
  }
  // Any group without a row falls back to English.
  return "en";
}

int EffectiveMode(int stored, size_t voiceCount) {
  // With 2 voices, a stored 2 stands and a stored 3 gives 0.
  return stored >= 1 && static_cast<size_t>(stored) <= voiceCount ? stored : 0;
}

GroupVoice VoiceForGroup(GroupId group, int storedMode, std::span<const Voice> voices) {
  const int mode = EffectiveMode(storedMode, voices.size());
  // A picked mode wins even for English, and defaultVoice stays false.
  if (mode != 0) return {false, mode};
  // The mode can still be 0 here when no installed voice speaks the group's language.
  return {group == GroupId::English, ModeForLanguage(voices, GroupLanguage(group))};
}

std::optional<GroupId> SpeakingGroupOfPane(PaneId pane) {
  for (const SpokenPaneRow& row : kSpokenPanes) {
    if (row.pane == pane) return row.group;
  }
  return std::nullopt;
}

}  // namespace lexorin::speech
