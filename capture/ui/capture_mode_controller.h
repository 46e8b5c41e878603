#pragma once
// The eight capture modes of the options menu and their speed buttons: one
// handler for every row of the capture-mode table.
#include <QObject>
#include <optional>
#include <vector>

#include "capture/capture_modes.h"
#include "capture/ui/capture_mode_outputs.h"
#include "capture/ui/capture_triggers.h"
#include "dictionary/ui/form_parts.h"

class QToolButton;

namespace lexorin::capture {

class CaptureModeController : public QObject {
  Q_OBJECT
 public:
  CaptureModeController(FormParts& form, CaptureValueWriter& values, CaptureImageDisplay& image);

  // A click of the mode's item or speed button: the item's check mark has
  // just been turned over. A checked mode switches off the modes it
  // excludes (by their own handlers) and writes its values; an unchecked
  // one writes its values for off.
  void ModeClicked(const CaptureMode& mode);

  // The picture of the first checked mode that has one; -1: none.
  int TrayImage() const;
  // The modes that are on, as their triggers.
  std::vector<ModeTrigger> ArmedTriggers() const;

 signals:
  // A mode was switched on or off.
  void armedTriggersChanged();

 private:
  QAction& ItemOf(const CaptureMode& mode) const;
  void WriteValues(std::span<const CaptureValue> values);

  FormParts& form_;
  CaptureValueWriter& values_;
  CaptureImageDisplay& image_;
};

}  // namespace lexorin::capture
