// The pane's word list on lists of a million rows: where rows lie, what a
// click, a key and a selection from code do, what it paints, and that
// accessibility tools still read it as a list.
#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "dictionary/ui/word_list_view.h"

namespace lexorin {
namespace {

class NumberedRows final : public QAbstractListModel {
 public:
  explicit NumberedRows(int rows) : rows_(rows) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return QString("w%1").arg(index.row());
  }
  void Resize(int rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
  }

 private:
  int rows_;
};

constexpr int kMillion = 1'000'000;

}  // namespace

class WordListViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    model_ = std::make_unique<NumberedRows>(kMillion);
    view_ = std::make_unique<WordListView>();
    view_->setModel(model_.get());
    view_->resize(160, 200);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
  }
  void cleanup() {
    view_.reset();
    model_.reset();
  }

  // A row selected from code is scrolled into view, whole, and the point in
  // its middle is that row; a point below the last row is no row.
  void selectionFromCodeScrollsTheRowIntoView() {
    QSignalSpy picked(view_.get(), &WordListView::userPicked);
    for (const int row : {700'000, 0, kMillion - 1, 12, 999'000}) {
      view_->SelectFromCode(static_cast<size_t>(row));
      const QModelIndex index = model_->index(row, 0);
      QCOMPARE(view_->currentIndex(), index);
      QCOMPARE(view_->SelectedRow(), std::optional<size_t>(static_cast<size_t>(row)));
      const QRect rect = view_->visualRect(index);
      QVERIFY2(view_->viewport()->rect().contains(rect), qPrintable(QString("row %1").arg(row)));
      QCOMPARE(view_->indexAt(rect.center()), index);
    }
    QCOMPARE(picked.count(), 0);
    // At the end of the list, the space below the last row is no row.
    view_->SelectFromCode(static_cast<size_t>(kMillion - 1));
    const QRect last = view_->visualRect(model_->index(kMillion - 1, 0));
    for (int y = last.bottom() + 1; y < view_->viewport()->height(); ++y) {
      QVERIFY(!view_->indexAt(QPoint(5, y)).isValid());
    }
    QVERIFY(!view_->indexAt(QPoint(-1, last.center().y())).isValid());
  }

  // Keys move through the whole list and announce the headword picked;
  // a click picks the row under the pointer.
  void keysAndClicksPickRows() {
    QSignalSpy picked(view_.get(), &WordListView::userPicked);
    view_->setFocus();
    view_->SelectFromCode(0);
    const int page = view_->viewport()->height() / view_->visualRect(model_->index(0, 0)).height();
    QVERIFY(page >= 2);
    struct Step {
      Qt::Key key;
      int row;
    };
    for (const Step step : {Step{Qt::Key_End, kMillion - 1}, Step{Qt::Key_Down, kMillion - 1}, Step{Qt::Key_Home, 0},
                            Step{Qt::Key_Up, 0}, Step{Qt::Key_Down, 1}, Step{Qt::Key_PageDown, 1 + page},
                            Step{Qt::Key_PageUp, 1}}) {
      QTest::keyClick(view_.get(), step.key);
      QCOMPARE(view_->currentIndex().row(), step.row);
      QVERIFY(view_->viewport()->rect().contains(view_->visualRect(view_->currentIndex())));
    }
    // A key that does not move (Down at the end, Up at the top) picks nothing.
    QCOMPARE(picked.count(), 5);
    QCOMPARE(picked.last().at(0).toInt(), 1);

    view_->SelectFromCode(500'000);
    const QModelIndex below = model_->index(view_->currentIndex().row() + 2, 0);
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->visualRect(below).center());
    QCOMPARE(view_->currentIndex(), below);
    QCOMPARE(picked.last().at(0).toInt(), below.row());
  }

  // The selected row is painted highlighted and the rows around it are not
  // (the style may shade the highlight a little).
  void paintsTheRowsShown() {
    view_->SelectFromCode(654'321);
    view_->scrollTo(model_->index(654'321, 0), QAbstractItemView::PositionAtCenter);
    const QImage image = view_->viewport()->grab().toImage();
    const QRect selected = view_->visualRect(model_->index(654'321, 0));
    const QColor highlight = view_->palette().color(QPalette::Active, QPalette::Highlight);
    const auto looksHighlighted = [&](const QRect& row) {
      const QColor colour = image.pixelColor(row.right() - 2, row.center().y());
      return std::abs(colour.red() - highlight.red()) + std::abs(colour.green() - highlight.green()) +
                 std::abs(colour.blue() - highlight.blue()) <
             24;
    };
    QVERIFY(looksHighlighted(selected));
    QVERIFY(!looksHighlighted(selected.translated(0, selected.height())));
    QVERIFY(!looksHighlighted(selected.translated(0, -selected.height())));
  }

  // A shorter list after a reset: the view shows its end, nothing beyond.
  void aShorterListAfterAReset() {
    view_->SelectFromCode(900'000);
    model_->Resize(3);
    QApplication::processEvents();
    QCOMPARE(view_->indexAt(QPoint(5, 1)), model_->index(0, 0));
    const QRect third = view_->visualRect(model_->index(2, 0));
    QVERIFY(!view_->indexAt(third.center() + QPoint(0, third.height())).isValid());
    model_->Resize(0);
    QApplication::processEvents();
    QVERIFY(!view_->indexAt(QPoint(5, 1)).isValid());
    view_->viewport()->grab();  // paints an empty list

    // A row selected at once after the list grows is scrolled to, before
    // the view had a chance to lay the new list out.
    model_->Resize(kMillion);
    view_->SelectFromCode(800'000);
    QVERIFY(view_->viewport()->rect().contains(view_->visualRect(model_->index(800'000, 0))));
  }

  // Screen readers see a list whose cells are the headwords.
  void accessibleAsAList() {
    view_->SelectFromCode(424'242);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view_.get());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), kMillion);
    QAccessibleInterface* cell = table->cellAt(424'242, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QString("w424242"));
    QVERIFY(!(cell->state().invisible));
    QVERIFY(cell->state().selected);
  }

 private:
  std::unique_ptr<NumberedRows> model_;
  std::unique_ptr<WordListView> view_;
};

}  // namespace lexorin

QTEST_MAIN(lexorin::WordListViewTest)
#include "word_list_view_test.moc"
