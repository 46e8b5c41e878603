#pragma once
#include <QObject>
#include <map>
#include <string_view>

#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/lookup_wiring.h"
#include "dictionary/ui/window_services.h"

class QComboBox;
class QListWidgetItem;

namespace lexorin {

class RenderController;

// How a word from outside the input boxes is looked up.
struct WordLookUp {
  // With "Auto find infinitive", the box's base-form finder is tried first;
  // false when the caller has tried it already.
  bool baseForms = true;
  // The box's panes are shown whatever "Auto translate" says, and even for
  // an empty word (what the box shows then is its panes' selected entries).
  bool showAlways = false;
};

// The look-up chain: input boxes, word lists and the panes' find and show
// steps, wired as the tables of lookup_wiring.h say; the history of each
// input box; the clear commands and the option items.
class LookupController : public QObject {
  Q_OBJECT
 public:
  LookupController(FormParts& form, RenderController& render, BaseFormFinder& baseForms, SpeechOutput& speech,
                   KeyboardLayoutSwitch& keyboard);

  // The one way a word from outside the input boxes (a captured or selected
  // word, a drop, a click in an entry view) is looked up: it becomes the text
  // of the group's main input box, and the box's wiring runs as for typing.
  void LookUpWord(GroupId group, std::u16string_view word, WordLookUp how = {});
  // The same into the input box that `pane` searches from (a group's other
  // boxes: the Vietnamese-Russian one, say).
  void LookUpWordIn(PaneId pane, std::u16string_view word, WordLookUp how = {});

  // A pane's find step: select the nearest headword of the input box's text.
  void Find(PaneId pane);
  // A pane's show step: render its selected entry.
  void Show(PaneId pane);
  // The hidden find and show buttons, by name. Returns false for an unknown
  // name.
  bool ClickButton(std::string_view name);

  void AddToHistory(QComboBox* input, const QString& headword, HistoryPosition position);

  void HpnhpNgaVit1Click();
  void HpnhpVitNga1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InputChanged(const InputWiring& wiring, const QString& text);
  void RunWiring(const InputWiring& wiring, const QString& text, WordLookUp how);
  void InputKey(const InputWiring& wiring, int key);
  void WordListClicked(PaneId pane, int row);
  void ResultListClicked(const ResultListWiring& wiring, QListWidgetItem* item);
  void Clear(std::span<const ClearTarget> targets);

  FormParts& form_;
  RenderController& render_;
  BaseFormFinder& baseForms_;
  SpeechOutput& speech_;
  KeyboardLayoutSwitch& keyboard_;
  // Keys in a result list look its words up as clicks do; true when
  // `watched` is a result list (the key goes on to it).
  bool ResultListKey(QObject* watched, QEvent* event);

  std::map<const QObject*, const InputWiring*> inputWirings_;
  std::map<const QObject*, const ResultListWiring*> resultWirings_;
};

}  // namespace lexorin
