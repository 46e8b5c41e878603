// The user dictionaries in the window: the editor of the editable pane
// (field marks, stress mark, Save word, Delete word, the keys of the
// Russian-Vietnamese view) and "Configure selectable dictionary" with a
// scripted file dialog, across a close and the next start.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/settings/ini_settings_store.h"
#include "app/shell/program_start.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/group_marks.h"
#include "dictionary/text_encoding.h"
#include "dictionary/ui/catalogue_controller.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/lookup_controller.h"
#include "dictionary/ui/word_list_view.h"
#include "tests/app/window_fixture.h"
#include "userdict/edit_messages.h"
#include "userdict/index_set.h"
#include "userdict/ui/dictionary_file_chooser.h"

namespace lexorin::test {
namespace {

// A file dialog that answers as scripted and records what it was asked.
class ScriptedChooser final : public DictionaryFileChooser {
 public:
  // Counts the call, keeps the request's preset name, filter and folder for the test to check, and
  // returns the scripted answer.
  std::optional<std::string> ChooseDictionaryFile(const DictionaryFileRequest& request) override {
    ++asked;
    presetName = request.presetName;
    filter = request.filter;
    folder = request.folder;
    return answer;
  }
  // std::nullopt, the default, is the answer of a cancelled dialog; a path is a chosen file.
  std::optional<std::string> answer;
  int asked = 0;
  std::string presetName;
  std::string filter;
  std::filesystem::path folder;
};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string instead
// of failing.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The four files of the editable dictionary in a fixed order, so two snapshots compare file by
// file; used to prove a refused save left every byte unchanged.
std::vector<std::string> EditableFiles(const WindowFixture& fixture) {
  std::vector<std::string> files;
  for (const std::string_view name : {"edit.index1", "edit.index2", "edit.index3", "edit.dict"}) {
    files.push_back(FileBytes(fixture.DataFile(name)));
  }
  return files;
}

// What the pane's list model holds, row by row, that is what the window shows, as opposed to
// HeadwordsOnDisk.
QStringList Headwords(MainForm& form, PaneId pane) {
  QStringList headwords;
  const HeadwordListModel& model = *form.Controls(pane).model;
  for (size_t row = 0; row < model.size(); ++row) headwords << model.HeadwordAt(row);
  return headwords;
}

// The headwords the editable dictionary's files hold now.
QStringList HeadwordsOnDisk(const WindowFixture& fixture) {
  // Loads the edit base of the Data folder afresh, apart from the window's loaded copy, so a match
  // with Headwords shows the window and its files agree. A row without a headword reads as an
  // empty string.
  const auto loaded = LoadedDictionary::Load(DictionaryPaths::ForBase(fixture.folder().path() / "Data", "edit"));
  QStringList headwords;
  for (size_t row = 0; row < loaded->size(); ++row) headwords << Q(loaded->headwords().At(row).value_or(u""));
  return headwords;
}

// The editable pane's view doubles as the entry editor; every other pane's view is read-only.
QTextEdit& Editor(MainForm& form) { return *form.Controls(PaneId::UserEdit).view; }

// Each entry's body is "@" followed by the headword in UTF-8; entries are sorted before writing,
// so callers may list headwords in any order.
void WriteDictionaryAt(const std::filesystem::path& folder, std::string_view base,
                       const std::vector<std::u16string>& headwords) {
  std::vector<DictionaryEntry> entries;
  for (const std::u16string& headword : headwords) entries.push_back({headword, "@" + Utf16ToUtf8(headword)});
  SortEntries(entries);
  WriteDictionary(DictionaryPaths::ForBase(folder, base), entries);
}

// Message texts come back as UTF-8 std::string, so expected Vietnamese texts are converted before
// comparing.
std::string Utf8(const char16_t* text) { return Utf16ToUtf8(text); }

}  // namespace

class UserDictionariesTest : public QObject {
  Q_OBJECT
 private slots:
  // choiceSurvivesCloseAndNextStart closes the main form; this keeps that close from ending the
  // application's event loop for the tests that follow.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void onlyTheEditablePaneIsAnEditor();
  void marksGoToTheEditorByShortcut_data();
  void marksGoToTheEditorByShortcut();
  void stressMarkGoesBeforeTheLastCharacter_data();
  void stressMarkGoesBeforeTheLastCharacter();
  void russianViewKeysActOnTheEditor_data();
  void russianViewKeysActOnTheEditor();
  void saveWordShowsTheNewHeadwordAndItsEntry();
  void deleteWordSelectsTheSecondAfterAndKeepsTheLast();
  void refusalsShowTheirTextAndChangeNothing_data();
  void refusalsShowTheirTextAndChangeNothing();
  void newDictionaryIsCreatedAndLoadedOnce();
  void interruptedCommandIsFinishedOrDroppedBeforeLoading_data();
  void interruptedCommandIsFinishedOrDroppedBeforeLoading();
  void renderInFlightKeepsItsDictionary();
  void chosenFileSetsTheFourPaths_data();
  void chosenFileSetsTheFourPaths();
  void cancelReloadsFromTheSamePaths();
  void unloadableChoiceKeepsThePaths();
  void choiceSurvivesCloseAndNextStart();
};

// Every pane's view is read-only except UserEdit's, and keys typed into that one land as text.
void UserDictionariesTest::onlyTheEditablePaneIsAnEditor() {
  WindowFixture fixture;
  for (const PaneInfo& pane : Panes()) {
    QCOMPARE(fixture.form().Controls(pane.id).view->isReadOnly(), pane.id != PaneId::UserEdit);
  }
  fixture.ClickMenuItem("Nguidngtnhp1");
  Editor(fixture.form()).clear();
  Editor(fixture.form()).setFocus();
  QTest::keyClicks(&Editor(fixture.form()), "typed");
  QCOMPARE(Editor(fixture.form()).toPlainText(), QString("typed"));
}

// Ctrl+F1 to Ctrl+F8, in order, each paired with one of the eight field marks.
void UserDictionariesTest::marksGoToTheEditorByShortcut_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("mark");
  const char16_t* marks[] = {u"◊", u"∆", u"∞", u"▪", u"†", u"‡", u"◦", u"□"};
  for (int n = 0; n < 8; ++n) {
    // Row names use n + 1 so they read Ctrl+F1 to Ctrl+F8; the key is Qt::Key_F1 + n because the
    // F-key codes are consecutive.
    QTest::addRow("Ctrl+F%d", n + 1) << static_cast<int>(Qt::Key_F1 + n) << QString::fromUtf16(marks[n]);
  }
}

// The mark is appended at the end of the editor's text whatever the caret and focus, and the caret
// follows it: the two-line text is 17 characters, so after the mark the caret is at 18.
void UserDictionariesTest::marksGoToTheEditorByShortcut() {
  QFETCH(int, key);
  QFETCH(QString, mark);
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("Nguidngtnhp1");
  Editor(form).setPlainText("line one\nline two");
  // The caret is away from the end, and the focus in another pane's input.
  QTextCursor start = Editor(form).textCursor();
  start.setPosition(2);
  Editor(form).setTextCursor(start);
  fixture.Input("TntComboBox2")->setFocus();
  QTest::keyClick(&form, static_cast<Qt::Key>(key), Qt::ControlModifier);
  QCOMPARE(Editor(form).toPlainText(), "line one\nline two" + mark);
  QCOMPARE(Editor(form).textCursor().position(), Editor(form).toPlainText().size());
}

// The stress mark U+0301 goes before the last character of the whole text: "мама" becomes "мам",
// mark, "а"; a single letter gets the mark in front; empty text becomes just the mark; in two
// lines only the very last character counts; a character stored as a surrogate pair gets the mark
// before both halves.
void UserDictionariesTest::stressMarkGoesBeforeTheLastCharacter_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");
  const QString stress = QString::fromUtf16(u"\u0301");
  QTest::newRow("word") << QString::fromUtf16(u"мама") << QString::fromUtf16(u"мам\u0301а");
  QTest::newRow("one letter") << QString::fromUtf16(u"а") << QString::fromUtf16(u"\u0301а");
  QTest::newRow("empty") << QString() << stress;
  QTest::newRow("two lines") << QString("ab\ncd") << QString::fromUtf16(u"ab\nc\u0301d");
  // A character of two UTF-16 units is not split.
  QTest::newRow("astral") << QString::fromUtf16(u"x\U0001D400") << QString::fromUtf16(u"x\u0301\U0001D400");
}

// Ctrl+F9 with focus in the editor; the caret ends after the whole text, not beside the mark:
// "мама" grows to 5 units and the caret is at 5.
void UserDictionariesTest::stressMarkGoesBeforeTheLastCharacter() {
  QFETCH(QString, before);
  QFETCH(QString, after);
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("Nguidngtnhp1");
  Editor(form).setPlainText(before);
  Editor(form).setFocus();
  QTest::keyClick(&form, Qt::Key_F9, Qt::ControlModifier);
  QCOMPARE(Editor(form).toPlainText(), after);
  QCOMPARE(Editor(form).textCursor().position(), after.size());
}

// Keys pressed in the Russian view: Alt+C, Z, N, V, X and B append the same marks as Ctrl+F1, F4,
// F5, F6, F7 and F8; Esc puts the stress mark before the last letter; Z without Alt and Alt+Q
// change nothing.
void UserDictionariesTest::russianViewKeysActOnTheEditor_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("alt");
  QTest::addColumn<QString>("after");
  QTest::newRow("Alt+C") << int(Qt::Key_C) << true << QString::fromUtf16(u"слово◊");
  QTest::newRow("Alt+Z") << int(Qt::Key_Z) << true << QString::fromUtf16(u"слово▪");
  QTest::newRow("Alt+N") << int(Qt::Key_N) << true << QString::fromUtf16(u"слово†");
  QTest::newRow("Alt+V") << int(Qt::Key_V) << true << QString::fromUtf16(u"слово‡");
  QTest::newRow("Alt+X") << int(Qt::Key_X) << true << QString::fromUtf16(u"слово◦");
  QTest::newRow("Alt+B") << int(Qt::Key_B) << true << QString::fromUtf16(u"слово□");
  QTest::newRow("Esc") << int(Qt::Key_Escape) << false << QString::fromUtf16(u"слов\u0301о");
  QTest::newRow("Z without Alt") << int(Qt::Key_Z) << false << QString::fromUtf16(u"слово");
  QTest::newRow("Alt+Q") << int(Qt::Key_Q) << true << QString::fromUtf16(u"слово");
}

// The editor is filled while its pane is active and keeps that text after the Russian group takes
// over; the keys then act on the hidden editor, leave the Russian view's text as shown and raise
// no message.
void UserDictionariesTest::russianViewKeysActOnTheEditor() {
  QFETCH(int, key);
  QFETCH(bool, alt);
  QFETCH(QString, after);
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("Nguidngtnhp1");
  Editor(form).setPlainText(QString::fromUtf16(u"слово"));
  fixture.ClickMenuItem("NgaVitNga1");
  fixture.ClickWordList(PaneId::RusViet, 0);
  EntryView& russian = *form.Controls(PaneId::RusViet).view;
  // The entry is rendered after the click, so this waits for it before recording what is shown.
  QTRY_VERIFY(!russian.toPlainText().isEmpty());
  const QString shown = russian.toPlainText();
  russian.setFocus();
  QTest::keyClick(&russian, static_cast<Qt::Key>(key), alt ? Qt::AltModifier : Qt::NoModifier);
  QCOMPARE(Editor(form).toPlainText(), after);
  QCOMPARE(russian.toPlainText(), shown);
  QVERIFY(fixture.messages().shown.empty());
}

// Save word on F8 or Luutmi1: the typed headword and the editor's text become a new entry, placed
// in sorted order in the list and on disk, then selected, and the input and editor are cleared. A
// second entry for an existing headword is added beside it; an empty body saves nothing and shows
// nothing.
void UserDictionariesTest::saveWordShowsTheNewHeadwordAndItsEntry() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  const PaneControls& pane = form.Controls(PaneId::UserEdit);
  fixture.ClickMenuItem("Nguidngtnhp1");
  const auto entrySize = std::filesystem::file_size(fixture.DataFile("edit.dict"));
  pane.input->setFocus();
  WindowFixture::Type(pane.input, QString::fromUtf16(u"nhà"));
  // Auto translate shows the nearest entry in the editor; the user writes
  // the new entry over it.
  QVERIFY(!fixture.SelectedHeadword(PaneId::UserEdit).isEmpty());
  // Waits until the render started by the look-up is done, so it cannot land in the editor over
  // the text set next.
  QTRY_COMPARE(pane.view->completedGeneration(), pane.view->generation());
  Editor(form).setPlainText("house\nhome");
  QTest::keyClick(&form, Qt::Key_F8);

  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  QCOMPARE(fixture.messages().shown[0], std::make_pair(std::string("tavrel"), Utf8(u"Từ mới đã được lưu.")));
  // "nhà" sorts between the two headwords the editable dictionary starts with.
  const QStringList expected = {QString::fromUtf16(u"mới"), QString::fromUtf16(u"nhà"), QString::fromUtf16(u"từ")};
  QCOMPARE(Headwords(form, PaneId::UserEdit), expected);
  QCOMPARE(HeadwordsOnDisk(fixture), expected);
  QCOMPARE(fixture.SelectedHeadword(PaneId::UserEdit), QString::fromUtf16(u"nhà"));
  // Cleared for the next word.
  QCOMPARE(pane.input->currentText(), QString());
  QCOMPARE(Editor(form).toPlainText(), QString());
  // The entry file grows by the new entry alone: "@" (1 byte), "nhà" (4 bytes in UTF-8), LF,
  // "house", CR LF, "home", LF gives 18 bytes; the editor's line break is stored as CR LF inside
  // the body.
  QCOMPARE(std::filesystem::file_size(fixture.DataFile("edit.dict")),
           entrySize + std::string(Utf8(u"@nhà\nhouse\r\nhome\n")).size());

  // Row 1 is the saved "nhà"; its rendered entry shows the headword and both lines of the body.
  fixture.ClickWordList(PaneId::UserEdit, 1);
  QTRY_VERIFY(Editor(form).toPlainText().contains("house"));
  QVERIFY(Editor(form).toPlainText().contains(QString::fromUtf16(u"nhà")));
  QVERIFY(Editor(form).toPlainText().contains("home"));

  // The English interface says it in English; a second entry for the same
  // headword goes next to the first.
  fixture.ClickMenuItem("GiaodintingAnh1");
  // The interface is now English; the headword is set directly and the save goes through Luutmi1
  // instead of F8.
  pane.input->setEditText(QString::fromUtf16(u"nhà"));
  Editor(form).setPlainText("second");
  fixture.ClickMenuItem("Luutmi1");
  QCOMPARE(fixture.messages().shown.back().second, std::string("Word saved successfully"));
  QCOMPARE(Headwords(form, PaneId::UserEdit).count(QString::fromUtf16(u"nhà")), 2);
  QCOMPARE(HeadwordsOnDisk(fixture), Headwords(form, PaneId::UserEdit));

  // Nothing to save: no message, no change.
  const size_t shown = fixture.messages().shown.size();
  // The list stays at four: mới, the two nhà entries and từ.
  pane.input->setEditText("empty body");
  Editor(form).clear();
  fixture.ClickMenuItem("Luutmi1");
  QCOMPARE(fixture.messages().shown.size(), shown);
  QCOMPARE(Headwords(form, PaneId::UserEdit).size(), 4);
}

// Starts from a, b, c, d. Deleting b selects d, the second row after it; deleting the last row
// leaves no selection; with no selection Xoat1 does nothing; the only remaining entry is never
// deleted, and both refusals are silent, as the message counts show.
void UserDictionariesTest::deleteWordSelectsTheSecondAfterAndKeepsTheLast() {
  WindowFixture fixture;
  fixture.WriteDictionary("edit", {u"a", u"b", u"c", u"d"});
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("Nguidngtnhp1");
  // The entry file's size before any deletion; at the end it is the same, so deleting neither
  // shrinks nor grows the entry file.
  const auto entrySize = std::filesystem::file_size(fixture.DataFile("edit.dict"));
  fixture.ClickWordList(PaneId::UserEdit, 1);
  QTest::keyClick(&form, Qt::Key_Delete, Qt::ControlModifier);
  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  QCOMPARE(fixture.messages().shown[0].second, Utf8(u"Từ đã được xóa."));
  QCOMPARE(Headwords(form, PaneId::UserEdit), QStringList({"a", "c", "d"}));
  QCOMPARE(HeadwordsOnDisk(fixture), QStringList({"a", "c", "d"}));
  // The selection moves to the second headword after the deleted one.
  QCOMPARE(fixture.SelectedHeadword(PaneId::UserEdit), QString("d"));

  // Deleting the last row leaves nothing selected.
  fixture.ClickMenuItem("Xoat1");
  QCOMPARE(Headwords(form, PaneId::UserEdit), QStringList({"a", "c"}));
  QCOMPARE(fixture.SelectedHeadword(PaneId::UserEdit), QString());
  // With nothing selected, nothing is deleted and nothing said.
  fixture.ClickMenuItem("Xoat1");
  QCOMPARE(Headwords(form, PaneId::UserEdit), QStringList({"a", "c"}));
  // Still two messages: the delete with nothing selected said nothing.
  QCOMPARE(fixture.messages().shown.size(), size_t{2});

  fixture.ClickWordList(PaneId::UserEdit, 0);
  fixture.ClickMenuItem("Xoat1");
  QCOMPARE(Headwords(form, PaneId::UserEdit), QStringList({"c"}));
  // The last entry is kept.
  fixture.ClickWordList(PaneId::UserEdit, 0);
  fixture.ClickMenuItem("Xoat1");
  QCOMPARE(Headwords(form, PaneId::UserEdit), QStringList({"c"}));
  QCOMPARE(HeadwordsOnDisk(fixture), QStringList({"c"}));
  // Three messages, for b, d and a; refusing to delete the last entry added none.
  QCOMPARE(fixture.messages().shown.size(), size_t{3});
  QCOMPARE(std::filesystem::file_size(fixture.DataFile("edit.dict")), entrySize);
}

// Refused saves: an entry over the length limit, in either interface language, and a headword
// holding a line break.
void UserDictionariesTest::refusalsShowTheirTextAndChangeNothing_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QString>("headword");
  QTest::addColumn<QString>("body");
  QTest::addColumn<int>("status");
  // "@", the headword, LF, the body, LF: 64001 bytes.
  const QString tooLong(64001 - 4, u'a');
  QTest::newRow("too long, Vietnamese") << false << "ab" << tooLong << int(EditStatus::EntryTooLong);
  QTest::newRow("too long, English") << true << "ab" << tooLong << int(EditStatus::EntryTooLong);
  // 31999 copies of "à" are 31999 UTF-16 units but 63998 bytes in UTF-8, one more than the plain
  // tooLong body, so the refusal shows the limit is measured in UTF-8 bytes.
  QTest::newRow("too long in UTF-8 only") << false << "ab" << QString((64001 - 4) / 2 + 1, QChar(0x00E0))
                                          << int(EditStatus::EntryTooLong);
  QTest::newRow("line break in the headword") << true << QString("a\nb") << "body" << int(EditStatus::HeadwordHasBreak);
}

// Each refusal shows one message in the current interface language, leaves the four files byte for
// byte and the list as they were, and keeps the headword and body in place.
void UserDictionariesTest::refusalsShowTheirTextAndChangeNothing() {
  QFETCH(bool, english);
  QFETCH(QString, headword);
  QFETCH(QString, body);
  QFETCH(int, status);
  WindowFixture fixture;
  MainForm& form = fixture.form();
  const PaneControls& pane = form.Controls(PaneId::UserEdit);
  fixture.ClickMenuItem("Nguidngtnhp1");
  if (english) fixture.ClickMenuItem("GiaodintingAnh1");
  const std::vector<std::string> files = EditableFiles(fixture);
  const QStringList headwords = Headwords(form, PaneId::UserEdit);
  {
    // Blocks the input's signals while the text is set, so no look-up runs and changes the
    // selection or the editor; the blocker lifts at the closing brace.
    const QSignalBlocker quiet(pane.input);  // the text as it is, without a look-up
    pane.input->setEditText(headword);
  }
  Editor(form).setPlainText(body);
  fixture.ClickMenuItem("Luutmi1");

  // FindEditStatusText gives a pointer; QVERIFY stops the test before a null one is used.
  const EditStatusText* text = FindEditStatusText(static_cast<EditStatus>(status));
  QVERIFY(text);
  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  QCOMPARE(fixture.messages().shown[0].second, std::string(english ? text->english : text->vietnamese));
  QCOMPARE(EditableFiles(fixture), files);
  QCOMPARE(Headwords(form, PaneId::UserEdit), headwords);
  // What the user wrote is still there to be shortened.
  QCOMPARE(pane.input->currentText(), headword);
  QCOMPARE(Editor(form).toPlainText(), body);
}

// With all four files gone, showing the editable pane creates an empty dictionary without a
// message, keeps that same object when the pane is shown again, and the first save puts its word
// at index 0.
void UserDictionariesTest::newDictionaryIsCreatedAndLoadedOnce() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  for (const std::string_view name : {"edit.index1", "edit.index2", "edit.index3", "edit.dict"}) {
    std::filesystem::remove(fixture.DataFile(name));
  }
  fixture.ClickMenuItem("Nguidngtnhp1");
  QVERIFY(fixture.messages().shown.empty());
  // Kept to compare by identity below: getting the same object back means the pane was not
  // reloaded.
  const auto created = form.Controls(PaneId::UserEdit).model->dictionary();
  QVERIFY(created);
  QCOMPARE(created->size(), size_t{0});
  QVERIFY(std::filesystem::exists(fixture.DataFile("edit.dict")));
  // Shown again: the empty dictionary is not loaded again.
  fixture.ClickMenuItem("NgaVitNga1");
  fixture.ClickMenuItem("Nguidngtnhp1");
  QCOMPARE(form.Controls(PaneId::UserEdit).model->dictionary(), created);

  // The first word of the new dictionary goes to index 0.
  form.Controls(PaneId::UserEdit).input->setEditText("first");
  Editor(form).setPlainText("entry");
  fixture.ClickMenuItem("Luutmi1");
  QCOMPARE(Headwords(form, PaneId::UserEdit), QStringList({"first"}));
  QCOMPARE(HeadwordsOnDisk(fixture), QStringList({"first"}));
}

// Two outcomes of an interrupted index rewrite, each with the list the editable pane must then
// show.
void UserDictionariesTest::interruptedCommandIsFinishedOrDroppedBeforeLoading_data() {
  QTest::addColumn<bool>("committed");
  QTest::addColumn<QStringList>("shown");
  // A command cut off after its commit record: its new index set is the
  // dictionary. Cut off before: its new files are dropped.
  QTest::newRow("committed") << true << QStringList({"half"});
  QTest::newRow("not committed") << false << QStringList({QString::fromUtf16(u"mới"), QString::fromUtf16(u"từ")});
}

// Builds a complete one-headword dictionary under another base, then moves its three index files
// to the new-index names of edit's files, as a half-finished command would leave them; the
// committed case adds the commit record. Either way, showing the pane leaves no new-index file and
// no commit record behind.
void UserDictionariesTest::interruptedCommandIsFinishedOrDroppedBeforeLoading() {
  QFETCH(bool, committed);
  QFETCH(QStringList, shown);
  WindowFixture fixture;
  const DictionaryPaths paths = DictionaryPaths::ForBase(fixture.folder().path() / "Data", "edit");
  const DictionaryPaths interrupted = DictionaryPaths::ForBase(fixture.folder().path() / "Data", "interrupted");
  fixture.WriteDictionary("interrupted", {u"half"});
  std::filesystem::rename(interrupted.headwords, NewIndexName(paths.headwords));
  std::filesystem::rename(interrupted.offsets, NewIndexName(paths.offsets));
  std::filesystem::rename(interrupted.lengths, NewIndexName(paths.lengths));
  if (committed) std::ofstream(CommitRecordName(paths)) << "index set committed\n";

  fixture.ClickMenuItem("Nguidngtnhp1");
  QVERIFY(fixture.messages().shown.empty());
  QCOMPARE(Headwords(fixture.form(), PaneId::UserEdit), shown);
  for (const auto& file : {paths.headwords, paths.offsets, paths.lengths}) {
    QVERIFY(!std::filesystem::exists(NewIndexName(file)));
  }
  QVERIFY(!std::filesystem::exists(CommitRecordName(paths)));
}

// Selecting row 0 from code and calling Show starts a render; Xoat1 then deletes that row before
// the text arrives. The render finishes with the deleted entry from the dictionary it began with,
// while the list already holds only "từ".
void UserDictionariesTest::renderInFlightKeepsItsDictionary() {
  WindowFixture fixture;
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("Nguidngtnhp1");
  fixture.ClickWordList(PaneId::UserEdit, 0);
  QTRY_VERIFY(Editor(form).toPlainText().contains(QString::fromUtf16(u"mới")));
  // Cleared so the later check can only pass on text from the new render.
  Editor(form).clear();
  // A render of row 0 starts, and row 0 is deleted before its text arrives:
  // the render shows the entry it started with, from the dictionary it
  // started with, and the pane's list is the new one.
  form.Controls(PaneId::UserEdit).list->SelectFromCode(0);
  fixture.window().lookup().Show(PaneId::UserEdit);
  fixture.ClickMenuItem("Xoat1");
  QCOMPARE(Headwords(form, PaneId::UserEdit), QStringList({QString::fromUtf16(u"từ")}));
  QTRY_VERIFY(Editor(form).toPlainText().contains(QString::fromUtf16(u"mới")));
  QVERIFY(!Editor(form).toPlainText().contains(QString::fromUtf16(u"từ")));
  QCOMPARE(fixture.messages().shown.size(), size_t{1});  // "Word deleted" only
}

// The stem is the chosen name less its last four characters, whatever they are: "mine.dict" and
// "mine.abcd" both give "mine.", while "mine.dic" gives "mine", so its index files are expected as
// "mineindex1" and so on.
void UserDictionariesTest::chosenFileSetsTheFourPaths_data() {
  QTest::addColumn<QString>("chosenName");
  QTest::addColumn<QString>("stem");
  QTest::newRow("x.dict") << "mine.dict" << "mine.";
  // The last four characters go, whatever they are.
  QTest::newRow("other ending") << "mine.abcd" << "mine.";
  QTest::newRow("short ending") << "mine.dic" << "mine";
  QTest::newRow("non-ASCII name") << QString::fromUtf16(u"từ điển.dict") << QString::fromUtf16(u"từ điển.");
}

// Places the index files at the stem plus index1, index2 and index3 and the entry file at the
// chosen name, so they load only if the window derives the three index paths from the chosen name.
// Ctrl+Alt+T asks once, with the preset name, filter and Data folder, and the selectable group
// becomes the active one.
void UserDictionariesTest::chosenFileSetsTheFourPaths() {
  QFETCH(QString, chosenName);
  QFETCH(QString, stem);
  TempDir elsewhere;
  const std::filesystem::path folder = elsewhere.path();
  WriteDictionaryAt(folder, "base", {u"eins", u"zwei"});
  const std::string stemPath = (folder / stem.toStdString()).string();
  const std::string chosen = (folder / chosenName.toStdString()).string();
  for (const std::string_view ext : {"index1", "index2", "index3"}) {
    std::filesystem::rename(folder / ("base." + std::string(ext)), stemPath + std::string(ext));
  }
  std::filesystem::rename(folder / "base.dict", chosen);

  ScriptedChooser chooser;
  chooser.answer = chosen;
  WindowServices services;
  services.dictionaryFiles = &chooser;
  WindowFixture fixture(services);
  MainForm& form = fixture.form();
  const bool checked = form.MenuItem("Cdnhtdintchn1")->isChecked();
  QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);

  QCOMPARE(chooser.asked, 1);
  QCOMPARE(chooser.presetName, std::string("user_dictionary.dict"));
  QCOMPARE(chooser.filter, std::string("*.dict"));
  QCOMPARE(chooser.folder, fixture.folder().path() / "Data");
  const SelectablePaths& paths = fixture.window().catalogue().selectablePaths();
  QCOMPARE(paths.headwords, stemPath + "index1");
  QCOMPARE(paths.offsets, stemPath + "index2");
  QCOMPARE(paths.lengths, stemPath + "index3");
  QCOMPARE(paths.entries, chosen);
  QCOMPARE(Headwords(form, PaneId::Selectable1), QStringList({"eins", "zwei"}));
  QCOMPARE(form.Marks(), MarksFor(GroupId::Selectable));
  QVERIFY(fixture.messages().shown.empty());
  // The configure command leaves its menu item's check state as it found it.
  QCOMPARE(form.MenuItem("Cdnhtdintchn1")->isChecked(), checked);
}

// Cancelling the dialog keeps the selectable paths but loads them again: the DucViet files are
// rewritten with a third headword while another group is shown, and that headword appears once the
// command returns, with the selectable group active.
void UserDictionariesTest::cancelReloadsFromTheSamePaths() {
  ScriptedChooser chooser;
  WindowServices services;
  services.dictionaryFiles = &chooser;
  WindowFixture fixture(services);
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("cVit1");  // German-Vietnamese
  QCOMPARE(Headwords(form, PaneId::Selectable1), QStringList({"Buch", "Haus"}));
  const SelectablePaths before = fixture.window().catalogue().selectablePaths();
  // Changes the files behind the already-loaded pane, so only a reload can bring "Tisch" into the
  // list.
  fixture.WriteDictionary("DucViet", {u"Buch", u"Haus", u"Tisch"});
  fixture.ClickMenuItem("NgaVitNga1");

  fixture.ClickMenuItem("Cdnhtdintchn1");
  QCOMPARE(chooser.asked, 1);
  const SelectablePaths& after = fixture.window().catalogue().selectablePaths();
  QCOMPARE(after.headwords, before.headwords);
  QCOMPARE(after.entries, before.entries);
  QCOMPARE(Headwords(form, PaneId::Selectable1), QStringList({"Buch", "Haus", "Tisch"}));
  QCOMPARE(form.Marks(), MarksFor(GroupId::Selectable));
}

// A chosen entry file with no index files beside it cannot be loaded: one message in Vietnamese,
// and both the paths and the list stay on the German-Vietnamese dictionary.
void UserDictionariesTest::unloadableChoiceKeepsThePaths() {
  TempDir elsewhere;
  ScriptedChooser chooser;
  WindowServices services;
  services.dictionaryFiles = &chooser;
  WindowFixture fixture(services);
  MainForm& form = fixture.form();
  fixture.ClickMenuItem("cVit1");
  const SelectablePaths before = fixture.window().catalogue().selectablePaths();
  // An entry file without its index files.
  chooser.answer = elsewhere.Write("lonely.dict", "@x\n").string();
  fixture.ClickMenuItem("Cdnhtdintchn1");
  QCOMPARE(fixture.messages().shown.size(), size_t{1});
  QCOMPARE(fixture.messages().shown[0].second, std::string(MessageText(Message::ConfigureSelectableFirst,
                                                                       InterfaceLanguage::Vietnamese)));
  // The paths still name what the pane shows.
  QCOMPARE(fixture.window().catalogue().selectablePaths().entries, before.entries);
  QCOMPARE(Headwords(form, PaneId::Selectable1), QStringList({"Buch", "Haus"}));
}

// The chosen dictionary is kept in the INI settings: a first run picks it and closes the form, and
// a second run from the same file shows it without asking.
void UserDictionariesTest::choiceSurvivesCloseAndNextStart() {
  TempDir config;
  TempDir elsewhere;
  WriteDictionaryAt(elsewhere.path(), "mine", {u"eins", u"zwei"});
  const QString settingsFile = QString::fromStdString((config.path() / "Tavrel" / "Dictionary.ini").string());
  ScriptedChooser chooser;
  chooser.answer = (elsewhere.path() / "mine.dict").string();
  // Each start builds a fresh fixture over the given store and the shared chooser and runs the
  // start sequence shown; the chooser's call count carries across both runs.
  const auto start = [&](IniSettingsStore& store) {
    WindowServices services;
    services.settings = &store;
    services.dictionaryFiles = &chooser;
    auto run = std::make_unique<WindowFixture>(services);
    StartDictionaryWindow(run->window(), StartMode::Shown);
    return run;
  };
  {
    IniSettingsStore store(settingsFile);
    auto run = start(store);
    run->ClickMenuItem("Cdnhtdintchn1");
    QCOMPARE(Headwords(run->form(), PaneId::Selectable1), QStringList({"eins", "zwei"}));
    // The inner block then ends, destroying the first fixture and then its store before the second
    // store opens the same file.
    run->form().close();
  }
  IniSettingsStore store(settingsFile);
  auto run = start(store);
  // Still 1: the second start took the paths from the settings instead of asking.
  QCOMPARE(chooser.asked, 1);
  QCOMPARE(run->window().catalogue().selectablePaths().entries, (elsewhere.path() / "mine.dict").string());
  QCOMPARE(run->window().catalogue().selectablePaths().headwords, (elsewhere.path() / "mine.index1").string());
  QCOMPARE(run->form().Marks(), MarksFor(GroupId::Selectable));
  QCOMPARE(Headwords(run->form(), PaneId::Selectable1), QStringList({"eins", "zwei"}));
}

}  // namespace lexorin::test

// Runs each private slot as a test; the moc include follows because UserDictionariesTest is
// declared with Q_OBJECT in this .cpp.
QTEST_MAIN(lexorin::test::UserDictionariesTest)
#include "window_user_dictionaries_test.moc"
