#include "userdict/ui/selectable_controller.h"

#include <QAction>

#include "dictionary/ui/catalogue_controller.h"
#include "userdict/selectable_choice.h"
#include "userdict/ui/dictionary_file_chooser.h"

namespace lexorin {

SelectableController::SelectableController(FormParts& form, CatalogueController& catalogue,
                                           DictionaryFileChooser& chooser)
    : form_(form), catalogue_(catalogue), chooser_(chooser) {
  QAction& item = form_.Item(item::Cdnhtdintchn1);
  item.setEnabled(true);
  // The item's check mark is an option of its own, stored with the
  // settings: the command never changes it, so the toggle a click made is
  // undone.
  connect(&item, &QAction::triggered, this, [this, &item](bool checked) {
    item.setChecked(!checked);
    Cdnhtdintchn1Click();
  });
}

void SelectableController::Cdnhtdintchn1Click() {
  const std::optional<std::string> chosen = chooser_.ChooseDictionaryFile(
      {&form_.Window(), catalogue_.DialogFolder(), kChosenDictionaryPreset, kChosenDictionaryFilter});
  SelectablePaths& paths = catalogue_.selectablePaths();
  const SelectablePaths before = paths;
  if (chosen) {
    const ChosenDictionaryPaths derived = PathsForChosenDictionary(*chosen);
    paths = {derived.headwords, derived.offsets, derived.lengths, derived.entries};
  }
  if (!catalogue_.LoadSelectableDictionary()) paths = before;
}

}  // namespace lexorin
