/*
 * Looks up text selected in a pane's entry view once the mouse button is released over that view's
 * viewport. The member table picks the way for each selection. A way may first try a base form,
 * then pick the word in word lists, then type it into an input box and run finds, shows and a
 * history insert. The constructor installs this object as the event filter of every member's
 * viewport. It also maps each viewport to its member, so the filter knows which row applies.
 */
#include "capture/ui/entry_pane_lookup.h"

#include <QAction>
#include <QChar>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/lookup_controller.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/word_list_view.h"

namespace lexorin::capture {
namespace {

std::u16string WithoutStressMarks(std::u16string word) {
  // Every stress mark is removed, not just the first.
  std::erase(word, kStressMark);
  return word;
}

// The first stress mark goes, then blanks and control characters at the end.
std::u16string WithoutFirstStressMark(std::u16string word) {
  const size_t mark = word.find(kStressMark);
  if (mark == std::u16string::npos) return word;
  word.erase(mark, 1);
  while (!word.empty() && word.back() <= u' ') word.pop_back();
  return word;
}

}  // namespace

bool BeginsBelowLatinA(std::u16string_view word) {
  // The comparison uses the upper case: 'a' becomes 'A' (U+0041), which is below; 'à' becomes 'À'
  // (U+00C0), which is not; Cyrillic letters lie far above.
  return !word.empty() && QChar(word.front()).toUpper().unicode() < u'\u00C0';
}

EntryPaneLookup::EntryPaneLookup(FormParts& form, LookupController& lookup, BaseFormFinder& baseForms)
    : form_(form), lookup_(lookup), baseForms_(baseForms) {
  for (const EntryPaneMember& member : EntryPaneMembers()) {
    QWidget* viewport = form_.Controls(member.view).view->viewport();
    // Mouse events reach the viewport, not the view itself, so the viewport is the key.
    viewports_[viewport] = &member;
    viewport->installEventFilter(this);
  }
}

bool EntryPaneLookup::eventFilter(QObject* watched, QEvent* event) {
  // Every event goes on to the viewport; only a button release triggers a look-up.
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto found = viewports_.find(watched);
  if (found == viewports_.end()) return false;
  const EntryPaneMember& member = *found->second;
  SelectionMade(member, U16(form_.Controls(member.view).view->textCursor().selectedText()));
  return false;  // the view handles its release as ever
}

void EntryPaneLookup::SelectionMade(const EntryPaneMember& member, std::u16string selection) {
  // One trailing space is dropped before the empty check, so a lone " " selection does nothing.
  if (!selection.empty() && selection.back() == u' ') selection.pop_back();
  if (selection.empty()) return;
  bool other = false;
  switch (member.choice) {
    case WayChoice::None: break;
    case WayChoice::LatinOrOther: other = BeginsBelowLatinA(selection); break;
    case WayChoice::FoundInList: other = FoundAfterFirst(member.choiceList, selection).has_value(); break;
  }
  Go(other ? member.other : member.usual, std::move(selection));
}

void EntryPaneLookup::Go(const LookUpWay& way, std::u16string word) {
  // A base form found ends the way; otherwise the picks and the typing run with the untouched
  // selection.
  if (way.baseForm && Checked(form_, item::Tdngtimnguyenth1) && TryBaseForm(*way.baseForm, word)) return;
  for (size_t i = 0; i < way.picks.size(); ++i) {
    // Only a miss in the first pick stops the chain; a miss in a later pick returns true and the
    // loop goes on. With kPickVietEng, a word missing from VietEng is not tried in EngViet or
    // EngEng.
    if (!Pick(way.picks[i], word, i == 0)) break;
  }
  if (!way.typeInto) return;
  const std::u16string typed = way.skipsStressMarks ? WithoutStressMarks(word) : word;
  // Typing runs the input box's own wiring, then the member's steps.
  lookup_.LookUpWordIn(*way.typeInto, typed);
  // Dropping stress marks can leave nothing (a selection made only of marks); then no finds run,
  // but the shows and the history insert still do.
  if (!typed.empty()) {
    for (const PaneId pane : way.findAfterEach) lookup_.Find(pane);
  }
  for (const PaneId pane : way.showAfter) lookup_.Show(pane);
  if (way.historyFrom) HistoryInsert(*way.historyFrom);
}

bool EntryPaneLookup::TryBaseForm(const BaseFormFirst& step, std::u16string word) {
  if (step.dropsStressMark) word = WithoutFirstStressMark(std::move(word));
  std::optional<size_t> kept;
  // The row selected in the kept pane before the finder runs is selected again afterwards.
  if (step.keepList) kept = form_.Controls(*step.keepList).list->SelectedRow();
  form_.WordHandOver().setText(Q(word));
  // On a miss the hand-over still holds the word, and Go goes on with its picks and typing.
  if (!baseForms_.FindAndShow(step.language, word)) return false;
  QComboBox* box = form_.Controls(step.box).input;
  lookup_.AddToHistory(box, Q(word), HistoryPosition::Top);
  if (step.keepList) {
    form_.Controls(*step.keepList).list->SelectFromCode(kept);
    lookup_.Show(*step.keepList);
  }
  return true;
}

bool EntryPaneLookup::Pick(const DirectPick& pick, const std::u16string& word, bool required) {
  const auto found = FoundAfterFirst(pick.list, word);
  // A miss stops the chain only when the pick is required.
  if (!found) return !required;
  form_.Controls(pick.list).list->SelectFromCode(found);
  if (pick.history) HistoryInsert(pick.list);
  lookup_.Show(pick.list);
  return true;
}

void EntryPaneLookup::HistoryInsert(PaneId pane) {
  const PaneControls& controls = form_.Controls(pane);
  const auto row = controls.list->SelectedRow();
  // Without a selected row nothing enters the history.
  if (!row) return;
  lookup_.AddToHistory(controls.input, controls.model->HeadwordAt(*row), HistoryPosition::Top);
}

std::optional<size_t> EntryPaneLookup::FoundAfterFirst(PaneId list, const std::u16string& word) const {
  const auto& dictionary = form_.Controls(list).model->dictionary();
  if (!dictionary) return std::nullopt;
  const auto found = dictionary->Find(word);
  // The first headword counts as not found: it is typed in instead.
  if (!found || *found == 0) return std::nullopt;
  return found;
}

}  // namespace lexorin::capture
