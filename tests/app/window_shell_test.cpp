// The window's remaining commands: the lists of looked-up words (clear,
// save, load), text dropped on the window, the notification-area icon and
// minimising into it, stay on top, mini mode, fonts, help and web items.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "app/settings/memory_settings_store.h"
#include "app/shell/help_commands.h"
#include "app/shell/life_cycle.h"
#include "app/shell/window_modes.h"
#include "capture/capture_modes.h"
#include "dictionary/file_locations.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/word_list_view.h"
#include "tests/app/window_fixture.h"

namespace lexorin::test {
namespace {

// Takes the window's tray calls without showing an icon: Add answers with `available`, so a test
// can build a window with or without a notification area, and SetClicks keeps what the window
// hands over so a test can trigger the tray menu's items or play a left click.
class FakeTray final : public TrayIcon {
 public:
  bool Add(QWidget&) override { return available; }
  void Remove() override {}
  // Only a pointer to the window's menu is kept; this class does not own it, so it is valid only
  // while the window lives.
  void SetClicks(QMenu& trayMenu, std::function<void()> click) override {
    menu = &trayMenu;
    leftClick = std::move(click);
  }
  bool available = true;
  QMenu* menu = nullptr;
  std::function<void()> leftClick;
};

// Keeps every local document and web address the window asks to open in one list, in call order,
// so a test can compare a sequence that mixes both kinds.
class RecordingDocuments final : public DocumentOpener {
 public:
  void Open(const std::filesystem::path& document) override { opened.push_back(QString::fromStdString(document)); }
  void OpenAddress(std::string_view address) override { opened.push_back(Q(address)); }
  QStringList opened;
};

// File dialogs that answer what the test says; nothing is a cancelled dialog.
class ScriptedFiles final : public WordListFileChooser {
 public:
  // Save and open dialogs share one counter, so `asked` is the total number of dialogs opened,
  // whichever kind.
  std::optional<std::filesystem::path> ChooseSaveFile(QWidget&) override {
    ++asked;
    return answer;
  }
  std::optional<std::filesystem::path> ChooseOpenFile(QWidget&) override {
    ++asked;
    return answer;
  }
  std::optional<std::filesystem::path> answer;
  int asked = 0;
};

// Counts each font dialog; with `answer` left empty the choice comes back as cancelled unless the
// test sets a font.
class ScriptedFont final : public FontChooser {
 public:
  std::optional<QFont> ChooseFont(const QFont&, QWidget&) override {
    ++asked;
    return answer;
  }
  std::optional<QFont> answer;
  int asked = 0;
};

// A window with every outside service replaced by one the test reads.
class ShellWindow {
 public:
  // All services point at members of this object, so they must be set before the fixture is built
  // from them.
  explicit ShellWindow(bool trayAvailable = true) {
    tray.available = trayAvailable;
    WindowServices services;
    services.settings = &store;
    services.documents = &documents;
    services.tray = &tray;
    services.speech = &speech;
    services.wordListFiles = &files;
    services.fonts = &fonts;
    fixture = std::make_unique<WindowFixture>(services);
  }
  MainForm& form() { return fixture->form(); }
  void Run(std::string_view item) { fixture->ClickMenuItem(item); }
  // Keys go to the form itself, so menu shortcuts are reached as a user's key press would reach
  // them.
  void Keys(int key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&form(), Qt::Key(key), modifiers); }
  QComboBox* Input(std::string_view name) { return fixture->Input(name); }
  QWidget* Panel(PaneId pane) { return form().Controls(pane).panel; }

  // Sends the drag-enter and then the drop at the window's centre with the text as plain text.
  // QVERIFY returns from this function on failure, so a refused drag-enter stops before any drop
  // is sent and the failure shows which stage was refused.
  void Drop(const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint place = form().rect().center();
    QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(place), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form(), &drop);
    QVERIFY(drop.isAccepted());
  }

  MemorySettingsStore store;
  RecordingDocuments documents;
  FakeTray tray;
  RecordingSpeech speech;
  ScriptedFiles files;
  ScriptedFont fonts;
  // Declared last so it is destroyed first, before the services it was built from.
  std::unique_ptr<WindowFixture> fixture;
};

// Only the list items, in order; the edit text is not part of the result.
QStringList Items(const QComboBox* input) {
  QStringList items;
  for (int i = 0; i < input->count(); ++i) items << input->itemText(i);
  return items;
}

// Binary mode keeps CR LF and byte-order marks exactly as written, so the comparison sees the real
// bytes.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Truncates any earlier content and writes in binary, so "\r\n" and marks reach the file
// unchanged.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Low byte first for each UTF-16 code unit, with no byte-order mark; callers prepend it. A letter
// outside the basic plane is already two code units in the u16string, so it comes out as four
// bytes.
std::string Utf16Le(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// High byte first for each code unit, the mirror of Utf16Le; again the mark is left to the caller.
std::string Utf16Be(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  return bytes;
}

// Canonical composition, so an e followed by its two combining marks becomes a single code point;
// the drop test expects the input box to show this form.
QString Composed(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

// The eight input boxes, with the pane hosting each.
struct InputBox {
  const char* name;
  PaneId pane;
};
// Tests walk this whole table to check every box, including the boxes outside the group under
// test.
constexpr InputBox kInputBoxes[] = {
    {"TntComboBox3", PaneId::RusViet},  {"TntComboBox1", PaneId::VietRus},     {"TntComboBox6", PaneId::EngViet},
    {"TntComboBox12", PaneId::VietEng}, {"TntComboBox15", PaneId::FraViet},    {"TntComboBox21", PaneId::VietViet},
    {"TntComboBox10", PaneId::Selectable1}, {"TntComboBox2", PaneId::UserEdit},
};

}  // namespace

// QTest runs the slots in declaration order, and each _data slot supplies the rows for the slot of
// the same name without the suffix.
class ShellTest : public QObject {
  Q_OBJECT
 private slots:
  void everyItemTheProgramCanRunIsEnabled();
  void clearWordListsEmptiesTheActiveGroupsLists_data();
  void clearWordListsEmptiesTheActiveGroupsLists();
  void savedListLoadsBackWithoutALookUp();
  void loadReadsListsAsHeadwordFiles_data();
  void loadReadsListsAsHeadwordFiles();
  void cancelledOrFailedListFilesChangeNothing();
  void dropIsCutAtTheLastWholeLetter_data();
  void dropIsCutAtTheLastWholeLetter();
  void dropKeepsLeadingBlanksAndDoesNotRaiseTheWindow();
  void dropWithoutAGroupOrWordTypesNothing();
  void trayMenuExitClosesTheWindowAndWritesTheSettings();
  void theProgramEndsWhenItsWindowClosesOnly();
  void minimiseHidesIntoTheTrayWhereThereIsOne_data();
  void minimiseHidesIntoTheTrayWhereThereIsOne();
  void theWindowIsNeverMaximised();
  void stayOnTopKeepsPlaceAndSize();
  void miniModeCyclesThroughItsFourSteps();
  void miniModeRecoversFromAnyStoredStep_data();
  void miniModeRecoversFromAnyStoredStep();
  void fontGoesToTheFocusedControlAndIsKept_data();
  void fontGoesToTheFocusedControlAndIsKept();
  void helpAndWebItemsOpenTheirDocuments();
};

// Collects disabled named actions, skipping submenus. A disabled action is accepted only for a
// capture-mode item or an address item with an empty address; anything else lands in `idle`, and
// the failure message lists those names.
void ShellTest::everyItemTheProgramCanRunIsEnabled() {
  ShellWindow window;
  QStringList idle;
  for (const QAction* action : window.form().findChildren<QAction*>()) {
    const std::string name = action->objectName().toStdString();
    if (name.empty() || action->menu() || action->isEnabled()) continue;
    const bool capture = std::any_of(std::begin(kCaptureModes), std::end(kCaptureModes),
                                     [&](const CaptureMode& mode) { return mode.item == name; });
    const bool noAddress = std::any_of(AddressItems().begin(), AddressItems().end(), [&](const AddressItem& row) {
      return row.item.name == name && row.address.empty();
    });
    if (!capture && !noAddress) idle << action->objectName();
  }
  QVERIFY2(idle.isEmpty(), qPrintable(idle.join(", ")));

  // Auto translate only carries its mark; Ctrl+Alt+A turns it.
  QAction* autoTranslate = window.form().MenuItem("Tdngdch1");
  // The starting state is read first so the check holds whatever the default mark is.
  const bool before = autoTranslate->isChecked();
  window.Keys(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
  QCOMPARE(autoTranslate->isChecked(), !before);
}

// Each row holds the group item to run and the boxes whose lists must be emptied; a row with an
// empty list expects every box to keep its items.
void ShellTest::clearWordListsEmptiesTheActiveGroupsLists_data() {
  QTest::addColumn<QString>("group");
  QTest::addColumn<QStringList>("cleared");
  QTest::newRow("Russian") << "NgaVitNga1" << QStringList{"TntComboBox3", "TntComboBox1"};
  QTest::newRow("English") << "AnhVitAnh1" << QStringList{"TntComboBox6", "TntComboBox12"};
  QTest::newRow("French") << "PhapVitVitPhapVitVit1" << QStringList{"TntComboBox15", "TntComboBox21"};
  QTest::newRow("Selectable") << "Nguidungtchn1" << QStringList{"TntComboBox10"};
  QTest::newRow("Editable") << "Nguidngtnhp1" << QStringList{};
}

// Fills all eight boxes, presses Shift+Delete, then checks that only the active group's lists are
// emptied, that the typed text stays in every box, and that the English view shows what it showed
// before.
void ShellTest::clearWordListsEmptiesTheActiveGroupsLists() {
  QFETCH(QString, group);
  QFETCH(QStringList, cleared);
  ShellWindow window;
  // The selectable group needs a dictionary to become active.
  window.Run("cVit1");
  window.Run(group.toStdString());
  for (const InputBox& box : kInputBoxes) {
    QComboBox* input = window.Input(box.name);
    input->addItems({"một", "two"});
    // After addItems the first item is current; clearing the index first means the text checked
    // afterwards is only the typed one.
    input->setCurrentIndex(-1);
    input->setEditText("typed");
  }
  // Taken before the key press, so the later comparison shows that clearing the lists does not
  // touch the view.
  const QString shown = window.fixture->ViewText(PaneId::EngViet);
  window.Keys(Qt::Key_Delete, Qt::ShiftModifier);
  for (const InputBox& box : kInputBoxes) {
    const QComboBox* input = window.Input(box.name);
    QCOMPARE(Items(input), cleared.contains(box.name) ? QStringList{} : QStringList({"một", "two"}));
    QCOMPARE(input->currentText(), QString("typed"));
  }
  QCOMPARE(window.fixture->ViewText(PaneId::EngViet), shown);
}

// Saves the English list with Shift+F1, checks the file's bytes, then loads the file into the
// Russian group with Shift+F2.
void ShellTest::savedListLoadsBackWithoutALookUp() {
  ShellWindow window;
  window.Run("AnhVitAnh1");
  QComboBox* english = window.Input("TntComboBox6");
  const QStringList words = {QString::fromUtf16(u"tiếng Việt"), QString::fromUtf16(u"читать"), "look up",
                             QString::fromUtf16(u"đẹp")};
  english->addItems(words);
  english->setCurrentIndex(-1);
  const auto path = window.fixture->folder().path() / "ListWords.txt";
  window.files.answer = path;
  // `files.answer` was set just above, so the save dialog returns this path at once.
  window.Keys(Qt::Key_F1, Qt::ShiftModifier);
  QCOMPARE(window.files.asked, 1);

  // UTF-16 little-endian with its byte-order mark, every word ended by CR LF.
  const std::string expected =
      "\xFF\xFE" + Utf16Le(u"tiếng Việt\r\nчитать\r\nlook up\r\nđẹp\r\n");
  // Compared as byte arrays, so a failure prints the differing bytes.
  QCOMPARE(QByteArray::fromStdString(FileBytes(path)), QByteArray::fromStdString(expected));

  // Loaded into another group, it replaces that group's list and leaves the
  // text, the word list and the view alone.
  window.Run("NgaVitNga1");
  QComboBox* russian = window.Input("TntComboBox3");
  russian->addItem(QString::fromUtf16(u"дом"));
  russian->setCurrentIndex(-1);
  russian->setEditText(QString::fromUtf16(u"кн"));
  // Waits until the typed text has filled the view, so the state that loading must keep is in
  // place first.
  QTRY_VERIFY(!window.fixture->ViewText(PaneId::RusViet).isEmpty());
  const QString selected = window.fixture->SelectedHeadword(PaneId::RusViet);
  // With the entry emptied, any look-up started by the load would show up as new view text.
  window.form().Controls(PaneId::RusViet).view->ClearEntry();
  window.Keys(Qt::Key_F2, Qt::ShiftModifier);
  QCOMPARE(Items(russian), words);
  QCOMPARE(russian->currentText(), QString::fromUtf16(u"кн"));
  QCOMPARE(window.fixture->SelectedHeadword(PaneId::RusViet), selected);
  // Gives a look-up started by the load time to run; the view still being empty afterwards shows
  // that none ran.
  QTest::qWait(50);
  QCOMPARE(window.fixture->ViewText(PaneId::RusViet), QString());
  // The Russian group's second box stays empty: loading replaces only one list.
  QCOMPARE(Items(window.Input("TntComboBox1")), QStringList());
}

// Each row is a file's raw bytes and the words expected after loading. The rows cover: empty lines
// dropped; a bare CR as a line break; no break after the last word; a UTF-8 or UTF-16 mark
// removed; bytes without a mark read as code page 1258, as the row's expected words show; and a
// file holding only a mark giving an empty list.
void ShellTest::loadReadsListsAsHeadwordFiles_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("words");
  const QStringList words = {QString::fromUtf16(u"tiếng Việt"), QString::fromUtf16(u"читать")};
  QTest::newRow("UTF-8, LF, an empty line")
      << QByteArray::fromStdString("tiếng Việt\n\nчитать\n") << words;
  QTest::newRow("UTF-8 with its mark, CR, no break at the end")
      << QByteArray::fromStdString("\xEF\xBB\xBFtiếng Việt\rчитать") << words;
  QTest::newRow("UTF-16 big-endian")
      << QByteArray::fromStdString("\xFE\xFF" + Utf16Be(u"tiếng Việt\r\nчитать\r\n")) << words;
  QTest::newRow("code page 1258") << QByteArray("ti\xEAng\r\nVi\xEAt\r\n")
                                  << QStringList{QString::fromUtf16(u"tiêng"), QString::fromUtf16(u"Viêt")};
  QTest::newRow("only the byte-order mark") << QByteArray("\xFF\xFE") << QStringList{};
}

// The French list starts with "old", so each row also shows that loading replaces the list instead
// of adding to it, and no message is expected for any of these files.
void ShellTest::loadReadsListsAsHeadwordFiles() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, words);
  ShellWindow window;
  window.Run("PhapVitVitPhapVitVit1");
  QComboBox* french = window.Input("TntComboBox15");
  french->addItem("old");
  const auto path = window.fixture->folder().path() / "list.txt";
  WriteBytes(path, bytes.toStdString());
  window.files.answer = path;
  window.Run("Mdanhsach1");
  QCOMPARE(Items(french), words);
  QVERIFY(window.fixture->messages().shown.empty());
}

// Checks that cancelled dialogs and files that cannot be read or written leave the list as it was,
// and that without an active group no dialog opens.
void ShellTest::cancelledOrFailedListFilesChangeNothing() {
  ShellWindow window;
  window.Run("AnhVitAnh1");
  QComboBox* english = window.Input("TntComboBox6");
  english->addItems({"book", "go"});
  const auto folder = window.fixture->folder().path();

  // Cancelled dialogs: no file, the same list.
  window.Run("Luudanhsach1");
  // `files.answer` is still empty here, so both dialogs come back cancelled.
  window.Run("Mdanhsach1");
  QCOMPARE(window.files.asked, 2);
  QCOMPARE(Items(english), QStringList({"book", "go"}));

  // A list that cannot be read, or a place that cannot be written, is
  // reported with its name; the list stays.
  struct Failure {
    const char* item;
    std::filesystem::path path;
  } failures[] = {
      {"Mdanhsach1", folder / "missing.txt"},
      {"Mdanhsach1", folder},
      {"Luudanhsach1", folder / "no such folder" / "ListWords.txt"},
  };
  for (const Failure& failure : failures) {
    // Cleared each round, so the count of one message belongs to this failure alone.
    window.fixture->messages().shown.clear();
    window.files.answer = failure.path;
    window.Run(failure.item);
    QCOMPARE(window.fixture->messages().shown.size(), size_t{1});
    QVERIFY2(window.fixture->messages().shown[0].second.find(failure.path.string()) != std::string::npos,
             window.fixture->messages().shown[0].second.c_str());
    QCOMPARE(Items(english), QStringList({"book", "go"}));
  }
  // Saving into a missing folder does not create that folder.
  QVERIFY(!std::filesystem::exists(folder / "no such folder"));

  // Without an active group no dialog opens.
  for (const char* group : {"AnhVitAnh1"}) window.form().MenuItem(group)->setChecked(false);
  window.Run("Luudanhsach1");
  window.Run("Mdanhsach1");
  // Five dialogs in all: two cancelled and three failures; the last two runs, with no active
  // group, add none.
  QCOMPARE(window.files.asked, 5);
}

// Dropped text is cut to at most 1999 UTF-8 bytes without splitting a letter. 1997 a's plus "ệ" (3
// bytes) makes 2000, so the letter goes; decomposed it is 1+2+2=5 bytes, 2002, and the cut still
// keeps no part of it. 1995 a's plus a four-byte letter is exactly 1999, so that letter stays.
void ShellTest::dropIsCutAtTheLastWholeLetter_data() {
  QTest::addColumn<QString>("dropped");
  QTest::addColumn<QString>("handedOver");
  const QString a1995(1995, 'a');
  const QString a1997(1997, 'a');
  // "ệ" is three bytes composed; decomposed, e and its two marks are five.
  QTest::newRow("composed letter past the end") << a1997 + QString::fromUtf16(u"ệz") << a1997;
  QTest::newRow("decomposed letter across the end") << a1997 + QString::fromUtf16(u"e\u0323\u0302z") << a1997;
  QTest::newRow("four-byte letter ending at 1999 bytes")
      << a1995 + QString::fromUtf16(u"𝄞z") << a1995 + QString::fromUtf16(u"𝄞");
  QTest::newRow("four-byte letter past the end") << a1997 + QString::fromUtf16(u"𝄞") << a1997;
  // 1995 a's plus five blanks is 2000 bytes; after the cut the blanks left at the end are removed
  // too, leaving 1995.
  QTest::newRow("blanks before the cut are removed") << a1995 + "  \t\n\t" << a1995;
  // 5,000 bytes of Vietnamese, every letter three bytes.
  QString vietnamese;
  while (vietnamese.toUtf8().size() < 5000) vietnamese += QString::fromUtf16(u"ễ");
  // The loop stops at 1667 letters, 5001 bytes; 1999 bytes hold 666 whole three-byte letters (1998
  // bytes).
  QTest::newRow("5,000 bytes of Vietnamese") << vietnamese << QString(666, QChar(u'ễ'));
}

// Checks the hand-over text, its 1999-byte bound, and that the English box shows the composed form
// of the same text.
void ShellTest::dropIsCutAtTheLastWholeLetter() {
  QFETCH(QString, dropped);
  QFETCH(QString, handedOver);
  ShellWindow window;
  window.Run("AnhVitAnh1");
  window.Drop(dropped);
  QCOMPARE(window.form().WordHandOver().text(), handedOver);
  QVERIFY(window.form().WordHandOver().text().toUtf8().size() <= 1999);
  QCOMPARE(window.Input("TntComboBox6")->currentText(), Composed(handedOver));
}

void ShellTest::dropKeepsLeadingBlanksAndDoesNotRaiseTheWindow() {
  ShellWindow window;
  window.Run("AnhVitAnh1");
  // With this item checked, the drop is expected to reach speech, as checked below.
  window.form().MenuItem("Tdngphatam1")->setChecked(true);
  // Approximate-search results shown over the word lists close.
  QListWidget* results = window.form().ResultList("TntListBox8");
  results->show();
  QListWidget* russianResults = window.form().ResultList("TntListBox5");
  russianResults->show();

  // Another window is in front; the drop leaves it there.
  QWidget other;
  other.show();
  // Another window is made active first, so the later check shows that the drop does not take the
  // focus from it.
  QApplication::setActiveWindow(&other);
  QVERIFY(QTest::qWaitForWindowActive(&other));

  // Trailing blanks, the line break and the control character are dropped, leaving "go".
  window.Drop(QString::fromUtf16(u"go \t\r\n\u0001"));
  QCOMPARE(window.Input("TntComboBox6")->currentText(), QString("go"));
  QTRY_COMPARE(window.fixture->ViewText(PaneId::EngViet), QString::fromUtf16(u"◊ go▪anhviet"));
  QVERIFY(results->isHidden());
  QVERIFY(russianResults->isHidden());
  QCOMPARE(window.speech.spoken, (std::vector<std::pair<GroupId, QString>>{{GroupId::English, "go"}}));
  QCOMPARE(QApplication::activeWindow(), &other);

  // Leading blanks stay and trailing ones go: "  box  " is handed over as "  box".
  window.Drop("  box  ");
  QCOMPARE(window.form().WordHandOver().text(), QString("  box"));
  QCOMPARE(window.Input("TntComboBox6")->currentText(), QString("  box"));
}

// A drop of blanks only leaves the typed word and the hand-over edit as they were; a drop with no
// active group fills only the hand-over edit; neither case speaks anything.
void ShellTest::dropWithoutAGroupOrWordTypesNothing() {
  ShellWindow window;
  window.form().MenuItem("Tdngphatam1")->setChecked(true);
  // Blanks only: nothing to look up, nothing spoken.
  window.Run("AnhVitAnh1");
  window.Input("TntComboBox6")->setEditText("go");
  window.Drop(" \r\n ");
  QCOMPARE(window.Input("TntComboBox6")->currentText(), QString("go"));
  QCOMPARE(window.form().WordHandOver().text(), QString());
  QVERIFY(window.speech.spoken.empty());

  // No active group: the word reaches only the hand-over edit.
  window.form().MenuItem("AnhVitAnh1")->setChecked(false);
  window.Drop("book");
  QCOMPARE(window.form().WordHandOver().text(), QString("book"));
  for (const InputBox& box : kInputBoxes) {
    // The failure message names the box that took the word.
    QVERIFY2(window.Input(box.name)->currentText() != "book", box.name);
  }
  QVERIFY(window.speech.spoken.empty());
}

// The tray menu holds exactly one item, Thoat1, with the same caption in both interfaces;
// triggering it while the window is hidden writes the settings and leaves the window closed.
void ShellTest::trayMenuExitClosesTheWindowAndWritesTheSettings() {
  ShellWindow window;
  QVERIFY(window.tray.menu);
  const QList<QAction*> actions = window.tray.menu->actions();
  QCOMPARE(actions.size(), 1);
  QCOMPARE(actions[0]->objectName(), QString("Thoat1"));
  QCOMPARE(actions[0]->text(), QString::fromUtf16(u"Thoát"));
  QVERIFY(actions[0]->isEnabled());
  // The caption stays Vietnamese in the English interface.
  window.Run("GiaodintingAnh1");
  QCOMPARE(actions[0]->text(), QString::fromUtf16(u"Thoát"));

  // Exit from the tray while the window hides there.
  window.form().hide();
  // Confirms nothing wrote "Positions" earlier, so the check after the trigger shows the exit is
  // what wrote it.
  QVERIFY(!window.store.KeyExists("Positions"));
  actions[0]->trigger();
  QVERIFY(window.store.KeyExists("Positions"));
  // The interface choice made above is among the values written on exit.
  QCOMPARE(window.store.ReadInteger("Options", "Language"), std::optional<int32_t>(1));
  QVERIFY(!window.form().isVisible());
}

// Runs the real event loop twice and reads its exit code to see which event ended it.
void ShellTest::theProgramEndsWhenItsWindowClosesOnly() {
  ShellWindow window;
  window.form().hide();
  // A box shown over the hidden window, then closed, ends nothing.
  QDialog box;
  // The box is the timers' context object, so neither callback runs after the box is destroyed.
  QTimer::singleShot(0, &box, [&box] {
    box.show();
    QTimer::singleShot(20, &box, [&box] { box.close(); });
  });
  QTimer::singleShot(500, [] { QCoreApplication::exit(7); });
  // A quit caused by closing the box would make exec return 0 before the 500 ms timer's 7.
  QCOMPARE(QCoreApplication::exec(), 7);

  // Exit in the tray's menu ends it, the window hidden or not.
  QTimer::singleShot(0, [&window] { window.tray.menu->actions().front()->trigger(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
  // 0 means the tray's exit ended the loop before the five-second timer could return 7.
  QCOMPARE(QCoreApplication::exec(), 0);
  QVERIFY(window.store.KeyExists("Positions"));
}

void ShellTest::minimiseHidesIntoTheTrayWhereThereIsOne_data() {
  QTest::addColumn<bool>("tray");
  QTest::newRow("with a notification area") << true;
  QTest::newRow("without one") << false;
}

// With a tray, minimising hides the window, and a left click on the icon brings it back neither
// hidden nor minimised; without one, the window stays visible and minimised.
void ShellTest::minimiseHidesIntoTheTrayWhereThereIsOne() {
  QFETCH(bool, tray);
  ShellWindow window(tray);
  MainForm& form = window.form();
  form.showMinimized();
  if (tray) {
    // The hide may come only after the minimise event is handled, so the check retries.
    QTRY_VERIFY(form.isHidden());
    window.tray.leftClick();
    QVERIFY(form.isVisible());
    QVERIFY(!form.isMinimized());
  } else {
    QTest::qWait(50);
    QVERIFY(form.isVisible());
    QVERIFY(form.isMinimized());
  }
}

// The maximise button is absent while minimise stays; a request to maximise is undone, and the
// window keeps its size and stays visible.
void ShellTest::theWindowIsNeverMaximised() {
  ShellWindow window;
  MainForm& form = window.form();
  QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  const QSize size = form.size();
  form.setWindowState(Qt::WindowMaximized);
  QTRY_VERIFY(!form.isMaximized());
  QVERIFY(form.isVisible());
  QCOMPARE(form.size(), size);
}

// Each Ctrl+O toggles the item's mark and the stays-on-top flag together. Qt hides a window whose
// flags change, so the checks that the window is visible and at the same place and size show it is
// shown again afterwards.
void ShellTest::stayOnTopKeepsPlaceAndSize() {
  ShellWindow window;
  MainForm& form = window.form();
  form.move(120, 90);
  form.resize(700, 480);
  const QRect before = form.geometry();
  // The first press turns the mode on and the second turns it off, ending where the test began.
  for (const bool onTop : {true, false}) {
    window.Keys(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form.MenuItem("Luonhinth1")->isChecked(), onTop);
    QCOMPARE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.isVisible());
    QCOMPARE(form.geometry(), before);
  }
}

// Ctrl+S moves the counter 1, 2, 3, 0 and round again; the lower panes are hidden only at 2, the
// right column is shown only at 0, and the main panes always show.
void ShellTest::miniModeCyclesThroughItsFourSteps() {
  ShellWindow window;
  struct Step {
    int counter;
    bool lowerPanes;
    bool rightColumn;
  };
  constexpr Step kPresses[] = {
      {1, true, false}, {2, false, false}, {3, true, false}, {0, true, true},
      {1, true, false}, {2, false, false}, {3, true, false}, {0, true, true},
  };
  const PaneId lower[] = {PaneId::RusRus, PaneId::EngEng, PaneId::VietFra};
  const PaneId right[] = {PaneId::VietRus, PaneId::VietEng, PaneId::VietViet};
  const PaneId main[] = {PaneId::RusViet, PaneId::EngViet, PaneId::FraViet};
  for (const Step& step : kPresses) {
    window.Keys(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window.fixture->window().session().miniModeCounter, step.counter);
    for (const PaneId pane : lower) QCOMPARE(!window.Panel(pane)->isHidden(), step.lowerPanes);
    for (const PaneId pane : right) QCOMPARE(!window.Panel(pane)->isHidden(), step.rightColumn);
    for (const PaneId pane : main) QVERIFY(!window.Panel(pane)->isHidden());
  }
  // The step is kept as "MiniMode" and applied again at the next first show.
  window.Run("Chdthugn1");
  // After eight presses the counter is back at 0; two runs of the item bring it to 2, which
  // closing writes as "MiniMode".
  window.Run("Chdthugn1");
  window.form().close();
  QCOMPARE(window.store.ReadInteger("Options", "MiniMode"), std::optional<int32_t>(2));

  WindowServices services;
  services.settings = &window.store;
  // A second window read from the same store starts with counter 2, and its first show hides both
  // the lower panes and the right column, as step 2 does in the cycle above.
  WindowFixture next(services);
  QCOMPARE(next.window().session().miniModeCounter, 2);
  next.window().lifeCycle().FormShow();
  QCOMPARE(next.window().session().miniModeCounter, 2);
  QVERIFY(next.form().Controls(PaneId::EngEng).panel->isHidden());
  QVERIFY(next.form().Controls(PaneId::VietEng).panel->isHidden());
}

// Stored values in 0 to 3 are kept; anything else, including both integer extremes, becomes 0, so
// no value can wrap around into the valid range.
void ShellTest::miniModeRecoversFromAnyStoredStep_data() {
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("shown");
  QTest::newRow("3") << 3 << 3;
  QTest::newRow("past the table") << 7 << 0;
  QTest::newRow("below it") << -5 << 0;
  QTest::newRow("the lowest integer") << int(INT32_MIN) << 0;
  QTest::newRow("the highest integer") << int(INT32_MAX) << 0;
}

void ShellTest::miniModeRecoversFromAnyStoredStep() {
  QFETCH(int, stored);
  QFETCH(int, shown);
  // As restored from a stored "MiniMode" of any value.
  WindowFixture fixture;
  fixture.window().session().miniModeCounter = stored;
  fixture.window().lifeCycle().FormShow();
  QCOMPARE(fixture.window().session().miniModeCounter, shown);
  // The table is indexed with the expected step, not the stored value, so even the extreme rows
  // read a valid entry.
  const MiniModeStep& step = MiniModeSteps()[static_cast<size_t>(shown)];
  QCOMPARE(!fixture.form().Controls(PaneId::EngEng).panel->isHidden(), step.lowerPaneShown);
  QCOMPARE(!fixture.form().Controls(PaneId::VietEng).panel->isHidden(), step.rightColumnShown);
}

// Rows give the control to focus, whether the dialog returns a font, and whether the font is
// expected to change and be kept. For the last two rows nothing changes, and the test below also
// expects no dialog to open for them.
void ShellTest::fontGoesToTheFocusedControlAndIsKept_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("confirmed");
  QTest::addColumn<bool>("changed");
  QTest::newRow("input box") << "TntComboBox12" << true << true;
  QTest::newRow("word list") << "TntListBox13" << true << true;
  QTest::newRow("cancelled") << "TntComboBox6" << false << false;
  // The selectable pane's box and the views have no kept font.
  QTest::newRow("selectable input box") << "TntComboBox10" << true << false;
  QTest::newRow("entry view") << "TntRichEdit2" << true << false;
}

void ShellTest::fontGoesToTheFocusedControlAndIsKept() {
  QFETCH(QString, control);
  QFETCH(bool, confirmed);
  QFETCH(bool, changed);
  ShellWindow window;
  window.Run("AnhVitAnh1");
  QWidget* target = window.form().findChild<QWidget*>(control);
  QVERIFY(target);
  // Every group's page shows, so that its controls can take the focus.
  for (const char* group : {"NgaVitNga1", "AnhVitAnh1", "PhapVitVitPhapVitVit1", "Nguidngtnhp1"}) {
    window.Run(group);
    if (target->isVisible()) break;
  }
  target->setFocus();
  QTRY_VERIFY(target->hasFocus());
  const QFont before = target->font();
  QFont chosen("DejaVu Serif", 17);
  // Left unset when not confirmed, so the dialog returns no font, as a cancelled one would.
  if (confirmed) window.fonts.answer = chosen;

  window.Keys(Qt::Key_F, Qt::ControlModifier);
  QCOMPARE(target->font() == before, !changed);
  // One dialog when the font changes or the choice is cancelled, none for controls without a kept
  // font.
  QCOMPARE(window.fonts.asked, changed || !confirmed ? 1 : 0);
  if (!changed) return;
  QCOMPARE(target->font().family(), QString("DejaVu Serif"));
  QVERIFY(target->hasFocus());
  window.form().close();
  // Closing writes the font's family and size under the control's name followed by "FontName" and
  // "FontSize".
  QCOMPARE(window.store.ReadText("Font", (control + "FontName").toStdString()), std::optional<std::string>("DejaVu Serif"));
  QCOMPARE(window.store.ReadInteger("Font", (control + "FontSize").toStdString()), std::optional<int32_t>(17));
}

// F1, Ctrl+Alt+F and Ctrl+Shift+F12 each open one item, in that order, the third a web address.
// Then each address item is enabled only when it has an address, and triggering it opens exactly
// that address or nothing.
void ShellTest::helpAndWebItemsOpenTheirDocuments() {
  ShellWindow window;
  const QString folder = QString::fromStdString(window.fixture->folder().path());
  // Cleared first, so only what the keys open is compared.
  window.documents.opened.clear();
  window.Keys(Qt::Key_F1, Qt::NoModifier);
  window.Keys(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  window.Keys(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
  // The documents' names on this platform: the HTML pages on Linux.
  const auto document = [&](std::string_view name) {
    return QString::fromStdString(HelpDocumentPath(window.fixture->folder().path(), name).string());
  };
  QCOMPARE(window.documents.opened,
           QStringList({document(kHelpDocument), document(kFaqDocument), "https://freedict.org/downloads/"}));
  for (const AddressItem& row : AddressItems()) {
    QAction* action = window.form().MenuItem(row.item.name);
    QCOMPARE(action->isEnabled(), !row.address.empty());
    // Cleared for each row, so the comparison holds only what this one trigger opened.
    window.documents.opened.clear();
    action->trigger();
    QCOMPARE(window.documents.opened, row.address.empty() ? QStringList() : QStringList{Q(row.address)});
  }
}

}  // namespace lexorin::test

// QTEST_MAIN builds the application object that the window tests need and runs the slots; the moc
// include is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(lexorin::test::ShellTest)
#include "window_shell_test.moc"
