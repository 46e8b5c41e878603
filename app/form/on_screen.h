#pragma once
class QWidget;

namespace lexorin {

// Moves and shrinks a top-level window so that it lies within the available
// area of the screen it mostly covers, or of the primary screen when it
// covers none (a stored position on a monitor since unplugged, a size from
// a larger screen).
void KeepOnScreen(QWidget& window);

}  // namespace lexorin
