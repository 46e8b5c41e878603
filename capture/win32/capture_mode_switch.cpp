/*
 * Holds the check marks of the capture modes and turns each click into value writes and hook
 * installs or removals through the platform. Switching a mode on first clicks off, recursively,
 * each checked mode it excludes. Rearm replays restored marks through Click.
 */
#include "capture/win32/capture_mode_switch.h"

#include <stdexcept>
#include <string>

namespace lexorin::capture::win32 {

std::size_t CaptureModeIndex(std::string_view item) {
  const CaptureMode* mode = CaptureModeOfItem(item);
  // A name that is not in the table throws std::out_of_range.
  if (mode == nullptr) throw std::out_of_range("no capture mode is named " + std::string(item));
  // The pointer difference from the table's start is the mode's index.
  return static_cast<std::size_t>(mode - kCaptureModes.data());
}

void CaptureModeSwitch::WriteValues(std::span<const CaptureValue> values) {
  for (const CaptureValue& value : values) platform_.WriteValue(value.name, value.value);
}

void CaptureModeSwitch::Click(std::size_t index) {
  const CaptureMode& mode = kCaptureModes.at(index);
  checked_[index] = !checked_[index];
  if (checked_[index]) {
    for (std::string_view excluded : mode.excludes) {
      const std::size_t other = CaptureModeIndex(excluded);
      // The recursive click switches the other mode off, removing its hook and writing its
      // unchecked values.
      if (checked_[other]) Click(other);
    }
    WriteValues(mode.whenChecked);
    platform_.InstallHook(mode.library, mode.hook);
  } else {
    platform_.RemoveHook(mode.library, mode.hook);
    WriteValues(mode.whenUnchecked);
  }
}

void CaptureModeSwitch::Rearm(const CheckMarks& restored) {
  checked_ = restored;
  for (std::size_t index = 0; index < kCaptureModeCount; ++index) {
    if (!checked_[index]) continue;
    // The mark is cleared so that Click switches the mode on. Later marks still hold their
    // restored values, so an earlier mode that excludes a later one clicks it off (removing a hook
    // never installed), and the loop then skips it.
    checked_[index] = false;
    Click(index);
  }
}

}  // namespace lexorin::capture::win32
