// The palette and the parameter dialogs as the main window opens them.
#include "shell/ui/drawtools_plug.h"

#include "chart/chart_commands.h"
#include "drawtools/ui/gann_set_dialog.h"
#include "drawtools/ui/input_dialogs.h"
#include "drawtools/ui/tool_palette_window.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/pictures.h"

namespace shell {

namespace {

using C = chart::ChartCommands;

// The palette as mnuDrawTools toggles it. Only its unload counts as closing: hidden with a minimised
// main window it stays on, keeping its tool.
class PaletteWindow : public QObject, public ToolWindow {
public:
    PaletteWindow(drawtools::Tool* palette, QObject* parent) : QObject(parent), palette_(palette) {
        connect(palette, &drawtools::Tool::unloaded, this, [this] { notifyClosed(); });
    }
    void open() override {
        palette_->show();
        palette_->raise();
    }
    void close() override { palette_->close(); }
    bool isOpen() const override { return palette_->isVisible(); }

private:
    drawtools::Tool* palette_;
};

// A modal dialog opened for one use, sending its confirmation to the active chart window.
template <class Dialog, class Send> void runDialog(frmMain& main, Send send) {
    MainCommands* commands = MainCommands::of(main);
    if (!commands)
        return;
    Dialog dialog(&main);
    dialog.setWindowIcon(programIcon());
    QObject::connect(&dialog, &Dialog::confirmed, &dialog,
                     [commands, send](auto value) { commands->sendToChart([&](C& c) { send(c, value); }); });
    dialog.exec();
}

} // namespace

drawtools::Tool* plugDrawTools(frmMain& main) {
    MainCommands* commands = MainCommands::of(main);
    if (!commands)
        return nullptr;

    auto* palette = new drawtools::Tool(main.shared().CurDrawTool, &main);
    palette->setWindowIcon(programIcon());
    commands->plugWindow(ToggledWindow::Tool, new PaletteWindow(palette, commands));

    auto* gannSet = new drawtools::GannSet(&main);
    gannSet->setWindowIcon(programIcon());
    gannSet->setWindowModality(Qt::ApplicationModal);
    QObject::connect(gannSet, &drawtools::GannSet::confirmed, commands, [commands](float rate, qint16 cycle) {
        commands->sendToChart([&](C& c) { c.SetGannBoAndCyc(rate, cycle); });
    });
    commands->plugWindow(ToggledWindow::GannSet,
                         new WidgetToolWindow(gannSet, WidgetToolWindow::CloseKind::Close, commands));
    return palette;
}

void runBoDongLv(frmMain& main) {
    runDialog<drawtools::BoDongLv>(main, [](C& c, float rate) { c.SetBoDongLv(rate); });
}

void runInputcyc(frmMain& main) {
    runDialog<drawtools::Inputcyc>(main, [](C& c, qint16 interval) { c.SetInputCyc(interval); });
}

void runInputStr(frmMain& main) {
    runDialog<drawtools::InputStr>(main, [](C& c, const QString& mark) { c.SetInputStr1(mark); });
}

} // namespace shell
