#include "dictionary/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lexorin {
namespace {

TEST(Catalogue, PanesGroupsAndSlotsAgree) {
  std::set<std::string_view> bases;
  for (const PaneInfo& pane : Panes()) {
    EXPECT_EQ(PaneByName(pane.name), pane.id);
    // Each group's panes use the slots 1, 2, 3 in order, so one group's
    // panes never stop each other's renders.
    const GroupInfo& group = Group(pane.group);
    const auto position = std::find(group.panes.begin(), group.panes.end(), pane.id) - group.panes.begin();
    EXPECT_EQ(pane.workerSlot, position + 1) << pane.name;
    // Two panes reading one file set would show each other's dictionary.
    if (!pane.base.empty()) EXPECT_TRUE(bases.insert(pane.base).second) << pane.base;
  }
  EXPECT_FALSE(PaneByName("Nowhere").has_value());
}

}  // namespace
}  // namespace lexorin
