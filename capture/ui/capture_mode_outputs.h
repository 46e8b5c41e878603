#pragma once
// Where the capture modes leave their traces outside the window: the values
// the capture side reads, and the picture in the notification area.
#include <cstdint>
#include <string_view>

namespace lexorin::capture {

// Writes the capture-mode values (one unsigned 32-bit value by name, in the
// settings' Options key) at once, so that whatever reads them sees the mode
// as soon as it is switched. A failed write is not reported.
class CaptureValueWriter {
 public:
  virtual ~CaptureValueWriter() = default;
  virtual void Write(std::string_view name, std::uint32_t value) = 0;
};

// Shows the picture of the first checked capture mode in the notification
// area: 0 to 5, or -1 for the program's own icon.
class CaptureImageDisplay {
 public:
  virtual ~CaptureImageDisplay() = default;
  virtual void ShowCaptureImage(int image) = 0;
};

}  // namespace lexorin::capture
