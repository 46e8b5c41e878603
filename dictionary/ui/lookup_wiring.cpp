/*
 * Defines the constant tables that say how each input box, word list, result list and clear
 * command drives the panes, plus lookups over them. A box's host is the first pane of its find
 * list; the other tables are keyed by pane or group. kWordLists is indexed by PaneId's value,
 * which is checked at compile time.
 */
#include "dictionary/ui/lookup_wiring.h"

namespace lexorin {
namespace {

using enum PaneId;
using enum ShowOnChange;
using G = GroupId;

constexpr PaneId kRusVietRusRus[] = {RusViet, RusRus};
constexpr PaneId kVietRus[] = {VietRus};
constexpr PaneId kEngVietEngEng[] = {EngViet, EngEng};
constexpr PaneId kVietEng[] = {VietEng};
constexpr PaneId kFraVietVietFra[] = {FraViet, VietFra};
constexpr PaneId kVietViet[] = {VietViet};
constexpr PaneId kSelectable[] = {Selectable1};
constexpr PaneId kUserEdit[] = {UserEdit};
// An empty span, used where Enter has no show steps.
constexpr std::span<const PaneId> kNone;

// Row order matters: MainInputWiringOf returns the first row whose host belongs to the group. So
// the Russian group's main box is RusViet's, not VietRus's.
constexpr InputWiring kInputs[] = {
    // find              show on change   when               show on Enter    base forms                 hides  Russian
    {kRusVietRusRus,  kRusVietRusRus,  WithAutoTranslate, kRusVietRusRus,  BaseFormLanguage::Russian, true,  true},
    {kVietRus,        kVietRus,        Always,            kNone,           std::nullopt,              false, false},
    {kEngVietEngEng,  kEngVietEngEng,  WithAutoTranslate, kEngVietEngEng,  BaseFormLanguage::English, true,  false},
    {kVietEng,        kVietEng,        Always,            kNone,           std::nullopt,              false, false},
    {kFraVietVietFra, kFraVietVietFra, WithAutoTranslate, kFraVietVietFra, std::nullopt,              false, false},
    {kVietViet,       kVietViet,       Always,            kNone,           std::nullopt,              false, false},
    {kSelectable,     kSelectable,     WithAutoTranslate, kSelectable,     std::nullopt,              true,  false},
    {kUserEdit,       kUserEdit,       WithAutoTranslate, kUserEdit,       std::nullopt,              false, false},
};

using enum HistoryPosition;

// EngEng, Selectable1 and UserEdit add clicked headwords at the end of the history; every other
// pane adds them at the top. Rows with no voice are never spoken.
constexpr WordListWiring kWordLists[kPaneCount] = {
    {RusViet, Top, G::Russian},
    {RusRus, Top, G::Russian},
    {VietRus, Top, std::nullopt},
    {EngViet, Top, G::English},
    {EngEng, End, G::English},
    {VietEng, Top, std::nullopt},
    {FraViet, Top, G::French},
    {VietFra, Top, std::nullopt},
    {VietViet, Top, std::nullopt},
    {Selectable1, End, G::Selectable},
    {UserEdit, End, G::Editable},
};

// Only the RusViet and EngViet lists react to clicks and keys. Selectable1 is listed but gets no
// handling.
constexpr ResultListWiring kResultListWirings[] = {
    {RusViet, true},
    {EngViet, true},
    {Selectable1, false},
};

constexpr ClearTarget kClearLeft[] = {
    {G::Russian, RusViet, true},
    {G::English, EngViet, true},
    {G::French, FraViet, false},
    {G::Selectable, Selectable1, false},
    {G::Editable, UserEdit, false},
};

// Has no Selectable or Editable row, so the right-hand clear does nothing in those groups.
constexpr ClearTarget kClearRight[] = {
    {G::Russian, VietRus, false},
    {G::English, VietEng, false},
    {G::French, VietViet, false},
};

static_assert(RowsFollowIdOrder(kWordLists, &WordListWiring::pane));

}  // namespace

std::span<const InputWiring> InputWirings() { return kInputs; }
std::span<const WordListWiring, kPaneCount> WordListWirings() { return kWordLists; }
std::span<const ResultListWiring> ResultListWirings() { return kResultListWirings; }
std::span<const ClearTarget> ClearLeftTargets() { return kClearLeft; }
std::span<const ClearTarget> ClearRightTargets() { return kClearRight; }

const InputWiring& MainInputWiringOf(GroupId group) {
  for (const InputWiring& wiring : kInputs) {
    if (Pane(wiring.host()).group == group) return wiring;
  }
  // The fallback is reached only for a group that hosts no box, and it yields RusViet's box.
  return kInputs[0];  // every group has one; the first of its panes' boxes is listed first
}

const WordListWiring& WordListWiringOf(PaneId pane) { return kWordLists[static_cast<size_t>(pane)]; }

}  // namespace lexorin
