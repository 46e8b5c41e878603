#pragma once
// The capture modes of the main program on Windows: switching a mode on or
// off writes the values the hook libraries read and installs or removes its
// hook, as the capture-mode table says. Plain C++ over the platform's hook
// slots and registry, so that the rules are the same wherever they run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "capture/capture_modes.h"

namespace lexorin::capture::win32 {

// What a mode switch does to the system: one REG_DWORD under the options
// key, and the hook of one library and kind (four slots, shared by the
// modes of the same library and kind).
class CaptureModePlatform {
 public:
  virtual ~CaptureModePlatform() = default;
  virtual void WriteValue(std::string_view name, std::uint32_t value) = 0;
  // Loads the library, installs its procedure of that kind for all threads
  // and keeps it in the slot; a failure leaves the slot empty.
  virtual void InstallHook(HookLibrary library, HookKind kind) = 0;
  // Removes the slot's hook, if it holds one.
  virtual void RemoveHook(HookLibrary library, HookKind kind) = 0;
};

class CaptureModeSwitch {
 public:
  using CheckMarks = std::array<bool, kCaptureModeCount>;

  explicit CaptureModeSwitch(CaptureModePlatform& platform) : platform_(platform) {}

  // The click of mode `mode` (an index into kCaptureModes): toggles it. Now
  // on, it first switches off the checked modes it excludes, then writes its
  // values for the checked state and installs its hook; now off, it removes
  // its hook and writes its values for the unchecked state.
  void Click(std::size_t mode);

  // At the first show of the window: the modes restored as checked are
  // switched on again in table order, so that their hooks are installed and
  // their values written again. A mode excluded by an earlier one ends up off.
  void Rearm(const CheckMarks& restored);

  bool IsChecked(std::size_t mode) const { return checked_.at(mode); }
  const CheckMarks& Checked() const { return checked_; }

 private:
  void WriteValues(std::span<const CaptureValue> values);

  CaptureModePlatform& platform_;
  CheckMarks checked_{};
};

// The index of a mode in kCaptureModes by its menu item's name.
std::size_t CaptureModeIndex(std::string_view item);

}  // namespace lexorin::capture::win32
