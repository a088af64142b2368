// Loading, plugging in and unloading the Gann tool windows.
#include "shell/ui/gann_windows.h"

#include "ganntools/ui/ganpic.h"
#include "shell/ui/main_window.h"

namespace shell {

LoadedToolWindow::LoadedToolWindow(Loader load, WidgetToolWindow::CloseKind kind)
    : load_(std::move(load)), kind_(kind) {}

LoadedToolWindow::~LoadedToolWindow() {
    if (shown_)
        shown_->setClosedNotice({});
    delete window_.data();
}

QWidget* LoadedToolWindow::window() {
    if (!window_) {
        shown_.reset();
        window_ = load_();
        shown_ = std::make_unique<WidgetToolWindow>(window_, kind_);
        shown_->setClosedNotice([this] { notifyClosed(); });
    }
    return window_;
}

void LoadedToolWindow::open() {
    window();
    shown_->open();
}

void LoadedToolWindow::close() {
    if (window_ && shown_)
        shown_->close();
}

bool LoadedToolWindow::isOpen() const {
    return window_ && shown_ && shown_->isOpen();
}

ganntools::ganpic* GanpicBoxes::ganpic() {
    return static_cast<ganntools::ganpic*>(window_.window());
}

void GanpicBoxes::setText2(const QString& text) {
    ganpic()->setText2(text);
}

void GanpicBoxes::setText5(const QString& text) {
    ganpic()->setText5(text);
}

void plugGannWindows(frmMain& main) {
    new GannWindows(main, main.shared().programFolder);
}

GannWindows::GannWindows(frmMain& main, const QString& programFolder)
    : QObject(&main), ganpic_([programFolder] { return new ganntools::ganpic(programFolder); },
                              WidgetToolWindow::CloseKind::Hide),
      ganpicBoxes_(ganpic_) {
    setObjectName(QStringLiteral("GannWindows"));
    if (MainCommands* commands = MainCommands::of(main))
        commands->plugWindow(ToggledWindow::ganpic, &ganpic_);
    main.setGanpicProvider([this] { return &ganpicBoxes_; });
}

GannWindows::~GannWindows() = default;

GannWindows* GannWindows::of(const frmMain& main) {
    return main.findChild<GannWindows*>(QStringLiteral("GannWindows"), Qt::FindDirectChildrenOnly);
}

ganntools::ganpic* GannWindows::loadedGanpic() const {
    return static_cast<ganntools::ganpic*>(ganpic_.loaded());
}

} // namespace shell
