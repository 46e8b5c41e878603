#pragma once
#include <QFont>
#include <QObject>
#include <functional>
#include <optional>
#include <span>

#include "app/settings/session_state.h"
#include "app/shell/shell_services.h"
#include "dictionary/ui/form_parts.h"

namespace lexorin {

// Asks the user for a font, starting from `current`; nothing when cancelled.
class FontChooser {
 public:
  virtual ~FontChooser() = default;
  virtual std::optional<QFont> ChooseFont(const QFont& current, QWidget& parent) = 0;
};

// The desktop's font dialog.
class FontDialogChooser final : public FontChooser {
 public:
  std::optional<QFont> ChooseFont(const QFont& current, QWidget& parent) override;
};

// Which secondary panes of the three-pane groups a mini-mode step shows:
// the lower pane (Russian-Russian, English-English, Vietnamese-French) and
// the right-hand column (Vietnamese-Russian, Vietnamese-English,
// Vietnamese-Vietnamese).
struct MiniModeStep {
  bool lowerPaneShown;
  bool rightColumnShown;
};
std::span<const MiniModeStep, 4> MiniModeSteps();
bool IsMiniModeStep(int32_t step);
// The step after `step`: 0, 1, 2, 3, then 0 again. A step outside the table
// (a damaged stored value) is followed by the full window.
int32_t NextMiniModeStep(int32_t step);

// How the window sits on the desktop: stay on top, mini mode, the fonts of
// the input boxes and word lists, the notification-area icon's clicks and
// menu, minimising into the notification area, and no maximising.
class WindowModesController : public QObject {
  Q_OBJECT
 public:
  struct Services {
    TrayIcon& tray;
    FontChooser& fonts;
    // Whether the icon is in the notification area now.
    std::function<bool()> trayShown;
  };

  WindowModesController(FormParts& form, SessionState& session, const Services& services);

  // Stay on top: the window keeps its place and size.
  void Luonhinth1Click();
  // Mini mode: the next step of the table.
  void Chdthugn1Click();
  // Font: for the input box or word list that has the keyboard focus.
  void Fontch1Click();
  // Exit in the notification-area icon's menu.
  void Thoat1Click();
  // A left click on the notification-area icon: the window comes back,
  // restored and raised.
  void RestoreFromTray();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyMiniModeStep(const MiniModeStep& step);
  void WindowStateChanged();

  FormParts& form_;
  SessionState& session_;
  Services services_;
};

}  // namespace lexorin
