/*
 * Reads and writes the check marks of the group menu items, one mark for each group and stored at
 * the group's id.
 */
#include "dictionary/ui/form_parts.h"

#include <QAction>

#include "dictionary/ui/form_tables.h"

namespace lexorin {

bool Checked(const FormParts& form, MenuItemId item) { return form.Item(item).isChecked(); }

GroupMarks MarksOf(const FormParts& form) {
  GroupMarks marks{};
  for (const GroupWidgets& group : GroupWidgetTable()) {
    marks[static_cast<size_t>(group.group)] = Checked(form, group.menuItem);
  }
  return marks;
}

// setChecked only toggles the mark; it does not run the item's triggered command.
void SetMarks(const FormParts& form, const GroupMarks& marks) {
  for (const GroupWidgets& group : GroupWidgetTable()) {
    form.Item(group.menuItem).setChecked(marks[static_cast<size_t>(group.group)]);
  }
}

}  // namespace lexorin
