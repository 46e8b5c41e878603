#include "dictionary/ui/catalogue_controller.h"

#include <QAction>
#include <QComboBox>
#include <QTabBar>
#include <QToolButton>
#include <optional>

#include "dictionary/data_file_error.h"
#include "dictionary/ui/headword_list_model.h"
#include "dictionary/ui/word_list_view.h"
#include "userdict/edit_session.h"

namespace lexorin {

CatalogueController::CatalogueController(FormParts& form, MessageBoxes& messages, FileLocations files)
    : form_(form), messages_(messages), files_(std::move(files)) {
  for (const GroupWidgets& group : GroupWidgetTable()) {
    QAction& item = form_.Item(group.menuItem);
    item.setEnabled(true);
    // A group item is checked only by its command: the mark the item's own
    // toggle set is undone before the command decides the marks.
    connect(&item, &QAction::triggered, this, [this, &item, id = group.group](bool checked) {
      item.setChecked(!checked);
      ActivateGroup(id);
    });
  }
  for (const SingleDictionary& single : SingleDictionaries()) {
    QAction& item = form_.Item(single.menuItem);
    item.setEnabled(true);
    connect(&item, &QAction::triggered, this, [this, &single] { ActivateSingleDictionary(single); });
    if (QToolButton* button = form_.QuickButton(single.quickButton)) {
      button->setEnabled(true);
      connect(button, &QToolButton::clicked, this, [this, &single] { ActivateSingleDictionary(single); });
    }
  }
  connect(&form_.TabControl(), &QTabBar::currentChanged, this, &CatalogueController::TntTabControlChange);
}

void CatalogueController::TntTabControlChange(int index) {
  for (const GroupWidgets& group : GroupWidgetTable()) {
    if (group.tab == index) form_.Item(group.menuItem).trigger();
  }
}

void CatalogueController::ActivateGroup(GroupId id) {
  const GroupWidgets& group = WidgetsOf(id);
  switch (group.source) {
    case GroupSource::BuiltIn: ActivateBuiltInGroup(group); break;
    case GroupSource::Configured: ActivateSelectable(group); break;
    case GroupSource::Editable: ActivateEditable(group); break;
  }
  FocusShownGroup();
}

void CatalogueController::FocusShownGroup() {
  // Keys typed next go to the box the user sees, never to a hidden one.
  const GroupId shown = form_.GroupPanelInFront();
  form_.Controls(Group(shown).panes.front()).input->setFocus();
}

bool CatalogueController::LoadGroup(const GroupWidgets& group, const std::function<LoadedGroup()>& read,
                                    const std::function<void(const DataFileError*)>& reportFailure) {
  form_.BringStartPictureToFront();
  // Every dictionary of the group is read before any pane takes one, so a
  // failure leaves the group as it was: the panes keep what they showed.
  LoadedGroup loaded;
  std::optional<DataFileError> error;
  try {
    loaded = read();
  } catch (const DataFileError& failure) {
    error = failure;
    loaded.clear();
  }
  if (loaded.empty()) {
    form_.SendStartPictureToBack();
    reportFailure(error ? &*error : nullptr);
    RestoreTabAfterFailure(group.group);
    return false;
  }
  const auto panes = Group(group.group).panes;
  for (size_t i = 0; i < panes.size(); ++i) form_.Controls(panes[i]).model->SetDictionary(loaded[i]);
  const PaneControls& first = form_.Controls(panes[0]);
  if (group.clearsInputAtLoad) first.input->clearEditText();
  if (group.selectsFirstAtLoad) first.list->SelectFromCode(0);
  form_.SendStartPictureToBack();
  ShowGroup(group);
  return true;
}

void CatalogueController::ActivateBuiltInGroup(const GroupWidgets& group) {
  const auto panes = Group(group.group).panes;
  // Loaded at the first activation; a failed load is tried again next time.
  if (form_.Controls(panes[0]).model->size() > 0) {
    ShowGroup(group);
    return;
  }
  LoadGroup(
      group,
      [&] {
        LoadedGroup loaded;
        for (const PaneId pane : panes) {
          loaded.push_back(LoadedDictionary::Load(DictionaryPaths::ForBase(DataFolder(), Pane(pane).base)));
        }
        return loaded;
      },
      [this](const DataFileError* error) { messages_.ShowFixedMessage(error->what()); });
}

void CatalogueController::ShowGroup(const GroupWidgets& group) {
  form_.BringGroupPanelToFront(group.group);
  form_.SelectTabQuietly(group.tab);
  SetMarks(form_, MarksFor(group.group));
}

void CatalogueController::ActivateSelectable(const GroupWidgets& group) {
  if (form_.Controls(PaneId::Selectable1).model->size() == 0) {
    LoadSelectableDictionary();
  } else {
    ShowGroup(group);
  }
}

bool CatalogueController::LoadSelectableDictionary() {
  return LoadGroup(
      WidgetsOf(GroupId::Selectable),
      [this]() -> LoadedGroup {
        if (!selectablePaths_.complete()) return {};
        return {LoadedDictionary::Load(selectablePaths_.ResolvedIn(files_.home))};
      },
      [this](const DataFileError*) { messages_.ShowTableMessage(Message::ConfigureSelectableFirst); });
}

void CatalogueController::ActivateSingleDictionary(const SingleDictionary& single) {
  selectablePaths_ = SelectablePaths::ForDataBase(single.base);
  LoadSelectableDictionary();
  FocusShownGroup();
}

DictionaryPaths CatalogueController::EditablePaths() const {
  return DictionaryPaths::ForBase(files_.editable, Pane(PaneId::UserEdit).base);
}

std::optional<DictionaryPaths> CatalogueController::StarterPaths() const {
  if (files_.starter.empty()) return std::nullopt;
  return DictionaryPaths::ForBase(files_.starter, Pane(PaneId::UserEdit).base);
}

void CatalogueController::ActivateEditable(const GroupWidgets& group) {
  // Loaded once a run, even when it has no entry yet (a new dictionary):
  // after that, Save word and Delete word hand the pane each new state.
  if (form_.Controls(PaneId::UserEdit).model->dictionary()) {
    ShowGroup(group);
    return;
  }
  LoadGroup(
      group,
      // The editor's session finishes or drops a command that was cut off
      // and creates a missing dictionary before it is read.
      [this]() -> LoadedGroup { return {EditSession(EditablePaths(), {}, StarterPaths()).Load()}; },
      [this](const DataFileError*) { messages_.ShowTableMessage(Message::ChooseDefaultSettings); });
}

void CatalogueController::RestoreTabAfterFailure(GroupId failed) {
  // The tab that was clicked to start the load returns to the group whose
  // panel is still shown.
  if (const auto shown = GroupAfterFailedLoad(MarksOf(form_), failed)) form_.SelectTabQuietly(WidgetsOf(*shown).tab);
}

}  // namespace lexorin
