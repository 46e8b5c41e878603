// Activating groups and single dictionaries: lazy loading, panels, tabs,
// check marks, focus and the failures of each kind of load.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "dictionary/ui/catalogue_controller.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/group_marks.h"
#include "dictionary/ui/headword_list_model.h"
#include "tests/app/window_fixture.h"

namespace lexorin::test {

namespace {

// Exactly one group item is checked, and it is `group`'s.
bool OnlyCheckedGroupIs(MainForm& form, GroupId group) { return form.Marks() == MarksFor(group); }

// Returns the raw pointer to the dictionary held by the pane's headword model. The tests compare
// these pointers before and after an activation, and an equal pointer means the pane still holds
// the same loaded object.
const LoadedDictionary* DictionaryOf(MainForm& form, PaneId pane) { return form.Controls(pane).model->dictionary().get(); }

// Keyboard layout switch that records each request as "ru" or "us" in call order, so a test can
// check the whole sequence of switches and not only the last one.
class RecordingKeyboard final : public KeyboardLayoutSwitch {
 public:
  void ToRussian() override { switches.push_back("ru"); }
  void ToUsEnglish() override { switches.push_back("us"); }
  std::vector<std::string> switches;
};

}  // namespace

// Qt Test runs each private slot as a test case. A slot with a _data twin runs once for each row
// that the twin adds.
class CatalogueTest : public QObject {
  Q_OBJECT
 private slots:
  void builtInGroupLoadsOnFirstActivationOnly_data();
  void builtInGroupLoadsOnFirstActivationOnly();
  void tabSwitchActivatesItsGroup();
  void failedBuiltInLoadLeavesTheGroupUnloadedAndTriesAgain();
  void singleDictionariesReplaceTheSelectablePane();
  void failedSelectableLoadKeepsPanelTabAndDictionary();
  void editableDictionaryAndItsFailure();
  void russianInputSwitchesTheKeyboardLayout();
  void keysGoToTheShownGroupsInputAfterAnyActivation_data();
  void keysGoToTheShownGroupsInputAfterAnyActivation();
};

// Each row pairs a command with the input box that must hold focus after it. The command is tried
// first as a quick button name, then as a menu item name. The last row's item has no files in the
// fixture, so focus must stay in TntComboBox3, the input shown before.
void CatalogueTest::keysGoToTheShownGroupsInputAfterAnyActivation_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("input");
  QTest::newRow("single dictionary item") << "cVit1" << "TntComboBox10";
  QTest::newRow("single dictionary button") << "TntSpeedButton13" << "TntComboBox10";
  QTest::newRow("editable group") << "Nguidngtnhp1" << "TntComboBox2";
  QTest::newRow("English group") << "AnhVitAnh1" << "TntComboBox6";
  QTest::newRow("failed single dictionary") << "Vitc1" << "TntComboBox3";  // no VietDuc files: Russian stays
}

void CatalogueTest::keysGoToTheShownGroupsInputAfterAnyActivation() {
  QFETCH(QString, command);
  QFETCH(QString, input);
  WindowFixture fixture;
  MainForm& form = fixture.form();
  // Activating NgaVitNga1 first gives every row the same starting focus, TntComboBox3, so each row
  // can tell a focus move from no move.
  fixture.ClickMenuItem("NgaVitNga1");
  QTRY_VERIFY(fixture.Input("TntComboBox3")->hasFocus());
  // QuickButton gives null for a name that is not a button, and such names fall through to the
  // menu click.
  if (QToolButton* button = form.QuickButton(command.toStdString())) {
    button->click();
  } else {
    fixture.ClickMenuItem(command.toStdString());
  }
  QComboBox* shown = fixture.Input(input.toStdString());
  // QTRY_VERIFY keeps processing events until the condition holds or times out, because focus can
  // be set after the click returns.
  QTRY_VERIFY(shown->hasFocus());
  QVERIFY(shown->isVisible());
  // Typing into whatever widget has focus, not into `shown`, proves that keystrokes really reach
  // it.
  QTest::keyClicks(QApplication::focusWidget(), "Haus");
  QCOMPARE(shown->currentText(), QString("Haus"));
  // When the row expects a different box, the starting box must stay empty, so the text did not go
  // to both boxes.
  if (shown != fixture.Input("TntComboBox3")) QCOMPARE(fixture.Input("TntComboBox3")->currentText(), QString());
}

// Group ids are stored as int in the data column and cast back to GroupId in the test.
void CatalogueTest::builtInGroupLoadsOnFirstActivationOnly_data() {
  QTest::addColumn<int>("group");
  QTest::newRow("Russian") << static_cast<int>(GroupId::Russian);
  QTest::newRow("English") << static_cast<int>(GroupId::English);
  QTest::newRow("French") << static_cast<int>(GroupId::French);
}

void CatalogueTest::builtInGroupLoadsOnFirstActivationOnly() {
  QFETCH(int, group);
  const GroupInfo& info = Group(static_cast<GroupId>(group));
  WindowFixture fixture;
  MainForm& form = fixture.form();
  // Text typed before the group is first shown. The checks below expect every group except Russian
  // to keep it.
  fixture.Input(WidgetsOf(info.panes.front()).inputBox)->setEditText("typed before");

  fixture.ClickMenuItem(WidgetsOf(info.id).menuItem.name);
  std::vector<const LoadedDictionary*> loaded;
  for (const PaneId pane : info.panes) {
    // Each pane's model must hold as many headwords as the fixture reads from the pane's base,
    // which shows the whole base was loaded on the first activation.
    QCOMPARE(form.Controls(pane).model->size(), WindowFixture::HeadwordsOf(Pane(pane).base).size());
    // Keep the loaded objects in info.panes order for the identity check after coming back.
    loaded.push_back(DictionaryOf(form, pane));
  }
  QVERIFY(!form.StartPictureInFront());
  QCOMPARE(form.GroupPanelInFront(), info.id);
  QCOMPARE(form.TabControl().currentIndex(), WidgetsOf(info.id).tab);
  QVERIFY(OnlyCheckedGroupIs(form, info.id));
  QTRY_VERIFY(fixture.Input(WidgetsOf(info.panes.front()).inputBox)->hasFocus());
  if (info.id == GroupId::Russian) {
    // The Russian group starts with an empty input box and its first headword.
    QCOMPARE(fixture.Input("TntComboBox3")->currentText(), QString());
    QCOMPARE(fixture.SelectedHeadword(PaneId::RusViet), QString::fromUtf16(u"брат"));
  } else {
    QCOMPARE(fixture.Input(WidgetsOf(info.panes.front()).inputBox)->currentText(), QString("typed before"));
  }

  // Away and back: nothing is read again.
  fixture.ClickMenuItem(info.id == GroupId::English ? "NgaVitNga1" : "AnhVitAnh1");
  // Leaving must uncheck this group. For English the other group is Russian, so the step away is
  // always a real change of group.
  QVERIFY(!OnlyCheckedGroupIs(form, info.id));
  // Moving focus to the last pane's input lets the final check show that reactivation puts focus
  // back on the first pane's input.
  fixture.Input(WidgetsOf(info.panes.back()).inputBox)->setFocus();
  fixture.ClickMenuItem(WidgetsOf(info.id).menuItem.name);
  // The same pointer at each index means no pane was given a newly read dictionary.
  for (size_t i = 0; i < info.panes.size(); ++i) QCOMPARE(DictionaryOf(form, info.panes[i]), loaded[i]);
  QCOMPARE(form.GroupPanelInFront(), info.id);
  QCOMPARE(form.TabControl().currentIndex(), WidgetsOf(info.id).tab);
  QVERIFY(OnlyCheckedGroupIs(form, info.id));
  QTRY_VERIFY(fixture.Input(WidgetsOf(info.panes.front()).inputBox)->hasFocus());
}

void CatalogueTest::tabSwitchActivatesItsGroup() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  // The selectable group has no dictionary until one is chosen; the first
  // tab is selected at the start, so it is selected last.
  for (const GroupId id : {GroupId::English, GroupId::French, GroupId::Editable, GroupId::Russian}) {
    const GroupInfo& group = Group(id);
    // Only the tab index is set, with no menu click, and that alone must check the group's item
    // and bring its panel to the front.
    form.TabControl().setCurrentIndex(WidgetsOf(group.id).tab);
    QVERIFY2(OnlyCheckedGroupIs(form, group.id), WidgetsOf(group.id).menuItem.name.data());
    QCOMPARE(form.GroupPanelInFront(), group.id);
    // A non-empty first pane shows that the tab switch itself triggered the lazy load.
    QVERIFY(form.Controls(group.panes[0]).model->size() > 0);
  }
  // No message box appears across all four switches.
  QVERIFY(fixture.messages().shown.empty());
}

void CatalogueTest::failedBuiltInLoadLeavesTheGroupUnloadedAndTriesAgain() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("AnhVitAnh1");
  // Moving the Russian index away after English is active makes the next Russian load fail. The
  // file is restored below under its own name.
  std::filesystem::rename(fixture.DataFile("nganga.index3"), fixture.DataFile("moved"));

  // Tab 0 selects the Russian group, whose load now fails.
  form.TabControl().setCurrentIndex(0);
  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  QVERIFY(QString::fromStdString(fixture.messages().shown[0].second).contains("nganga.index3"));
  // A failed load leaves every Russian pane empty.
  for (const PaneId pane : Group(GroupId::Russian).panes) QCOMPARE(form.Controls(pane).model->size(), size_t{0});
  QVERIFY(!form.StartPictureInFront());
  // The failure rolls back to the previous state: English stays checked, its panel in front and
  // its tab, index 1, selected.
  QVERIFY(OnlyCheckedGroupIs(form, GroupId::English));
  QCOMPARE(form.GroupPanelInFront(), GroupId::English);
  QCOMPARE(form.TabControl().currentIndex(), 1);

  std::filesystem::rename(fixture.DataFile("moved"), fixture.DataFile("nganga.index3"));
  // With the file back, the menu item tries the load again. The message count is still 1, so this
  // attempt succeeded without a message.
  fixture.ClickMenuItem("NgaVitNga1");
  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  for (const PaneId pane : Group(GroupId::Russian).panes) QVERIFY(form.Controls(pane).model->size() > 0);
  QVERIFY(OnlyCheckedGroupIs(form, GroupId::Russian));
}

void CatalogueTest::singleDictionariesReplaceTheSelectablePane() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("NgaVitNga1");

  // cVit1 loads a single dictionary into Selectable1 and switches to the selectable group on tab
  // 3. Its first headword is "Buch".
  fixture.ClickMenuItem("cVit1");
  QCOMPARE(fixture.form().Controls(PaneId::Selectable1).model->HeadwordAt(0), QString("Buch"));
  QVERIFY(OnlyCheckedGroupIs(form, GroupId::Selectable));
  QCOMPARE(form.TabControl().currentIndex(), 3);
  QCOMPARE(form.GroupPanelInFront(), GroupId::Selectable);

  // The quick button is found by object name, and the tooltip check ties that name to the Korean
  // dictionary.
  QToolButton* korean = form.QuickButton("btnKoreanVietnameseDictionary");
  QCOMPARE(korean->toolTip(), QString("Korean - Vietnamese Dictionary"));
  QTest::mouseClick(korean, Qt::LeftButton);
  // Keep the loaded object to show below that returning to the group reuses it.
  const LoadedDictionary* hanViet = DictionaryOf(form, PaneId::Selectable1);
  QCOMPARE(form.Controls(PaneId::Selectable1).model->HeadwordAt(0), QString::fromUtf16(u"집"));

  // The selectable group now shows the Korean dictionary, without reading it again.
  fixture.ClickMenuItem("NgaVitNga1");
  // Nguidungtchn1 activates the selectable group itself, which must show the last chosen single
  // dictionary.
  fixture.ClickMenuItem("Nguidungtchn1");
  QCOMPARE(DictionaryOf(form, PaneId::Selectable1), hanViet);
  QVERIFY(OnlyCheckedGroupIs(form, GroupId::Selectable));
  QCOMPARE(form.GroupPanelInFront(), GroupId::Selectable);
  QVERIFY(fixture.messages().shown.empty());
}

void CatalogueTest::failedSelectableLoadKeepsPanelTabAndDictionary() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  // Nothing configured yet.
  fixture.ClickMenuItem("NgaVitNga1");
  // With no single dictionary chosen yet, selecting tab 3 must fail with one message and leave tab
  // 0, the Russian panel and the Russian check as they were.
  form.TabControl().setCurrentIndex(3);
  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  QCOMPARE(fixture.messages().shown[0],
           std::make_pair(std::string("tavrel"), std::string("Bạn cần thiết lập Từ điển Tự chọn trước. Hãy chọn "
                                                             "Tùy chọn - Thiết lập từ điển tự chọn.")));
  QCOMPARE(form.TabControl().currentIndex(), 0);
  QCOMPARE(form.GroupPanelInFront(), GroupId::Russian);
  QVERIFY(OnlyCheckedGroupIs(form, GroupId::Russian));
  QVERIFY(!form.StartPictureInFront());

  // A single dictionary whose files are gone keeps the dictionary shown before.
  fixture.ClickMenuItem("cVit1");
  // Keep the dictionary that loaded, to show that the failed load below does not replace it.
  const LoadedDictionary* german = DictionaryOf(form, PaneId::Selectable1);
  fixture.ClickMenuItem("NgaVitNga1");
  // Removing an index file of the Korean dictionary makes its load fail.
  std::filesystem::remove(fixture.DataFile("HanViet.index2"));
  fixture.ClickMenuItem("miKoreanVietnameseDictionary");
  QCOMPARE(fixture.messages().shown.size(), size_t{2});
  // This failure shows the same text as the unconfigured case.
  QCOMPARE(fixture.messages().shown[1].second, fixture.messages().shown[0].second);
  // A failed single dictionary load neither clears the pane nor switches the group away from
  // Russian.
  QCOMPARE(DictionaryOf(form, PaneId::Selectable1), german);
  QCOMPARE(form.TabControl().currentIndex(), 0);
  QVERIFY(OnlyCheckedGroupIs(form, GroupId::Russian));
}

void CatalogueTest::editableDictionaryAndItsFailure() {
  {
    WindowFixture fixture;
    fixture.ClickMenuItem("Nguidngtnhp1");
    QVERIFY(OnlyCheckedGroupIs(fixture.form(), GroupId::Editable));
    // Tab 4 belongs to the editable group, and its selected headword starts at "mới".
    QCOMPARE(fixture.form().TabControl().currentIndex(), 4);
    QCOMPARE(fixture.SelectedHeadword(PaneId::UserEdit), QString::fromUtf16(u"mới"));
    QVERIFY(fixture.messages().shown.empty());
  }
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("AnhVitAnh1");
  fixture.ClickMenuItem("GiaodintingAnh1");  // English messages
  // Removing the editable index makes the load on tab 4 fail.
  std::filesystem::remove(fixture.DataFile("edit.index1"));
  form.TabControl().setCurrentIndex(4);
  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  QCOMPARE(fixture.messages().shown[0].second, std::string("Please choose Options - Default settings."));
  // As with a built-in group, the failure leaves English checked, in front and on tab 1.
  QVERIFY(OnlyCheckedGroupIs(form, GroupId::English));
  QCOMPARE(form.GroupPanelInFront(), GroupId::English);
  QCOMPARE(form.TabControl().currentIndex(), 1);
  QVERIFY(!form.StartPictureInFront());
}

void CatalogueTest::russianInputSwitchesTheKeyboardLayout() {
  // The recorder is declared before the fixture, so it is destroyed after it and outlives every
  // call the window makes to it.
  RecordingKeyboard keyboard;
  WindowServices services;
  services.keyboard = &keyboard;
  WindowFixture fixture(services);
  fixture.ClickMenuItem("NgaVitNga1");
  // Activating the Russian group focuses its input, which switches the layout to Russian exactly
  // once.
  QTRY_COMPARE(keyboard.switches, std::vector<std::string>{"ru"});
  fixture.Input("TntComboBox1")->setFocus();
  // Moving focus to TntComboBox1 switches back to US English, so the switches follow focus changes
  // in order.
  QTRY_COMPARE(keyboard.switches, (std::vector<std::string>{"ru", "us"}));
  // Other input boxes leave the layout alone.
  fixture.ClickMenuItem("AnhVitAnh1");
  fixture.Input("TntComboBox12")->setFocus();
  // qWait processes events for 20 ms so that a late switch would be recorded. The count must still
  // be 2.
  QTest::qWait(20);
  QCOMPARE(keyboard.switches.size(), size_t{2});
}

}  // namespace lexorin::test

// QTEST_MAIN supplies main and runs every slot. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(lexorin::test::CatalogueTest)
#include "window_catalogue_test.moc"
