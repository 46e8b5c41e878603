#pragma once
#include <QObject>
#include <functional>
#include <optional>

#include "dictionary/loaded_dictionary.h"
#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/window_services.h"
#include "userdict/edit_commands.h"

namespace lexorin {

class EditSession;

// The Edit menu: the editable pane's rich-text view is the editor in which
// the user writes an entry; the field marks and the stress mark go into it,
// Save word and Delete word write the editable dictionary. Some keys of the
// Russian-Vietnamese view act on the editor too, wherever the focus is.
//
// Each Save word or Delete word opens its own session on the dictionary's
// files and hands the pane the new dictionary on the GUI thread; a render
// still on its way keeps the dictionary it started with.
class EditorController : public QObject {
  Q_OBJECT
 public:
  // `starter`: the set a missing dictionary is copied from (none: it is
  // created empty).
  EditorController(FormParts& form, MessageBoxes& messages, DictionaryPaths paths,
                   std::optional<DictionaryPaths> starter = std::nullopt);

  // Field mark `mark` (1 to 8) at the end of the editor's text.
  void InsertFieldMark(size_t mark);
  // The stress mark before the editor's last character; the caret goes to
  // the end.
  void InsertStressMark();
  void SaveWord();
  void DeleteWord();

  template <size_t Mark>
  void InsertFieldMarkCommand() {
    InsertFieldMark(Mark);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Command = std::function<EditOutcome(EditSession&, const LoadedDictionary&)>;
  // Runs a command in a session of its own; shows the new state, or the
  // refusal. Returns true when the command was done.
  bool Run(const Command& command);
  void RunItemCommand(MenuItemId item);

  FormParts& form_;
  MessageBoxes& messages_;
  DictionaryPaths paths_;
  std::optional<DictionaryPaths> starter_;
};

}  // namespace lexorin
