#pragma once
// The four hook slots of the main program on Windows, one per library and
// hook kind, and the registry behind the capture-mode switch.
#include <windows.h>

#include <array>

#include "capture/win32/capture_mode_switch.h"

namespace lexorin::capture::win32 {

// The library files and their exported hook procedures.
inline constexpr char kPointedWordLibrary[] = "GlanceHook.dll";
inline constexpr char kSelectedTextLibrary[] = "DLL.dll";
inline constexpr char kMouseProcedure[] = "MouseProc";
inline constexpr char kKeyboardProcedure[] = "KeyboardProc";

struct HookSlot {
  HMODULE module = nullptr;  // of the last load; libraries are never freed
  HOOKPROC procedure = nullptr;
  HHOOK hook = nullptr;      // null: no hook installed
};

class HookSlots final : public CaptureModePlatform {
 public:
  // Writes under the capture options key of HKEY_CURRENT_USER; failures are ignored.
  void WriteValue(std::string_view name, std::uint32_t value) override;
  // LoadLibraryA, GetProcAddress, SetWindowsHookExA for all threads. A
  // missing library or procedure or a refused hook leaves the slot without
  // a hook, and nothing is reported.
  void InstallHook(HookLibrary library, HookKind kind) override;
  void RemoveHook(HookLibrary library, HookKind kind) override;

  const HookSlot& Slot(HookLibrary library, HookKind kind) const { return slots_[SlotIndex(library, kind)]; }

 private:
  static std::size_t SlotIndex(HookLibrary library, HookKind kind);
  std::array<HookSlot, 4> slots_{};
};

}  // namespace lexorin::capture::win32
