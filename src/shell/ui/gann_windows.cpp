// Loading, plugging in and unloading the Gann tool windows.
#include "shell/ui/gann_windows.h"

#include "ganntools/ui/calculator.h"
#include "ganntools/ui/circle_window.h"
#include "ganntools/ui/day2day.h"
#include "ganntools/ui/frm_helix.h"
#include "ganntools/ui/ganpic.h"
#include "shell/ui/main_window.h"
#include "shell/ui/pictures.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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

void HelixStartBoxes::setText1(int index, const QString& text) {
    static_cast<ganntools::FrmHelix*>(window_.window())->setText1(index, text);
}

namespace {

// A window put hidden into the main window's area as a fixed child: no minimise or maximise button, deleted
// with its frame when closed. The area maximises a child activated while another is maximised; a fixed
// child keeps its caption and size instead, and leaves the maximised chart as it is.
QWidget* fixedChild(frmMain& main, QWidget* window) {
    QMdiArea* area = main.mdiArea();
    auto* sub = new QMdiSubWindow;
    sub->setWidget(window);
    // Connected before the area's own handlers, which read the option while the child activates.
    QObject::connect(sub, &QMdiSubWindow::aboutToActivate, area,
                     [area] { area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true); });
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, area,
                     [area] { area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false); });
    area->addSubWindow(sub, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    sub->hide();
    return window;
}

} // namespace

GannWindows::GannWindows(frmMain& main, const QString& programFolder)
    : ganpic_([programFolder] { return new ganntools::ganpic(programFolder); },
              WidgetToolWindow::CloseKind::Hide),
      ganpicBoxes_(ganpic_),
      calculator_([] { return new ganntools::Calculator; }, WidgetToolWindow::CloseKind::Close),
      timeCircle_(
          [&main, programFolder] {
              return fixedChild(main,
                                new ganntools::CircleWindow(ganntools::CircleKind::Time, programFolder));
          },
          WidgetToolWindow::CloseKind::Close),
      priceCircle_(
          [&main, programFolder] {
              return fixedChild(main,
                                new ganntools::CircleWindow(ganntools::CircleKind::Price, programFolder));
          },
          WidgetToolWindow::CloseKind::Close),
      day2day_([&main, programFolder] { return fixedChild(main, new ganntools::Day2Day(programFolder)); },
               WidgetToolWindow::CloseKind::Close),
      helix_([&main, programFolder] { return new ganntools::FrmHelix(main, programFolder); },
             WidgetToolWindow::CloseKind::Close),
      helixBoxes_(helix_) {}

GannWindows::~GannWindows() = default;

ganntools::ganpic* GannWindows::loadedGanpic() const {
    return static_cast<ganntools::ganpic*>(ganpic_.loaded());
}

ganntools::Calculator* GannWindows::loadedCalculator() const {
    return static_cast<ganntools::Calculator*>(calculator_.loaded());
}

ganntools::CircleWindow* GannWindows::loadedTimeCircle() const {
    return static_cast<ganntools::CircleWindow*>(timeCircle_.loaded());
}

ganntools::CircleWindow* GannWindows::loadedPriceCircle() const {
    return static_cast<ganntools::CircleWindow*>(priceCircle_.loaded());
}

ganntools::Day2Day* GannWindows::loadedDay2Day() const {
    return static_cast<ganntools::Day2Day*>(day2day_.loaded());
}

ganntools::FrmHelix* GannWindows::loadedFrmHelix() const {
    return static_cast<ganntools::FrmHelix*>(helix_.loaded());
}

} // namespace shell
