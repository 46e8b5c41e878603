/*
 * Builds a temporary program folder for window tests and drives the window the way a user would.
 * The constructor first writes a small Data folder in which every entry reads
 * "@<headword>-<base>". It then sets the program folder and the message recorder on the caller's
 * services and creates, shows and activates the window. The dictionaries must be on disk before
 * the window is built, which is why the writes come first. The other helpers act through menu
 * actions, mouse clicks on a list's viewport and key-by-key typing, and read back a pane's
 * selected headword or view text.
 */
#include "tests/app/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <map>

#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/word_list_view.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/text_encoding.h"

namespace lexorin::test {

const std::vector<std::u16string>& WindowFixture::HeadwordsOf(std::string_view base) {
  // Static, so the table is built once. at() throws std::out_of_range for a base that is not
  // listed, so a new dictionary needs a row here as well as a name in the constructor's list.
  static const std::map<std::string_view, std::vector<std::u16string>> kHeadwords = {
      {"ngaviet", {u"брат", u"дом", u"книга", u"окно", u"читать"}},
      {"nganga", {u"брат", u"дом", u"книга", u"окно", u"читать"}},
      {"vietnga", {u"anh", u"nhà", u"sách"}},
      {"anhviet", {u"book", u"box", u"go", u"make", u"play", u"use"}},
      {"anhanh", {u"book", u"box", u"go", u"make", u"play", u"use"}},
      {"vietanh", {u"hoà", u"khoẻ", u"nhà", u"sách", u"tốt"}},
      {"phapviet", {u"livre", u"maison", u"école"}},
      {"vietphap", {u"nhà", u"sách"}},
      {"vietviet", {u"nhà", u"sách", u"đẹp"}},
      {"edit", {u"mới", u"từ"}},
      {"DucViet", {u"Buch", u"Haus"}},
      {"HanViet", {u"집", u"책"}},
  };
  return kHeadwords.at(base);
}

// The services arrive by value. programFolder and messages are always overwritten below, so any
// values the caller set for them are dropped, while the other fields (files, speech, base forms,
// chooser) pass through unchanged.
WindowFixture::WindowFixture(WindowServices services) {
  std::filesystem::create_directory(folder_.path() / "Data");
  for (const std::string_view base : {"ngaviet", "nganga", "vietnga", "anhviet", "anhanh", "vietanh", "phapviet",
                                      "vietphap", "vietviet", "edit", "DucViet", "HanViet"}) {
    WriteDictionary(base, HeadwordsOf(base));
  }
  services.programFolder = folder_.path();
  services.messages = &messages_;
  window_ = std::make_unique<DictionaryWindow>(services);
  form().show();
  QApplication::setActiveWindow(&form());
  // A window that never becomes active only logs a warning, so the test still runs; checks that
  // need keyboard focus then fail on their own.
  if (!QTest::qWaitForWindowActive(&form())) qWarning("the window did not become active: focus checks will fail");
}

WindowFixture::~WindowFixture() = default;

void WindowFixture::WriteDictionary(std::string_view base, const std::vector<std::u16string>& headwords) {
  std::vector<DictionaryEntry> entries;
  for (const std::u16string& headword : headwords) {
    // Example: headword "book" under base "anhviet" gets the text "@book-anhviet".
    entries.push_back({headword, "@" + Utf16ToUtf8(headword) + "-" + std::string(base)});
  }
  // Entries are sorted before they are written, so the order of the given headwords does not
  // matter.
  SortEntries(entries);
  // Qualified with the namespace, because an unqualified WriteDictionary here would name this
  // member itself.
  lexorin::WriteDictionary(DictionaryPaths::ForBase(folder_.path() / "Data", base), entries);
}

QString WindowFixture::ViewText(PaneId pane) { return form().Controls(pane).view->toPlainText(); }

QString WindowFixture::SelectedHeadword(PaneId pane) {
  const PaneControls& controls = form().Controls(pane);
  const auto row = controls.list->SelectedRow();
  // An empty string when the list has no selection.
  return row ? controls.model->HeadwordAt(*row) : QString();
}

void WindowFixture::ClickMenuItem(std::string_view name) { form().MenuItem(name)->trigger(); }

void WindowFixture::ClickWordList(PaneId pane, int row) {
  WordListView* list = form().Controls(pane).list;
  const QModelIndex index = list->model()->index(row, 0);
  // Scrolling first puts the row on screen, so its visual rectangle gives a real point inside the
  // viewport to click.
  list->scrollTo(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

void WindowFixture::Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c == u'\b') {
      QTest::keyClick(widget, Qt::Key_Backspace);
    } else {
      // Each character goes as a key event carrying Key_unknown and the character as text. Any
      // script therefore types without needing a keyboard layout; only '\b' maps to a real key.
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

}  // namespace lexorin::test
