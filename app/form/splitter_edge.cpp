/*
 * Sets a two-pane splitter's edge at once when it is visible, and otherwise stores it in a dynamic
 * property that a one-shot event filter applies on the first Show.
 */
#include "app/form/splitter_edge.h"

#include <QEvent>
#include <QSplitter>
#include <algorithm>

namespace lexorin {
namespace {

constexpr char kWaitingEdge[] = "lexorinWaitingEdge";

void ApplyEdge(QSplitter& splitter, int edge) {
  const QList<int> sizes = splitter.sizes();
  int total = 0;
  for (const int size : sizes) total += size;
  // Keeps the total: sizes 300 and 200 with edge 250 become 250 and 250; an edge beyond the total
  // leaves the second pane at 0.
  splitter.setSizes({edge, std::max(0, total - edge)});
}

// Applies the waiting edge when its splitter is first shown.
class WaitingEdgeFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* splitter = static_cast<QSplitter*>(watched);
      const QVariant edge = splitter->property(kWaitingEdge);
      splitter->setProperty(kWaitingEdge, QVariant());
      // The filter detaches and deletes itself after the first Show, and returning false lets the
      // Show go on.
      splitter->removeEventFilter(this);
      if (edge.isValid()) ApplyEdge(*splitter, edge.toInt());
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void SetSplitterEdge(QSplitter& splitter, int edge) {
  if (splitter.isVisible()) {
    ApplyEdge(splitter, edge);
    return;
  }
  // Only the first waiting edge installs a filter; later calls before the show overwrite the
  // property, so the last edge wins.
  if (!splitter.property(kWaitingEdge).isValid()) splitter.installEventFilter(new WaitingEdgeFilter(&splitter));
  splitter.setProperty(kWaitingEdge, edge);
}

int SplitterEdge(const QSplitter& splitter) {
  const QVariant waiting = splitter.property(kWaitingEdge);
  if (waiting.isValid()) return waiting.toInt();
  const QList<int> sizes = splitter.sizes();
  return sizes.isEmpty() ? 0 : sizes.front();
}

}  // namespace lexorin
