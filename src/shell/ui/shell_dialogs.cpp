// The openers of the settings dialog, the base-information viewer and the about box.
#include "shell/ui/shell_dialogs.h"

#include "shell/ui/about_box.h"
#include "shell/ui/base_info_window.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/settings_dialog.h"

#include <QPointer>
#include <memory>

namespace shell {

// Nothing is plugged when the main window has no command layer.
void plugShellDialogs(frmMain& main) {
    MainCommands* commands = MainCommands::of(main);
    if (!commands)
        return;
    LaterWindows& windows = commands->windows();
    // Each call builds a new modal dialog, which is destroyed when exec returns.
    windows.SystemSet = [&main, commands] {
        SystemSet dialog(main.shared(), commands, &main);
        dialog.exec();
    };
    // Every copy of the opener shares this pointer. The QPointer turns null once the viewer is
    // deleted, so the next call makes a new one.
    auto viewer = std::make_shared<QPointer<ReadTxt>>();
    windows.ReadTxt = [&main, viewer] {
        if (!*viewer)
            *viewer = new ReadTxt(main);
        ReadTxt* w = *viewer;
        // A minimised viewer is restored before it is raised and activated.
        if (w->isMinimized())
            w->showNormal();
        w->show();
        w->raise();
        w->activateWindow();
    };
    windows.AbouMme = [&main] {
        AbouMme box(&main);
        box.exec();
    };
}

} // namespace shell
