/*
 * Keeps each capture mode's menu item and speed button in step, and on each click writes the
 * mode's values, switches off the modes it excludes and refreshes the tray picture. The
 * constructor wires every row of kCaptureModes once, and ModeClicked then serves item and button
 * alike. TrayImage and ArmedTriggers read the items' check marks on each call, so the items hold
 * the only state.
 */
#include "capture/ui/capture_mode_controller.h"

#include <QAction>
#include <QToolButton>

namespace lexorin::capture {

CaptureModeController::CaptureModeController(FormParts& form, CaptureValueWriter& values, CaptureImageDisplay& image)
    : form_(form), values_(values), image_(image) {
  for (const CaptureMode& mode : kCaptureModes) {
    QAction& item = ItemOf(mode);
    item.setCheckable(true);
    item.setEnabled(true);
    // The lambda keeps a reference into kCaptureModes, which is constexpr and lives as long as the
    // program.
    connect(&item, &QAction::triggered, this, [this, &mode] { ModeClicked(mode); });
    if (QToolButton* button = form_.QuickButton(mode.speedButton)) {
      button->setCheckable(true);
      button->setChecked(item.isChecked());
      button->setEnabled(true);
      // The button turns itself over on a click; the item's handler then
      // sets it to the item's mark.
      connect(button, &QToolButton::clicked, &item, &QAction::trigger);
    }
  }
}

QAction& CaptureModeController::ItemOf(const CaptureMode& mode) const { return form_.Item({mode.item}); }

void CaptureModeController::ModeClicked(const CaptureMode& mode) {
  const bool checked = ItemOf(mode).isChecked();
  if (QToolButton* button = form_.QuickButton(mode.speedButton)) button->setChecked(checked);
  if (checked) {
    for (const std::string_view excluded : mode.excludes) {
      QAction& other = form_.Item({excluded});
      // trigger turns the other item's mark off and runs its own ModeClicked, so its off values
      // are written before this mode's on values.
      if (other.isChecked()) other.trigger();
    }
    WriteValues(mode.whenChecked);
  } else {
    WriteValues(mode.whenUnchecked);
  }
  image_.ShowCaptureImage(TrayImage());
  emit armedTriggersChanged();
}

void CaptureModeController::WriteValues(std::span<const CaptureValue> values) {
  for (const CaptureValue& value : values) values_.Write(value.name, value.value);
}

int CaptureModeController::TrayImage() const {
  for (const CaptureMode& mode : kCaptureModes) {
    // Modes with trayImage -1 are skipped: with only GlanceShift (tray -1) and SelectShift (tray
    // 4) checked, the result is 4.
    if (mode.trayImage >= 0 && ItemOf(mode).isChecked()) return mode.trayImage;
  }
  return -1;
}

std::vector<ModeTrigger> CaptureModeController::ArmedTriggers() const {
  std::vector<ModeTrigger> armed;
  for (size_t i = 0; i < kCaptureModeCount; ++i) {
    // kModeTriggers is indexed by the mode's place in kCaptureModes, so both tables must keep the
    // same order.
    if (ItemOf(kCaptureModes[i]).isChecked()) armed.push_back(kModeTriggers[i]);
  }
  return armed;
}

}  // namespace lexorin::capture
