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
    explicit PaletteWindow(drawtools::Tool& palette) : palette_(palette) {
        connect(&palette, &drawtools::Tool::unloaded, this, [this] { notifyClosed(); });
    }
    void open() override {
        // Never with a minimised state that a window manager left behind (see frmMain::MDIForm_Resize).
        palette_.showNormal();
        palette_.raise();
    }
    void close() override { palette_.close(); }
    bool isOpen() const override { return palette_.isVisible(); }

private:
    drawtools::Tool& palette_;
};

// A modal dialog opened for one use, sending its confirmation to the active chart window.
template <class Dialog, class Send> void runDialog(frmMain& main, Send send) {
    Dialog dialog(&main);
    dialog.setWindowIcon(programIcon());
    QObject::connect(&dialog, &Dialog::confirmed, &dialog,
                     [&main, send](auto value) { main.sendToChart([&](C& c) { send(c, value); }); });
    dialog.exec();
}

drawtools::GannSet* makeGannSet(frmMain& main) {
    auto* gannSet = new drawtools::GannSet(&main);
    gannSet->setWindowIcon(programIcon());
    gannSet->setWindowModality(Qt::ApplicationModal);
    QObject::connect(gannSet, &drawtools::GannSet::confirmed, gannSet, [&main](float rate, qint16 cycle) {
        main.sendToChart([&](C& c) { c.SetGannBoAndCyc(rate, cycle); });
    });
    return gannSet;
}

} // namespace

DrawToolWindows::DrawToolWindows(frmMain& main)
    : palette_(new drawtools::Tool(main.shared().CurDrawTool, &main)),
      paletteWindow_(std::make_unique<PaletteWindow>(*palette_)),
      gannSetWindow_(
          std::make_unique<WidgetToolWindow>(makeGannSet(main), WidgetToolWindow::CloseKind::Close)) {
    palette_->setWindowIcon(programIcon());
}

DrawToolWindows::~DrawToolWindows() = default;

ToolWindow& DrawToolWindows::gannSetWindow() const {
    return *gannSetWindow_;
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
