/*
 * Connects input boxes, word lists and result lists to each pane's find and show steps, as the
 * wiring tables list them. Typed changes and outside look-ups both end in RunWiring. It may hand
 * the word to the base-form finder, then runs the find steps, then runs the show steps that
 * RenderController renders, depending on check marks and table flags. Clicks and keys on lists add
 * the word to the box's history, show the pane and may speak the word. One event filter serves
 * both maps of watched widgets and only reacts, never consuming an event.
 */
#include "dictionary/ui/lookup_controller.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "dictionary/locate.h"
#include "dictionary/ui/commands.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/render_controller.h"
#include "dictionary/ui/word_list_view.h"

namespace lexorin {
namespace {

// The option items that only carry a check mark.
constexpr MenuItemId kOptionItems[] = {item::Tdngdch1, item::Tdngtimnguyenth1, item::Tdngphatam1};

// Both handlers run Clear, on the left-hand or right-hand side of the active group.
constexpr ItemCommand<LookupController> kCommands[] = {
    {item::HpnhpNgaVit1, &LookupController::HpnhpNgaVit1Click},
    {item::HpnhpVitNga1, &LookupController::HpnhpVitNga1Click},
};

// Letters with their marks composed, as headword files write them: "sách"
// typed or pasted as s, a, U+0301, c, h finds "sách".
QString Composed(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

void HideIfVisible(QWidget* widget) {
  if (widget && widget->isVisible()) widget->hide();
}

}  // namespace

LookupController::LookupController(FormParts& form, RenderController& render, BaseFormFinder& baseForms,
                                   SpeechOutput& speech, KeyboardLayoutSwitch& keyboard)
    : form_(form), render_(render), baseForms_(baseForms), speech_(speech), keyboard_(keyboard) {
  // The lambdas and maps hold pointers into the static wiring tables, which exist for the whole
  // run.
  for (const InputWiring& wiring : InputWirings()) {
    QComboBox* input = form_.Controls(wiring.host()).input;
    connect(input, &QComboBox::editTextChanged, this, [this, &wiring](const QString& text) { InputChanged(wiring, text); });
    inputWirings_[input] = &wiring;
    input->installEventFilter(this);
  }
  for (const WordListWiring& wiring : WordListWirings()) {
    connect(form_.Controls(wiring.pane).list, &WordListView::userPicked, this,
            [this, pane = wiring.pane](int row) { WordListClicked(pane, row); });
  }
  for (const ResultListWiring& wiring : ResultListWirings()) {
    // The Selectable1 list is skipped, so it gets neither click handling nor the key filter.
    if (!wiring.clickable) continue;
    QListWidget* list = form_.Controls(wiring.pane).resultList;
    connect(list, &QListWidget::itemClicked, this, [this, &wiring](QListWidgetItem* item) { ResultListClicked(wiring, item); });
    resultWirings_[list] = &wiring;
    list->installEventFilter(this);
  }
  EnableCheckItems(form_, kOptionItems);
  BindCommands<LookupController>(form_, *this, kCommands);
}

// Goes through the group's main box: the host of the first wiring row whose host pane belongs to
// the group.
void LookupController::LookUpWord(GroupId group, std::u16string_view word, WordLookUp how) {
  LookUpWordIn(MainInputWiringOf(group).host(), word, how);
}

void LookupController::LookUpWordIn(PaneId pane, std::u16string_view word, WordLookUp how) {
  QComboBox* input = form_.Controls(pane).input;
  const auto wiring = inputWirings_.find(input);
  if (wiring == inputWirings_.end()) return;
  const QString text = Composed(Q(word));
  {
    // The box's wiring runs once below, also when the text is the same
    // again (a view emptied since shows it anew): never once per character.
    const QSignalBlocker quiet(input);
    input->setEditText(text);
  }
  RunWiring(*wiring->second, text, how);
}

void LookupController::Find(PaneId pane) {
  const PaneControls& controls = form_.Controls(pane);
  const auto& dictionary = controls.model->dictionary();
  if (!dictionary) return;
  controls.list->SelectFromCode(HeadwordForInput(U16(Composed(controls.input->currentText())), dictionary->headwords()));
}

void LookupController::Show(PaneId pane) { render_.StartRender(pane); }

// Scans panes in table order, testing each row's find name before its show name. Empty show names
// are skipped, so an empty name cannot match EngViet's empty entry. Every find name is non-empty,
// so an empty name returns false.
bool LookupController::ClickButton(std::string_view name) {
  for (const PaneWidgets& pane : PaneWidgetTable()) {
    if (pane.findButton == name) {
      Find(pane.pane);
      return true;
    }
    if (!pane.showButton.empty() && pane.showButton == name) {
      Show(pane.pane);
      return true;
    }
  }
  return false;
}

void LookupController::InputChanged(const InputWiring& wiring, const QString& text) { RunWiring(wiring, text, {}); }

void LookupController::RunWiring(const InputWiring& wiring, const QString& text, WordLookUp how) {
  // Example: clearing the RusViet box runs nothing, but LookUpWord with showAlways and an empty
  // word still shows RusViet and RusRus.
  if (text.isEmpty() && !how.showAlways) return;
  if (!text.isEmpty()) {
    // Needs all three: the caller allows it, the box has a base-form language (only the Russian
    // and English boxes do), and Tdngtimnguyenth1 is checked. When FindAndShow reports true, the
    // find and show steps are skipped.
    if (how.baseForms && wiring.baseForms && Checked(form_, item::Tdngtimnguyenth1)) {
      form_.WordHandOver().setText(Composed(text));
      if (baseForms_.FindAndShow(*wiring.baseForms, U16(Composed(text)))) return;
    }
    for (const PaneId pane : wiring.find) Find(pane);
  }
  // Boxes marked Always (VietRus, VietEng, VietViet) show on every change. The others show only
  // when Tdngdch1 is checked or the caller forces it.
  if (how.showAlways || wiring.showCondition == ShowOnChange::Always || Checked(form_, item::Tdngdch1)) {
    for (const PaneId pane : wiring.showOnChange) Show(pane);
  }
}

void LookupController::InputKey(const InputWiring& wiring, int key) {
  // Any key press in the Russian, English or Selectable box hides the host's result list, Enter
  // included.
  if (wiring.hidesResultListOnKey) HideIfVisible(form_.Controls(wiring.host()).resultList);
  // Only Return or Enter, in a box with Enter show steps, goes further. The host list's selected
  // headword joins the history, the panes are shown, and then Phatam1 is triggered.
  if (wiring.showOnEnter.empty() || (key != Qt::Key_Return && key != Qt::Key_Enter)) return;
  const PaneId first = wiring.host();
  const PaneControls& controls = form_.Controls(first);
  if (const auto row = controls.list->SelectedRow()) {
    AddToHistory(controls.input, controls.model->HeadwordAt(*row), WordListWiringOf(first).position);
  }
  for (const PaneId pane : wiring.showOnEnter) Show(pane);
  form_.Item(item::Phatam1).trigger();
}

void LookupController::WordListClicked(PaneId pane, int row) {
  const PaneControls& controls = form_.Controls(pane);
  if (row < 0 || static_cast<size_t>(row) >= controls.model->size()) return;
  const QString headword = controls.model->HeadwordAt(static_cast<size_t>(row));
  const WordListWiring& wiring = WordListWiringOf(pane);
  AddToHistory(controls.input, headword, wiring.position);
  Show(pane);
  // Panes with no voice group in the table are never spoken, whatever Tdngphatam1 says.
  if (wiring.voice && Checked(form_, item::Tdngphatam1)) speech_.SpeakForGroup(*wiring.voice, U16(headword));
}

void LookupController::ResultListClicked(const ResultListWiring& wiring, QListWidgetItem* item) {
  if (!item) return;
  const PaneControls& controls = form_.Controls(wiring.pane);
  const QString word = item->text();
  // A word not in the dictionary clears the list's selection before the show step. With no
  // dictionary loaded, the selection stays as it is.
  if (const auto& dictionary = controls.model->dictionary()) {
    const auto found = dictionary->Find(U16(word));
    if (found) {
      controls.list->SelectFromCode(found);
    } else {
      controls.list->clearSelection();
    }
  }
  Show(wiring.pane);
  AddToHistory(controls.input, word, HistoryPosition::Top);
  if (Checked(form_, item::Tdngphatam1)) speech_.SpeakForGroup(Pane(wiring.pane).group, U16(word));
}

void LookupController::AddToHistory(QComboBox* input, const QString& headword, HistoryPosition position) {
  // MatchFixedString compares without regard to case, so a headword differing only in case from an
  // item is not added again.
  if (input->findText(headword, Qt::MatchFixedString) >= 0) return;
  // Adding to the history never changes what the box shows: an empty combo
  // box would otherwise show its first item, and that change is a look-up.
  const QSignalBlocker quiet(input);
  const QString text = input->currentText();
  const int cursor = input->lineEdit()->cursorPosition();
  input->insertItem(position == HistoryPosition::Top ? 0 : input->count(), headword);
  // Inserting into an empty box makes item 0 current and replaces the edit text. Resetting the
  // index and restoring the saved text and cursor put the box back.
  if (input->currentText() != text) {
    input->setCurrentIndex(-1);
    input->setEditText(text);
    input->lineEdit()->setCursorPosition(cursor);
  }
}

void LookupController::HpnhpNgaVit1Click() { Clear(ClearLeftTargets()); }
void LookupController::HpnhpVitNga1Click() { Clear(ClearRightTargets()); }

void LookupController::Clear(std::span<const ClearTarget> targets) {
  const auto active = ActiveGroup(MarksOf(form_));
  // Acts on the first target of the active group only. Nothing happens with no active group, or
  // with no target for it; the right-hand list has no Selectable or Editable row.
  if (!active) return;
  for (const ClearTarget& target : targets) {
    if (target.group != *active) continue;
    const PaneControls& pane = form_.Controls(target.pane);
    pane.input->clearEditText();
    pane.view->ClearEntry();
    pane.input->setFocus();
    if (target.hidesResultList) HideIfVisible(pane.resultList);
    return;
  }
}

bool LookupController::ResultListKey(QObject* watched, QEvent* event) {
  const auto found = resultWirings_.find(watched);
  if (found == resultWirings_.end() || event->type() != QEvent::KeyPress) return false;
  static constexpr int kKeys[] = {Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                  Qt::Key_Home,   Qt::Key_End,  Qt::Key_Return, Qt::Key_Enter};
  const int key = static_cast<QKeyEvent*>(event)->key();
  // In both cases the key still reaches the list, because eventFilter returns false.
  if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) return true;
  // The list moves its current item when the key reaches it; the word under
  // it is then looked up as a click would.
  auto* list = static_cast<QListWidget*>(watched);
  const ResultListWiring* wiring = found->second;
  // Queued, so it runs after the list has moved its current item. If the list has no current item,
  // ResultListClicked returns at once.
  QMetaObject::invokeMethod(
      this, [this, list, wiring] { ResultListClicked(*wiring, list->currentItem()); }, Qt::QueuedConnection);
  return true;
}

bool LookupController::eventFilter(QObject* watched, QEvent* event) {
  if (ResultListKey(watched, event)) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
  const auto found = inputWirings_.find(watched);
  if (found == inputWirings_.end()) return false;
  const InputWiring& wiring = *found->second;
  if (type == QEvent::KeyPress) {
    InputKey(wiring, static_cast<QKeyEvent*>(event)->key());
  } else if (wiring.russianKeyboard && type == QEvent::FocusIn) {
    keyboard_.ToRussian();
  } else if (wiring.russianKeyboard && type == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    keyboard_.ToUsEnglish();
  }
  return false;  // the key itself goes on to the input box
}

}  // namespace lexorin
