// The main window: menus and toolbar built from their tables, the status bar clock, the load sequence,
// the palette's hiding while minimised, and the unload that stores the placement.
#include "shell/ui/main_window.h"

#include "chart/chart_settings.h"
#include "chart/ui/chart_window.h"
#include "drawtools/ui/tool_palette_window.h"
#include "marketdata/stock_list.h"
#include "marketdata/ui/conversion_window.h"
#include "marketdata/ui/data_source_dialog.h"
#include "platform/settings_store.h"
#include "platform/ui/picture_box.h"
#include "shell/main_placement.h"
#include "shell/menu_table.h"
#include "shell/program_files.h"
#include "shell/toolbar_table.h"
#include "shell/ui/about_box.h"
#include "shell/ui/base_info_window.h"
#include "shell/ui/diary_window.h"
#include "shell/ui/drawtools_plug.h"
#include "shell/ui/gann_windows.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/pictures.h"
#include "shell/ui/settings_dialog.h"
#include "shell/ui/window_placement.h"
#include "shell/unload_query.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace shell {

namespace {

QString actionKey(const QString& name, int index) {
    return name + QLatin1Char('#') + QString::number(index);
}

// Each child window's frame has a "Close" item with the platform's keys for closing a document: Ctrl+F4
// among them only where the platform's key scheme is Windows' (under X11 it is Ctrl+W alone). Ctrl+F4
// closes the active child, as in every multiple-document window; the frame's keys work only while the focus
// is in it.
class CloseKeyOfTheChildren : public QObject {
public:
    explicit CloseKeyOfTheChildren(QMdiArea& area) : QObject(&area) {
        area.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child());
            const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
            const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
            for (QAction* a : sub && sub->systemMenu() ? sub->systemMenu()->actions() : QList<QAction*>{}) {
                if (!closeKeys.isEmpty() && a->shortcuts() == closeKeys && !closeKeys.contains(ctrlF4))
                    a->setShortcuts(closeKeys + QList<QKeySequence>{ctrlF4});
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Where no window manager hands the focus back, a dialog that closes leaves no window of the program active,
// and the keys then reach the focus widget with no shortcut matched (Ctrl+I typing a tab into the chart).
// When the active window hides, the focus comes back to the modal window still open, else to the window
// that owns the one that hid (a message box's, the Gann chart window), else to the main window.
class FocusReturn : public QObject {
public:
    explicit FocusReturn(QWidget& main) : QObject(&main), main_(main) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // The window system still has the focus on the window that hides.
            if (widget->isWindow() && widget != &main_ && widget->windowHandle() &&
                widget->windowHandle() == QGuiApplication::focusWindow()) {
                QPointer<QWidget> owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
                QTimer::singleShot(0, this, [this, owner] { giveFocusBack(owner); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool canTakeFocus(const QWidget* window) {
        return window && window->isVisible() && !window->isMinimized();
    }
    void giveFocusBack(QWidget* owner) {
        const QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible())
            return;
        QWidget* target = QApplication::activeModalWidget();
        if (!target)
            target = canTakeFocus(owner) ? owner : &main_;
        if (canTakeFocus(target))
            target->activateWindow();
    }

    QWidget& main_;
};

} // namespace

frmMain::frmMain(chart::ChartShared& shared, platform::SettingsStore& store, BrowserViewMaker makeBrowserView,
                 QWidget* parent)
    : QMainWindow(parent), shared_(shared), store_(store), makeBrowserView_(makeBrowserView) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(MainCaption());
    setWindowIcon(programIcon());
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    // A child that reaches past the area (the first chart in a main window of the default size) stays
    // reachable by the scroll bars.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The window arrangements take the children in the order they were last active, the active one last.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdi_);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    connect(mdi_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (sub) {
            if (auto* chartWindow = qobject_cast<chart::frmDrawPic*>(sub->widget()))
                chartWindow->Form_Activate();
        }
    });
    new FocusReturn(*this);
    new CloseKeyOfTheChildren(*mdi_);
    drawTools_ = std::make_unique<DrawToolWindows>(*this);
    gannWindows_ = std::make_unique<GannWindows>(*this, shared_.programFolder);
    // The command layer: menus, toolbar and lists connected to their commands, each toggle to its window.
    commands_ =
        std::make_unique<MainCommands>(*this, ToggledWindows{.Tool = drawTools_->paletteWindow(),
                                                             .ganpic = gannWindows_->ganpicWindow(),
                                                             .GannSet = drawTools_->gannSetWindow(),
                                                             .Calculator = gannWindows_->calculatorWindow(),
                                                             .TimeCircle = gannWindows_->timeCircleWindow(),
                                                             .PriceCircle = gannWindows_->priceCircleWindow(),
                                                             .Day2Day = gannWindows_->day2dayWindow()});
}

frmMain::~frmMain() = default;

// ---------------------------------------------------------------------------------------------- menus

void frmMain::buildMenus() {
    std::function<void(QMenu*, const std::vector<MenuNode>&)> addNodes =
        [&](QMenu* parent, const std::vector<MenuNode>& nodes) {
            for (const MenuNode& n : nodes) {
                switch (n.kind) {
                case MenuNode::Separator:
                    parent->addSeparator();
                    break;
                case MenuNode::Submenu: {
                    QMenu* sub = parent->addMenu(n.caption);
                    sub->setObjectName(n.name);
                    menus_.insert(n.name, sub);
                    addNodes(sub, n.children);
                    break;
                }
                case MenuNode::Item: {
                    QAction* a = parent->addAction(n.caption);
                    a->setObjectName(n.name);
                    a->setProperty("index", n.index);
                    if (!n.shortcut.isEmpty())
                        a->setShortcut(QKeySequence(n.shortcut));
                    if (n.check != CheckKind::None) {
                        a->setCheckable(true);
                        a->setChecked(n.checkedAtStart);
                    }
                    if (n.check == CheckKind::Radio || n.check == CheckKind::FlipOther) {
                        QActionGroup*& group = groups_[n.name];
                        if (!group) {
                            group = new QActionGroup(this);
                            group->setObjectName(n.name);
                            group->setExclusionPolicy(n.check == CheckKind::Radio
                                                          ? QActionGroup::ExclusionPolicy::Exclusive
                                                          : QActionGroup::ExclusionPolicy::ExclusiveOptional);
                        }
                        group->addAction(a);
                    }
                    actions_.insert(actionKey(n.name, n.index), a);
                    break;
                }
                }
            }
        };

    for (const MenuNode& top : MenuBar()) {
        QMenu* m = menuBar()->addMenu(top.caption);
        m->setObjectName(top.name);
        menus_.insert(top.name, m);
        addNodes(m, top.children);
    }
    for (const MenuNode& popup : PopupMenus()) {
        auto* m = new QMenu(popup.caption, this);
        m->setObjectName(popup.name);
        menus_.insert(popup.name, m);
        addNodes(m, popup.children);
    }
    if (QMenu* windows = menu(QStringLiteral("mnuWindow")))
        connect(windows, &QMenu::aboutToShow, this, &frmMain::fillWindowList);
}

QAction* frmMain::action(const QString& name, int index) const {
    return actions_.value(actionKey(name, index), nullptr);
}

QMenu* frmMain::menu(const QString& name) const {
    return menus_.value(name, nullptr);
}

QActionGroup* frmMain::actionGroup(const QString& arrayName) const {
    return groups_.value(arrayName, nullptr);
}

void frmMain::fillWindowList() {
    QMenu* windows = menu(QStringLiteral("mnuWindow"));
    for (QAction* a : windowListActions_) {
        windows->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList();
    if (subs.isEmpty())
        return;
    windowListActions_ << windows->addSeparator();
    int n = 1;
    for (QMdiSubWindow* sub : subs) {
        QAction* a = windows->addAction(QStringLiteral("&%1 %2").arg(n++).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == mdi_->currentSubWindow());
        connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                mdi_->setActiveSubWindow(sub);
        });
        windowListActions_ << a;
    }
}

// -------------------------------------------------------------------------------------------- toolbar

void frmMain::buildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("tbToolBar"));
    toolbar_->setObjectName(QStringLiteral("tbToolBar"));
    toolbar_->setIconSize(QSize(ToolbarIconSize, ToolbarIconSize));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar_->setMovable(false);
    auto* periods = new QActionGroup(this);
    periods->setObjectName(QStringLiteral("tbPeriods"));
    periods->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);

    for (const ToolbarButton& b : ToolbarButtons()) {
        if (b.kind == ButtonKind::Separator) {
            buttons_.insert(b.position, toolbar_->addSeparator());
            continue;
        }
        QAction* a = toolbar_->addAction(toolbarIcon(b.position), b.toolTip);
        a->setObjectName(b.key);
        a->setToolTip(b.toolTip);
        a->setProperty("key", b.key);
        a->setProperty("position", b.position);
        if (b.kind == ButtonKind::Toggle || b.kind == ButtonKind::Group)
            a->setCheckable(true);
        if (b.kind == ButtonKind::Group)
            periods->addAction(a);
        if (b.kind == ButtonKind::DropDown) {
            auto* list = new QMenu(b.key, this);
            list->setObjectName(b.key);
            a->setMenu(list);
            lists_.insert(b.position, list);
            if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
                button->setPopupMode(QToolButton::MenuButtonPopup);
            const int position = b.position;
            connect(list, &QMenu::triggered, this, [this, position](QAction* entry) {
                emit toolbarListChosen(position, entry->data().toString());
            });
        }
        if (!b.shortcut.isEmpty()) {
            // The buttons take no focus: their key, shown in the tip, is how the keyboard reaches them. The
            // main window holds it too, so that it works with the toolbar hidden.
            a->setShortcut(QKeySequence(b.shortcut));
            a->setToolTip(
                QStringLiteral("%1 (%2)").arg(b.toolTip, a->shortcut().toString(QKeySequence::NativeText)));
            addAction(a);
        }
        connect(a, &QAction::triggered, this,
                [this, position = b.position, key = b.key] { emit toolbarButtonClicked(position, key); });
        buttons_.insert(b.position, a);
    }
}

QAction* frmMain::toolbarAction(int position) const {
    return buttons_.value(position, nullptr);
}

QToolButton* frmMain::toolbarButtonWidget(int position) const {
    QAction* a = toolbarAction(position);
    return a ? qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)) : nullptr;
}

int frmMain::buttonValue(int position) const {
    const QAction* a = toolbarAction(position);
    return a && a->isChecked() ? 1 : 0;
}

void frmMain::setButtonValue(int position, int value) {
    if (QAction* a = toolbarAction(position); a && a->isCheckable())
        a->setChecked(value != 0);
}

QMenu* frmMain::toolbarList(int position) const {
    return lists_.value(position, nullptr);
}

void frmMain::FillToolbarMenus() {
    auto fill = [](QMenu* list, const std::vector<ListEntry>& entries) {
        if (!list)
            return;
        for (const ListEntry& e : entries) {
            QAction* a = list->addAction(e.text);
            a->setData(e.key);
            a->setObjectName(e.key);
        }
    };
    fill(toolbarList(9), KLineTypeEntries());
    fill(toolbarList(8), IndicatorEntries());
}

// ----------------------------------------------------------------------------------------- status bar

void frmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
    }
    panels_[0]->setText(QStringLiteral("状态"));
    bar->addWidget(panels_[0], 1);
    bar->addPermanentWidget(panels_[1]);
    bar->addPermanentWidget(panels_[2]);
    refreshClock();
    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &frmMain::refreshClock);
    clock_->start();
}

QLabel* frmMain::statusPanel(int panel) const {
    return panel >= 1 && panel <= 3 ? panels_[panel - 1] : nullptr;
}

void frmMain::setStatusText(const QString& text) {
    panels_[0]->setText(text);
}

void frmMain::refreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    panels_[1]->setText(now.date().toString(QStringLiteral("yyyy-M-d")));
    panels_[2]->setText(now.time().toString(QStringLiteral("H:mm:ss")));
}

// -------------------------------------------------------------------------------------- child windows

QWidget* frmMain::ActiveForm() const {
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

chart::frmDrawPic* frmMain::activeChart() const {
    return qobject_cast<chart::frmDrawPic*>(ActiveForm());
}

bool frmMain::sendToChartWindow(const std::function<void(chart::frmDrawPic&)>& command) {
    chart::frmDrawPic* chartWindow = activeChart();
    if (!chartWindow)
        return false;
    command(*chartWindow);
    return true;
}

bool frmMain::sendToChart(const std::function<void(chart::ChartCommands&)>& command) {
    return sendToChartWindow([&command](chart::frmDrawPic& w) {
        chart::ChartCommands commands = w.commands();
        command(commands);
    });
}

QWidget* frmMain::paletteWindow() const {
    return &drawTools_->palette();
}

chart::frmDrawPic* frmMain::NewChartWindow() {
    auto* chartWindow = new chart::frmDrawPic(shared_, this, &stockListModel_);
    QMdiSubWindow* sub = mdi_->addSubWindow(chartWindow);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    // Maximised or restored, the frame hides and shows itself and the focus would land on the next part
    // that takes it: the price pane takes the keyboard again. (An activation changes the state too; the
    // chart window's own activation sees to that.)
    connect(sub, &QMdiSubWindow::windowStateChanged, chartWindow,
            [chartWindow](Qt::WindowStates before, Qt::WindowStates now) {
                const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized;
                if ((before & sized) != (now & sized) && (now & Qt::WindowActive) &&
                    !(now & Qt::WindowMinimized))
                    chartWindow->pPic1->setFocus();
            });
    sub->resize(sub->sizeHint());
    // Before the main window shows, the area would place the child once it knows its own size, flush with
    // its right edge when the child is the wider: past the left edge, where the scale strip is. The first
    // child starts at the top left, and the scroll bars reach what lies past the area.
    if (!mdi_->isVisible())
        sub->move(0, 0);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    return chartWindow;
}

void frmMain::reloadStockList() {
    marketdata::LoadStockList(shared_.source, shared_.programFolder, shared_.stockList);
    stockListModel_.setStringList(shared_.stockList.entries());
}

// ------------------------------------------------------------------------------ load, resize, unload

void frmMain::MDIForm_Load() {
    QList<QRect> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect placed = toPixels(ReadPlacement(store_, screens));
    move(placed.topLeft());
    resize(placed.size());

    shared_.source = marketdata::GetDateSet(shared_.programFolder);
    reloadStockList();
    chart::ReadColorSet(shared_.programFolder, shared_.ColorSet);
    NewChartWindow();
    FillToolbarMenus();
    for (const char* name : {"mnuDrawAngle1", "mnuDrawGannZ1", "mnuDrawLouXuan1", "mnuDrawEight1"}) {
        if (QAction* a = action(QString::fromLatin1(name), 1))
            a->setChecked(true);
    }
    // Neither a missing diary folder nor an unwritable version file stops the program.
    EnsureDiaryFolder(shared_.programFolder);
    SaveVer();
}

void frmMain::SaveVer() {
    shell::SaveVer(shared_.programFolder);
}

void frmMain::MDIForm_Resize() {
    const QAction* tools = action(QStringLiteral("mnuDrawTools"));
    if (!tools || !tools->isChecked())
        return;
    QWidget& palette = drawTools_->palette();
    if (isMinimized()) {
        palette.hide();
        return;
    }
    // A window manager minimises the palette with its owner and leaves it that state; shown again with it,
    // the palette would be minimised at once and take the main window along, at every restore.
    palette.showNormal();
}

void frmMain::MDIForm_Unload() {
    if (!isMinimized())
        StorePlacement(store_, fromPixels(QRect(pos(), size())));
    if (conversion_)
        conversion_->close();
    unloaded_ = true;
    emit programEnd();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    // Windows with unsaved work are asked before any window closes, so that a cancel keeps every chart
    // open too; those that agreed are then closed without a second question.
    std::vector<shell::UnloadQuery*> agreed;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (auto* query = dynamic_cast<shell::UnloadQuery*>(sub->widget())) {
            if (!query->QueryUnload()) {
                event->ignore();
                return;
            }
            agreed.push_back(query);
        }
    }
    for (shell::UnloadQuery* query : agreed)
        query->UnloadAgreed();
    // Children first: each chart window writes its last code as it closes.
    mdi_->closeAllSubWindows();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isHidden()) {
            event->ignore();
            return;
        }
    }
    MDIForm_Unload();
    event->accept();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        MDIForm_Resize();
}

// -------------------------------------------------------------------- the main window for the charts

QString frmMain::arrayName(chart::MenuArray menu) {
    using M = chart::MenuArray;
    switch (menu) {
    case M::mnuZuoBiao1:
        return QStringLiteral("mnuZuoBiao1");
    case M::mnuDrawLouXuan1:
        return QStringLiteral("mnuDrawLouXuan1");
    case M::mnuDrawAngle1:
        return QStringLiteral("mnuDrawAngle1");
    case M::mnuDrawGannZ1:
        return QStringLiteral("mnuDrawGannZ1");
    case M::mnuDrawEight1:
        return QStringLiteral("mnuDrawEight1");
    case M::mnuDrawPs1:
        return QStringLiteral("mnuDrawPs1");
    case M::mnugannset1:
        return QStringLiteral("mnugannset1");
    case M::mnuinputstr1:
        return QStringLiteral("mnuinputstr1");
    case M::mnuTimeCoor1:
        return QStringLiteral("mnuTimeCoor1");
    case M::mnuCrossCur:
        return QStringLiteral("mnuCrossCur");
    case M::mnuDrawTools:
        return QStringLiteral("mnuDrawTools");
    case M::mnuGannChart:
        return QStringLiteral("mnuGannChart");
    case M::mnuCycleCalc1:
        return QStringLiteral("mnuCycleCalc1");
    case M::mnuMaCost1:
        return QStringLiteral("mnuMaCost1");
    }
    return {};
}

bool frmMain::isSingleItem(chart::MenuArray menu) {
    return menu == chart::MenuArray::mnuCrossCur || menu == chart::MenuArray::mnuDrawTools ||
           menu == chart::MenuArray::mnuGannChart;
}

QAction* frmMain::menuItem(chart::MenuArray menu, int item) const {
    if (isSingleItem(menu))
        return action(arrayName(menu));
    return action(arrayName(menu), item);
}

bool frmMain::isChecked(chart::MenuArray menu, int item) const {
    const QAction* a = menuItem(menu, item);
    return a && a->isChecked();
}

void frmMain::setChecked(chart::MenuArray menu, int item, bool on) {
    if (QAction* a = menuItem(menu, item))
        a->setChecked(on);
}

void frmMain::checkOnly(chart::MenuArray menu, int item) {
    if (isSingleItem(menu)) {
        setChecked(menu, 1, item == 1);
        return;
    }
    // The items as the menu table has them.
    const QString name = arrayName(menu);
    for (const int index : arrayIndices(name)) {
        if (QAction* a = action(name, index))
            a->setChecked(index == item);
    }
}

bool frmMain::isButtonDown(int position) const {
    return buttonValue(position) == 1;
}

void frmMain::setButtonDown(int position, bool down) {
    setButtonValue(position, down ? 1 : 0);
}

void frmMain::PopupMenu(const QString& menuName) {
    // popup, not exec: the release that asked for it has not finished its handler yet.
    if (QMenu* m = menu(menuName))
        m->popup(QCursor::pos());
}

chart::GannChartBoxes* frmMain::ganpic() {
    return gannWindows_->ganpicBoxes();
}

chart::HelixBoxes* frmMain::FrmHelix() {
    return gannWindows_->helixBoxes();
}

void frmMain::openDiary(const QString& caption, const QString& file) {
    openDiaryWindow(*mdi_, shared_.programFolder, caption, file);
}

// ------------------------------------------------------------------------ the windows the commands open

void frmMain::showDataSet() {
    marketdata::DataSet dialog(marketdata::ProgramVariant::Quillon, shared_.programFolder, shared_.source,
                               this);
    connect(&dialog, &marketdata::DataSet::rebuildStockList, this, &frmMain::reloadStockList);
    dialog.exec();
}

void frmMain::showDataCon() {
    if (!conversion_) {
        conversion_ = new marketdata::DataCon(shared_.programFolder, shared_.source, this);
        conversion_->setAttribute(Qt::WA_DeleteOnClose);
    }
    conversion_->show();
    conversion_->raise();
    conversion_->activateWindow();
}

void frmMain::showSystemSet() {
    SystemSet dialog(shared_, *this);
    dialog.exec();
}

void frmMain::showReadTxt() {
    if (!baseInfo_) {
        baseInfo_ = new ReadTxt(*this);
        placeOverMainArea(*this, *baseInfo_);
    }
    if (baseInfo_->isMinimized())
        baseInfo_->showNormal();
    baseInfo_->show();
    baseInfo_->raise();
    baseInfo_->activateWindow();
}

void frmMain::showFrmBrowser(const QString& StartingAddress) {
    // No view when the web engine could not be loaded: the maker has said why.
    if (std::unique_ptr<BrowserView> view = makeBrowserView_())
        openBrowserWindow(*mdi_, std::move(view), StartingAddress);
}

void frmMain::showAbouMme() {
    AbouMme box(this);
    box.exec();
}

void frmMain::showBoDongLv() {
    runBoDongLv(*this);
}

void frmMain::showInputcyc() {
    runInputcyc(*this);
}

void frmMain::showInputStr() {
    runInputStr(*this);
}

void frmMain::showFrmHelix() {
    gannWindows_->showFrmHelix();
}

} // namespace shell
