/*
 * Writes rendered batches into a read-only rich-text view and keeps only those of the current
 * generation. TakeDelivered empties the shared mailbox and applies each batch in the order it
 * arrived. ApplyBatch empties the view when asked, appends the runs at the end, and on a complete
 * entry scrolls to the top.
 */
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/qt_text.h"

#include <QScrollBar>
#include <QTextCursor>

namespace lexorin {
namespace {

// ViewDefault sets no foreground, so the view's own colour holds; Automatic takes the palette's
// text colour when the run is written.
QTextCharFormat FormatOf(const RunFormat& run, const QPalette& palette) {
  QTextCharFormat format;
  format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(run.italic);
  switch (ColourOfState(run.colourState)) {
    case EntryColour::Red: format.setForeground(QColor(0xC0, 0x00, 0x00)); break;
    case EntryColour::Desktop: format.setForeground(QColor(0x00, 0x80, 0x80)); break;
    case EntryColour::Purple: format.setForeground(QColor(0x80, 0x00, 0x80)); break;
    case EntryColour::Automatic: format.setForeground(palette.color(QPalette::Text)); break;
    case EntryColour::Blue: format.setForeground(QColor(0x00, 0x00, 0xE0)); break;
    case EntryColour::ViewDefault: break;
  }
  return format;
}

}  // namespace

EntryView::EntryView(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
}

void EntryView::ApplyBatch(const RunBatch& batch) {
  // A batch from a superseded render is dropped whole, its clear flag included.
  if (batch.generation != generation_) return;
  if (batch.clear) clear();
  if (!batch.runs.empty()) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The edit block makes all of the batch's insertions one change to the document.
    cursor.beginEditBlock();
    for (const RenderedRun& run : batch.runs) {
      cursor.insertText(Q(run.text),
                        FormatOf(run.format, palette()));
    }
    cursor.endEditBlock();
  }
  if (batch.showBeginning) {
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
    completed_ = batch.generation;
  }
}

void EntryView::TakeDelivered() {
  for (const RunBatch& batch : mailbox_->TakeAll()) ApplyBatch(batch);
}

void EntryView::ClearEntry() {
  // The generation moves on before the view is emptied, so batches already in the mailbox are
  // dropped when they are taken.
  BeginGeneration();
  clear();
}

}  // namespace lexorin
