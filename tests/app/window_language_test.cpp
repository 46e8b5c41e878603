// The menus and the interface language: items in their menus with their
// shortcuts, the language switch and the language of the message boxes.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "app/language/interface_captions.h"
#include "dictionary/ui/form_tables.h"
#include "app/language/language_switch.h"
#include "dictionary/ui/qt_text.h"
#include "tests/app/window_fixture.h"

namespace lexorin::test {

namespace {

// A Menu row names a menu whose title is the caption; every other row names an item whose text is
// the caption.
QString CaptionShown(MainForm& form, const CaptionRow& row) {
  return row.kind == MenuRowKind::Menu ? form.Menu(row.item).title() : form.Item(row.item).text();
}

// The menu that holds an item, or nothing for an item of the menu bar.
QString MenuOf(MainForm& form, QAction* item) {
  // Items placed directly on the menu bar, such as the version entry, are reported before any menu
  // is searched.
  if (form.menuBar()->actions().contains(item)) return "menu bar";
  for (QMenu* menu : form.menuBar()->findChildren<QMenu*>()) {
    // Only named menus count, so the result matches the menu column of the data rows; an item
    // found in no menu yields "none".
    if (!menu->objectName().isEmpty() && menu->actions().contains(item)) return menu->objectName();
  }
  return "none";
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void itemsSitInTheirMenusWithTheirShortcuts_data();
  void itemsSitInTheirMenusWithTheirShortcuts();
  void noTwoItemsShareAShortcut();
  void switchingTwiceReturnsToTheVietnameseTable();
  void messagesFollowTheLanguage();
};

// Each row holds the item's object name, its expected holder (a menu's object name or "menu bar"),
// its shortcut in portable text (empty for none) and the Vietnamese caption shown at start.
void LanguageTest::itemsSitInTheirMenusWithTheirShortcuts_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("shortcut");
  QTest::addColumn<QString>("caption");
  QTest::newRow("exit") << "Thoat2" << "Chucnang1" << "Ctrl+Alt+Q" << QString::fromUtf16(u"Thoát");
  QTest::newRow("clear list") << "Xoacactdaxem1" << "Chucnang1" << "Shift+Del"
                              << QString::fromUtf16(u"Xóa danh sách các từ đã xem");
  QTest::newRow("save word") << "Luutmi1" << "Bientp1" << "F8" << QString::fromUtf16(u"Lưu từ  mới");
  QTest::newRow("capture mode") << "miPointRightMouse" << "Tuychn1" << "Ctrl+H"
                                << QString::fromUtf16(u"Tra từ bằng cách: Chỉ từ - Kích chuột phải");
  QTest::newRow("language") << "GiaodintingAnh1" << "Tuychn1" << "Ctrl+I"
                            << QString::fromUtf16(u"Giao diện tiếng Anh (English Interface)");
  QTest::newRow("single dictionary") << "cVit1" << "Tdin1" << "Ctrl+Shift+F6" << QString::fromUtf16(u"Đức - Việt");
  QTest::newRow("editable group") << "Nguidngtnhp1" << "Tdin1" << "Ctrl+Shift+F11"
                                  << QString::fromUtf16(u"Người dùng tự nhập");
  QTest::newRow("FAQ") << "Cccuhithunggp1" << "Huongdan1" << "Ctrl+Alt+F"
                       << QString::fromUtf16(u"Các câu hỏi thường gặp");
  QTest::newRow("version") << "Phienban1" << "menu bar" << ""
                           << QString::fromUtf16(u"Phiên bản 9.0 - Liên hệ: support@lexorin.example");
}

void LanguageTest::itemsSitInTheirMenusWithTheirShortcuts() {
  QFETCH(QString, item);
  QFETCH(QString, menu);
  QFETCH(QString, shortcut);
  QFETCH(QString, caption);
  WindowFixture fixture;
  MainForm& form = fixture.form();
  QAction* action = form.MenuItem(item.toStdString());
  QVERIFY(action);
  QCOMPARE(MenuOf(form, action), menu);
  // An empty shortcut string gives an empty QKeySequence, which matches an item that has no
  // shortcut.
  QCOMPARE(action->shortcut(), QKeySequence(shortcut, QKeySequence::PortableText));
  QCOMPARE(action->text(), caption);
  // Each data row builds a fresh window, so the title and object name are checked once per row.
  QCOMPARE(form.windowTitle(), QString("Lexorin"));
  QCOMPARE(form.objectName(), QString("TMainForm"));
}

void LanguageTest::noTwoItemsShareAShortcut() {
  // Qt runs neither of two items with one shortcut: both would be dead keys.
  WindowFixture fixture;
  QMap<QString, QString> owners;
  for (const QAction* action : fixture.form().findChildren<QAction*>()) {
    // Portable text makes each sequence a stable string, so two items with the same keys collide
    // on one map key.
    const QString keys = action->shortcut().toString(QKeySequence::PortableText);
    if (keys.isEmpty()) continue;
    QVERIFY2(!owners.contains(keys), qPrintable(keys + ": " + owners.value(keys) + ", " + action->objectName()));
    owners.insert(keys, action->objectName());
  }
  // More than 50 shortcuts show that the search reached the real menus and not an empty form.
  QVERIFY(owners.size() > 50);
  // A disabled item does nothing, also through its shortcut.
  // (Any item that no controller has bound yet.)
  QAction* idle = nullptr;
  for (QAction* action : fixture.form().findChildren<QAction*>()) {
    // Keeps the last disabled item with a shortcut that the loop meets.
    if (!action->isEnabled() && !action->shortcut().isEmpty()) idle = action;
  }
  if (!idle) QSKIP("every item with a shortcut has a command");
  bool ran = false;
  QObject::connect(idle, &QAction::triggered, [&] { ran = true; });
  // trigger() on a disabled QAction emits nothing, so the flag must stay false.
  idle->trigger();
  QVERIFY(!ran);
}

void LanguageTest::switchingTwiceReturnsToTheVietnameseTable() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  // Unchecked before the switches, so the later check proves that switching leaves this mark
  // alone.
  form.MenuItem("Tdngdch1")->setChecked(false);
  // Saved now to compare with the tooltip after both switches.
  const QString koreanHint = form.QuickButton("btnKoreanVietnameseDictionary")->toolTip();

  QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);
  QVERIFY(form.MenuItem("GiaodintingAnh1")->isChecked());
  for (const CaptionRow& row : CaptionRows()) {
    // Blank rows carry no caption and are skipped; every other row of the caption table must show
    // its English text.
    if (row.kind != MenuRowKind::Blank) QCOMPARE(CaptionShown(form, row), Q(row.english));
  }
  // The two capture-mode items are also compared against literal English captions.
  QCOMPARE(form.MenuItem("miSelectAndPressShift")->text(), QString("Translate by: Select word - Press Shift"));
  QCOMPARE(form.MenuItem("miSelectAndPressCtrl")->text(), QString("Translate by: Select word - Press Ctrl"));

  fixture.ClickMenuItem("GiaodintingAnh1");
  QVERIFY(!form.MenuItem("GiaodintingAnh1")->isChecked());
  for (const CaptionRow& row : CaptionRows()) {
    if (row.kind != MenuRowKind::Blank) QCOMPARE(CaptionShown(form, row), Q(row.vietnamese));
  }
  // After switching back, the item reads "English Interface", not the longer caption it had at
  // start; cVit1 likewise reads without the hyphen it had at start.
  QCOMPARE(form.MenuItem("GiaodintingAnh1")->text(), QString("English Interface"));
  QCOMPARE(form.MenuItem("cVit1")->text(), QString::fromUtf16(u"Đức Việt"));
  // Check marks, shortcuts, tabs and hints are not the tables' business.
  QVERIFY(!form.MenuItem("Tdngdch1")->isChecked());
  QVERIFY(form.MenuItem("Tdngphatam1")->isChecked());
  QCOMPARE(form.MenuItem("cVit1")->shortcut(), QKeySequence("Ctrl+Shift+F6"));
  QCOMPARE(form.TabControl().tabText(0), QString("Russian"));
  QCOMPARE(form.QuickButton("btnKoreanVietnameseDictionary")->toolTip(), koreanHint);
}

void LanguageTest::messagesFollowTheLanguage() {
  WindowFixture fixture;
  MessageBoxes& language = fixture.window().messageBoxes();
  // Four boxes in order: one in Vietnamese, two in English after the first switch, and one in
  // Vietnamese after the second; all share one caption.
  language.ShowTableMessage(Message::WordSaved);
  fixture.ClickMenuItem("GiaodintingAnh1");
  language.ShowTableMessage(Message::WordSaved);
  language.ShowTableMessage(Message::IncreaseVirtualMemory);
  fixture.ClickMenuItem("GiaodintingAnh1");
  language.ShowTableMessage(Message::IncreaseVirtualMemory);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"tavrel", "Từ mới đã được lưu."},
      {"tavrel", "Word saved successfully"},
      {"tavrel", "You need to increase your Virtual Memory, then restart Lexorin."},
      {"tavrel", "Bạn cần tăng bộ nhớ ảo (Virtual Memory) cho máy của bạn. Sau đó khởi động lại từ điển."},
  };
  QCOMPARE(fixture.messages().shown, expected);
}

}  // namespace lexorin::test

QTEST_MAIN(lexorin::test::LanguageTest)
#include "window_language_test.moc"
