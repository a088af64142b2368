// Loading, plugging in and unloading the Gann tool windows.
#include "shell/ui/gann_windows.h"

#include "ganntools/ui/calculator.h"
#include "ganntools/ui/circle_window.h"
#include "ganntools/ui/day2day.h"
#include "ganntools/ui/frm_helix.h"
#include "ganntools/ui/ganpic.h"
#include "platform/screen_room.h"
#include "shell/ui/main_window.h"
#include "shell/ui/pictures.h"
#include "shell/ui/window_placement.h"
#include "shell/window_places.h"

#include <QAction>
#include <QEvent>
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

// A key that runs `command` while the focus is anywhere in `window`.
void addWindowKey(QWidget* window, const QKeySequence& key, const std::function<void()>& command) {
    auto* a = new QAction(window);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(a);
    QObject::connect(a, &QAction::triggered, window, command);
}

// The frame of a tool child: on its first showing it goes clear of the other tool children open, where the
// area has room, so that each one's buttons stay in reach; else it stays where the area put it, moved into
// the area's view as far as it fits (the area puts it past the edge of a scrolled view).
class FixedChildFrame : public QMdiSubWindow {
protected:
    void showEvent(QShowEvent* event) override {
        if (!placed_ && mdiArea()) {
            placed_ = true;
            QList<QRect> others;
            for (QMdiSubWindow* sub : mdiArea()->subWindowList()) {
                if (sub != this && dynamic_cast<FixedChildFrame*>(sub) && sub->isVisible())
                    others << sub->geometry();
            }
            const QSize inside = mdiArea()->viewport()->size();
            const auto at = placeClearOf(inside, size(), others);
            move(at ? *at : platform::keptInRoom(pos(), size(), QRect(QPoint(0, 0), inside)));
        }
        QMdiSubWindow::showEvent(event);
    }

private:
    bool placed_ = false;
};

// A window put hidden into the main window's area as a fixed child: no minimise or maximise button, deleted
// with its frame when closed, and closed by Escape. The area maximises a child activated while another is
// maximised; a fixed child keeps its caption and size instead, and leaves the maximised chart as it is.
QWidget* fixedChild(frmMain& main, QWidget* window) {
    QMdiArea* area = main.mdiArea();
    auto* sub = new FixedChildFrame;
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
    addWindowKey(window, Qt::Key_Escape, [sub] { sub->close(); });
    return window;
}

// Places a top-level tool window over the main window's client area the first time it shows.
class PlaceOverMain : public QObject {
public:
    PlaceOverMain(frmMain& main, QWidget& window) : QObject(&window), main_(main) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            placeOverMainArea(main_, *static_cast<QWidget*>(watched));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmMain& main_;
};

// The Gann chart window: F7 inside it as on the main window, and Escape as the unchecking of its item
// (hidden, keeping its chart), so that the item stays in step.
QWidget* keyedGanpic(frmMain& main, QWidget* window) {
    const auto toggle = [&main] {
        if (QAction* item = main.action(QStringLiteral("mnuGannChart")))
            item->trigger();
    };
    addWindowKey(window, Qt::Key_F7, toggle);
    addWindowKey(window, Qt::Key_Escape, [&main, window] {
        QAction* item = main.action(QStringLiteral("mnuGannChart"));
        if (item && item->isChecked())
            item->trigger();
        else
            window->hide();
    });
    return window;
}

} // namespace

GannWindows::GannWindows(frmMain& main, const QString& programFolder)
    : ganpic_(
          [&main, programFolder] { return keyedGanpic(main, new ganntools::ganpic(programFolder, &main)); },
          WidgetToolWindow::CloseKind::Hide),
      ganpicBoxes_(ganpic_),
      calculator_([&main] { return new ganntools::Calculator(&main); }, WidgetToolWindow::CloseKind::Close),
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
      helix_(
          [&main, programFolder] {
              auto* helix = new ganntools::FrmHelix(main, programFolder, &main);
              new PlaceOverMain(main, *helix);
              addWindowKey(helix, Qt::Key_Escape, [helix] { helix->close(); });
              return helix;
          },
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
