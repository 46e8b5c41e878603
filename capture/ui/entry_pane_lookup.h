#pragma once
// A word selected in one of the panes' entry views (a double click, a drag)
// is looked up when the mouse button is released: typed into the input box
// of the dictionary that fits it, as the table of entry-view members says.
#include <QObject>
#include <map>
#include <optional>
#include <span>

#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/lookup_wiring.h"
#include "dictionary/ui/window_services.h"

namespace lexorin {
class LookupController;
}

namespace lexorin::capture {

// The stress mark the Russian entries carry over a vowel.
inline constexpr char16_t kStressMark = u'\u0301';

// With "Auto find infinitive", the base form is tried before the typing.
struct BaseFormFirst {
  BaseFormLanguage language;
  PaneId box;                      // the word goes into this pane's input box history when found
  std::optional<PaneId> keepList;  // this pane keeps its selection, and is shown again
  bool dropsStressMark;            // the first stress mark and trailing blanks go before the finder sees it
};

// S picked in a pane's word list without typing, where the list holds it.
struct DirectPick {
  PaneId list;
  bool history;  // the headword goes into the history of the pane's input box
};

// One way of looking the selection up.
struct LookUpWay {
  std::optional<BaseFormFirst> baseForm;
  std::optional<PaneId> typeInto;  // the input box the selection is typed into; none: picked directly
  std::span<const PaneId> findAfterEach;
  bool skipsStressMarks;
  std::span<const PaneId> showAfter;
  std::optional<PaneId> historyFrom;  // the selected headword of this pane goes into its box's history
  std::span<const DirectPick> picks;  // in order; the first one must find the word
};

enum class WayChoice {
  None,           // always the usual way
  LatinOrOther,   // the other way for a word whose first letter is below "à"
  FoundInList,    // the other way for a word the choice list holds (not as its first headword)
};

struct EntryPaneMember {
  PaneId view;
  WayChoice choice;
  PaneId choiceList;  // for FoundInList
  LookUpWay usual;
  LookUpWay other;
};

std::span<const EntryPaneMember, kPaneCount> EntryPaneMembers();

// Whether `word` goes the Latin way: the upper case of its first character
// lies below U+00C0.
bool BeginsBelowLatinA(std::u16string_view word);

class EntryPaneLookup : public QObject {
  Q_OBJECT
 public:
  EntryPaneLookup(FormParts& form, LookupController& lookup, BaseFormFinder& baseForms);

  // The mouse button went up over a view: its selection is looked up.
  void SelectionMade(const EntryPaneMember& member, std::u16string selection);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Go(const LookUpWay& way, std::u16string word);
  bool TryBaseForm(const BaseFormFirst& step, std::u16string word);
  bool Pick(const DirectPick& pick, const std::u16string& word, bool required);
  void HistoryInsert(PaneId pane);
  std::optional<size_t> FoundAfterFirst(PaneId list, const std::u16string& word) const;

  FormParts& form_;
  LookupController& lookup_;
  BaseFormFinder& baseForms_;
  std::map<const QObject*, const EntryPaneMember*> viewports_;
};

}  // namespace lexorin::capture
