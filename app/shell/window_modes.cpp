#include "app/shell/window_modes.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDialog>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "app/settings/settings_schema.h"
#include "dictionary/ui/commands.h"
#include "dictionary/ui/qt_text.h"

namespace lexorin {
namespace {

constexpr MiniModeStep kMiniModeSteps[4] = {
    // lower pane  right-hand column
    {true, true},    // the full window
    {true, false},   // no right-hand column
    {false, false},  // the main pane of each group only
    {true, false},   // no right-hand column, on the way back
};

// Where a three-pane group keeps its secondary panes, as the form builds it.
constexpr size_t kLowerPane = 1;
constexpr size_t kRightColumn = 2;

constexpr ItemCommand<WindowModesController> kCommands[] = {
    {item::Luonhinth1, &WindowModesController::Luonhinth1Click},
    {item::Chdthugn1, &WindowModesController::Chdthugn1Click},
    {item::Fontch1, &WindowModesController::Fontch1Click},
    {item::Thoat1, &WindowModesController::Thoat1Click},
};

// The window has a title bar, a system menu, minimise and close buttons,
// but is never maximised: a double click on its title bar leaves it as it is.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

bool HasFocus(const QWidget& control) {
  const QWidget* focus = QApplication::focusWidget();
  return control.hasFocus() || (focus && control.isAncestorOf(focus));
}

}  // namespace

std::optional<QFont> FontDialogChooser::ChooseFont(const QFont& current, QWidget& parent) {
  bool confirmed = false;
  const QFont font = QFontDialog::getFont(&confirmed, current, &parent);
  if (!confirmed) return std::nullopt;
  return font;
}

std::span<const MiniModeStep, 4> MiniModeSteps() { return kMiniModeSteps; }

bool IsMiniModeStep(int32_t step) { return step >= 0 && step < static_cast<int32_t>(std::size(kMiniModeSteps)); }

int32_t NextMiniModeStep(int32_t step) { return IsMiniModeStep(step) && IsMiniModeStep(step + 1) ? step + 1 : 0; }

WindowModesController::WindowModesController(FormParts& form, SessionState& session, const Services& services)
    : form_(form), session_(session), services_(services) {
  QWidget& window = form_.Window();
  window.setWindowFlags(kWindowFlags | (window.windowFlags() & Qt::WindowStaysOnTopHint));
  window.installEventFilter(this);
  // A window hidden in the notification area is no reason to end: the
  // program ends when its main window closes, not when the last window
  // shown (a message box over the hidden window) closes.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  BindCommands<WindowModesController>(form_, *this, kCommands);
  services_.tray.SetClicks(form_.Menu(item::popupMenu), [this] { RestoreFromTray(); });
}

void WindowModesController::Luonhinth1Click() {
  QWidget& window = form_.Window();
  // Changing the hint recreates the window; it comes back where it was.
  const QPoint place = window.pos();
  const QSize size = window.size();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, Checked(form_, item::Luonhinth1));
  window.move(place);
  window.resize(size);
  window.show();
}

void WindowModesController::Chdthugn1Click() {
  session_.miniModeCounter = NextMiniModeStep(session_.miniModeCounter);
  ApplyMiniModeStep(kMiniModeSteps[static_cast<size_t>(session_.miniModeCounter)]);
}

void WindowModesController::ApplyMiniModeStep(const MiniModeStep& step) {
  for (const GroupInfo& group : Groups()) {
    if (group.panes.size() <= kRightColumn) continue;
    form_.Controls(group.panes[kLowerPane]).panel->setVisible(step.lowerPaneShown);
    form_.Controls(group.panes[kRightColumn]).panel->setVisible(step.rightColumnShown);
  }
}

void WindowModesController::Fontch1Click() {
  for (const std::string_view name : FontControls()) {
    auto* control = form_.Window().findChild<QWidget*>(Q(name));
    if (!control || !HasFocus(*control)) continue;
    if (const auto font = services_.fonts.ChooseFont(control->font(), form_.Window())) control->setFont(*font);
    // The dialog took the focus; the control gets it back.
    control->setFocus();
    return;
  }
}

void WindowModesController::Thoat1Click() { form_.Item(item::Thoat2).trigger(); }

void WindowModesController::RestoreFromTray() {
  QWidget& window = form_.Window();
  window.showNormal();
  window.raise();
  window.activateWindow();
}

bool WindowModesController::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &form_.Window()) return false;
  // Closing the main window, shown or hidden, ends the program once the
  // close has run.
  if (event->type() == QEvent::Close) QCoreApplication::quit();
  if (event->type() == QEvent::WindowStateChange) {
    // Hiding or restoring inside the change itself confuses some window
    // managers: it is done once the change is complete.
    QTimer::singleShot(0, this, [this] { WindowStateChanged(); });
  }
  return false;
}

void WindowModesController::WindowStateChanged() {
  QWidget& window = form_.Window();
  const Qt::WindowStates state = window.windowState();
  if (state & Qt::WindowMaximized) {
    // A window manager that maximises despite the missing button.
    window.setWindowState(state & ~Qt::WindowMaximized);
    return;
  }
  // Minimised into the notification area where there is one; elsewhere the
  // window stays minimised on the task bar, from where it can come back.
  if ((state & Qt::WindowMinimized) && window.isVisible() && services_.trayShown()) window.hide();
}

}  // namespace lexorin
