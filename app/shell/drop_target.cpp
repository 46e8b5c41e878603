/*
 * Lets the main window take dropped text and look it up. An event filter on the window accepts
 * drags carrying text. On a drop it hides every result list, writes the cut word into the
 * hand-over box, and looks the word up in the active group. It then triggers the pronunciation
 * item when its option is checked. DroppedWord cuts the text to kDropBytes at a grapheme boundary
 * and drops trailing blanks and control characters.
 */
#include "app/shell/drop_target.h"

#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTextBoundaryFinder>

#include "dictionary/group_marks.h"
#include "dictionary/ui/lookup_controller.h"
#include "dictionary/ui/lookup_wiring.h"
#include "dictionary/ui/qt_text.h"

namespace lexorin {
namespace {

// The prefix of `text` that ends with a whole character within `limit`
// bytes of UTF-8.
QString CutToUtf8Bytes(const QString& text, qsizetype limit) {
  // Grapheme boundaries keep a letter with its combining marks. With limit 3, "aé" written as e
  // plus U+0301 gives 1 + 3 = 4 bytes, so only "a" is kept.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype bytes = 0;
  qsizetype end = 0;
  // toNextBoundary returns -1 past the end, which ends the loop. Empty text yields an empty
  // prefix.
  for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
    bytes += text.mid(end, next - end).toUtf8().size();
    if (bytes > limit) break;
    end = next;
  }
  return text.left(end);
}

// Counts every code unit up to U+0020: space, tab, line breaks and the other C0 controls. DEL and
// non-breaking space are not counted.
bool IsBlankOrControl(QChar c) { return c.unicode() <= u' '; }

}  // namespace

QString DroppedWord(const QString& text) {
  QString word = CutToUtf8Bytes(text, kDropBytes);
  qsizetype end = word.size();
  while (end > 0 && IsBlankOrControl(word[end - 1])) --end;
  word.truncate(end);
  return word;
}

DropTarget::DropTarget(FormParts& form, LookupController& lookup) : form_(form), lookup_(lookup) {
  form_.Window().setAcceptDrops(true);
  form_.Window().installEventFilter(this);
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_.Window()) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (drag->mimeData() && drag->mimeData()->hasText()) drag->acceptProposedAction();
      // Drag events are consumed even when they carry no text, so the window never handles them
      // itself.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData() || !drop->mimeData()->hasText()) return true;
      drop->acceptProposedAction();
      LookUpDrop(drop->mimeData()->text());
      return true;
    }
    default: return false;
  }
}

void DropTarget::LookUpDrop(const QString& text) {
  // Every group's results close, also those of pages not shown now.
  for (const ResultListWiring& wiring : ResultListWirings()) {
    if (QListWidget* list = form_.Controls(wiring.pane).resultList) list->hide();
  }
  const QString word = DroppedWord(text);
  // The box is set even to an empty word, which clears it.
  form_.WordHandOver().setText(word);
  if (word.isEmpty()) return;
  // With no group active, nothing is looked up, but the pronunciation step below still runs.
  if (const auto group = ActiveGroup(MarksOf(form_))) lookup_.LookUpWord(*group, U16(word));
  if (Checked(form_, item::Tdngphatam1)) form_.Item(item::Phatam1).trigger();
}

}  // namespace lexorin
