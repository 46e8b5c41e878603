/*
 * Shows the window and lets FormShow apply the restored modes before painting, hides it for a
 * hidden start, then activates the saved group.
 */
#include "app/shell/program_start.h"

#include "app/shell/dictionary_window.h"
#include "app/form/main_form.h"
#include "app/shell/life_cycle.h"

namespace lexorin {

void StartDictionaryWindow(DictionaryWindow& window, StartMode mode) {
  MainForm& form = window.form();
  form.show();
  window.lifeCycle().FormShow();
  form.repaint();
  if (mode == StartMode::Hidden) window.lifeCycle().HideAtStart();
  window.lifeCycle().ActivateSavedGroup();
}

}  // namespace lexorin
