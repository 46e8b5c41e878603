#pragma once
#include <QMainWindow>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "dictionary/catalogue.h"
#include "dictionary/ui/form_parts.h"

class QStackedLayout;
class QStackedWidget;

namespace lexorin {

struct GroupWidgets;

// The main window: every menu item, panel and pane control, each named by
// its object name. It holds the program's state in its controls: a check
// mark is a setting, a word list's model holds the loaded dictionary, an
// input box's items are its history. Menu items start disabled; whoever
// gives an item its behaviour enables it.
class MainForm : public QMainWindow, public FormParts {
  Q_OBJECT
 public:
  explicit MainForm(QWidget* parent = nullptr);
  ~MainForm() override;

  QWidget& Window() override { return *this; }
  QAction& Item(MenuItemId item) const override;
  QMenu& Menu(MenuItemId menu) const override;
  QToolButton* QuickButton(std::string_view name) const override;
  const PaneControls& Controls(PaneId pane) const override { return panes_[static_cast<size_t>(pane)]; }
  QWidget& GroupPanel(GroupId group) const override { return *groupPanels_[static_cast<size_t>(group)]; }
  QTabBar& TabControl() const override { return *tabControl_; }
  QLineEdit& WordHandOver() const override { return *wordHandOver_; }

  void BringStartPictureToFront() override;
  void SendStartPictureToBack() override;
  bool StartPictureInFront() const override;

  void BringGroupPanelToFront(GroupId group) override;
  GroupId GroupPanelInFront() const override;
  void SelectTabQuietly(int index) override;

  // Controls by object name, as a GUI check finds them (nullptr when there
  // is none), and the group marks.
  QAction* MenuItem(std::string_view name) const;
  QComboBox* InputBox(std::string_view name) const;
  QListWidget* ResultList(std::string_view name) const;
  GroupMarks Marks() const { return MarksOf(*this); }

 private:
  void BuildMenus();
  void BuildTrayMenu();
  QWidget* BuildPages();
  QWidget* BuildQuickButtons();
  // The capture modes' speed buttons, on the panel TntPanelQuickTrans.
  QWidget* BuildCaptureButtons();
  QWidget* BuildGroupPanel(const GroupWidgets& group);
  QWidget* BuildPane(PaneId pane);
  QWidget* BuildStartPicture();

  QTabBar* tabControl_ = nullptr;
  QStackedWidget* groupPages_ = nullptr;
  QStackedLayout* cover_ = nullptr;
  QWidget* pages_ = nullptr;
  QWidget* wellcome_ = nullptr;
  QLineEdit* wordHandOver_ = nullptr;
  std::map<std::string, QAction*, std::less<>> items_;
  std::map<std::string, QMenu*, std::less<>> menus_;
  std::array<PaneControls, kPaneCount> panes_{};
  std::array<QWidget*, kGroupCount> groupPanels_{};
};

}  // namespace lexorin
