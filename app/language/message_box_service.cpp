/*
 * Shows messages in Qt boxes: Show blocks until its modal box is dismissed, while
 * ShowWithoutWaiting opens a non-modal box tracked by its caption and text.
 */
#include "app/language/message_box_service.h"

#include <QMessageBox>
#include <algorithm>

#include "dictionary/ui/qt_text.h"

namespace lexorin {

void MessageBoxService::Show(std::string_view caption, std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Ok);
  box.exec();
}

void MessageBoxService::ShowWithoutWaiting(std::string_view caption, std::string_view text) {
  // Closed boxes delete themselves and their entry's pointer turns null; the entry stays in the
  // map, so OpenBoxes counts only the non-null ones.
  QPointer<QMessageBox>& open = open_[{std::string(caption), std::string(text)}];
  if (open) return;
  open = new QMessageBox(QMessageBox::NoIcon, Q(caption), Q(text), QMessageBox::Ok);
  open->setAttribute(Qt::WA_DeleteOnClose);
  open->setModal(false);
  open->show();
}

size_t MessageBoxService::OpenBoxes() const {
  return static_cast<size_t>(std::count_if(open_.begin(), open_.end(), [](const auto& box) { return !box.second.isNull(); }));
}

}  // namespace lexorin
