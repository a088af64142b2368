// The main window frmMain: the multiple-document frame with its menu bar, right-click menus, the 22-button
// toolbar and the three-panel status bar; its load, resize and unload; and the chart windows inside it.
// Menu items are named actions found by name (and item number for arrays); commands connect to them.
#pragma once

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "ganntools/ui/frm_helix.h"
#include "shell/main_commands.h"
#include "shell/ui/browser_window.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringListModel>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace platform {
class SettingsStore;
}

namespace chart {
class frmDrawPic;
}

namespace marketdata {
class DataCon;
}

namespace shell {

class DrawToolWindows;
class GannWindows;
class MainCommands;
class ReadTxt;

class frmMain : public QMainWindow,
                public chart::ChartMainWindow,
                public CommandWindows,
                public ganntools::CycleMode {
    Q_OBJECT
public:
    // `shared` holds the program folder and receives the data source, stock list and colours at load;
    // `store` keeps the placement; `makeBrowserView` makes the page views of the web windows (only the
    // program links the web engine).
    frmMain(chart::ChartShared& shared, platform::SettingsStore& store, BrowserViewMaker makeBrowserView,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // What the main window makes, each handed what it needs when it is made: the palette and GannSet, the
    // Gann tool windows, then the command layer with the windows its toggles keep in step.
    DrawToolWindows& drawToolWindows() { return *drawTools_; }
    GannWindows& gannWindows() { return *gannWindows_; }
    MainCommands& commands() { return *commands_; }

    // ---- Menus. Items of an item array share the array's name and differ by item number; a single item
    // has the number -1. Actions are checkable where the item shows a check mark; Qt then flips the mark
    // on a click before `triggered` (radio arrays are exclusive groups; "移动成本" and "时间坐标" are groups
    // in which the clicked item flips and clears the other).
    QAction* action(const QString& name, int index = -1) const;
    // A menu of the menu bar, a submenu or a right-click menu, by name (mnuAnalyse, mnuDrawAngle, ...).
    QMenu* menu(const QString& name) const;
    // The group of a checkable item array; nullptr for other arrays.
    QActionGroup* actionGroup(const QString& arrayName) const;

    // ---- Toolbar tbToolBar: buttons by position 1 to 22 (separators included), their value 1 down, 0 up.
    QToolBar* tbToolBar() const { return toolbar_; }
    QAction* toolbarAction(int position) const;
    QToolButton* toolbarButtonWidget(int position) const;
    int buttonValue(int position) const;
    void setButtonValue(int position, int value); // moves the button only; runs no command
    // The drop-down lists of buttons 8 and 9; each entry's data is its key.
    QMenu* toolbarList(int position) const;

    // ---- Status bar sbStatusBar: panel 1 free text, 2 the date, 3 the time.
    QLabel* statusPanel(int panel) const;
    void setStatusText(const QString& text) override;
    // Writes the current date and time into panels 2 and 3.
    void refreshClock();

    // ---- Child windows.
    QMdiArea* mdiArea() const { return mdi_; }
    QWidget* ActiveForm() const;            // the child window with the focus, or null
    chart::frmDrawPic* activeChart() const; // the active child when it is a chart window
    // Runs `command` on the active child when it is a chart window; false (nothing sent) otherwise.
    bool sendToChart(const std::function<void(chart::ChartCommands&)>& command);
    bool sendToChartWindow(const std::function<void(chart::frmDrawPic&)>& command);
    chart::frmDrawPic* NewChartWindow();
    QStringListModel* stockListModel() { return &stockListModel_; }
    // Rebuilds the stock list of the current data source and the model the quick searches show.
    void reloadStockList();

    // ---- Load, resize, unload.
    void MDIForm_Load();
    void MDIForm_Resize();
    void MDIForm_Unload();
    void SaveVer();
    void FillToolbarMenus();

    // The drawing-tool palette, shown and hidden with the window's state while mnuDrawTools is checked.
    QWidget* paletteWindow() const;

    // The item of the cycle-calculator menu last chosen (1 spiral focus, 3 number count, 0 none), as the
    // menu sets it and the spiral projection reads and resets it.
    qint16 CycleCalcKind() const override { return cycleCalcKind_; }
    void setCycleCalcKind(qint16 mode) override { cycleCalcKind_ = mode; }

    // ---- The main window as a chart window reaches it.
    bool isChecked(chart::MenuArray menu, int item) const override;
    void setChecked(chart::MenuArray menu, int item, bool on) override;
    void checkOnly(chart::MenuArray menu, int item) override;
    bool isButtonDown(int position) const override;
    void setButtonDown(int position, bool down) override;
    void PopupMenu(const QString& menuName) override;
    chart::GannChartBoxes* ganpic() override;
    chart::HelixBoxes* FrmHelix() override;
    // A new diary window in the area.
    void openDiary(const QString& caption, const QString& file) override;

    // ---- The windows the commands open.
    // "数据路径": the data-source dialog, modal; the stock list is rebuilt after each of its OKs.
    void showDataSet() override;
    // "数据管理": the one conversion window, brought forward when it is open; the unload closes it, which
    // cancels a run and waits for it.
    void showDataCon() override;
    void showSystemSet() override; // modal
    void showReadTxt() override;   // one modeless viewer, brought to the front when open
    // A new web window in the area loading StartingAddress; none when the page-view maker gives no view
    // (the web engine could not be loaded).
    void showFrmBrowser(const QString& StartingAddress) override;
    void showAbouMme() override; // modal
    // The three parameter dialogs, modal; each confirmation goes to the active chart window, and to none
    // when the active child is not a chart.
    void showBoDongLv() override;
    void showInputcyc() override;
    void showInputStr() override;
    // Shown without waiting; it clears no mark when it closes.
    void showFrmHelix() override;

    chart::ChartShared& shared() { return shared_; }

signals:
    // An entry of a toolbar drop-down list was chosen: button 8 or 9 and the entry's key.
    void toolbarListChosen(int position, const QString& key);
    // A toolbar button other than a separator was clicked (after a toggle or group button has moved).
    void toolbarButtonClicked(int position, const QString& key);
    // The unload has finished: the program ends.
    void programEnd();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void fillWindowList();
    static QString arrayName(chart::MenuArray menu);
    static bool isSingleItem(chart::MenuArray menu);
    QAction* menuItem(chart::MenuArray menu, int item) const;

    chart::ChartShared& shared_;
    platform::SettingsStore& store_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QHash<QString, QAction*> actions_; // "name#index"
    QHash<QString, QMenu*> menus_;
    QHash<QString, QActionGroup*> groups_;
    QList<QAction*> windowListActions_;
    QHash<int, QAction*> buttons_; // by position
    QHash<int, QMenu*> lists_;
    QLabel* panels_[3] = {nullptr, nullptr, nullptr};
    QTimer* clock_ = nullptr;
    QStringListModel stockListModel_;
    BrowserViewMaker makeBrowserView_;
    qint16 cycleCalcKind_ = 0;
    // Gone in the reverse order: the command layer lets go of the windows before they go.
    std::unique_ptr<DrawToolWindows> drawTools_;
    std::unique_ptr<GannWindows> gannWindows_;
    std::unique_ptr<MainCommands> commands_;
    QPointer<marketdata::DataCon> conversion_;
    QPointer<ReadTxt> baseInfo_;
    bool unloaded_ = false;
};

} // namespace shell
