// Plugs the drawing-tool palette and the four parameter dialogs into the main window's commands.
#pragma once

namespace shell {

class frmMain;

// The palette Tool (toggled by mnuDrawTools, hidden while the main window is minimised), GannSet (toggled
// by mnuDrawGannZ2) and the openers of BoDongLv, Inputcyc and InputStr. Each dialog's confirmation goes
// to the active chart window, and to none when the active child is not a chart. Call once the main
// window's command layer exists.
void plugDrawTools(frmMain& main);

} // namespace shell
