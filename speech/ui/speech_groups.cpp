/*
 * Ties each speaking group to the pane that speech reads and to the speak button beside that
 * pane's input box. SpeechGroupOf indexes the table by the group's numeric value, so the rows must
 * stay in GroupId order, which the static_assert is there to hold. SpeakButtonOf scans the rows by
 * pane instead.
 */
#include "speech/ui/speech_groups.h"

#include "dictionary/catalogue.h"

namespace lexorin::speech {
namespace {

constexpr SpeechGroup kSpeechGroups[kGroupCount] = {
    // group               pane                  speak button
    {GroupId::Russian,    PaneId::RusViet,     "TntSpeedButton3"},
    {GroupId::English,    PaneId::EngViet,     "TntSpeedButton2"},
    {GroupId::French,     PaneId::FraViet,     "TntSpeedButton1"},
    {GroupId::Selectable, PaneId::Selectable1, "TntSpeedButton4"},
    {GroupId::Editable,   PaneId::UserEdit,    "TntSpeedButton5"},
};
static_assert(RowsFollowIdOrder(kSpeechGroups, &SpeechGroup::group));

}  // namespace

std::span<const SpeechGroup, kGroupCount> SpeechGroups() { return kSpeechGroups; }

const SpeechGroup& SpeechGroupOf(GroupId group) { return kSpeechGroups[static_cast<size_t>(group)]; }

std::string_view SpeakButtonOf(PaneId pane) {
  for (const SpeechGroup& row : kSpeechGroups) {
    if (row.pane == pane) return row.speakButton;
  }
  // A pane that has no row, such as RusRus, gets an empty view.
  return {};
}

}  // namespace lexorin::speech
