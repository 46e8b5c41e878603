#pragma once
#include <QListView>
#include <optional>

namespace lexorin {

// A pane's word list: single selection, one line per headword. Selecting
// from code scrolls the item into view and starts nothing; a headword the
// user picks with the mouse (where the button is released, also after a
// drag) or the keyboard is announced by userPicked.
//
// Every row has the same height, so where a row lies is arithmetic: the list
// view's own layout, which visits every row whenever the list changes (tens
// of milliseconds for a million headwords), is replaced by it. The class
// stays a list view, so accessibility tools read it as a list.
class WordListView : public QListView {
  Q_OBJECT
 public:
  explicit WordListView(QWidget* parent = nullptr);

  std::optional<size_t> SelectedRow() const;
  void SelectFromCode(std::optional<size_t> row);

  // The geometry of uniform rows, the first row shown at the top scrolled to.
  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void doItemsLayout() override;

 signals:
  void userPicked(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int Rows() const;
  int TopRow() const;
  int RowAt(int y) const;         // the row at a height of the viewport, maybe beyond the list
  int FullyVisibleRows() const;   // at least 1
  int RowTop(int row) const;      // the row's top in the viewport, kept within int

  bool pressed_ = false;  // the left button went down on this list
  int rowHeight_ = 1;     // measured on the first row at each layout
};

}  // namespace lexorin
