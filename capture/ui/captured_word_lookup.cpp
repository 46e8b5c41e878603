/*
 * Takes words captured under the pointer or selected in another program and runs one common
 * look-up on them. Both sink callbacks pass through HandOver, which hides the result lists and
 * puts the word into the word hand-over line. CommonLookUp then reads the word back from that line
 * and clears the active group's main input box. The base-form finder or the lookup controller
 * shows the word, and the window is brought up.
 */
#include "capture/ui/captured_word_lookup.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "dictionary/ui/lookup_controller.h"
#include "dictionary/ui/qt_text.h"

namespace lexorin::capture {

CapturedWordLookup::CapturedWordLookup(FormParts& form, LookupController& lookup, BaseFormFinder& baseForms)
    : form_(form), lookup_(lookup), baseForms_(baseForms) {}

void CapturedWordLookup::OnCapturedWord(std::u16string word) { HandOver(std::move(word)); }
void CapturedWordLookup::OnSelectedWord(std::u16string text) { HandOver(std::move(text)); }

void CapturedWordLookup::HandOver(std::u16string word) {
  for (const ResultListWiring& list : ResultListWirings()) {
    QListWidget* results = form_.Controls(list.pane).resultList;
    if (results && results->isVisible()) results->hide();
  }
  QLineEdit& handOver = form_.WordHandOver();
  handOver.setText(Q(word));
  // By this point the result lists are already hidden and the hand-over holds the raw word; an
  // empty word only skips the trim and the look-up.
  if (word.empty()) return;
  // Only one trailing space is removed: "word  " becomes "word ".
  if (word.back() == u' ') word.pop_back();
  handOver.setText(Q(word));
  CommonLookUp();
}

void CapturedWordLookup::CommonLookUp() {
  const QString word = form_.WordHandOver().text();
  if (const auto group = ActiveGroup(MarksOf(form_))) {
    const InputWiring& wiring = MainInputWiringOf(*group);
    form_.Controls(wiring.host()).input->clearEditText();
    // Base forms are tried only when the group's wiring names a finder language and the
    // Tdngtimnguyenth1 item is checked; a finder miss falls back to the plain look-up.
    const bool baseForms = wiring.baseForms && Checked(form_, item::Tdngtimnguyenth1);
    // A base form found is shown by the finder; the input box stays empty.
    if (!(baseForms && !word.isEmpty() && baseForms_.FindAndShow(*wiring.baseForms, U16(word)))) {
      lookup_.LookUpWord(*group, U16(word), {.baseForms = false, .showAlways = true});
    }
  }
  RaiseWindow();
  // The Phatam1 action is triggered after the window is raised, and only while Tdngphatam1 is
  // checked.
  if (Checked(form_, item::Tdngphatam1)) form_.Item(item::Phatam1).trigger();
}

void CapturedWordLookup::RaiseWindow() {
  QWidget& window = form_.Window();
  // A minimized window is restored; a hidden one is shown; a visible one is only raised and
  // activated.
  if (window.isMinimized()) {
    window.showNormal();
  } else if (!window.isVisible()) {
    window.show();
  }
  window.raise();
  window.activateWindow();
}

}  // namespace lexorin::capture
