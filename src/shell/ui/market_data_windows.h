// The data-source dialog and the conversion window plugged into the main window's commands.
#pragma once

namespace shell {

class frmMain;

// "数据路径" opens the data-source dialog modally and rebuilds the stock list after each of its OKs;
// "数据管理" opens the one conversion window (or brings it forward); the main window's unload closes it,
// which cancels a run and waits for it.
void plugMarketDataWindows(frmMain& main);

} // namespace shell
