// The look-up chain: typing, Enter, list clicks and the history, the clear
// commands, and the base-form finder and speech it calls.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/lookup_controller.h"
#include "dictionary/ui/word_list_view.h"
#include "tests/app/window_fixture.h"

namespace lexorin::test {

namespace {

// Reads the drop-down items, which these tests treat as the input's history, top first.
QStringList HistoryOf(QComboBox* input) {
  QStringList items;
  for (int i = 0; i < input->count(); ++i) items << input->itemText(i);
  return items;
}

// Finds the base form of exactly one word.
class OneWordFinder final : public BaseFormFinder {
 public:
  // Records every question and returns true only for the one known word; the window takes true as
  // the finder having shown the word itself.
  bool FindAndShow(BaseFormLanguage language, std::u16string_view word) override {
    asked.emplace_back(language, std::u16string(word));
    return word == known;
  }
  std::u16string known;
  std::vector<std::pair<BaseFormLanguage, std::u16string>> asked;
};

}  // namespace

class LookupTest : public QObject {
  Q_OBJECT
 private slots:
  void typingFollowsAutoTranslate();
  void typingFindsHeadwordsInAnyLetterCase();
  void baseFormFinderComesFirstWithAutoFindInfinitive();
  void enterShowsBothPanesAndKeepsTheHistory();
  void listClicksAddToTheHistoryAtTheirPosition();
  void keysHideTheResultList();
  void clearCommands_data();
  void clearCommands();
  void hiddenButtonsAreReachableByName();
  void wordsFromOutsideGoThroughTheGroupsMainInput_data();
  void wordsFromOutsideGoThroughTheGroupsMainInput();
  void mouseSelectionEndingOnAnotherHeadwordShowsIt();
  void decomposedMarksFindTheComposedHeadword();
  void eitherTonePlacementFindsTheHeadword();
};

// Press, move and release are sent one by one so that the selection follows the drag from row 0 to
// row 2.
void LookupTest::mouseSelectionEndingOnAnotherHeadwordShowsIt() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("AnhVitAnh1");
  WordListView* list = form.Controls(PaneId::EngViet).list;
  const QPoint from = list->visualRect(list->model()->index(0, 0)).center();
  const QPoint to = list->visualRect(list->model()->index(2, 0)).center();
  // Press on "book", drag, release on "go".
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
  // The move event is built by hand so that it carries the held left button.
  QMouseEvent move(QEvent::MouseMove, to, list->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &move);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
  QCOMPARE(fixture.SelectedHeadword(PaneId::EngViet), QString("go"));
  // The expected text is the entry "@go-anhviet" as this pane renders it.
  QTRY_COMPARE(fixture.ViewText(PaneId::EngViet), QString::fromUtf16(u"◊ go▪anhviet"));
  // The headword reached by dragging also becomes the top history item of the group's input.
  QCOMPARE(fixture.Input("TntComboBox6")->itemText(0), QString("go"));
}

void LookupTest::decomposedMarksFindTheComposedHeadword() {
  WindowFixture fixture;
  fixture.ClickMenuItem("AnhVitAnh1");
  // "sách" as some input methods and pasted web text give it: a, then U+0301.
  WindowFixture::Type(fixture.Input("TntComboBox12"), QString::fromUtf16(u"sa\u0301ch"));
  QCOMPARE(fixture.SelectedHeadword(PaneId::VietEng), QString::fromUtf16(u"sách"));
  QTRY_COMPARE(fixture.ViewText(PaneId::VietEng), QString::fromUtf16(u"◊ sách▪ vietanh"));
}

// The dictionary writes "hoà"; a user's input method may write "hòa".
void LookupTest::eitherTonePlacementFindsTheHeadword() {
  WindowFixture fixture;
  fixture.ClickMenuItem("AnhVitAnh1");
  // Pairs of typed text and the headword that must be selected: the tone mark on either vowel, and
  // upper case.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"hòa", u"hoà"}, {u"hoà", u"hoà"}, {u"khỏe", u"khoẻ"}, {u"KHỎE", u"khoẻ"}};
  for (const auto& [typed, found] : cases) {
    // Cleared on each round so that the typed text is not appended to the previous case.
    fixture.Input("TntComboBox12")->clearEditText();
    WindowFixture::Type(fixture.Input("TntComboBox12"), QString::fromUtf16(typed.data(), typed.size()));
    QCOMPARE(fixture.SelectedHeadword(PaneId::VietEng), QString::fromUtf16(found.data(), found.size()));
  }
}

void LookupTest::typingFollowsAutoTranslate() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("NgaVitNga1");
  // The toggle starts checked and this click unchecks it. Typing in the left input then still
  // selects in both lists but renders nothing, while the right-hand input keeps rendering.
  fixture.ClickMenuItem("Tdngdch1");
  QVERIFY(!form.MenuItem("Tdngdch1")->isChecked());

  WindowFixture::Type(fixture.Input("TntComboBox3"), QString::fromUtf16(u"кни"));
  QCOMPARE(fixture.SelectedHeadword(PaneId::RusViet), QString::fromUtf16(u"книга"));
  QCOMPARE(fixture.SelectedHeadword(PaneId::RusRus), QString::fromUtf16(u"книга"));
  // No render was even started for the two panes.
  QCOMPARE(form.Controls(PaneId::RusViet).view->generation(), uint64_t{0});
  QCOMPARE(form.Controls(PaneId::RusRus).view->generation(), uint64_t{0});
  // The right-hand input shows on every change.
  WindowFixture::Type(fixture.Input("TntComboBox1"), QString::fromUtf16(u"nhà"));
  QTRY_COMPARE(fixture.ViewText(PaneId::VietRus), QString::fromUtf16(u"◊ nhà▪vietnga"));
  QCOMPARE(fixture.ViewText(PaneId::RusViet), QString());

  fixture.ClickMenuItem("Tdngdch1");
  // Three backspaces remove "кни" before the new word is typed; with the toggle checked again,
  // both panes render.
  WindowFixture::Type(fixture.Input("TntComboBox3"), QString::fromUtf16(u"\b\b\bдом"));
  QTRY_COMPARE(fixture.ViewText(PaneId::RusViet), QString::fromUtf16(u"◊ дом▪ngaviet"));
  QTRY_COMPARE(fixture.ViewText(PaneId::RusRus), QString::fromUtf16(u"◊ дом▪nganga"));
}

void LookupTest::wordsFromOutsideGoThroughTheGroupsMainInput_data() {
  QTest::addColumn<int>("group");
  QTest::addColumn<QString>("menuItem");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("pane");
  QTest::addColumn<QString>("entry");
  QTest::newRow("Russian") << int(GroupId::Russian) << "NgaVitNga1" << "TntComboBox3" << QString::fromUtf16(u"окно")
                           << int(PaneId::RusRus) << QString::fromUtf16(u"◊ окно▪nganga");
  QTest::newRow("English") << int(GroupId::English) << "AnhVitAnh1" << "TntComboBox6" << "play"
                           << int(PaneId::EngViet) << QString::fromUtf16(u"◊ play▪anhviet");
  QTest::newRow("editable") << int(GroupId::Editable) << "Nguidngtnhp1" << "TntComboBox2" << QString::fromUtf16(u"từ")
                            << int(PaneId::UserEdit) << QString::fromUtf16(u"◊ từ▪edit");
}

void LookupTest::wordsFromOutsideGoThroughTheGroupsMainInput() {
  QFETCH(int, group);
  QFETCH(QString, menuItem);
  QFETCH(QString, input);
  QFETCH(QString, word);
  QFETCH(int, pane);
  QFETCH(QString, entry);
  WindowFixture fixture;
  fixture.ClickMenuItem(menuItem.toStdString());
  // Called directly, as code outside the window would call it, bypassing the input box; the word
  // must still appear in the group's main input.
  fixture.window().lookup().LookUpWord(static_cast<GroupId>(group), word.toStdU16String());
  QCOMPARE(fixture.Input(input.toStdString())->currentText(), word);
  QTRY_COMPARE(fixture.ViewText(static_cast<PaneId>(pane)), entry);
  // The same word again is looked up again: a view emptied since shows it anew.
  fixture.form().Controls(static_cast<PaneId>(pane)).view->ClearEntry();
  fixture.window().lookup().LookUpWord(static_cast<GroupId>(group), word.toStdU16String());
  QTRY_COMPARE(fixture.ViewText(static_cast<PaneId>(pane)), entry);
}

void LookupTest::typingFindsHeadwordsInAnyLetterCase() {
  WindowFixture fixture;
  fixture.ClickMenuItem("PhapVitVitPhapVitVit1");
  // Upper-case É must still match the lower-case headword.
  WindowFixture::Type(fixture.Input("TntComboBox15"), QString::fromUtf16(u"ÉCOLE"));
  QCOMPARE(fixture.SelectedHeadword(PaneId::FraViet), QString::fromUtf16(u"école"));
  QTRY_COMPARE(fixture.ViewText(PaneId::FraViet), QString::fromUtf16(u"◊ école▪ phapviet"));
  // The French input also searches the Vietnamese-French list.
  QCOMPARE(fixture.SelectedHeadword(PaneId::VietFra), QString::fromUtf16(u"sách"));
}

void LookupTest::baseFormFinderComesFirstWithAutoFindInfinitive() {
  OneWordFinder finder;
  finder.known = u"books";
  WindowServices services;
  services.baseForms = &finder;
  WindowFixture fixture(services);
  fixture.ClickMenuItem("AnhVitAnh1");
  QComboBox* input = fixture.Input("TntComboBox6");

  // setEditText fires the text change at once, so the finder is asked synchronously, exactly once,
  // for English.
  input->setEditText("books");
  QCOMPARE(finder.asked.size(), size_t{1});
  QCOMPARE(finder.asked[0].first, BaseFormLanguage::English);
  // WordHandOver holds the word that was passed to the finder.
  QCOMPARE(fixture.form().WordHandOver().text(), QString("books"));
  // The finder showed the word itself: the chain stops.
  QCOMPARE(fixture.SelectedHeadword(PaneId::EngViet), QString());

  input->setEditText("play");  // not found: the chain goes on as typed
  QCOMPARE(fixture.SelectedHeadword(PaneId::EngViet), QString("play"));

  // After this click the finder is still asked, but the chain goes on even though the finder
  // succeeded, and the list selects "book".
  fixture.ClickMenuItem("Tdngtimnguyenth1");
  input->setEditText("books");
  QCOMPARE(finder.asked.size(), size_t{2});
  QCOMPARE(fixture.SelectedHeadword(PaneId::EngViet), QString("book"));
  // Inputs without a finder never ask it.
  fixture.ClickMenuItem("Tdngtimnguyenth1");
  fixture.Input("TntComboBox12")->setEditText("nh");
  QCOMPARE(finder.asked.size(), size_t{2});
}

void LookupTest::enterShowsBothPanesAndKeepsTheHistory() {
  WindowFixture fixture;
  fixture.ClickMenuItem("AnhVitAnh1");
  fixture.ClickMenuItem("Tdngdch1");
  QComboBox* input = fixture.Input("TntComboBox6");
  WindowFixture::Type(input, "bo");
  QTest::keyClick(input, Qt::Key_Return);
  // Enter stores the selected headword, not the typed text, and leaves "bo" in the box.
  QCOMPARE(HistoryOf(input), QStringList{"book"});
  QCOMPARE(input->currentText(), QString("bo"));
  QTRY_COMPARE(fixture.ViewText(PaneId::EngViet), QString::fromUtf16(u"◊ book▪anhviet"));
  QTRY_COMPARE(fixture.ViewText(PaneId::EngEng), QString::fromUtf16(u"@book-anhanh"));

  WindowFixture::Type(input, "x");
  QTest::keyClick(input, Qt::Key_Enter);
  // Three backspaces clear "box". "BOOK" selects "book", which is already in the history, so
  // nothing is added and "box" stays on top; the box keeps the upper-case text.
  WindowFixture::Type(input, QString("\b\b\bBOOK"));
  QTest::keyClick(input, Qt::Key_Return);
  QCOMPARE(HistoryOf(input), (QStringList{"box", "book"}));
  QCOMPARE(input->currentText(), QString("BOOK"));
  // The right-hand inputs have no Enter behaviour.
  QComboBox* right = fixture.Input("TntComboBox12");
  WindowFixture::Type(right, "nh");
  QTest::keyClick(right, Qt::Key_Return);
  // Return in the right-hand input leaves its history empty.
  QCOMPARE(right->count(), 0);
}

void LookupTest::listClicksAddToTheHistoryAtTheirPosition() {
  RecordingSpeech speech;
  WindowServices services;
  services.speech = &speech;
  WindowFixture fixture(services);
  fixture.ClickMenuItem("AnhVitAnh1");
  QComboBox* input = fixture.Input("TntComboBox6");
  input->setEditText("pl");

  fixture.ClickWordList(PaneId::EngEng, 2);   // go: at the end
  fixture.ClickWordList(PaneId::EngViet, 3);  // make: at the top
  fixture.ClickWordList(PaneId::EngEng, 0);   // book: at the end
  fixture.ClickWordList(PaneId::EngViet, 3);  // make again: stays where it is
  fixture.ClickWordList(PaneId::EngEng, 2);
  // The click on the English-English list comes last and the one on the English-Vietnamese list
  // comes before it, so each view shows the last headword clicked in its own list.
  QCOMPARE(HistoryOf(input), (QStringList{"make", "go", "book"}));
  QCOMPARE(input->currentText(), QString("pl"));
  QTRY_COMPARE(fixture.ViewText(PaneId::EngEng), QString::fromUtf16(u"@go-anhanh"));
  QTRY_COMPARE(fixture.ViewText(PaneId::EngViet), QString::fromUtf16(u"◊ make▪anhviet"));
  // Five clicks give five utterances; the second one is "make" for the English group.
  QCOMPARE(speech.spoken.size(), size_t{5});
  QCOMPARE(speech.spoken[1], std::make_pair(GroupId::English, QString("make")));

  // The Vietnamese-English list has no voice; without Auto pronounce nothing is spoken.
  fixture.ClickWordList(PaneId::VietEng, 3);
  // Row 3 of that list is "sách": the click adds it to that input's history but speaks nothing.
  QCOMPARE(HistoryOf(fixture.Input("TntComboBox12")), QStringList{QString::fromUtf16(u"sách")});
  // Tdngphatam1 starts checked, so this click unchecks it. The next click then speaks nothing and,
  // since "book" is already present, leaves the history as it was.
  fixture.ClickMenuItem("Tdngphatam1");
  fixture.ClickWordList(PaneId::EngViet, 0);
  QCOMPARE(speech.spoken.size(), size_t{5});
  QCOMPARE(HistoryOf(input), (QStringList{"make", "go", "book"}));
}

void LookupTest::keysHideTheResultList() {
  WindowFixture fixture;
  fixture.ClickMenuItem("NgaVitNga1");
  // The result list is filled and shown by hand, so the test does not depend on how the window
  // fills it.
  QListWidget* results = fixture.form().ResultList("TntListBox5");
  results->addItem(QString::fromUtf16(u"окно"));
  results->show();
  // A Left arrow in the input is enough to hide the list.
  QTest::keyClick(fixture.Input("TntComboBox3"), Qt::Key_Left);
  QVERIFY(!results->isVisible());

  // A click on a result selects and shows the word and keeps it in the history.
  results->show();
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(0)).center());
  QCOMPARE(fixture.SelectedHeadword(PaneId::RusViet), QString::fromUtf16(u"окно"));
  QTRY_COMPARE(fixture.ViewText(PaneId::RusViet), QString::fromUtf16(u"◊ окно▪ngaviet"));
  QCOMPARE(HistoryOf(fixture.Input("TntComboBox3")), QStringList{QString::fromUtf16(u"окно")});
}

void LookupTest::clearCommands_data() {
  QTest::addColumn<QString>("groupItem");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("input");
  QTest::addColumn<int>("pane");
  QTest::addColumn<QString>("word");
  QTest::newRow("Russian left") << "NgaVitNga1" << int(Qt::Key_F4) << "TntComboBox3" << int(PaneId::RusViet)
                                << QString::fromUtf16(u"окно");
  QTest::newRow("Russian right") << "NgaVitNga1" << int(Qt::Key_F3) << "TntComboBox1" << int(PaneId::VietRus) << "anh";
  QTest::newRow("English left") << "AnhVitAnh1" << int(Qt::Key_F4) << "TntComboBox6" << int(PaneId::EngViet) << "go";
  QTest::newRow("English right") << "AnhVitAnh1" << int(Qt::Key_F3) << "TntComboBox12" << int(PaneId::VietEng) << "nh";
  QTest::newRow("French left") << "PhapVitVitPhapVitVit1" << int(Qt::Key_F4) << "TntComboBox15"
                               << int(PaneId::FraViet) << "livre";
  QTest::newRow("French right") << "PhapVitVitPhapVitVit1" << int(Qt::Key_F3) << "TntComboBox21"
                                << int(PaneId::VietViet) << "sa";
  QTest::newRow("Editable left") << "Nguidngtnhp1" << int(Qt::Key_F4) << "TntComboBox2" << int(PaneId::UserEdit)
                                 << QString::fromUtf16(u"từ");
}

void LookupTest::clearCommands() {
  QFETCH(QString, groupItem);
  QFETCH(int, key);
  QFETCH(QString, input);
  QFETCH(int, pane);
  QFETCH(QString, word);
  WindowFixture fixture;
  fixture.ClickMenuItem(groupItem.toStdString());
  QComboBox* box = fixture.Input(input.toStdString());
  // Return makes the pane render, which gives the clear key something to empty.
  box->setEditText(word);
  QTest::keyClick(box, Qt::Key_Return);
  QTRY_VERIFY(!fixture.ViewText(static_cast<PaneId>(pane)).isEmpty());
  // Sent to the form itself: by the data rows, F4 clears the left input and F3 the right one.
  QTest::keyClick(&fixture.form(), static_cast<Qt::Key>(key));
  QCOMPARE(box->currentText(), QString());
  QCOMPARE(fixture.ViewText(static_cast<PaneId>(pane)), QString());
  // Focus may return only after the event loop runs, hence the retrying check.
  QTRY_VERIFY(box->hasFocus());
  // Clearing is no look-up, and a render still on its way stays out.
  QTest::qWait(50);
  QCOMPARE(fixture.ViewText(static_cast<PaneId>(pane)), QString());
}

void LookupTest::hiddenButtonsAreReachableByName() {
  WindowFixture fixture;
  fixture.ClickMenuItem("Nguidngtnhp1");
  LookupController& lookup = fixture.window().lookup();
  fixture.ClickMenuItem("Tdngdch1");
  fixture.Input("TntComboBox2")->setEditText(QString::fromUtf16(u"từ"));
  QCOMPARE(fixture.SelectedHeadword(PaneId::UserEdit), QString::fromUtf16(u"từ"));
  // ClickButton reports whether a button with that name exists. With the toggle off, typing only
  // selected the word; the button then renders it.
  QVERIFY(lookup.ClickButton("TntButton20"));
  QTRY_COMPARE(fixture.ViewText(PaneId::UserEdit), QString::fromUtf16(u"◊ từ▪edit"));
  QVERIFY(!lookup.ClickButton("NoSuchButton"));
  // F3 does nothing for the editable dictionary.
  fixture.ClickMenuItem("HpnhpVitNga1");
  QCOMPARE(fixture.Input("TntComboBox2")->currentText(), QString::fromUtf16(u"từ"));
  QCOMPARE(fixture.ViewText(PaneId::UserEdit), QString::fromUtf16(u"◊ từ▪edit"));
}

}  // namespace lexorin::test

QTEST_MAIN(lexorin::test::LookupTest)
#include "window_lookup_test.moc"
