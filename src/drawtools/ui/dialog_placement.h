// Where the parameter dialogs open: centred on the window that owns them.
#pragma once

class QWidget;

namespace drawtools {

// Moves the window so that its frame is centred on its parent window's frame; nothing without a parent.
void centreOnParent(QWidget& window);

} // namespace drawtools
