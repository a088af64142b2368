// Where the parameter dialogs open: centred on the window that owns them, on the screen.
#pragma once

class QWidget;

namespace drawtools {

// Moves the window so that its frame is centred on its owner's frame, then onto the screen's available
// area as far as it fits (an owner at the screen's edge would put it past it); nothing without a parent.
void centreOnParent(QWidget& window);

} // namespace drawtools
