/*
 * Builds the main window from shared tables and keeps handles to what it built. Caption rows
 * become the menu bar's menus and actions. Group and pane tables become a tab bar over a stack of
 * group panels, each made of panes with an input box, word list, optional result list and entry
 * view. Actions and menus go into name-keyed maps and pane controls into an array indexed by pane
 * id, which Item, Menu and Controls read later. A stacked layout lays the start picture over the
 * pages, and the start-picture methods switch between them.
 */
#include "app/form/main_form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/form/splitter_edge.h"
#include "app/form/start_picture.h"
#include "app/language/interface_captions.h"
#include "capture/capture_modes.h"
#include "capture/ui/capture_tray_images.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/word_list_view.h"
#include "speech/ui/speech_groups.h"

namespace lexorin {
namespace {

// The design's window position, size, minimum size and splitter positions,
// and its font: Verdana 10 in the design, DejaVu Sans here, the nearest
// installed sans face (the same wide, open letters and large x-height).
constexpr int kFormLeft = 309;
constexpr int kFormTop = 179;
constexpr int kFormWidth = 740;
constexpr int kFormHeight = 510;
constexpr int kMinimumWidth = 560;
constexpr int kMinimumHeight = 360;
constexpr char kDesignFont[] = "DejaVu Sans";
constexpr int kDesignFontPoints = 10;
// Pixel size of the first pane of each splitter in a three-pane group: the upper pane's height and
// the left column's width. Both are applied through SetSplitterEdge.
constexpr int kLowerPaneSplitterTop = 250;
constexpr int kRightColumnSplitterLeft = 522;
// Fixed width of the word list, and of a result list covering it, in every pane outside a group's
// right column.
constexpr int kWordListWidth = 150;

// Quick-task buttons that run a menu command: object name, text, hint.
struct CommandButton {
  std::string_view name;
  std::string_view text;
  std::string_view hint;
};
constexpr CommandButton kCommandButtons[] = {
    {"TntSpeedButton10", "≈", "Find Approach"},
    {speech::kSpeakParagraphButton, "¶", "Speak Paragraph"},
    {speech::kSelectSpeakerButton, "♪", "Select Speaker"},
};

}  // namespace

// BuildMenus runs first, so items_ and menus_ are filled before any lookup; BuildPages fills
// panes_, groupPanels_, tabControl_ and groupPages_.
MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("TMainForm");
  setWindowTitle("Lexorin");
  BuildMenus();
  BuildTrayMenu();

  auto* central = new QWidget(this);
  cover_ = new QStackedLayout(central);
  pages_ = BuildPages();
  pages_->setFont(QFont(kDesignFont, kDesignFontPoints));
  wellcome_ = BuildStartPicture();
  cover_->addWidget(pages_);
  cover_->addWidget(wellcome_);
  cover_->setCurrentWidget(pages_);
  setCentralWidget(central);

  // Hidden and placed in no layout: it is reachable only through WordHandOver and its object name.
  wordHandOver_ = new QLineEdit(this);
  wordHandOver_->setObjectName("TntEdit4");
  wordHandOver_->hide();

  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kFormWidth, kFormHeight);
  move(kFormLeft, kFormTop);
}

MainForm::~MainForm() = default;

// Walks the caption rows in order, remembering the menu opened by the last Menu row. An Item row
// joins that menu; a TopItem row, or an Item row before any Menu row, goes onto the menu bar
// itself. Each menu and action is named after its row's item and registered in menus_ or items_.
void MainForm::BuildMenus() {
  QMenu* menu = nullptr;
  const auto rows = CaptionRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const CaptionRow& row = rows[i];
    switch (row.kind) {
      case MenuRowKind::Menu:
        menu = menuBar()->addMenu(Q(DesignCaptionOf(row)));
        menu->setObjectName(Q(row.item.name));
        menus_.emplace(row.item.name, menu);
        break;
      case MenuRowKind::Blank:
        // A blank row gives a separator only inside an open menu and only before an item. Row 10,
        // before item 11, gives one; row 12, before the Menu row 13, and row 65, before the
        // TopItem row 66, give none.
        if (menu && i + 1 < rows.size() && rows[i + 1].kind == MenuRowKind::Item) menu->addSeparator();
        break;
      case MenuRowKind::Item:
      case MenuRowKind::TopItem: {
        auto* action = new QAction(Q(DesignCaptionOf(row)), this);
        action->setObjectName(Q(row.item.name));
        items_.emplace(row.item.name, action);
        if (!row.shortcut.empty()) action->setShortcut(QKeySequence(Q(row.shortcut), QKeySequence::PortableText));
        action->setCheckable(row.checkable);
        action->setChecked(row.checkedByDefault);
        // Disabled until its behaviour is attached, but the default check mark is set anyway, so a
        // setting already reads its default.
        action->setEnabled(false);
        if (row.kind == MenuRowKind::TopItem || !menu) {
          menuBar()->addAction(action);
        } else {
          menu->addAction(action);
        }
        break;
      }
    }
  }
}

// The notification-area icon's menu: one item, Exit, whose caption stays
// Vietnamese in both interface languages. It is not part of the menu bar.
void MainForm::BuildTrayMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(Q(item::popupMenu.name));
  menus_.emplace(item::popupMenu.name, menu);
  auto* exit = new QAction(QString::fromUtf8("Thoát"), this);
  exit->setObjectName(Q(item::Thoat1.name));
  // No shortcut of its own: Ctrl+Alt+Q belongs to Exit of the Services
  // menu, and one key on two items would run neither.
  exit->setEnabled(false);
  items_.emplace(item::Thoat1.name, exit);
  menu->addAction(exit);
}

QWidget* MainForm::BuildPages() {
  auto* pages = new QWidget;
  auto* layout = new QVBoxLayout(pages);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(BuildQuickButtons());

  tabControl_ = new QTabBar;
  tabControl_->setObjectName("TntTabControl");
  tabControl_->setExpanding(false);
  groupPages_ = new QStackedWidget;
  groupPages_->setObjectName("GroupPages");
  // Tabs and stack pages are added in one loop in table order, so tab index i and stack index i
  // name the same group; groupPanels_ is indexed by the group's enum value instead.
  for (const GroupWidgets& group : GroupWidgetTable()) {
    tabControl_->addTab(Q(group.tabCaption));
    QWidget* panel = BuildGroupPanel(group);
    groupPanels_[static_cast<size_t>(group.group)] = panel;
    groupPages_->addWidget(panel);
  }
  layout->addWidget(tabControl_);
  // The list of speech modes shares the group pages' cell and covers them
  // while it shows.
  auto* groupArea = new QGridLayout;
  groupArea->addWidget(groupPages_, 0, 0);
  auto* speakerList = new QListWidget;
  speakerList->setObjectName(Q(speech::kSpeakerList));
  speakerList->hide();
  groupArea->addWidget(speakerList, 0, 0);
  layout->addLayout(groupArea, 1);
  return pages;
}

QWidget* MainForm::BuildQuickButtons() {
  auto* bar = new QWidget;
  bar->setObjectName("QuickButtons");
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto addButton = [layout](std::string_view name, std::string_view text, std::string_view hint) {
    auto* button = new QToolButton;
    button->setObjectName(Q(name));
    button->setText(Q(text));
    button->setToolTip(Q(hint));
    button->setAutoRaise(true);
    button->setEnabled(false);
    layout->addWidget(button);
  };
  for (const CommandButton& command : kCommandButtons) addButton(command.name, command.text, command.hint);
  layout->addWidget(BuildCaptureButtons());
  for (const SingleDictionary& single : SingleDictionaries()) {
    if (single.quickButton.empty()) continue;
    // The caption comes from the dictionary's menu-item row. CaptionRowOf's result is
    // dereferenced, so each single dictionary with a quick button needs a row in the caption
    // table.
    addButton(single.quickButton, DesignCaptionOf(*CaptionRowOf(single.menuItem)), single.hint);
  }
  layout->addStretch(1);
  return bar;
}

QWidget* MainForm::BuildCaptureButtons() {
  auto* panel = new QWidget;
  panel->setObjectName("TntPanelQuickTrans");
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  for (const CaptureMode& mode : kCaptureModes) {
    if (mode.speedButton.empty()) continue;
    auto* button = new QToolButton;
    button->setObjectName(Q(mode.speedButton));
    button->setToolTip(Q(mode.hint));
    button->setAccessibleName(Q(mode.hint));
    button->setIcon(capture::CaptureImageIcon(mode.trayImage));
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setEnabled(false);
    layout->addWidget(button);
  }
  return panel;
}

// A one-pane group returns the pane itself, its object name replaced by the group panel's name.
// Any other group uses its first three panes: 0 above 1 in a vertical splitter inside the left
// panel, and 2 to their right across a horizontal splitter.
QWidget* MainForm::BuildGroupPanel(const GroupWidgets& group) {
  const auto panes = Group(group.group).panes;
  if (panes.size() == 1) {
    QWidget* panel = BuildPane(panes[0]);
    panel->setObjectName(Q(group.panel));
    return panel;
  }
  auto* panel = new QWidget;
  panel->setObjectName(Q(group.panel));
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* rightColumn = new QSplitter(Qt::Horizontal);
  rightColumn->setObjectName(Q(group.splitters.rightColumn));
  auto* leftPanel = new QWidget;
  leftPanel->setObjectName(Q(group.splitters.leftPanel));
  auto* leftLayout = new QVBoxLayout(leftPanel);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto* lowerPane = new QSplitter(Qt::Vertical);
  lowerPane->setObjectName(Q(group.splitters.lowerPane));
  for (size_t i = 0; i < 2; ++i) lowerPane->addWidget(BuildPane(panes[i]));
  leftLayout->addWidget(lowerPane);
  rightColumn->addWidget(leftPanel);
  rightColumn->addWidget(BuildPane(panes[2]));
  // Edges set before the first show wait for it: a splitter laid out later
  // would scale sizes set now away from the design's edges.
  SetSplitterEdge(*lowerPane, kLowerPaneSplitterTop);
  SetSplitterEdge(*rightColumn, kRightColumnSplitterLeft);
  layout->addWidget(rightColumn);
  return panel;
}

// Builds one pane and stores its widgets in panes_ at the pane's index, where Controls reads them.
// Panes must be built in table order: a pane that does not host its input box takes the box from
// an earlier built pane with the same box name, and keeps a null input when there is none.
QWidget* MainForm::BuildPane(PaneId id) {
  const PaneInfo& info = Pane(id);
  const PaneWidgets& widgets = WidgetsOf(id);
  const bool hostsInput = HostsInputBox(id);
  PaneControls& controls = panes_[static_cast<size_t>(id)];
  controls.panel = new QWidget;
  controls.panel->setObjectName(Q(info.name));

  if (hostsInput) {
    auto* input = new QComboBox;
    input->setObjectName(Q(widgets.inputBox));
    input->setEditable(true);
    // No completer and no insertion on Enter: the items change only through code, which keeps them
    // as the box's history.
    input->setCompleter(nullptr);
    input->setInsertPolicy(QComboBox::NoInsert);
    input->setMaxVisibleItems(20);
    controls.input = input;
  } else {
    // The input box belongs to an earlier pane, built before this one.
    for (const PaneWidgets& earlier : PaneWidgetTable()) {
      if (earlier.inputBox == widgets.inputBox && panes_[static_cast<size_t>(earlier.pane)].input) {
        controls.input = panes_[static_cast<size_t>(earlier.pane)].input;
        break;
      }
    }
  }

  controls.model = new HeadwordListModel(controls.panel);
  controls.list = new WordListView;
  controls.list->setObjectName(Q(widgets.wordList));
  controls.list->setModel(controls.model);
  controls.view = new EntryView;
  controls.view->setObjectName(Q(widgets.view));

  // A result list shares its word list's cell and covers it while shown.
  auto* listColumn = new QGridLayout;
  listColumn->addWidget(controls.list, 0, 0);
  if (!widgets.resultList.empty()) {
    controls.resultList = new QListWidget;
    controls.resultList->setObjectName(Q(widgets.resultList));
    controls.resultList->hide();
    listColumn->addWidget(controls.resultList, 0, 0);
  }

  // The right-hand column is narrow: its list stands above its view.
  const auto groupPanes = Group(info.group).panes;
  // Only the third pane of a three-pane group counts as the right column; the pane of a one-pane
  // group never does.
  const bool rightColumn = groupPanes.size() == 3 && groupPanes[2] == id;
  auto* layout = new QVBoxLayout(controls.panel);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  if (hostsInput) {
    // A group's main input box has its speak button beside it.
    const std::string_view speakButton = speech::SpeakButtonOf(id);
    if (speakButton.empty()) {
      layout->addWidget(controls.input);
    } else {
      auto* inputRow = new QHBoxLayout;
      inputRow->setSpacing(2);
      inputRow->addWidget(controls.input, 1);
      auto* button = new QToolButton;
      button->setObjectName(Q(speakButton));
      button->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
      button->setAccessibleName("Speak");
      button->setAutoRaise(true);
      button->setEnabled(false);
      inputRow->addWidget(button);
      layout->addLayout(inputRow);
    }
  }
  if (rightColumn) {
    layout->addLayout(listColumn, 1);
    layout->addWidget(controls.view, 2);
  } else {
    controls.list->setFixedWidth(kWordListWidth);
    // Fixes the width of every widget in the cell, so a result list covering the word list has the
    // same width.
    for (int i = 0; i < listColumn->count(); ++i) {
      if (QWidget* widget = listColumn->itemAt(i)->widget()) widget->setFixedWidth(kWordListWidth);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addLayout(listColumn);
    row->addWidget(controls.view, 1);
    layout->addLayout(row, 1);
  }
  return controls.panel;
}

QWidget* MainForm::BuildStartPicture() {
  auto* wellcome = new QWidget;
  wellcome->setObjectName("wellcome");
  wellcome->setAutoFillBackground(true);
  QPalette palette = wellcome->palette();
  palette.setColor(QPalette::Window, StartPictureBackground());
  wellcome->setPalette(palette);
  auto* layout = new QVBoxLayout(wellcome);
  auto* picture = new QLabel;
  picture->setObjectName("flashImage");
  picture->setAlignment(Qt::AlignCenter);
  picture->setPixmap(MakeStartPicture());
  layout->addWidget(picture);
  return wellcome;
}

namespace {
// std::less<> lets a string_view find a std::string key without building a string. A missing name
// throws std::out_of_range rather than returning null.
template <class Map>
auto& Named(const Map& controls, std::string_view name) {
  const auto found = controls.find(name);
  if (found == controls.end()) throw std::out_of_range("the form has no menu item " + std::string(name));
  return *found->second;
}
}  // namespace

// Item and Menu reach only what the builders registered. The name lookups below search every
// descendant with findChild and return nullptr when none matches.
QAction& MainForm::Item(MenuItemId item) const { return Named(items_, item.name); }
QMenu& MainForm::Menu(MenuItemId menu) const { return Named(menus_, menu.name); }
QAction* MainForm::MenuItem(std::string_view name) const { return findChild<QAction*>(Q(name)); }
QComboBox* MainForm::InputBox(std::string_view name) const { return findChild<QComboBox*>(Q(name)); }
QListWidget* MainForm::ResultList(std::string_view name) const { return findChild<QListWidget*>(Q(name)); }

// findChild with an empty name matches any object name, so an empty name returns nullptr instead
// of an arbitrary button.
QToolButton* MainForm::QuickButton(std::string_view name) const {
  return name.empty() ? nullptr : findChild<QToolButton*>(Q(name));
}

void MainForm::BringStartPictureToFront() {
  cover_->setCurrentWidget(wellcome_);
  // repaint paints at once instead of waiting for the event loop, so the picture shows even while
  // the caller keeps the loop busy.
  if (isVisible()) repaint();
}

void MainForm::SendStartPictureToBack() { cover_->setCurrentWidget(pages_); }

bool MainForm::StartPictureInFront() const { return cover_->currentWidget() == wellcome_; }

void MainForm::BringGroupPanelToFront(GroupId group) { groupPages_->setCurrentWidget(&GroupPanel(group)); }

GroupId MainForm::GroupPanelInFront() const {
  for (const GroupInfo& group : Groups()) {
    if (groupPages_->currentWidget() == &GroupPanel(group.id)) return group.id;
  }
  // Russian is the answer when the stack shows none of the group panels.
  return GroupId::Russian;
}

void MainForm::SelectTabQuietly(int index) {
  // The blocker silences the tab bar's signals until it leaves scope, so handlers connected to a
  // change of tab do not run.
  const QSignalBlocker quiet(tabControl_);
  tabControl_->setCurrentIndex(index);
}

}  // namespace lexorin
