#include "app/shell/life_cycle.h"

#include <QAction>
#include <QEvent>

#include "app/form/main_form.h"
#include "app/form/on_screen.h"
#include "app/shell/help_commands.h"
#include "app/shell/window_modes.h"
#include "capture/capture_modes.h"
#include "dictionary/ui/catalogue_controller.h"
#include "dictionary/ui/commands.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/ui/render_controller.h"

namespace lexorin {
namespace {

// Re-runs the command of an item as a click would, once the item has a
// command at all: until then the item keeps its mark for the next exit.
bool ClickIfItHasACommand(QAction& item) {
  if (!item.isEnabled()) return false;
  item.trigger();
  return true;
}

constexpr ItemCommand<LifeCycleController> kCommands[] = {
    {item::Thitlpmcdnh1, &LifeCycleController::Thitlpmcdnh1Click},
    {item::Khonghinthkhikhidng1, &LifeCycleController::Khonghinthkhikhidng1Click},
    {item::Thoat2, &LifeCycleController::Thoat2Click},
};

}  // namespace

LifeCycleController::LifeCycleController(MainForm& form, SessionState& session, LanguageSwitch& language,
                                         MessageBoxes& messages, RenderController& render,
                                         CatalogueController& catalogue, std::filesystem::path programFolder,
                                         const Services& services)
    : form_(form),
      session_(session),
      messages_(messages),
      render_(render),
      programFolder_(std::move(programFolder)),
      services_(services),
      live_(form, session, catalogue.selectablePaths(), language) {
  BindCommands<LifeCycleController>(form_, *this, kCommands);
  form_.installEventFilter(this);
}

bool LifeCycleController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::Close) FormClose();
  return false;
}

void LifeCycleController::FormCreate() {
  trayIconShown_ = services_.tray.Add(form_);
  EnsureCurrentVersion(services_.store);
  RestoreSettings(services_.store, live_);
  KeepOnScreen(form_);
  RestorePath();
  ShowHelpAtStart();
  services_.store.Save();
}

void LifeCycleController::RestorePath() {
  if (services_.store.KeyExists(kPathKey)) return;
  services_.store.WriteText(kPathKey, kPathValue, programFolder_.string());
}

void LifeCycleController::ShowHelpAtStart() {
  SettingsStore& store = services_.store;
  bool show = true;
  if (store.KeyExists(kShowHelpKey)) {
    show = store.ReadInteger(kShowHelpKey, kShowHelpValue).value_or(0) != 0;
  } else {
    store.WriteInteger(kShowHelpKey, kShowHelpValue, 1);
  }
  if (show) services_.documents.Open(HelpDocument(kFaqDocument));
}

void LifeCycleController::Khonghinthkhikhidng1Click() {
  services_.store.WriteInteger(kShowHelpKey, kShowHelpValue, 0);
  services_.store.Save();
}

void LifeCycleController::FormShow() {
  // A stored step that is no step of mini mode shows the full window.
  if (!IsMiniModeStep(session_.miniModeCounter)) session_.miniModeCounter = 0;
  if (session_.miniModeCounter != 0) {
    // The mini-mode command advances the counter again.
    --session_.miniModeCounter;
    if (!ClickIfItHasACommand(form_.Item(item::Chdthugn1))) ++session_.miniModeCounter;
  }
  if (Checked(form_, item::Luonhinth1)) {
    form_.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form_.show();
  }
  if (Checked(form_, item::Tdngphatam1)) services_.speech.Greet();
  for (const CaptureMode& mode : kCaptureModes) {
    QAction& item = form_.Item({mode.item});
    if (!item.isChecked() || !item.isEnabled()) continue;
    // The command turns the mark back on and installs its hook.
    item.setChecked(false);
    item.trigger();
  }
}

void LifeCycleController::FormClose() {
  // No worker reads a dictionary once the window is closing.
  render_.StopAll();
  if (session_.resetPending) return;
  StoreSettings(services_.store, live_);
  services_.store.Save();
}

void LifeCycleController::Thoat2Click() { form_.close(); }

void LifeCycleController::FormDestroy() {
  if (trayIconShown_) services_.tray.Remove();
  trayIconShown_ = false;
}

void LifeCycleController::Thitlpmcdnh1Click() {
  services_.store.DeleteTree();
  session_.resetPending = true;
  messages_.ShowTableMessage(Message::DefaultSettingsDone);
}

void LifeCycleController::HideAtStart() {
  if (trayIconShown_) {
    form_.hide();
  } else {
    form_.showMinimized();
  }
}

void LifeCycleController::ActivateSavedGroup() {
  SettingsStore& store = services_.store;
  std::optional<std::string> saved;
  if (store.KeyExists(kDicActiveKey)) saved = store.ReadText(kDicActiveKey, kDicActiveValue);
  const GroupId group = GroupToActivateAtStart(saved);
  form_.Item(WidgetsOf(group).menuItem).trigger();
  // A group that cannot load (its files gone since the last run) has said
  // so; the window then shows the first group that loads, never an empty
  // page with no group checked.
  for (const GroupWidgets& fallback : GroupWidgetTable()) {
    if (ActiveGroup(MarksOf(form_))) return;
    if (fallback.group != group && fallback.source == GroupSource::BuiltIn) form_.Item(fallback.menuItem).trigger();
  }
}

}  // namespace lexorin
