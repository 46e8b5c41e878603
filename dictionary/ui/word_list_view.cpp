#include "dictionary/ui/word_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace lexorin {

WordListView::WordListView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setLayoutMode(QListView::SinglePass);
}

std::optional<size_t> WordListView::SelectedRow() const {
  if (!selectionModel()) return std::nullopt;
  const QModelIndexList selected = selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  return static_cast<size_t>(selected.first().row());
}

void WordListView::SelectFromCode(std::optional<size_t> row) {
  if (!row || !model()) return;
  const QModelIndex index = model()->index(static_cast<int>(*row), 0);
  if (!index.isValid()) return;
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

void WordListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QListView::mousePressEvent(event);
}

void WordListView::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false)) return;
  const QModelIndex current = currentIndex();
  if (current.isValid() && selectionModel()->isSelected(current)) emit userPicked(current.row());
}

void WordListView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex before = currentIndex();
  QListView::keyPressEvent(event);
  const QModelIndex after = currentIndex();
  if (after.isValid() && after != before) emit userPicked(after.row());
}

}  // namespace lexorin
