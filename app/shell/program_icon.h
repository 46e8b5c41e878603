#pragma once
#include <QIcon>
#include <QImage>

class QPainter;

namespace lexorin {

// The program's icon: the window's and the notification area's.
QIcon MakeProgramIcon();
// The icon painted on a square of `side` pixels (also for the desktop's
// icon files).
void PaintProgramIcon(QPainter& painter, int side);
QImage ProgramIconImage(int side);

}  // namespace lexorin
