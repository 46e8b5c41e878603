#pragma once
#include <QObject>

#include "dictionary/ui/form_parts.h"

namespace lexorin {

class CatalogueController;
class DictionaryFileChooser;

// "Configure selectable dictionary": the user picks a dictionary's entry
// file; the selectable pane shows the dictionary of the four files named
// after it.
class SelectableController : public QObject {
  Q_OBJECT
 public:
  SelectableController(FormParts& form, CatalogueController& catalogue, DictionaryFileChooser& chooser);

  // Asks for the entry file and loads the selectable pane from the paths
  // derived from it; a cancelled dialog reloads it from the paths it had.
  // Paths whose dictionary cannot be loaded are not kept: the paths always
  // name what the pane shows.
  void Cdnhtdintchn1Click();

 private:
  FormParts& form_;
  CatalogueController& catalogue_;
  DictionaryFileChooser& chooser_;
};

}  // namespace lexorin
