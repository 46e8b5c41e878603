#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "dictionary/markup_variant.h"

namespace lexorin {

enum class PaneId { RusViet, RusRus, VietRus, EngViet, EngEng, VietEng, FraViet, VietFra, VietViet, Selectable1, UserEdit };
enum class GroupId { Russian, English, French, Selectable, Editable };

inline constexpr size_t kPaneCount = 11;
inline constexpr size_t kGroupCount = 5;

// One pane: its name, its dictionary files, its render slot and the
// mark-up its entries use. `base` is empty for the selectable pane (its
// four paths are configured). The window's controls of each pane are named
// in dictionary/ui.
struct PaneInfo {
  PaneId id;
  std::string_view name;
  std::string_view base;
  int workerSlot;  // 1 to 3
  MarkupVariant variant;
  GroupId group;
};

// One group: its panes in order, and the name it is remembered by when it
// is the active group at exit.
struct GroupInfo {
  GroupId id;
  std::span<const PaneId> panes;
  std::string_view savedName;
};

// Whether row i of a table keyed by an id (PaneId, GroupId, a row number)
// holds id i: such tables are indexed by their ids.
template <class Row, class Id, size_t N>
constexpr bool RowsFollowIdOrder(const Row (&rows)[N], Id Row::*id) {
  for (size_t i = 0; i < N; ++i) {
    if (rows[i].*id != static_cast<Id>(i)) return false;
  }
  return true;
}

std::span<const PaneInfo, kPaneCount> Panes();
std::span<const GroupInfo, kGroupCount> Groups();

const PaneInfo& Pane(PaneId id);
const GroupInfo& Group(GroupId id);
std::optional<PaneId> PaneByName(std::string_view name);

}  // namespace lexorin
