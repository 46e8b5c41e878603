#pragma once
#include <string_view>

#include "dictionary/catalogue.h"
#include "dictionary/group_marks.h"
#include "dictionary/ui/menu_items.h"

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabBar;
class QToolButton;
class QWidget;

namespace lexorin {

class EntryView;
class HeadwordListModel;
class WordListView;

// The controls of one pane. Panes of a group may share an input box.
struct PaneControls {
  QWidget* panel = nullptr;
  QComboBox* input = nullptr;
  WordListView* list = nullptr;
  HeadwordListModel* model = nullptr;
  EntryView* view = nullptr;
  QListWidget* resultList = nullptr;  // the approximate-search results over the word list; may be none
};

// What the controllers see of the window: its menu items, panes, lists and
// panels, never the window class itself. The form creates every control;
// controllers give them behaviour.
class FormParts {
 public:
  virtual ~FormParts() = default;

  // The main window itself: focus, closing, event filters.
  virtual QWidget& Window() = 0;
  virtual QAction& Item(MenuItemId item) const = 0;
  virtual QMenu& Menu(MenuItemId menu) const = 0;
  // A quick-task button by its object name; nullptr when there is none.
  virtual QToolButton* QuickButton(std::string_view name) const = 0;
  virtual const PaneControls& Controls(PaneId pane) const = 0;
  virtual QWidget& GroupPanel(GroupId group) const = 0;
  virtual QTabBar& TabControl() const = 0;
  // The hidden edit that hands a word to the base-form finders.
  virtual QLineEdit& WordHandOver() const = 0;

  // The start picture covers the whole window while dictionaries load.
  virtual void BringStartPictureToFront() = 0;
  virtual void SendStartPictureToBack() = 0;
  virtual bool StartPictureInFront() const = 0;

  virtual void BringGroupPanelToFront(GroupId group) = 0;
  virtual GroupId GroupPanelInFront() const = 0;
  // Selects a tab without running the tab-change command.
  virtual void SelectTabQuietly(int index) = 0;
};

// The check marks of the five group items.
GroupMarks MarksOf(const FormParts& form);
void SetMarks(const FormParts& form, const GroupMarks& marks);
bool Checked(const FormParts& form, MenuItemId item);

}  // namespace lexorin
