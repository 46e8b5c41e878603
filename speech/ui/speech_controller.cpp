/*
 * Wires the window's speech commands to widgets found by name, and turns each command into a
 * SpeakForGroup call with the text of the relevant pane. The mode list is filled once from the
 * voices, and a pick in it is the only write to the speakers array here: opening the list selects
 * the active group's current speaker, and a pick stores row + 1 for that group. A missing widget
 * throws std::logic_error at construction, so a form without it fails at once rather than at a
 * click.
 */
#include "speech/ui/speech_controller.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <stdexcept>
#include <string>

#include "dictionary/group_marks.h"
#include "dictionary/ui/commands.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/word_list_view.h"
#include "speech/ui/speech_groups.h"

namespace lexorin::speech {
namespace {

constexpr ItemCommand<SpeechController> kCommands[] = {
    {item::Phatam1, &SpeechController::Phatam1Click},
    {item::Dcdonvan1, &SpeechController::Dcdonvan1Click},
    {item::Chnnguidc1, &SpeechController::Chnnguidc1Click},
};

// Quick-task buttons that run a menu command.
struct QuickCommand {
  std::string_view button;
  MenuItemId item;
};
// These buttons trigger the menu action itself, so a button and its menu item share one handler.
constexpr QuickCommand kQuickCommands[] = {
    {kSpeakParagraphButton, item::Dcdonvan1},
    {kSelectSpeakerButton, item::Chnnguidc1},
};

template <class Widget>
Widget& Named(FormParts& form, std::string_view name) {
  auto* widget = form.Window().findChild<Widget*>(Q(name));
  // Thrown from the constructor's initializer list, so no controller is ever built around a
  // missing widget.
  if (!widget) throw std::logic_error("the form has no " + std::string(name));
  return *widget;
}

QToolButton& Button(FormParts& form, std::string_view name) {
  QToolButton* button = form.QuickButton(name);
  if (!button) throw std::logic_error("the form has no button " + std::string(name));
  return *button;
}

// The selected headword of a pane's word list; empty when none is selected.
QString SelectedHeadword(const PaneControls& controls) {
  const auto row = controls.list->SelectedRow();
  return row ? controls.model->HeadwordAt(*row) : QString();
}

}  // namespace

SpeechController::SpeechController(FormParts& form, SpeechOutput& speech, std::span<const Voice> voices,
                                   std::array<int32_t, kGroupCount>& speakers)
    : form_(form),
      speech_(speech),
      speakers_(speakers),
      modeList_(Named<QListWidget>(form, kSpeakerList)),
      selectSpeakerButton_(Button(form, kSelectSpeakerButton)) {
  // Row n - 1 must hold mode n, so anything already in the list is removed first.
  modeList_.clear();
  for (const Voice& voice : voices) modeList_.addItem(Q(voice.name));
  modeList_.hide();
  // A click picks a mode; so does Enter, for the keyboard. The first of the
  // two hides the list, and a hidden list picks nothing.
  connect(&modeList_, &QListWidget::itemClicked, this, &SpeechController::ModePicked);
  connect(&modeList_, &QListWidget::itemActivated, this, &SpeechController::ModePicked);
  // Checkable, so the button shows whether the list is open; ShowModeList and HideModeList keep it
  // in step.
  selectSpeakerButton_.setCheckable(true);

  BindCommands<SpeechController>(form_, *this, kCommands);
  for (const QuickCommand& command : kQuickCommands) {
    QToolButton& button = Button(form_, command.button);
    button.setEnabled(true);
    connect(&button, &QToolButton::clicked, this, [this, item = command.item] { form_.Item(item).trigger(); });
  }
  for (const SpeechGroup& group : SpeechGroups()) {
    QToolButton& button = Button(form_, group.speakButton);
    button.setEnabled(true);
    connect(&button, &QToolButton::clicked, this, [this, id = group.group] { SpeakButtonClick(id); });
  }
}

bool SpeechController::Active(GroupId group) const { return Checked(form_, WidgetsOf(group).menuItem); }

void SpeechController::Phatam1Click() {
  for (const SpeechGroup& group : SpeechGroups()) {
    // Each active group that has a selected headword is sent in turn, in SpeechGroups order.
    if (!Active(group.group)) continue;
    const QString headword = SelectedHeadword(form_.Controls(group.pane));
    if (!headword.isEmpty()) speech_.SpeakForGroup(group.group, U16(headword));
  }
}

void SpeechController::Dcdonvan1Click() {
  const auto group = ActiveGroup(MarksOf(form_));
  if (!group) return;
  // The plain text of the whole entry view, without its formatting.
  const QString text = form_.Controls(SpeechGroupOf(*group).pane).view->toPlainText();
  speech_.SpeakForGroup(*group, U16(text));
}

void SpeechController::SpeakButtonClick(GroupId group) {
  if (!Active(group)) return;
  const PaneControls& controls = form_.Controls(SpeechGroupOf(group).pane);
  QString text = controls.input->currentText();
  // Falls back to the list selection only when the input box is empty; if both are empty nothing
  // is spoken.
  if (text.isEmpty()) text = SelectedHeadword(controls);
  if (!text.isEmpty()) speech_.SpeakForGroup(group, U16(text));
}

void SpeechController::Chnnguidc1Click() {
  if (modeList_.isVisible()) {
    HideModeList();
  } else {
    ShowModeList();
  }
}

void SpeechController::ShowModeList() {
  // The list opens on the active group's speaker, when it has one.
  if (const auto group = ActiveGroup(MarksOf(form_))) {
    // Speakers hold 1-based modes, so 0 (none picked) gives row -1, and a value above the voice
    // count is out of range; both leave the current row as it was.
    const int row = speakers_[static_cast<size_t>(*group)] - 1;
    if (row >= 0 && row < modeList_.count()) modeList_.setCurrentRow(row);
  }
  modeList_.show();
  modeList_.raise();
  modeList_.setFocus();
  selectSpeakerButton_.setChecked(true);
}

void SpeechController::HideModeList() {
  modeList_.hide();
  modeList_.lower();
  selectSpeakerButton_.setChecked(false);
}

void SpeechController::ModePicked(QListWidgetItem* item) {
  if (!item || !modeList_.isVisible()) return;
  if (const auto group = ActiveGroup(MarksOf(form_))) {
    // Row 0 stores mode 1; with no active group the pick is dropped, but the list still closes.
    speakers_[static_cast<size_t>(*group)] = modeList_.row(item) + 1;
  }
  HideModeList();
}

}  // namespace lexorin::speech
