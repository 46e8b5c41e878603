#pragma once
// The window's controls of each pane, group and single dictionary, by
// object name. The form builds them from these tables; the controllers
// find them through FormParts.
#include <span>
#include <string_view>

#include "dictionary/catalogue.h"
#include "dictionary/ui/menu_items.h"

namespace lexorin {

struct PaneWidgets {
  PaneId pane;
  std::string_view wordList;
  std::string_view view;
  std::string_view inputBox;    // the first pane naming a box hosts it; later panes share it
  std::string_view findButton;  // hidden: selects the nearest headword of the input box's text
  std::string_view showButton;  // hidden: renders the selected entry; empty: EngViet, a direct render
  std::string_view resultList;  // approximate-search results over the word list; empty: none
};

// The splitters of a three-pane group: the one left of the right-hand
// column, the one above the lower pane, and the panel holding the two left
// panes. Empty for one-pane groups.
struct GroupSplitters {
  std::string_view rightColumn;
  std::string_view lowerPane;
  std::string_view leftPanel;
};

// Where a group's dictionaries come from: the Data folder (read once, at the
// first activation), the four configured paths, or the user's own files.
enum class GroupSource { BuiltIn, Configured, Editable };

struct GroupWidgets {
  GroupId group;
  std::string_view panel;
  int tab;
  std::string_view tabCaption;
  MenuItemId menuItem;
  GroupSplitters splitters;
  GroupSource source;
  bool clearsInputAtLoad;   // the first load empties the main input box
  bool selectsFirstAtLoad;  // the first load selects the first headword
};

// A dictionary shown alone in the selectable pane, from the Data folder.
struct SingleDictionary {
  MenuItemId menuItem;
  std::string_view quickButton;  // empty when it has none
  std::string_view hint;
  std::string_view base;
};

std::span<const PaneWidgets, kPaneCount> PaneWidgetTable();
std::span<const GroupWidgets, kGroupCount> GroupWidgetTable();
std::span<const SingleDictionary, 6> SingleDictionaries();

const PaneWidgets& WidgetsOf(PaneId pane);
const GroupWidgets& WidgetsOf(GroupId group);
// Whether the pane hosts its input box (rather than sharing an earlier pane's).
bool HostsInputBox(PaneId pane);

}  // namespace lexorin
