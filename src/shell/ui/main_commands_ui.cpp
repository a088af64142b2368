// The main window's commands wired to its menus, right-click menus, toolbar buttons and toolbar lists.
#include "shell/ui/main_commands_ui.h"

#include "chart/chart_commands.h"
#include "chart/ui/chart_window.h"
#include "platform/paths.h"
#include "platform/shell_services.h"
#include "platform/ui/print_image.h"
#include "shell/menu_table.h"
#include "shell/product_links.h"
#include "shell/ui/main_window.h"
#include "shell/unload_query.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace shell {

namespace {

// A menu item's check mark or a toolbar button's down state. Setting it runs no command (commands are
// connected to `triggered`, which only a user's click sends).
class ActionSwitch : public Switch {
public:
    explicit ActionSwitch(QAction* action) : action_(action) {}
    bool isOn() const override { return action_ && action_->isChecked(); }
    void setOn(bool on) override {
        if (action_)
            action_->setChecked(on);
    }

private:
    QPointer<QAction> action_;
};

int slotOf(ToggledWindow which) {
    return int(which);
}

} // namespace

WidgetToolWindow::WidgetToolWindow(QWidget* window, CloseKind kind, QObject* parent)
    : QObject(parent), window_(window), kind_(kind) {
    if (QWidget* f = frame()) {
        f->installEventFilter(this);
        connect(f, &QObject::destroyed, this, [this] { notifyClosed(); });
    }
}

QWidget* WidgetToolWindow::frame() const {
    if (!window_)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window_->parentWidget()))
        return sub;
    return window_;
}

void WidgetToolWindow::open() {
    QWidget* f = frame();
    if (!f)
        return;
    if (f->isMinimized())
        f->showNormal();
    f->show();
    f->raise();
    f->activateWindow();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

void WidgetToolWindow::close() {
    if (QWidget* f = frame())
        kind_ == CloseKind::Hide ? f->hide() : void(f->close());
}

bool WidgetToolWindow::isOpen() const {
    const QWidget* f = frame();
    return f && f->isVisible();
}

bool WidgetToolWindow::eventFilter(QObject* watched, QEvent* event) {
    // A minimised main window hides its windows too; only a close or a hide of the window's own counts.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == frame())
        notifyClosed();
    return QObject::eventFilter(watched, event);
}

struct MainCommands::ToggleParts {
    ActionSwitch item;
    std::unique_ptr<ActionSwitch> button;
    WindowToggle toggle;
    ToggleParts(QAction* itemAction, QAction* buttonAction)
        : item(itemAction), button(buttonAction ? std::make_unique<ActionSwitch>(buttonAction) : nullptr),
          toggle(item, button.get()) {}
};

ToolWindow& ToggledWindows::of(ToggledWindow which) const {
    switch (which) {
    case ToggledWindow::Tool:
        return Tool;
    case ToggledWindow::ganpic:
        return ganpic;
    case ToggledWindow::GannSet:
        return GannSet;
    case ToggledWindow::Calculator:
        return Calculator;
    case ToggledWindow::TimeCircle:
        return TimeCircle;
    case ToggledWindow::PriceCircle:
        return PriceCircle;
    case ToggledWindow::Day2Day:
        break;
    }
    return Day2Day;
}

MainCommands::MainCommands(frmMain& main, const ToggledWindows& windows)
    : main_(main), windows_(main), programFolder_(platform::executableFolder()),
      start_([](const QString& path) { return platform::startProgram(path); }), end_([] { std::_Exit(0); }) {
    for (const ToggleBinding& b : toggleBindings()) {
        auto& parts = toggles_[size_t(slotOf(b.window))];
        parts = std::make_unique<ToggleParts>(main_.action(QString::fromLatin1(b.menuItem)),
                                              b.button ? main_.toolbarAction(b.button) : nullptr);
        parts->toggle.setWindow(&windows.of(b.window));
    }
    connectMenus();
    connectToolbar();
}

MainCommands::~MainCommands() = default;

WindowToggle& MainCommands::toggle(ToggledWindow which) {
    return toggles_[size_t(slotOf(which))]->toggle;
}

// ------------------------------------------------------------------------------------------- dispatch

void MainCommands::styleOrIndicator(const QString& name) {
    if (memberForName(name) == NameMember::KLineSelect)
        main_.sendToChart([&name](chart::ChartCommands& c) { c.KLineSelect(name); });
    else
        main_.sendToChart([&name](chart::ChartCommands& c) { c.ZhiBiaoSelect(name); });
}

// ------------------------------------------------------------------------------------ other programs

void MainCommands::startPennick() {
    const QString path = programBeside(programFolder_, PennickProgram);
    if (platform::fileExists(path))
        start_(path);
}

void MainCommands::startNuvrel() {
    const QString path = programBeside(programFolder_, NuvrelProgram);
    if (!platform::fileExists(path))
        return;
    // Quillon ends without closing its windows, so those with unsaved work are asked first; a cancel starts
    // nothing. Quillon ends only once the update program runs; nothing else is stored.
    for (QMdiSubWindow* sub : main_.mdiArea()->subWindowList()) {
        if (auto* query = dynamic_cast<UnloadQuery*>(sub->widget()); query && !query->QueryUnload())
            return;
    }
    if (start_(path))
        end_();
}

// ------------------------------------------------------------------------------- printing, arranging

void MainCommands::printActiveChild() {
    QWidget* child = main_.ActiveForm();
    if (!child)
        return;
    platform::printImage(child->grab().toImage(), child->windowTitle(), printFile_);
}

namespace {

// The children shown in the area, minimised or not, in this order.
QList<QMdiSubWindow*> shownChildren(QMdiArea* area, bool minimised,
                                    QMdiArea::WindowOrder order = QMdiArea::CreationOrder) {
    QList<QMdiSubWindow*> out;
    for (QMdiSubWindow* sub : area->subWindowList(order)) {
        if (!sub->isHidden() && sub->isMinimized() == minimised)
            out << sub;
    }
    return out;
}

} // namespace

void MainCommands::cascadeChildren() {
    QMdiArea* area = main_.mdiArea();
    // The area steps the children down in its activation order (the main window sets the order they were
    // last active, so that the active child is the last step), but leaves them stacked as they were: a
    // large chart could cover the title bars stepped below its own. Stacked in the steps' order, each child
    // lies over the ones above it, every title bar shows and the active child is in front.
    area->cascadeSubWindows();
    QList<QMdiSubWindow*> subs = shownChildren(area, false);
    std::stable_sort(subs.begin(), subs.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QMdiSubWindow* sub : subs)
        sub->raise();
}

void MainCommands::tileChildren(bool oneAboveTheOther) {
    QMdiArea* area = main_.mdiArea();
    // In the order the children were last active, which is the order they are stacked in: the active child
    // takes the last place, in front. A child of a fixed size larger than its place reaches into the next
    // one, which lies over it, so that every title bar shows.
    const QList<QMdiSubWindow*> subs = shownChildren(area, false, QMdiArea::ActivationHistoryOrder);
    const auto rects = tileRects(area->viewport()->size(), int(subs.size()), oneAboveTheOther);
    for (int i = 0; i < int(rects.size()); ++i) {
        if (subs[i]->isMaximized())
            subs[i]->showNormal();
        subs[i]->setGeometry(rects[size_t(i)]);
    }
}

void MainCommands::arrangeIcons() {
    QMdiArea* area = main_.mdiArea();
    const QList<QMdiSubWindow*> icons = shownChildren(area, true);
    if (icons.isEmpty())
        return;
    const auto rects = iconRects(area->viewport()->size(), int(icons.size()), icons.first()->size());
    for (int i = 0; i < int(rects.size()); ++i)
        icons[i]->move(rects[size_t(i)].topLeft());
}

// ---------------------------------------------------------------------------------------- the wiring

void MainCommands::connectItem(const QString& name, int index, std::function<void(QAction*)> command) {
    QAction* a = main_.action(name, index);
    if (!a)
        return;
    connect(a, &QAction::triggered, this, [a, command = std::move(command)] { command(a); });
}

void MainCommands::connectArray(const QString& name, std::function<void(int, QAction*)> command) {
    for (int index : arrayIndices(name))
        connectItem(name, index, [index, command](QAction* a) { command(index, a); });
}

void MainCommands::connectMenus() {
    using C = chart::ChartCommands;
    const auto item = [this](const char* name, std::function<void(QAction*)> command) {
        connectItem(QString::fromLatin1(name), -1, std::move(command));
    };
    const auto array = [this](const char* name, std::function<void(int, QAction*)> command) {
        connectArray(QString::fromLatin1(name), std::move(command));
    };
    const auto toChart = [this](std::function<void(C&)> command) { main_.sendToChart(command); };

    // File.
    item("mnuFileOpen", [this](QAction*) { main_.NewChartWindow(); });
    item("mnuPathSet", [this](QAction*) { windows_.showDataSet(); });
    item("mnuDataCont", [this](QAction*) { windows_.showDataCon(); });
    item("mnuSystemSet", [this](QAction*) { windows_.showSystemSet(); });
    item("mnuNetNuvrel", [this](QAction*) { startNuvrel(); });
    item("mnuFilePrint", [this](QAction*) { printActiveChild(); });
    item("mnuFileExit", [this](QAction*) { main_.close(); });

    // Analysis. The toggled items: Qt has flipped the mark before `triggered`.
    for (const ToggleBinding& b : toggleBindings()) {
        connectItem(QString::fromLatin1(b.menuItem), -1,
                    [this, which = b.window](QAction* a) { toggle(which).switched(a->isChecked()); });
    }
    item("mnuCrossCur", [toChart](QAction* a) {
        const qint16 on = a->isChecked() ? 1 : 0;
        toChart([on](C& c) { c.Draw10(on); });
    });
    item("mnuBaseData", [this](QAction*) { windows_.showReadTxt(); });
    for (const char* name : {"mnuKline1", "mnuZhu1", "mnuFzhibiao1", "mnuBs1"})
        array(name, [this](int, QAction* a) { styleOrIndicator(a->text()); });
    // "移动成本": the marks alone, which the chart window reads.
    array("mnuShow1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.rCfmChk(qint16(index)); }); });
    array("mnuTimeCoor1", [toChart](int index, QAction*) {
        toChart([index](C& c) { index == 1 ? c.DrawSetLine1() : c.DrawSetLine2(); });
    });
    array("mnuZuoBiao1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.ZuoBiao1S(qint16(index)); }); });

    // Cycle calculator.
    array("mnuCycleCalc1", [this](int index, QAction*) {
        main_.setCycleCalcKind(qint16(index));
        windows_.showFrmHelix();
    });

    // View.
    item("mnuViewToolbar", [this](QAction* a) { main_.tbToolBar()->setVisible(a->isChecked()); });
    item("mnuViewStatusBar", [this](QAction* a) { main_.statusBar()->setVisible(a->isChecked()); });
    item("mnuViewWebBrowser", [this](QAction*) { windows_.showFrmBrowser(ProductHomePage); });

    // Window.
    item("mnuWindowNewWindow", [this](QAction*) { main_.NewChartWindow(); });
    item("mnuWindowCascade", [this](QAction*) { cascadeChildren(); });
    item("mnuWindowTileHorizontal", [this](QAction*) { tileChildren(true); });
    item("mnuWindowTileVertical", [this](QAction*) { tileChildren(false); });
    item("mnuWindowArrangeIcons", [this](QAction*) { arrangeIcons(); });

    // Help.
    item("mnuHelpContents", [](QAction*) { platform::openAddress(OnlineManualAddress); });
    item("mnuHelpAbout", [this](QAction*) { windows_.showAbouMme(); });

    // Right-click menus.
    array("mnuDrawAngle2", [this](int, QAction*) { windows_.showBoDongLv(); });
    array("mnuDrawAngle1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetDrawAngle(qint16(index)); }); });
    array("mnuDrawGannZ1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetUpOrDown(qint16(index)); }); });
    array("mnuDrawLouXuan1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetLouXuan(qint16(index)); }); });
    array("mnuDrawEight1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetDraw8_3(qint16(index)); }); });
    array("mnuDrawPs1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetDrawPs(qint16(index)); }); });
    array("mnuInputBodong1", [this](int, QAction*) { windows_.showBoDongLv(); });
    array("mnuInputCyc1", [this](int, QAction*) { windows_.showInputcyc(); });
    array("mnuinputstr1", [this, toChart](int index, QAction*) {
        toChart([index](C& c) { c.SetInputStr(qint16(index)); });
        if (index == 2)
            windows_.showInputStr();
    });
    array("mnugannset1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetGannSet(qint16(index)); }); });
    array("mnuFaSong1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetQCri(qint16(index)); }); });
    array("mnuFaTuBiao1",
          [toChart](int index, QAction*) { toChart([index](C& c) { c.SetGannTuBiao(qint16(index)); }); });
}

void MainCommands::connectToolbar() {
    connect(&main_, &frmMain::toolbarButtonClicked, this, &MainCommands::onToolbarButton);
    connect(&main_, &frmMain::toolbarListChosen, this,
            [this](int, const QString& key) { styleOrIndicator(key); });
}

void MainCommands::onToolbarButton(int position, const QString& key) {
    using C = chart::ChartCommands;
    switch (position) {
    case 1:
        main_.NewChartWindow();
        break;
    case 3:
        printActiveChild();
        break;
    case 5:
    case 6:
    case 7: {
        const qint16 period = qint16(position - 4);
        main_.sendToChartWindow([period](chart::frmDrawPic& w) { w.GetMain(period); });
        break;
    }
    case 10: {
        const QString value = QString::number(main_.buttonValue(10));
        main_.sendToChart([&value](C& c) { c.KLineConvert(value); });
        break;
    }
    case 12:
    case 13:
    case 14:
    case 15:
        for (const ToggleBinding& b : toggleBindings()) {
            if (b.button == position)
                toggle(b.window).switched(main_.buttonValue(position) == 1);
        }
        break;
    case 16:
        main_.sendToChart([](C& c) { c.LoadTxtForm(); });
        break;
    case 17:
        startPennick();
        break;
    case 19:
    case 20:
        main_.sendToChart([&key](C& c) { c.AutoReturn(key); });
        break;
    case 21:
        main_.sendToChart([](C& c) { c.ClearOneDraw(); });
        break;
    case 22:
        main_.sendToChart([](C& c) { c.ClearAllDraw(); });
        break;
    default:
        // Buttons 8 and 9: a click on the face does nothing; their lists send their keys.
        break;
    }
}

} // namespace shell
