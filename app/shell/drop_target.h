#pragma once
#include <QObject>
#include <QString>

#include "dictionary/ui/form_parts.h"

namespace lexorin {

class LookupController;

// The longest dropped text taken, in UTF-8 bytes.
inline constexpr qsizetype kDropBytes = 1999;

// What a drop looks up: the text cut after its last whole character (a
// letter with all its marks) within kDropBytes bytes of UTF-8, then without
// the blanks and control characters at its end. Blanks at its start stay.
QString DroppedWord(const QString& text);

// Text dropped anywhere on the window that does not take it itself is
// looked up in the active group as a captured word is, but the window is not
// raised: the approximate-search lists close, the word goes into the input
// box (or to the base-form finder first), and with "Auto pronounce" it is
// spoken.
class DropTarget : public QObject {
  Q_OBJECT
 public:
  DropTarget(FormParts& form, LookupController& lookup);

  void LookUpDrop(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormParts& form_;
  LookupController& lookup_;
};

}  // namespace lexorin
