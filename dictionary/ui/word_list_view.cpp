/*
 * Lays out and paints a list of equal-height rows by arithmetic instead of walking the rows.
 * doItemsLayout measures the first row once, and every geometry question (RowAt, RowTop,
 * visualRect, indexAt, scrollTo) is answered from that height and the scroll bar's value, which
 * counts rows, not pixels. updateGeometries gives the scroll bar its range in rows, scrolling only
 * repaints, and paintEvent draws just the rows the damaged rectangle covers. The mouse and key
 * handlers turn user moves of the current row into userPicked; SelectFromCode moves the selection
 * without emitting anything.
 */
#include "dictionary/ui/word_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace lexorin {

// Single selection and no editing; the row geometry itself comes from the overrides below, not
// from the list view's layout.
WordListView::WordListView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setLayoutMode(QListView::SinglePass);
}

// With single selection at most one row is selected; none is reported when there is no selection
// model or nothing is selected.
std::optional<size_t> WordListView::SelectedRow() const {
  if (!selectionModel()) return std::nullopt;
  const QModelIndexList selected = selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  return static_cast<size_t>(selected.first().row());
}

// No row, no model, or a row the model turns into an invalid index leaves the selection alone.
// ClearAndSelect makes the row both current and the only selected one; no userPicked follows,
// since only the event handlers emit it.
void WordListView::SelectFromCode(std::optional<size_t> row) {
  if (!row || !model()) return;
  const QModelIndex index = model()->index(static_cast<int>(*row), 0);
  if (!index.isValid()) return;
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

// A release is taken as a pick only after a left press on this list.
void WordListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QListView::mousePressEvent(event);
}

void WordListView::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  // The base handler runs first, so the selection already reflects the release; std::exchange
  // clears pressed_ on every left release, so one press gives at most one pick.
  if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false)) return;
  const QModelIndex current = currentIndex();
  if (current.isValid() && selectionModel()->isSelected(current)) emit userPicked(current.row());
}

// Only a key that really moved the current row emits: Down on the last row is clamped by
// moveCursor to the same row, so nothing is emitted.
void WordListView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex before = currentIndex();
  QListView::keyPressEvent(event);
  const QModelIndex after = currentIndex();
  if (after.isValid() && after != before) emit userPicked(after.row());
}

int WordListView::Rows() const { return model() ? model()->rowCount(rootIndex()) : 0; }

// The value is the top row's number, because updateGeometries sets the range in rows with a single
// step of 1.
int WordListView::TopRow() const { return verticalScrollBar()->value(); }

// Negative y is floored, not truncated: y = -1 with rowHeight_ 20 gives (-1 - 20 + 1) / 20 = -1,
// the row above the top, where truncation would give 0. The sum is taken in 64 bits and clamped to
// [-1, INT32_MAX].
int WordListView::RowAt(int y) const {
  const int64_t row = TopRow() + static_cast<int64_t>(y >= 0 ? y / rowHeight_ : (y - rowHeight_ + 1) / rowHeight_);
  return static_cast<int>(std::clamp<int64_t>(row, -1, INT32_MAX));
}

// A partly shown last row is not counted: a 95-pixel viewport with 20-pixel rows gives 4.
int WordListView::FullyVisibleRows() const { return std::max(1, viewport()->height() / rowHeight_); }

int WordListView::RowTop(int row) const {
  // Rows far from the top lie far outside the viewport; their distance is
  // bounded so that it stays an int.
  constexpr int64_t kFar = 1 << 24;
  // Example: row 3 with top row 10 and 20-pixel rows lies at (3 - 10) * 20 = -140, above the
  // viewport.
  return static_cast<int>(std::clamp<int64_t>((static_cast<int64_t>(row) - TopRow()) * rowHeight_, -kFar, kFar));
}

// Only the first row is measured (or the font height for an empty list), with spacing added above
// and below. rowHeight_ stays at least 1, so the divisions in RowAt and FullyVisibleRows never
// divide by zero.
void WordListView::doItemsLayout() {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QModelIndex first = model() ? model()->index(0, 0, rootIndex()) : QModelIndex();
  const int height =
      first.isValid() ? itemDelegateForIndex(first)->sizeHint(option, first).height() : fontMetrics().height();
  rowHeight_ = std::max(1, height + 2 * spacing());
  QAbstractItemView::doItemsLayout();  // the scroll range and a repaint; no walk over the rows
}

// The range is counted in rows: 100 rows with 4 fully visible gives 0 to 96, so at the end the
// last row sits at the bottom. There is no horizontal scrolling, since each row spans the
// viewport's width.
void WordListView::updateGeometries() {
  QScrollBar* bar = verticalScrollBar();
  const int visible = FullyVisibleRows();
  bar->setRange(0, std::max(0, Rows() - visible));
  bar->setPageStep(visible);
  bar->setSingleStep(1);
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();
}

// The pixel delta is ignored: painting reads the top row from the scroll bar, so a repaint is all
// that scrolling needs.
void WordListView::scrollContentsBy(int, int) { viewport()->update(); }

int WordListView::horizontalOffset() const { return 0; }

int WordListView::verticalOffset() const {
  // Beyond an int's reach only for lists of a hundred million rows and more.
  return static_cast<int>(std::min<int64_t>(int64_t{TopRow()} * rowHeight_, INT32_MAX));
}

bool WordListView::isIndexHidden(const QModelIndex&) const { return false; }

// Only column-0 indexes under the root get a rectangle. It spans the viewport's width, so rows off
// screen get rectangles outside the viewport.
QRect WordListView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0) return {};
  return {0, RowTop(index.row()), viewport()->width(), rowHeight_};
}

// Below the last row, RowAt gives a row past the end, and the model's index decides whether it is
// valid.
QModelIndex WordListView::indexAt(const QPoint& point) const {
  if (!model() || point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0) return {};
  return model()->index(RowAt(point.y()), 0, rootIndex());
}

void WordListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.parent() != rootIndex()) return;
  // Any pending layout is done first, so rowHeight_ and the scroll range are current.
  executeDelayedItemsLayout();
  const int row = index.row(), top = TopRow(), visible = FullyVisibleRows();
  // Example for EnsureVisible: top 10, 5 visible, row 17 gives 13, so row 17 becomes the last full
  // row; a row already visible keeps the top.
  int wanted = top;
  switch (hint) {
    case PositionAtTop: wanted = row; break;
    case PositionAtBottom: wanted = row - visible + 1; break;
    case PositionAtCenter: wanted = row - visible / 2; break;
    case EnsureVisible:
      if (row < top) wanted = row;
      else if (row >= top + visible) wanted = row - visible + 1;
      break;
  }
  // QScrollBar clamps the value to its range, so PositionAtTop near the end stops where the last
  // row fills the bottom.
  verticalScrollBar()->setValue(wanted);
}

// With no current row, Down goes to row 0, not 1. Each result is clamped to the list, so Up on row
// 0 or PageDown near the end stays in range; Left and Right keep the row.
QModelIndex WordListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = Rows();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  const int row = current.isValid() ? current.row() : 0;
  int next = row;
  switch (action) {
    case MoveUp:
    case MovePrevious: next = row - 1; break;
    case MoveDown:
    case MoveNext: next = current.isValid() ? row + 1 : 0; break;
    case MovePageUp: next = row - FullyVisibleRows(); break;
    case MovePageDown: next = row + FullyVisibleRows(); break;
    case MoveHome: next = 0; break;
    case MoveEnd: next = rows - 1; break;
    case MoveLeft:
    case MoveRight: break;
  }
  return model()->index(std::clamp(next, 0, rows - 1), 0, rootIndex());
}

// Selects the rows the rectangle covers, clipped to the list. A rectangle wholly beside the
// viewport or below the last row gives an empty selection, which is still passed on so that
// clearing commands take effect.
void WordListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (!selectionModel()) return;
  const int rows = Rows();
  const QRect normal = rect.normalized();
  const int first = std::max(0, RowAt(normal.top())), last = std::min(rows - 1, RowAt(normal.bottom()));
  QItemSelection selection;
  if (rows > 0 && first <= last && normal.right() >= 0 && normal.left() < viewport()->width()) {
    selection.select(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
  }
  selectionModel()->select(selection, command);
}

// Each range becomes one rectangle from its top row to its bottom row, cut to the viewport widened
// by a row above and below. Ranges far off screen therefore add only a bounded strip, even though
// RowTop clamps their tops to ±2^24.
QRegion WordListView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.parent() != rootIndex()) continue;
    const QRect top = visualRect(model()->index(range.top(), 0, rootIndex()));
    const QRect bottom = visualRect(model()->index(range.bottom(), 0, rootIndex()));
    region += top.united(bottom).intersected(viewport()->rect().adjusted(0, -rowHeight_, 0, rowHeight_));
  }
  return region;
}

// Only rows between the damaged rectangle's top and bottom are painted, so the cost follows the
// viewport's height, not the list's length.
void WordListView::paintEvent(QPaintEvent* event) {
  if (!model()) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QStyle::State viewState = option.state;
  const bool enabled = viewState & QStyle::State_Enabled;
  const QModelIndex current = currentIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  QPainter painter(viewport());
  const int first = std::max(0, RowAt(event->rect().top()));
  const int last = std::min(Rows() - 1, RowAt(event->rect().bottom()));
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model()->index(row, 0, rootIndex());
    option.rect = visualRect(index);
    // The state is reset for each row, so that one row's Selected or HasFocus does not carry into
    // the next.
    option.state = viewState;
    if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (enabled) {
      const bool itemEnabled = model()->flags(index) & Qt::ItemIsEnabled;
      if (!itemEnabled) option.state &= ~QStyle::State_Enabled;
      option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (focus && index == current) option.state |= QStyle::State_HasFocus;
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

}  // namespace lexorin
