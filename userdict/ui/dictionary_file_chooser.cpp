/*
 * Shows a Qt open-file dialog set up from a DictionaryFileRequest and returns the chosen path as a
 * std::string, or nothing.
 */
#include "userdict/ui/dictionary_file_chooser.h"

#include <QFileDialog>

#include "dictionary/ui/qt_text.h"

namespace lexorin {

std::optional<std::string> FileDialogChooser::ChooseDictionaryFile(const DictionaryFileRequest& request) {
  QFileDialog dialog(request.parent);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setSizeGripEnabled(true);
  dialog.setDirectory(QString::fromStdString(request.folder.string()));
  dialog.setNameFilter(Q(request.filter));
  dialog.selectFile(Q(request.presetName));
  // An accepted dialog with no selected file is treated like a cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace lexorin
