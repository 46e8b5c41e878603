// The eleven entry views and how each looks up a word selected in it.
#include "capture/ui/entry_pane_lookup.h"

namespace lexorin::capture {
namespace {

using enum PaneId;
using enum WayChoice;
using L = BaseFormLanguage;

// Used both as finds-after-each and as show-after lists for Russian typed into RusViet.
constexpr PaneId kRussian[] = {RusViet, RusRus};
constexpr PaneId kRusViet[] = {RusViet};
constexpr PaneId kVietRus[] = {VietRus};
constexpr PaneId kEnglish[] = {EngViet, EngEng};
constexpr PaneId kEngViet[] = {EngViet};
// Holds the same panes as kEnglish but serves as the show-after list of kTypeEnglish.
constexpr PaneId kEngVietThenEngEng[] = {EngViet, EngEng};
constexpr PaneId kFrench[] = {FraViet, VietFra};
constexpr PaneId kVietViet[] = {VietViet};
constexpr PaneId kSelectable[] = {Selectable1};
constexpr PaneId kUserEdit[] = {UserEdit};

// VietEng must hold the word; EngViet and EngEng are then tried in turn, and EngEng adds nothing
// to its history.
constexpr DirectPick kPickVietEng[] = {{VietEng, true}, {EngViet, true}, {EngEng, false}};
constexpr DirectPick kPickVietViet[] = {{VietViet, true}};
constexpr DirectPick kPickSelectable[] = {{Selectable1, true}};
constexpr DirectPick kPickUserEdit[] = {{UserEdit, true}};

// Russian from the RusViet view drops the first stress mark for the finder and keeps no list
// selection.
constexpr BaseFormFirst kRussianFromRusViet{L::Russian, RusViet, std::nullopt, true};
// From the RusRus view the stress mark stays, and RusRus keeps its selection and is shown again.
constexpr BaseFormFirst kRussianFromRusRus{L::Russian, RusRus, RusRus, false};
constexpr BaseFormFirst kEnglishFromEngEng{L::English, EngEng, EngEng, false};

// base form, typed into, find after each character, stress marks skipped, show after, history from, picks
constexpr LookUpWay kTypeRussian{kRussianFromRusViet, RusViet, kRussian, true, kRussian, RusViet, {}};
// The other way of the RusViet view, taken when the selection's first letter is below U+00C0.
constexpr LookUpWay kTypeVietRus{std::nullopt, VietRus, kVietRus, true, kVietRus, VietRus, {}};
constexpr LookUpWay kTypeFromRusRus{kRussianFromRusRus, RusRus, kRusViet, false, kRusViet, std::nullopt, {}};
// A selection in the VietRus view is typed into the RusViet box with its stress marks kept, and
// nothing is added to the history.
constexpr LookUpWay kTypeFromVietRus{std::nullopt, RusViet, kRussian, false, kRussian, std::nullopt, {}};
// From the EngEng view the English base form is tried first; otherwise the word is typed into
// EngViet.
constexpr LookUpWay kTypeFromEngEng{kEnglishFromEngEng, EngViet, kEngViet, true, kEngViet, EngViet, {}};
constexpr LookUpWay kTypeEnglish{std::nullopt, EngViet, kEnglish, true, kEngVietThenEngEng, EngViet, {}};
// With no input box to type into, the stress-mark flag has no effect; only the picks run.
constexpr LookUpWay kPickEnglish{std::nullopt, std::nullopt, {}, true, {}, std::nullopt, kPickVietEng};
constexpr LookUpWay kTypeFrench{std::nullopt, FraViet, kFrench, true, kFrench, FraViet, {}};
constexpr LookUpWay kTypeVietViet{std::nullopt, VietViet, kVietViet, true, kVietViet, VietViet, {}};
constexpr LookUpWay kPickVietVietWay{std::nullopt, std::nullopt, {}, true, {}, std::nullopt, kPickVietViet};
constexpr LookUpWay kTypeSelectable{std::nullopt, Selectable1, kSelectable, true, kSelectable, Selectable1, {}};
constexpr LookUpWay kPickSelectableWay{std::nullopt, std::nullopt, {}, true, {}, std::nullopt, kPickSelectable};
constexpr LookUpWay kTypeUserEdit{std::nullopt, UserEdit, kUserEdit, true, kUserEdit, UserEdit, {}};
constexpr LookUpWay kPickUserEditWay{std::nullopt, std::nullopt, {}, true, {}, std::nullopt, kPickUserEdit};
// Only members whose choice is None use this; SelectionMade always takes their usual way, so it is
// never run.
constexpr LookUpWay kNoOtherWay{};

// view        choice        choice list  usual way          other way
constexpr EntryPaneMember kMembers[kPaneCount] = {
    {RusViet,     LatinOrOther, RusViet,     kTypeRussian,     kTypeVietRus},
    {RusRus,      None,         RusRus,      kTypeFromRusRus,  kNoOtherWay},
    {VietRus,     None,         VietRus,     kTypeFromVietRus, kNoOtherWay},
    {EngViet,     FoundInList,  VietEng,     kTypeEnglish,     kPickEnglish},
    {EngEng,      None,         EngEng,      kTypeFromEngEng,  kNoOtherWay},
    {VietEng,     FoundInList,  VietEng,     kTypeEnglish,     kPickEnglish},
    {FraViet,     None,         FraViet,     kTypeFrench,      kNoOtherWay},
    {VietFra,     None,         VietFra,     kTypeFrench,      kNoOtherWay},
    {VietViet,    FoundInList,  VietViet,    kTypeVietViet,    kPickVietVietWay},
    {Selectable1, FoundInList,  Selectable1, kTypeSelectable,  kPickSelectableWay},
    {UserEdit,    FoundInList,  UserEdit,    kTypeUserEdit,    kPickUserEditWay},
};

static_assert(RowsFollowIdOrder(kMembers, &EntryPaneMember::view));

}  // namespace

// The fixed-size array converts to a span whose extent is kPaneCount.
std::span<const EntryPaneMember, kPaneCount> EntryPaneMembers() { return kMembers; }

}  // namespace lexorin::capture
