// The capture modes (items, speed buttons, exclusions, the values they
// write, re-arming, the tray picture), the common look-up of a captured or
// selected word, and the look-up of a word selected in an entry view.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <QToolButton>

#include "app/settings/memory_settings_store.h"
#include "app/settings/settings_schema.h"
#include "app/shell/life_cycle.h"
#include "capture/capture_modes.h"
#include "capture/ui/capture_mode_controller.h"
#include "capture/ui/capture_tray_images.h"
#include "capture/ui/capture_trigger_controller.h"
#include "capture/ui/captured_word_lookup.h"
#include "capture/ui/entry_pane_lookup.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/word_list_view.h"
#include "tests/app/window_fixture.h"

namespace lexorin::test {
namespace {

// The value names the capture modes write.
constexpr std::string_view kCaptureValueNames[] = {
    kRightMouseValue,        kShiftAndRightMouseValue,     kCtrlAndRightMouseValue,    kHotKeyVirtualKeyValue,
    kHotKeyKeystrokeValue,   kSelectHotKeyVirtualKeyValue, kSelectHotKeyKeystrokeValue,
};

// Keeps every capture image index the window shows, in order. The data rows expect -1 when the
// program icon is shown, and the tests compare the last entry. Adding always succeeds, and clicks
// and removal do nothing.
class RecordingTray final : public TrayIcon {
 public:
  bool Add(QWidget&) override { return true; }
  void Remove() override {}
  void SetClicks(QMenu&, std::function<void()>) override {}
  void ShowCaptureImage(int image) override { images.push_back(image); }
  std::vector<int> images;
};

// Finds the base form of exactly one word, and says which it was asked.
class OneWordFinder final : public BaseFormFinder {
 public:
  // Each question is recorded with its language before answering, and only the word in known
  // counts as found. A test can therefore check both how often and in which language the finder
  // was asked.
  bool FindAndShow(BaseFormLanguage language, std::u16string_view word) override {
    asked.emplace_back(language, std::u16string(word));
    return word == known;
  }
  std::u16string known;
  std::vector<std::pair<BaseFormLanguage, std::u16string>> asked;
};

// The capture values in the settings, as "name=value" in the order above.
QStringList WrittenValues(MemorySettingsStore& store) {
  QStringList written;
  for (const std::string_view name : kCaptureValueNames) {
    // Only values present in the store appear, so a mode that writes nothing leaves the list
    // shorter. The order is that of kCaptureValueNames, not the order of writing.
    if (const auto value = store.ReadInteger("Options", name)) written << Q(name) + "=" + QString::number(*value);
  }
  return written;
}

QStringList CheckedModes(MainForm& form) {
  QStringList checked;
  // The order is that of kCaptureModes, which the expected lists in the data rows follow.
  for (const CaptureMode& mode : kCaptureModes) {
    if (form.Item({mode.item}).isChecked()) checked << Q(mode.item);
  }
  return checked;
}

QStringList ButtonsDown(MainForm& form) {
  QStringList down;
  for (const CaptureMode& mode : kCaptureModes) {
    // The null check skips modes without a quick button, so only real buttons are reported.
    if (QToolButton* button = form.QuickButton(mode.speedButton); button && button->isChecked()) down << Q(mode.speedButton);
  }
  return down;
}

QStringList HistoryOf(QComboBox* input) {
  QStringList items;
  // Lists every entry of the combo box, so an empty list means nothing was added to its history.
  for (int i = 0; i < input->count(); ++i) items << input->itemText(i);
  return items;
}

void SetChecked(MainForm& form, MenuItemId item, bool checked) { form.Item(item).setChecked(checked); }

// Owns the fakes a window is built from. WindowServices keeps pointers to these members, so each
// test declares Services before its WindowFixture and the fakes outlive the window.
struct Services {
  MemorySettingsStore store;
  RecordingTray tray;
  RecordingSpeech speech;
  OneWordFinder finder;
  // With fakeFinder true, OneWordFinder is installed as the base-form finder; otherwise baseForms
  // is left as WindowServices has it.
  WindowServices Window(bool fakeFinder = false) {
    WindowServices services;
    services.settings = &store;
    services.tray = &tray;
    services.speech = &speech;
    if (fakeFinder) services.baseForms = &finder;
    return services;
  }
};

}  // namespace

// Each private slot is one test, and a slot named X_data supplies the rows that QFETCH reads in X.
class CaptureTest : public QObject {
  Q_OBJECT
 private slots:
  void itemsAndSpeedButtonsAreEnabled();
  void modeHandlers_data();
  void modeHandlers();
  void restoredModesAreRearmedInTableOrder();
  void commonLookUpPerGroup_data();
  void commonLookUpPerGroup();
  void baseFormFoundIsNotTyped();
  void edgeWordsOfTheCommonLookUp();
  void longSelectionIsLookedUpWhole();
  void entryPaneMembers_data();
  void entryPaneMembers();
  void baseFormFromTheRussianRussianViewKeepsItsEntry();
  void gesturesFireTheArmedModesOnly();
  void trayImagesDifferAtSmallSizes();
  void pointModesAskOnTheWorkerAndKeepTheLatestAnswer();
};

void CaptureTest::itemsAndSpeedButtonsAreEnabled() {
  WindowFixture fixture;
  size_t buttons = 0;
  for (const CaptureMode& mode : kCaptureModes) {
    QAction& item = fixture.form().Item({mode.item});
    QVERIFY2(item.isEnabled() && item.isCheckable(), mode.item.data());
    // Modes without a speed button are only checked for an enabled, checkable item.
    if (mode.speedButton.empty()) continue;
    QToolButton* button = fixture.form().QuickButton(mode.speedButton);
    QVERIFY2(button && button->isEnabled(), mode.speedButton.data());
    QCOMPARE(button->toolTip(), Q(mode.hint));
    QCOMPARE(button->parentWidget()->objectName(), QString("TntPanelQuickTrans"));
    ++buttons;
  }
  // Only modes that name a speed button are counted, and the form must offer exactly five of them,
  // all in TntPanelQuickTrans with the mode's hint as tooltip.
  QCOMPARE(buttons, size_t{5});
}

void CaptureTest::modeHandlers_data() {
  QTest::addColumn<QStringList>("clicks");  // item names; "btn..." clicks a speed button
  QTest::addColumn<QStringList>("checked");
  QTest::addColumn<QStringList>("values");
  QTest::addColumn<int>("trayImage");
  QTest::addColumn<QStringList>("buttonsDown");
  // Two point modes cannot both stay checked: the second click unchecks right click, and the row
  // expects image 1 and Shift's speed button down.
  QTest::newRow("Shift + right click takes over from right click")
      << QStringList{"miPointRightMouse", "miPointShiftRightMouse"} << QStringList{"miPointShiftRightMouse"}
      << QStringList{"GlanceRightMouse=1", "GlanceShiftAndRightMouse=1"} << 1 << QStringList{"btnMouseShift"};
  // A second click on the same item turns the mode off, and the row expects -1, the program icon.
  QTest::newRow("Ctrl + right click off writes both zeros and shows the program icon")
      << QStringList{"miPointCtrlRightMouse", "miPointCtrlRightMouse"} << QStringList{}
      << QStringList{"GlanceRightMouse=0", "GlanceCtrlAndRightMouse=0"} << -1 << QStringList{};
  // Select + right click stays checked beside a point mode and adds no value of its own.
  QTest::newRow("select + right click goes with a point mode and writes nothing")
      << QStringList{"miSelectAndRightMouse", "miPointCtrlRightMouse"}
      << QStringList{"miPointCtrlRightMouse", "miSelectAndRightMouse"}
      << QStringList{"GlanceRightMouse=1", "GlanceCtrlAndRightMouse=1"} << 2
      << QStringList{"btnMouseCtrl", "btnSelectMouse"};
  QTest::newRow("select + right click alone") << QStringList{"btnSelectMouse"} << QStringList{"miSelectAndRightMouse"}
                                              << QStringList{} << 3 << QStringList{"btnSelectMouse"};
  // The later hot key unchecks the earlier one, and the row expects image -1.
  QTest::newRow("point hot keys exclude each other and have no picture")
      << QStringList{"miPointMousePressShift", "miPointMousePressCtrl"} << QStringList{"miPointMousePressCtrl"}
      << QStringList{"GlanceHotKeyWParam=17", "GlanceHotKeyLParam=1900545"} << -1 << QStringList{};
  QTest::newRow("select hot keys exclude each other")
      << QStringList{"miSelectAndPressCtrl", "miSelectAndPressShift"} << QStringList{"miSelectAndPressShift"}
      << QStringList{"SelectSeeHotKeyWParam=16", "SelectSeeHotKeyLParam=2752513"} << 4 << QStringList{};
  // Toggling through the speed button writes values just as the menu item does, and ends with no
  // mode on.
  QTest::newRow("speed button on and off") << QStringList{"btnSelectCtrl", "btnSelectCtrl"} << QStringList{}
                                           << QStringList{"SelectSeeHotKeyWParam=17", "SelectSeeHotKeyLParam=1900545"}
                                           << -1 << QStringList{};
  // The first checked mode in table order picks the image, whatever the click order.
  QTest::newRow("the first checked mode picks the picture")
      << QStringList{"miSelectAndPressCtrl", "miPointRightMouse"} << QStringList{"miPointRightMouse", "miSelectAndPressCtrl"}
      << QStringList{"GlanceRightMouse=1", "SelectSeeHotKeyWParam=17", "SelectSeeHotKeyLParam=1900545"} << 0
      << QStringList{"btnPointMouse", "btnSelectCtrl"};
}

void CaptureTest::modeHandlers() {
  QFETCH(QStringList, clicks);
  QFETCH(QStringList, checked);
  QFETCH(QStringList, values);
  QFETCH(int, trayImage);
  QFETCH(QStringList, buttonsDown);
  Services services;
  WindowFixture fixture(services.Window());
  for (const QString& click : clicks) {
    // A name starting with "btn" is clicked as a quick button, and any other name as a menu item.
    if (click.startsWith("btn")) {
      QTest::mouseClick(fixture.form().QuickButton(click.toStdString()), Qt::LeftButton);
    } else {
      fixture.ClickMenuItem(click.toStdString());
    }
  }
  QCOMPARE(CheckedModes(fixture.form()), checked);
  QCOMPARE(WrittenValues(services.store), values);
  // The tray must have been updated at least once, and its last image is the one shown now.
  QVERIFY(!services.tray.images.empty());
  QCOMPARE(services.tray.images.back(), trayImage);
  QCOMPARE(ButtonsDown(fixture.form()), buttonsDown);
}

void CaptureTest::restoredModesAreRearmedInTableOrder() {
  Services services;
  // The current stamp goes in first; the settings tests show that a store without it is wiped,
  // which would lose the stored modes.
  services.store.WriteText(kVersionKey, kVersionValue, kVersionStamp);
  // Right click and Shift + right click were both stored as on: the first
  // in table order wins. The values are written anew at the first show.
  for (const char* name : {"GlanceMouse", "GlanceMouseShift", "SelectCtrl"}) services.store.WriteInteger("Options", name, 1);
  WindowFixture fixture(services.Window());
  QCOMPARE(CheckedModes(fixture.form()),
           (QStringList{"miPointRightMouse", "miPointShiftRightMouse", "miSelectAndPressCtrl"}));
  // Before the first show the stored flags only check items, and nothing is written yet.
  QCOMPARE(WrittenValues(services.store), QStringList{});
  fixture.window().lifeCycle().FormShow();
  // After FormShow, Shift + right click has lost to right click, which comes first in the table,
  // and its value is written as 0.
  QCOMPARE(CheckedModes(fixture.form()), (QStringList{"miPointRightMouse", "miSelectAndPressCtrl"}));
  QCOMPARE(WrittenValues(services.store), (QStringList{"GlanceRightMouse=1", "GlanceShiftAndRightMouse=0",
                                                       "SelectSeeHotKeyWParam=17", "SelectSeeHotKeyLParam=1900545"}));
  QCOMPARE(ButtonsDown(fixture.form()), (QStringList{"btnPointMouse", "btnSelectCtrl"}));
  // Image 0 goes with right click, the first checked mode.
  QCOMPARE(services.tray.images.back(), 0);
}

void CaptureTest::commonLookUpPerGroup_data() {
  QTest::addColumn<QString>("groupItem");
  QTest::addColumn<QString>("word");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("firstPane");
  QTest::addColumn<QString>("firstEntry");
  QTest::addColumn<int>("secondPane");  // -1: none
  QTest::addColumn<QString>("secondEntry");
  // The trailing space of "окно " is dropped, and both Russian panes show the entry.
  QTest::newRow("Russian") << "NgaVitNga1" << QString::fromUtf16(u"окно ") << "TntComboBox3"
                           << QString::fromUtf16(u"окно") << int(PaneId::RusViet)
                           << QString::fromUtf16(u"◊ окно▪ngaviet") << int(PaneId::RusRus)
                           << QString::fromUtf16(u"◊ окно▪nganga");
  QTest::newRow("English") << "AnhVitAnh1" << "make" << "TntComboBox6" << "make" << int(PaneId::EngViet)
                           << QString::fromUtf16(u"◊ make▪anhviet") << int(PaneId::EngEng)
                           << QString("@make-anhanh");
  // Of two trailing spaces one stays in the box, and French has no second pane.
  QTest::newRow("French, two spaces keep one") << "PhapVitVitPhapVitVit1" << "livre  " << "TntComboBox15"
                                               << "livre " << int(PaneId::FraViet)
                                               << QString::fromUtf16(u"◊ livre▪ phapviet") << -1 << QString();
  QTest::newRow("editable") << "Nguidngtnhp1" << QString::fromUtf16(u"từ") << "TntComboBox2"
                            << QString::fromUtf16(u"từ") << int(PaneId::UserEdit)
                            << QString::fromUtf16(u"◊ từ▪edit") << -1 << QString();
}

void CaptureTest::commonLookUpPerGroup() {
  QFETCH(QString, groupItem);
  QFETCH(QString, word);
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(int, firstPane);
  QFETCH(QString, firstEntry);
  QFETCH(int, secondPane);
  QFETCH(QString, secondEntry);
  // Each row runs twice, once as a captured word and once as a selected word, and both must give
  // the same result.
  for (const bool selected : {false, true}) {
    Services services;
    WindowFixture fixture(services.Window());
    MainForm& form = fixture.form();
    fixture.ClickMenuItem(groupItem.toStdString());
    // The panes are shown even with Auto translate off.
    SetChecked(form, item::Tdngdch1, false);
    SetChecked(form, item::Tdngtimnguyenth1, false);
    SetChecked(form, item::Tdngphatam1, true);
    // The three result lists are shown first so the test can see the look-up hide them.
    for (const char* results : {"TntListBox5", "TntListBox8", "TntListBox11"}) form.ResultList(results)->show();
    // The window is minimized so the test can see the look-up raise it.
    form.showMinimized();
    capture::CapturedWordLookup& sink = fixture.window().capturedWords();
    if (selected) {
      sink.OnSelectedWord(word.toStdU16String());
    } else {
      sink.OnCapturedWord(word.toStdU16String());
    }
    QCOMPARE(fixture.Input(input.toStdString())->currentText(), typed);
    QCOMPARE(form.WordHandOver().text(), typed);
    // QTRY_COMPARE polls, so the entry may appear after the call has returned.
    QTRY_COMPARE(fixture.ViewText(PaneId(firstPane)), firstEntry);
    if (secondPane >= 0) QTRY_COMPARE(fixture.ViewText(PaneId(secondPane)), secondEntry);
    // Typed in whole, not added to the history.
    QCOMPARE(HistoryOf(fixture.Input(input.toStdString())), QStringList{});
    for (const char* results : {"TntListBox5", "TntListBox8", "TntListBox11"}) {
      QVERIFY2(!form.ResultList(results)->isVisible(), results);
    }
    QVERIFY(!form.isMinimized());
    // With Auto pronounce, the selected headword is spoken.
    QCOMPARE(services.speech.spoken.size(), size_t{1});
  }
}

// A word whose base form the finder knows is not typed: the box that held "box" is cleared, yet
// the window is raised and one headword is spoken.
void CaptureTest::baseFormFoundIsNotTyped() {
  Services services;
  services.finder.known = u"books";
  WindowFixture fixture(services.Window(true));
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("AnhVitAnh1");
  SetChecked(form, item::Tdngtimnguyenth1, true);
  SetChecked(form, item::Tdngphatam1, true);
  fixture.Input("TntComboBox6")->setEditText("box");
  // Questions asked while the window was set up are cleared, so the count below covers the
  // captured word alone.
  services.finder.asked.clear();
  form.showMinimized();
  fixture.window().capturedWords().OnCapturedWord(u"books");
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), QString());
  QCOMPARE(services.finder.asked.size(), size_t{1});
  QCOMPARE(services.finder.asked[0].first, BaseFormLanguage::English);
  QVERIFY(!form.isMinimized());
  QCOMPARE(services.speech.spoken.size(), size_t{1});

  // A word the finder does not know is typed, and the finder is asked once.
  services.finder.asked.clear();
  fixture.window().capturedWords().OnCapturedWord(u"plays");
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), QString("plays"));
  // "plays" is typed and the finder is still asked only once, so the look-up does not ask again
  // after the finder fails.
  QCOMPARE(services.finder.asked.size(), size_t{1});
}

void CaptureTest::edgeWordsOfTheCommonLookUp() {
  Services services;
  WindowFixture fixture(services.Window());
  MainForm& form = fixture.form();
  SetChecked(form, item::Tdngphatam1, false);
  // No group checked: the word only lands in the hand-over, and the window
  // comes up.
  form.showMinimized();
  fixture.window().capturedWords().OnCapturedWord(u"play");
  // With no group checked, the word reaches only the hand-over and no input box.
  QCOMPARE(form.WordHandOver().text(), QString("play"));
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), QString());
  QVERIFY(!form.isMinimized());

  fixture.ClickMenuItem("AnhVitAnh1");
  SetChecked(form, item::Tdngdch1, false);
  SetChecked(form, item::Tdngtimnguyenth1, false);
  fixture.Input("TntComboBox6")->setEditText("box");
  // The 50 ms wait lets pending work run, so the empty EngEng view shows that typing "box" alone
  // did not display the entry.
  QTest::qWait(50);
  QCOMPARE(fixture.ViewText(PaneId::EngEng), QString());
  // A single space empties the input box and still shows the panes.
  form.showMinimized();
  fixture.window().capturedWords().OnSelectedWord(u" ");
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), QString());
  // The entry for "box", typed before the box was emptied, is shown.
  QTRY_COMPARE(fixture.ViewText(PaneId::EngEng), QString("@box-anhanh"));
  QVERIFY(!form.isMinimized());
  // An empty word does nothing at all: the box keeps its text, the window
  // stays down.
  fixture.Input("TntComboBox6")->setEditText("go");
  form.showMinimized();
  fixture.window().capturedWords().OnSelectedWord(u"");
  fixture.window().capturedWords().OnCapturedWord(u"");
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), QString("go"));
  QVERIFY(form.isMinimized());
  // None of the calls spoke, because the item checked as speaking was unchecked at the start.
  QCOMPARE(services.speech.spoken.size(), size_t{0});
}

void CaptureTest::longSelectionIsLookedUpWhole() {
  Services services;
  WindowFixture fixture(services.Window());
  fixture.ClickMenuItem("AnhVitAnh1");
  QString paragraph = "make ";
  while (paragraph.size() < 2000) paragraph += "the words of a whole paragraph ";
  fixture.window().capturedWords().OnSelectedWord(paragraph.toStdU16String());
  // Only the trailing space is dropped, so chopped(1) is the whole paragraph otherwise.
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), paragraph.chopped(1));
  // The nearest headword of the whole text is shown, once.
  QTRY_COMPARE(fixture.ViewText(PaneId::EngViet), QString::fromUtf16(u"◊ make▪anhviet"));
}

void CaptureTest::entryPaneMembers_data() {
  QTest::addColumn<QString>("groupItem");
  QTest::addColumn<int>("view");
  QTest::addColumn<QString>("selection");
  QTest::addColumn<QString>("input");    // the box that gets the word
  QTest::addColumn<QString>("typed");    // its text afterwards
  QTest::addColumn<int>("shownPane");
  QTest::addColumn<QString>("shownEntry");
  QTest::addColumn<QStringList>("history");  // of the box
  const QString stressed = QString::fromUtf16(u"до\u0301м ");
  // U+0301 marks the stress. Both it and the trailing space are dropped, and the word also joins
  // the box's history.
  QTest::newRow("RusViet: Russian, double-clicked with its space, stress skipped")
      << "NgaVitNga1" << int(PaneId::RusViet) << stressed << "TntComboBox3" << QString::fromUtf16(u"дом")
      << int(PaneId::RusRus) << QString::fromUtf16(u"◊ дом▪nganga") << QStringList{QString::fromUtf16(u"дом")};
  QTest::newRow("RusViet: unaccented Latin goes Vietnamese-Russian")
      << "NgaVitNga1" << int(PaneId::RusViet) << QString::fromUtf16(u"sách") << "TntComboBox1"
      << QString::fromUtf16(u"sách") << int(PaneId::VietRus) << QString::fromUtf16(u"◊ sách▪vietnga")
      << QStringList{QString::fromUtf16(u"sách")};
  // "đ" does not count as plain Latin, so the word goes to the Russian box. The shown entry and
  // the history hold брат, the headword the Russian list lands on, not the selection.
  QTest::newRow("RusViet: d with stroke goes Russian")
      << "NgaVitNga1" << int(PaneId::RusViet) << QString::fromUtf16(u"đẹp") << "TntComboBox3"
      << QString::fromUtf16(u"đẹp") << int(PaneId::RusViet) << QString::fromUtf16(u"◊ брат▪ngaviet")
      << QStringList{QString::fromUtf16(u"брат")};
  // From the Russian-Russian view the stress mark stays in the box and nothing joins the history.
  QTest::newRow("RusRus: typed with its stress mark, shows RusViet")
      << "NgaVitNga1" << int(PaneId::RusRus) << QString::fromUtf16(u"кни\u0301га") << "TntComboBox3"
      << QString::fromUtf16(u"кни\u0301га") << int(PaneId::RusViet) << QString::fromUtf16(u"◊ книга▪ngaviet")
      << QStringList{};
  QTest::newRow("VietRus: into the Russian box") << "NgaVitNga1" << int(PaneId::VietRus)
                                                 << QString::fromUtf16(u"окно") << "TntComboBox3"
                                                 << QString::fromUtf16(u"окно") << int(PaneId::RusRus)
                                                 << QString::fromUtf16(u"◊ окно▪nganga") << QStringList{};
  QTest::newRow("EngEng: English box, EngViet shown") << "AnhVitAnh1" << int(PaneId::EngEng) << "use"
                                                      << "TntComboBox6" << "use" << int(PaneId::EngViet)
                                                      << QString::fromUtf16(u"◊ use▪anhviet") << QStringList{"use"};
  QTest::newRow("EngViet: not Vietnamese, the English way") << "AnhVitAnh1" << int(PaneId::EngViet) << "box"
                                                            << "TntComboBox6" << "box" << int(PaneId::EngEng)
                                                            << QString("@box-anhanh") << QStringList{"box"};
  // A headword found in the Vietnamese-English list is selected there, the box stays empty, and
  // the word still joins the history.
  QTest::newRow("VietEng: found Vietnamese, picked without typing")
      << "AnhVitAnh1" << int(PaneId::VietEng) << QString::fromUtf16(u"sách") << "TntComboBox12" << QString()
      << int(PaneId::VietEng) << QString::fromUtf16(u"◊ sách▪ vietanh") << QStringList{QString::fromUtf16(u"sách")};
  // "hoà" lands on the first Vietnamese headword, which counts as not found, so it goes the
  // English way and the history records "go", the headword shown.
  QTest::newRow("VietEng: the first Vietnamese headword counts as not found")
      << "AnhVitAnh1" << int(PaneId::VietEng) << QString::fromUtf16(u"hoà") << "TntComboBox6"
      << QString::fromUtf16(u"hoà") << int(PaneId::EngViet) << QString::fromUtf16(u"◊ go▪anhviet")
      << QStringList{"go"};
  QTest::newRow("FraViet") << "PhapVitVitPhapVitVit1" << int(PaneId::FraViet) << "maison" << "TntComboBox15"
                           << "maison" << int(PaneId::FraViet) << QString::fromUtf16(u"◊ maison▪ phapviet")
                           << QStringList{"maison"};
  QTest::newRow("VietFra") << "PhapVitVitPhapVitVit1" << int(PaneId::VietFra) << QString::fromUtf16(u"école")
                           << "TntComboBox15" << QString::fromUtf16(u"école") << int(PaneId::FraViet)
                           << QString::fromUtf16(u"◊ école▪ phapviet") << QStringList{QString::fromUtf16(u"école")};
  QTest::newRow("VietViet: the first headword is typed in")
      << "PhapVitVitPhapVitVit1" << int(PaneId::VietViet) << QString::fromUtf16(u"nhà") << "TntComboBox21"
      << QString::fromUtf16(u"nhà") << int(PaneId::VietViet) << QString::fromUtf16(u"◊ nhà▪ vietviet")
      << QStringList{QString::fromUtf16(u"nhà")};
  QTest::newRow("VietViet: a later headword is picked") << "PhapVitVitPhapVitVit1" << int(PaneId::VietViet)
                                                        << QString::fromUtf16(u"đẹp") << "TntComboBox21" << QString()
                                                        << int(PaneId::VietViet)
                                                        << QString::fromUtf16(u"◊ đẹp▪ vietviet")
                                                        << QStringList{QString::fromUtf16(u"đẹp")};
  QTest::newRow("UserEdit: picked") << "Nguidngtnhp1" << int(PaneId::UserEdit) << QString::fromUtf16(u"từ ")
                                    << "TntComboBox2" << QString() << int(PaneId::UserEdit)
                                    << QString::fromUtf16(u"◊ từ▪edit") << QStringList{QString::fromUtf16(u"từ")};
  // "moi" is typed, but the list lands on "mới", which is shown and remembered.
  QTest::newRow("UserEdit: a word it lacks is typed") << "Nguidngtnhp1" << int(PaneId::UserEdit) << "moi"
                                                      << "TntComboBox2" << "moi" << int(PaneId::UserEdit)
                                                      << QString::fromUtf16(u"◊ mới▪edit")
                                                      << QStringList{QString::fromUtf16(u"mới")};
  QTest::newRow("two spaces keep one") << "PhapVitVitPhapVitVit1" << int(PaneId::FraViet) << "livre  "
                                       << "TntComboBox15" << "livre " << int(PaneId::FraViet)
                                       << QString::fromUtf16(u"◊ livre▪ phapviet") << QStringList{"livre"};
}

void CaptureTest::entryPaneMembers() {
  QFETCH(QString, groupItem);
  QFETCH(int, view);
  QFETCH(QString, selection);
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(int, shownPane);
  QFETCH(QString, shownEntry);
  QFETCH(QStringList, history);
  Services services;
  WindowFixture fixture(services.Window());
  MainForm& form = fixture.form();
  fixture.ClickMenuItem(groupItem.toStdString());
  SetChecked(form, item::Tdngtimnguyenth1, false);
  SetChecked(form, item::Tdngdch1, false);
  const PaneControls& shown = form.Controls(PaneId(shownPane));
  // The pane expected to change is cleared first, so QTRY_COMPARE cannot pass on an entry shown
  // earlier.
  shown.view->ClearEntry();
  // The user selects in the view and lets the mouse button go.
  EntryView* entryView = form.Controls(PaneId(view)).view;
  entryView->setPlainText(selection);
  entryView->selectAll();
  // Releasing the left button over the viewport is what starts the look-up of the selection.
  QTest::mouseRelease(entryView->viewport(), Qt::LeftButton, {}, entryView->viewport()->rect().center());
  QCOMPARE(fixture.Input(input.toStdString())->currentText(), typed);
  QTRY_COMPARE(fixture.ViewText(PaneId(shownPane)), shownEntry);
  QCOMPARE(HistoryOf(fixture.Input(input.toStdString())), history);
  // Nothing is spoken and the word does not go to the hand-over.
  QCOMPARE(services.speech.spoken.size(), size_t{0});
}

void CaptureTest::baseFormFromTheRussianRussianViewKeepsItsEntry() {
  Services services;
  services.finder.known = u"книги";
  WindowFixture fixture(services.Window(true));
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("NgaVitNga1");
  SetChecked(form, item::Tdngtimnguyenth1, true);
  const PaneControls& rusRus = form.Controls(PaneId::RusRus);
  rusRus.list->SelectFromCode(4);  // читать
  rusRus.view->ClearEntry();
  // The box text is kept to show afterwards that the found word was not typed.
  const QString before = fixture.Input("TntComboBox3")->currentText();
  EntryView* view = rusRus.view;
  view->setPlainText(QString::fromUtf16(u"книги"));
  view->selectAll();
  // The finder knows "книги", so the base-form path runs once and the word goes to the hand-over.
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
  QCOMPARE(services.finder.asked.size(), size_t{1});
  QCOMPARE(services.finder.asked[0].second, std::u16string(u"книги"));
  QCOMPARE(form.WordHandOver().text(), QString::fromUtf16(u"книги"));
  // Not typed; the word joins the history; the Russian-Russian pane keeps
  // its selection and shows it again.
  QCOMPARE(fixture.Input("TntComboBox3")->currentText(), before);
  QCOMPARE(HistoryOf(fixture.Input("TntComboBox3")), QStringList{QString::fromUtf16(u"книги")});
  QCOMPARE(fixture.SelectedHeadword(PaneId::RusRus), QString::fromUtf16(u"читать"));
  QTRY_COMPARE(fixture.ViewText(PaneId::RusRus), QString::fromUtf16(u"◊ читать▪nganga"));

  // From the Russian-Vietnamese view the first stress mark goes before the
  // finder sees the word.
  services.finder.asked.clear();
  view = form.Controls(PaneId::RusViet).view;
  view->setPlainText(QString::fromUtf16(u"кни\u0301ги"));
  view->selectAll();
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
  QCOMPARE(services.finder.asked.size(), size_t{1});
  // The finder sees the word without its stress mark.
  QCOMPARE(services.finder.asked[0].second, std::u16string(u"книги"));
}

void CaptureTest::gesturesFireTheArmedModesOnly() {
  using Kind = capture::GestureSeen::Kind;
  struct Case {
    const char* mode;
    Kind kind;
    bool shift;
    bool ctrl;
    int fired;
  };
  // Right click with both Shift and Ctrl still fires plain right click, while the Shift and Ctrl
  // variants need their own key. Select + right click does not answer a lone Shift.
  const Case cases[] = {
      {"miPointShiftRightMouse", Kind::RightButton, false, false, 0},
      {"miPointShiftRightMouse", Kind::RightButton, true, false, 1},
      {"miPointCtrlRightMouse", Kind::RightButton, true, false, 0},
      {"miPointCtrlRightMouse", Kind::RightButton, false, true, 1},
      {"miPointRightMouse", Kind::RightButton, true, true, 1},
      {"miSelectAndPressShift", Kind::CtrlAlone, false, false, 0},
      {"miSelectAndPressShift", Kind::ShiftAlone, false, false, 1},
      {"miPointMousePressCtrl", Kind::CtrlAlone, false, false, 1},
      {"miSelectAndRightMouse", Kind::ShiftAlone, false, false, 0},
  };
  for (const Case& c : cases) {
    Services services;
    WindowFixture fixture(services.Window());
    fixture.ClickMenuItem(c.mode);
    // fired is the number of armed modes the gesture set off, and each case sends one gesture to a
    // fresh window.
    const int fired = fixture.window().captureTriggers().GestureMade({c.kind, c.shift, c.ctrl, {}, {}});
    QVERIFY2(fired == c.fired, c.mode);
  }
}

void CaptureTest::trayImagesDifferAtSmallSizes() {
  for (const int size : {16, 22}) {
    std::vector<QImage> images;
    for (int i = 0; i < capture::kCaptureImageCount; ++i) {
      // Each image must be square at the asked size and not transparent at its centre.
      images.push_back(capture::DrawCaptureImage(i, size).toImage());
      QCOMPARE(images.back().size(), QSize(size, size));
      QVERIFY(images.back().pixelColor(size / 2, size / 2).alpha() > 0);
      // Every image is compared with all the images before it, so any two alike fail with both
      // indexes.
      for (int j = 0; j < i; ++j) QVERIFY2(images[static_cast<size_t>(j)] != images.back(), qPrintable(QString("%1 %2").arg(j).arg(i)));
    }
  }
}

// Answers "book" for a request at x = 1 only after it is let go (whether or
// not it was stopped), and "play" at once for any other.
class SlowFirstProvider final : public capture::WordAtPointer {
 public:
  std::optional<capture::PointerWord> Find(const capture::PointerWordRequest& request, std::stop_token) override {
    std::unique_lock lock(mutex_);
    // The request is counted and signalled before the provider decides how to answer, so
    // WaitUntilAsked wakes even for the request that then blocks.
    ++asked_;
    changed_.notify_all();
    if (request.at.x != 1) return capture::PointerWord{u"play", "test"};
    // wait releases the mutex while blocked, so Release and WaitUntilAsked can still take it. The
    // stop token is never looked at, so a stopped request still returns "book" once released.
    changed_.wait(lock, [this] { return released_; });
    return capture::PointerWord{u"book", "test"};
  }
  bool WaitUntilAsked(int times) {
    std::unique_lock lock(mutex_);
    // The wait is capped at 10 seconds, so a worker that never asks fails the test instead of
    // hanging it.
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return asked_ >= times; });
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  void Prepare(const std::vector<std::string>& languages) override {
    const std::lock_guard lock(mutex_);
    // Each language list the window asks to load ahead is kept, in call order.
    prepared_.push_back(languages);
  }
  std::vector<std::vector<std::string>> Prepared() {
    const std::lock_guard lock(mutex_);
    return prepared_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int asked_ = 0;
  bool released_ = false;
  std::vector<std::vector<std::string>> prepared_;
};

void CaptureTest::pointModesAskOnTheWorkerAndKeepTheLatestAnswer() {
  SlowFirstProvider provider;
  Services services;
  WindowServices window = services.Window();
  window.wordAtPointer = &provider;
  WindowFixture fixture(window);
  fixture.ClickMenuItem("AnhVitAnh1");
  SetChecked(fixture.form(), item::Tdngtimnguyenth1, false);
  // Nothing is loaded ahead before a point mode is armed.
  QVERIFY(provider.Prepared().empty());
  fixture.ClickMenuItem("miPointMousePressShift");
  // Arming a point mode has the provider load ahead for the group's
  // languages, on its worker.
  QTRY_COMPARE(provider.Prepared().size(), size_t{1});
  QVERIFY(!provider.Prepared()[0].empty());
  // The English group's first language is "eng".
  QCOMPARE(provider.Prepared()[0][0], std::string("eng"));
  QSignalSpy answered(&fixture.window().captureTriggers(), &capture::CaptureTriggerController::pointerWordAnswered);
  using Kind = capture::GestureSeen::Kind;
  // The first request holds the provider: the GUI thread goes on at once.
  QCOMPARE(fixture.window().captureTriggers().GestureMade({Kind::ShiftAlone, false, false, {1, 1}, {}}), 1);
  // The first request must be held by the worker before the second is sent, so the second surely
  // overtakes it.
  QVERIFY(provider.WaitUntilAsked(1));
  QCOMPARE(fixture.window().captureTriggers().GestureMade({Kind::ShiftAlone, false, false, {2, 2}, {}}), 1);
  // Once released, the first request answers "book", after "play" was already asked for.
  provider.Release();
  QTRY_COMPARE(fixture.Input("TntComboBox6")->currentText(), QString("play"));
  // The wait gives the stale answer time to arrive, so the checks below would see it if it were
  // applied.
  QTest::qWait(100);
  // The overtaken answer never reaches the window.
  QCOMPARE(answered.size(), 1);
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), QString("play"));
}

}  // namespace lexorin::test

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because CaptureTest declares Q_OBJECT in this .cpp file.
QTEST_MAIN(lexorin::test::CaptureTest)
#include "window_capture_test.moc"
