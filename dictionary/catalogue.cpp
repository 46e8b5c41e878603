/*
 * Fixed tables that describe every dictionary pane and every pane group. Pane() and Group() index
 * these tables by the enum value, and the static_asserts stop the build when a row is out of id
 * order. PaneByName() searches the pane names in a loop.
 */
#include "dictionary/catalogue.h"

namespace lexorin {
namespace {

using enum PaneId;
using enum MarkupVariant;

// Row i must describe PaneId i. A new pane needs a row here, a matching enumerator, a matching
// kPaneCount and an entry in its group's list.
constexpr PaneInfo kPanes[kPaneCount] = {
    // pane       name           base        slot variant      group
    {RusViet,     "RusViet",     "ngaviet",  1, IpaFull,     GroupId::Russian},
    {RusRus,      "RusRus",      "nganga",   2, IpaFull,     GroupId::Russian},
    {VietRus,     "VietRus",     "vietnga",  3, IpaFull,     GroupId::Russian},
    {EngViet,     "EngViet",     "anhviet",  1, IpaCore,     GroupId::English},
    {EngEng,      "EngEng",      "anhanh",   2, BracketOnly, GroupId::English},
    {VietEng,     "VietEng",     "vietanh",  3, Core,        GroupId::English},
    {FraViet,     "FraViet",     "phapviet", 1, CoreHash,    GroupId::French},
    {VietFra,     "VietFra",     "vietphap", 2, Core,        GroupId::French},
    {VietViet,    "VietViet",    "vietviet", 3, Core,        GroupId::French},
    {Selectable1, "Selectable1", "",         1, IpaFull,     GroupId::Selectable},
    {UserEdit,    "UserEdit",    "edit",     1, IpaFull,     GroupId::Editable},
};

// The order inside each list is the order of that group's panes.
constexpr PaneId kRussianPanes[] = {RusViet, RusRus, VietRus};
constexpr PaneId kEnglishPanes[] = {EngViet, EngEng, VietEng};
constexpr PaneId kFrenchPanes[] = {FraViet, VietFra, VietViet};
constexpr PaneId kSelectablePanes[] = {Selectable1};
constexpr PaneId kEditablePanes[] = {UserEdit};

constexpr GroupInfo kGroups[kGroupCount] = {
    {GroupId::Russian, kRussianPanes, "NgaVietNga"},
    {GroupId::English, kEnglishPanes, "AnhVietAnh"},
    {GroupId::French, kFrenchPanes, "PhapVietViet"},
    {GroupId::Selectable, kSelectablePanes, "Tuchon"},
    {GroupId::Editable, kEditablePanes, "Tunhap"},
};

// A misordered row would silently send Pane() and Group() to the wrong row; these checks turn that
// into a build failure.
static_assert(RowsFollowIdOrder(kPanes, &PaneInfo::id));
static_assert(RowsFollowIdOrder(kGroups, &GroupInfo::id));

}  // namespace

std::span<const PaneInfo, kPaneCount> Panes() { return kPanes; }
std::span<const GroupInfo, kGroupCount> Groups() { return kGroups; }

// No range check: id must be one of the enumerators.
const PaneInfo& Pane(PaneId id) { return kPanes[static_cast<size_t>(id)]; }
const GroupInfo& Group(GroupId id) { return kGroups[static_cast<size_t>(id)]; }

// Exact, case-sensitive comparison; an unknown name gives nullopt.
std::optional<PaneId> PaneByName(std::string_view name) {
  for (const PaneInfo& pane : kPanes) {
    if (pane.name == name) return pane.id;
  }
  return std::nullopt;
}

}  // namespace lexorin
