/*
 * Carries out three menu commands on the active group's input boxes: clearing their history items,
 * saving the main input's items to a headword file, and replacing them from one. WordListDialogs
 * asks for the file and remembers the folder of the last file chosen, for the next dialog. The
 * controller finds the active group from the form's marks and its main input box through the
 * look-up wiring, and shows file errors in a fixed message box.
 */
#include "app/shell/word_lists.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringList>

#include "dictionary/data_file_error.h"
#include "dictionary/group_marks.h"
#include "dictionary/headword_list.h"
#include "dictionary/ui/commands.h"
#include "dictionary/ui/lookup_wiring.h"
#include "dictionary/ui/qt_text.h"
#include "userdict/index_files.h"

namespace lexorin {
namespace {

using enum PaneId;
using G = GroupId;

constexpr PaneId kRussianLists[] = {RusViet, VietRus};
constexpr PaneId kEnglishLists[] = {EngViet, VietEng};
constexpr PaneId kFrenchLists[] = {FraViet, VietViet};
constexpr PaneId kSelectableLists[] = {Selectable1};

// There is one row per group, in GroupId order, so a group's number indexes the table directly,
// and the static_assert below keeps that order. The Editable row lists no panes.
constexpr ClearedLists kClearedLists[kGroupCount] = {
    {G::Russian, kRussianLists},
    {G::English, kEnglishLists},
    {G::French, kFrenchLists},
    {G::Selectable, kSelectableLists},
    {G::Editable, {}},
};
static_assert(RowsFollowIdOrder(kClearedLists, &ClearedLists::group));

constexpr ItemCommand<WordListController> kCommands[] = {
    {item::Xoacactdaxem1, &WordListController::Xoacactdaxem1Click},
    {item::Luudanhsach1, &WordListController::Luudanhsach1Click},
    {item::Mdanhsach1, &WordListController::Mdanhsach1Click},
};

constexpr char kFilter[] = "*.txt";
constexpr char kProposedName[] = "ListWords.txt";

// Replaces the items of an input box without touching what it shows: the
// text, the cursor and the selection stay, and no look-up runs.
void ReplaceHistory(QComboBox& input, const QStringList& items) {
  // With signals blocked, clearing and refilling start no look-up. The text and cursor are read
  // first and put back afterwards, because changing the items can change them.
  const QSignalBlocker quiet(&input);
  const QString text = input.currentText();
  const int cursor = input.lineEdit()->cursorPosition();
  input.clear();
  input.addItems(items);
  // With index -1 no item is selected, so none of the new items takes the place of the restored
  // text.
  input.setCurrentIndex(-1);
  input.setEditText(text);
  input.lineEdit()->setCursorPosition(cursor);
}

// A write failure is worded the same way a load failure is, with the path and Qt's reason.
QString ErrorText(const std::filesystem::path& path, const QString& reason) {
  return Q(DataFileError(path, reason.toStdString()).what());
}

}  // namespace

std::optional<std::filesystem::path> WordListDialogs::Chosen(const QString& file) {
  // An empty name means that no file was given. The folder is remembered even if the later save or
  // load fails.
  if (file.isEmpty()) return std::nullopt;
  folder_ = QFileInfo(file).absolutePath();
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

std::optional<std::filesystem::path> WordListDialogs::ChooseSaveFile(QWidget& parent) {
  // Until a file has been chosen, the dialogs start in the home folder.
  const QString folder = folder_.isEmpty() ? QDir::homePath() : folder_;
  QFileDialog dialog(&parent, QString(), folder, kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("txt");
  dialog.selectFile(kProposedName);
  // Both a cancel and an accept with no file give nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> WordListDialogs::ChooseOpenFile(QWidget& parent) {
  const QString folder = folder_.isEmpty() ? QDir::homePath() : folder_;
  QFileDialog dialog(&parent, QString(), folder, kFilter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("txt");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(dialog.selectedFiles().front());
}

std::span<const ClearedLists, kGroupCount> ClearedListsTable() { return kClearedLists; }

WordListController::WordListController(FormParts& form, MessageBoxes& messages, WordListFileChooser& files)
    : form_(form), messages_(messages), files_(files) {
  BindCommands<WordListController>(form_, *this, kCommands);
}

// Gives null when no group is marked active.
QComboBox* WordListController::ActiveMainInput() const {
  const auto group = ActiveGroup(MarksOf(form_));
  if (!group) return nullptr;
  return form_.Controls(MainInputWiringOf(*group).host()).input;
}

void WordListController::Xoacactdaxem1Click() {
  const auto group = ActiveGroup(MarksOf(form_));
  if (!group) return;
  // Each pane listed for the group loses its items, while its text stays. The Editable group's
  // empty row changes nothing.
  for (const PaneId pane : kClearedLists[static_cast<size_t>(*group)].inputsOf) {
    ReplaceHistory(*form_.Controls(pane).input, {});
  }
}

void WordListController::Luudanhsach1Click() {
  QComboBox* input = ActiveMainInput();
  if (!input) return;
  const auto path = files_.ChooseSaveFile(form_.Window());
  if (!path) return;
  HeadwordList words;
  // Every item is saved in list order. Typed text that is not among the items is not saved.
  for (int i = 0; i < input->count(); ++i) words.push_back(U16(input->itemText(i)));
  const std::string bytes = EncodeHeadwordFile(words);
  // The list is written under a temporary name and renamed over the file
  // only when complete: a failed save leaves the old file as it was.
  QSaveFile file(QFile::decodeName(path->c_str()));
  // Because of short-circuiting, commit runs only after a successful open and a write of every
  // byte. Otherwise the file is never committed, and errorString tells what failed.
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                         static_cast<qint64>(bytes.size()) &&
                     file.commit();
  if (!saved) messages_.ShowFixedMessage(ErrorText(*path, file.errorString()).toStdString());
}

void WordListController::Mdanhsach1Click() {
  QComboBox* input = ActiveMainInput();
  if (!input) return;
  const auto path = files_.ChooseOpenFile(form_.Window());
  if (!path) return;
  QStringList items;
  try {
    // Read as a headword file: UTF-16 in either order, UTF-8 or code page
    // 1258, any line breaks. Empty lines are no words.
    const HeadwordList words = LoadHeadwords(*path);
    for (size_t i = 0; i < words.size(); ++i) {
      if (!words[i].empty()) items.push_back(Q(words[i]));
    }
  } catch (const DataFileError& error) {
    // A file that cannot be read or decoded leaves the box's items as they were, because they are
    // replaced only after the whole file has loaded.
    messages_.ShowFixedMessage(error.what());
    return;
  }
  ReplaceHistory(*input, items);
}

}  // namespace lexorin
