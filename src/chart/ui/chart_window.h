// The K-line chart window frmDrawPic: its controls, the state it owns, its lifecycle (load, resize,
// activate, unload) and the two loads. Logic lives in ChartState and ChartCommands, which reach the window
// through the ChartWindow it implements; the window shows the state and forwards.
#pragma once

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chart/pane_layout.h"

#include <QWidget>

class QAbstractItemModel;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolBar;
class QToolButton;

namespace platform {
class PictureBox;
}

namespace chart {

class frmDrawPic : public QWidget, public ChartWindow {
    Q_OBJECT
public:
    // Loads the window: settings, last code, view reset, text measure, the stock, the main window's marks.
    // `main` and `stockListModel` may be null (a window without a main window, in tests).
    frmDrawPic(ChartShared& shared, ChartMainWindow* main, QAbstractItemModel* stockListModel,
               QWidget* parent = nullptr);
    ~frmDrawPic() override;

    ChartState& state() { return state_; }
    const ChartState& state() const { return state_; }
    ChartShared& shared() { return shared_; }

    // ---- Controls, by the names the window declares.
    platform::PictureBox* pPic1 = nullptr;   // price pane
    platform::PictureBox* pScale = nullptr;  // its scale strip
    platform::PictureBox* pPic2 = nullptr;   // sub-chart pane, hidden with one pane
    platform::PictureBox* pScale2 = nullptr; // its scale strip
    platform::PictureBox* tScale = nullptr;  // time strip
    QPushButton* Command1 = nullptr;         // "开始": shows the rate box and the cycle toolbar
    QWidget* Picture1 = nullptr;             // rate box: Label1, Text2, UpDown1
    QLabel* Label1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QWidget* UpDown1 = nullptr;
    QToolButton* UpDown1Up = nullptr;
    QToolButton* UpDown1Down = nullptr;
    QWidget* Picture3 = nullptr; // panel of the cycle toolbar
    QToolBar* Toolbar1 = nullptr;
    QFrame* Frame1 = nullptr; // quick search: Text1 and List1
    QLineEdit* Text1 = nullptr;
    QListView* List1 = nullptr;

    // ---- Public members.
    // Reloads the settings file into this window's copies; the code box and the loaded series stay.
    void iniAllVal();
    void GetMain(qint16 Zq);
    void LoadStock();
    void ResetView(qint16 Period);
    void DefaultBoDong();
    void DrawCls();
    void DoResize() override;
    void rDrawLine() override;
    // The drawing tools' final drawing and live preview (the drawing-tool engine).
    void DrawMyLine(const DrawMyLineArgs& args, platform::Picture& FrmNameObj) override;
    void MouseFun(const MouseFunArgs& args, platform::Picture& FrmNameObj) override;
    // The automatic fans on the price pane.
    void LowFan() override;
    void HighFan() override;
    void SyncMainMenus();
    bool SaveLastCode();

    // ---- Window events.
    void Form_Resize() override;
    // SyncMainMenus; the price pane takes the focus unless the click that activated the window gave it to
    // another part.
    void Form_Activate();
    void Form_Unload();
    void Command1_Click();
    // A press of a cycle toolbar button: the price pane takes the focus, then the button's object.
    void Toolbar1_ButtonClick(QAction* Button);
    // A typed character on a chart picture: the search frame at the bottom right, the code box holding the
    // character with the caret after it and the focus.
    void StartQuickSearch(const QString& typed);
    // Enter in the code box: the chosen stock loads and the price pane takes the focus.
    void Text1_Enter();
    void UpDown1_UpClick();
    void UpDown1_DownClick();

    // The commands on this window.
    ChartCommands commands();

    // ---- The window as the logic reaches it.
    platform::Picture& picture(ChartPicture which) override;
    const LunarCalendar& CalendarX1() const override;
    ChartMainWindow* MdiName() const override { return main_; }
    // Places the pictures for PaneMode 1 (two panes) or any other (one) in the window's inner size, and
    // measures the text line of the price pane at its new size.
    void LayoutPanes(int PaneMode) override;
    void setCommand1Caption(const QString& caption) override;
    // Shows the state's texts in the controls: caption, code box, rate box, search frame.
    void showState() override;
    QRect coveredByToolbar(ChartPicture which) const override;

    QSize sizeHint() const override; // the size the window is created with

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(QAbstractItemModel* stockListModel);
    platform::PictureBox* boxOf(ChartPicture which) const;
    void connectMouse();
    // The entries of List1 in list order.
    QStringList listEntries() const;
    // List1's selection follows the code box.
    void Text1_Change(const QString& text);
    // The search frame at the bottom right corner of the window's inner area.
    void placeFrame1();

    ChartShared& shared_;
    ChartMainWindow* main_;
    ChartState state_;
    PaneRects rects_;
    bool unloaded_ = false;
    bool shownOnce_ = false;
};

} // namespace chart
