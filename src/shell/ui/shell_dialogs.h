// Plugs the settings dialog, the base-information viewer and the about box into the main window's
// commands.
#pragma once

namespace shell {

class frmMain;

// The openers of SystemSet (modal), ReadTxt (one modeless viewer, brought to the front when open) and
// AbouMme (modal, owned by the main window). Call once the main window's command layer exists.
void plugShellDialogs(frmMain& main);

} // namespace shell
