#pragma once
#include <QIcon>
#include <QPixmap>

namespace lexorin::capture {

inline constexpr int kCaptureImageCount = 6;

// The picture of a capture mode in the notification area and on its speed
// button: 0 to 5 in the order of the capture-mode table's tray images. Each
// has its own colour and shape (a pointer for the point modes, a selected
// line for the select modes, S or C for a held key), so the modes stay
// apart at 16 pixels.
QPixmap DrawCaptureImage(int image, int size);
QIcon CaptureImageIcon(int image);

}  // namespace lexorin::capture
