// Where the main window's top-level windows open.
#pragma once

class QWidget;

namespace shell {

class frmMain;

// Moves `window`, a top-level window about to show, over the main window's client area (its area of child
// windows), clear of its title and menus, and onto the screen.
void placeOverMainArea(const frmMain& main, QWidget& window);

} // namespace shell
