/*
 * Converts between the group items' check marks and the active group, indexing the marks by each
 * GroupId's numeric value.
 */
#include "dictionary/group_marks.h"

namespace lexorin {

std::optional<GroupId> ActiveGroup(const GroupMarks& marks) {
  for (const GroupInfo& group : Groups()) {
    if (marks[static_cast<size_t>(group.id)]) return group.id;
  }
  return std::nullopt;
}

GroupMarks MarksFor(GroupId group) {
  GroupMarks marks{};
  marks[static_cast<size_t>(group)] = true;
  return marks;
}

std::optional<GroupId> GroupAfterFailedLoad(const GroupMarks& marks, GroupId failed) {
  const auto active = ActiveGroup(marks);
  // Only the failed group checked, or no marks, gives nothing.
  if (!active || *active == failed) return std::nullopt;
  return active;
}

}  // namespace lexorin
