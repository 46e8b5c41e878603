/*
 * Connects the Edit menu, and some keys of the Russian-Vietnamese view, to the editable pane.
 * Field marks and the stress mark are inserted into its text view. Save word and Delete word each
 * open a fresh EditSession and run on the model's dictionary, loading it when the model has none.
 * On success the model gets the outcome's dictionary and selection; any other outcome becomes a
 * message through EditOutcomeText. Keys run handlers through the same kCommands table as the menu.
 */
#include "userdict/ui/editor_controller.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QTextCursor>

#include "dictionary/data_file_error.h"
#include "dictionary/render.h"
#include "dictionary/ui/commands.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/word_list_view.h"
#include "userdict/edit_messages.h"
#include "userdict/edit_session.h"

namespace lexorin {
namespace {

using Editor = EditorController;

// The Edit menu. The field marks are characters 1 to 8 of the bullet table
// that entries are rendered with.
constexpr ItemCommand<Editor> kCommands[] = {
    {item::Cachdc1, &Editor::InsertFieldMarkCommand<1>},   // ◊ pronouncing
    {item::Tloi1, &Editor::InsertFieldMarkCommand<2>},     // ∆ kind of word
    {item::Cachchia1, &Editor::InsertFieldMarkCommand<3>}, // ∞ conjugating
    {item::Nghia1, &Editor::InsertFieldMarkCommand<4>},    // ▪ meaning
    {item::Ngonngu1, &Editor::InsertFieldMarkCommand<5>},  // † language 1
    {item::Ngonngu2, &Editor::InsertFieldMarkCommand<6>},  // ‡ language 2
    {item::Vid1, &Editor::InsertFieldMarkCommand<7>},      // ◦ example
    {item::Chuthich1, &Editor::InsertFieldMarkCommand<8>}, // □ note
    {item::Dutrngam1, &Editor::InsertStressMark},
    {item::Luutmi1, &Editor::SaveWord},
    {item::Xoat1, &Editor::DeleteWord},
};

// Keys released in the Russian-Vietnamese view that run an Edit command.
struct EditorKey {
  int key;
  // When true the key acts only with Alt held; when false it acts with or without Alt.
  bool withAlt;
  MenuItemId item;
};
// Rows are searched in order and only the first match runs.
constexpr EditorKey kRussianViewKeys[] = {
    {Qt::Key_Escape, false, item::Dutrngam1}, {Qt::Key_C, true, item::Cachdc1}, {Qt::Key_Z, true, item::Nghia1},
    {Qt::Key_N, true, item::Ngonngu1},        {Qt::Key_V, true, item::Ngonngu2}, {Qt::Key_X, true, item::Vid1},
    {Qt::Key_B, true, item::Chuthich1},
};

// A combining character, so it is drawn on the character it follows.
constexpr char16_t kStressMark = u'\u0301';

QTextEdit& EditorOf(const FormParts& form) { return *form.Controls(PaneId::UserEdit).view; }

// The document position before the text's last character; a character of
// two UTF-16 units is not split.
int BeforeLastCharacter(const QString& text) {
  // For "да" the position is 1, before "а". When the text ends in a surrogate pair the position
  // moves back one more. For empty text -1 is clamped to 0.
  qsizetype position = text.size() - 1;
  if (position > 0 && text.at(position).isLowSurrogate() && text.at(position - 1).isHighSurrogate()) --position;
  return static_cast<int>(std::max<qsizetype>(position, 0));
}

}  // namespace

EditorController::EditorController(FormParts& form, MessageBoxes& messages, DictionaryPaths paths,
                                   std::optional<DictionaryPaths> starter)
    : form_(form), messages_(messages), paths_(std::move(paths)), starter_(std::move(starter)) {
  // Only the editable pane's view is an editor; every other view stays read-only.
  EditorOf(form_).setReadOnly(false);
  BindCommands<Editor>(form_, *this, kCommands);
  form_.Controls(PaneId::RusViet).view->installEventFilter(this);
}

void EditorController::InsertFieldMark(size_t mark) {
  QTextEdit& editor = EditorOf(form_);
  QTextCursor cursor = editor.textCursor();
  cursor.movePosition(QTextCursor::End);
  // A mark from 1 to 8 reads kBulletTable[0] to kBulletTable[7].
  cursor.insertText(QString(QChar(kBulletTable[mark - 1])));
  editor.setTextCursor(cursor);
}

void EditorController::InsertStressMark() {
  QTextEdit& editor = EditorOf(form_);
  QTextCursor cursor = editor.textCursor();
  // "да" becomes "д", the mark, "а"; afterwards the caret is moved to the end.
  cursor.setPosition(BeforeLastCharacter(editor.toPlainText()));
  cursor.insertText(QString(QChar(kStressMark)));
  cursor.movePosition(QTextCursor::End);
  editor.setTextCursor(cursor);
}

void EditorController::SaveWord() {
  const PaneControls& pane = form_.Controls(PaneId::UserEdit);
  const std::u16string headword = U16(pane.input->currentText());
  const std::u16string body = U16(pane.view->toPlainText());
  // An empty headword or body returns before any session is opened.
  if (headword.empty() || body.empty()) return;
  const std::optional<size_t> selected = pane.list->SelectedRow();
  const bool saved = Run([&](EditSession& session, const LoadedDictionary& current) {
    return session.SaveWord(current, headword, body, selected);
  });
  if (!saved) return;
  form_.Item(item::HpnhpNgaVit1).trigger();
  messages_.ShowTableMessage(Message::WordSaved);
}

void EditorController::DeleteWord() {
  const std::optional<size_t> selected = form_.Controls(PaneId::UserEdit).list->SelectedRow();
  const bool deleted = Run([&](EditSession& session, const LoadedDictionary& current) {
    return session.DeleteWord(current, selected);
  });
  if (deleted) messages_.ShowTableMessage(Message::WordDeleted);
}

bool EditorController::Run(const Command& command) {
  const PaneControls& pane = form_.Controls(PaneId::UserEdit);
  EditOutcome outcome;
  try {
    EditSession session(paths_, {}, starter_);
    // A command before the pane was ever shown works on the files as they are.
    std::shared_ptr<const LoadedDictionary> current = pane.model->dictionary();
    // The session is opened first, so Load sees the files after its recovery.
    if (!current) current = session.Load();
    outcome = command(session, *current);
  } catch (const DataFileError& error) {
    // A DataFileError from opening, loading or the command becomes a FileError outcome carrying
    // the error text.
    outcome.status = EditStatus::FileError;
    outcome.detail = error.what();
  }
  if (outcome.status != EditStatus::Done) {
    const std::string text = EditOutcomeText(outcome, messages_.Language() == InterfaceLanguage::English);
    // An empty text shows no message, but Run still returns false.
    if (!text.empty()) messages_.ShowFixedMessage(text);
    return false;
  }
  // The model takes the new dictionary before the row is selected, so the index refers to the new
  // list.
  pane.model->SetDictionary(outcome.dictionary);
  pane.list->SelectFromCode(outcome.selection);
  return true;
}

void EditorController::RunItemCommand(MenuItemId item) {
  for (const ItemCommand<Editor>& command : kCommands) {
    // There is no break, but each item appears once in kCommands.
    if (command.item == item) (this->*command.handler)();
  }
}

bool EditorController::eventFilter(QObject*, QEvent* event) {
  // Only key releases are handled; presses and all other events go on to the view.
  if (event->type() != QEvent::KeyRelease) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Auto-repeat releases are swallowed, so a held key runs its command once, on the final release.
  if (key->isAutoRepeat()) return true;
  const bool alt = key->modifiers().testFlag(Qt::AltModifier);
  for (const EditorKey& row : kRussianViewKeys) {
    if (row.key == key->key() && (!row.withAlt || alt)) {
      RunItemCommand(row.item);
      break;
    }
  }
  return true;  // every released key stops here, whether it ran a command or not
}

}  // namespace lexorin
