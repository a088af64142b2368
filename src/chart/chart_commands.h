// The public commands of a chart window that the main window, the tool dialogs and the chart's own keys
// drive (style and indicator by name, inversion, view keys, grids, panes, switches, tool-option setters,
// values sent to the Gann tools, the diary, the automatic fans, the clear commands), and SyncMainMenus,
// which shows the window's state in the main window. Logic on ChartState; the chart window is reached
// through ChartWindow and the main window through ChartMainWindow.
#pragma once

#include "chart/chart_keys.h"
#include "chart/chart_window_interface.h"

#include <QString>
#include <QtGlobal>

namespace chart {

struct ChartState;
struct ChartShared;

// The menu arrays of the main window whose marks a chart window sets (items from 1).
enum class MenuArray {
    mnuZuoBiao1,
    mnuDrawLouXuan1,
    mnuDrawAngle1,
    mnuDrawGannZ1,
    mnuDrawEight1,
    mnuDrawPs1,
    mnugannset1,
    mnuinputstr1,
    mnuTimeCoor1,
    mnuCrossCur,  // a single item: item 1
    mnuDrawTools, // a single item: item 1; checked while the drawing tools are on
    // A single item, item 1: checked while the Gann chart window is open.
    mnuGannChart,
    // Items 1 and 3: the spiral projection open in that mode.
    mnuCycleCalc1,
    // Items 1 and 2: the moving-cost profile priced by amount / volume, or by (H + L + C) / 3.
    mnuMaCost1,
};

// Toolbar positions a chart window reads or sets.
constexpr int ButtonDay = 5;
constexpr int ButtonWeek = 6;
constexpr int ButtonMonth = 7;
constexpr int ButtonInvert = 10; // "K线倒置"

// The base-price and start-date boxes of the Gann number-chart window.
class GannChartBoxes {
public:
    virtual ~GannChartBoxes() = default;
    virtual void setText2(const QString& text) = 0; // base price
    virtual void setText5(const QString& text) = 0; // start date YYYYMMDD
};

// The five start-date boxes of the spiral date projection, items 1 to 5.
class HelixBoxes {
public:
    virtual ~HelixBoxes() = default;
    virtual void setText1(int index, const QString& text) = 0;
};

// The main window as a chart window reaches it. The shell implements it.
class ChartMainWindow {
public:
    virtual ~ChartMainWindow() = default;
    virtual bool isChecked(MenuArray menu, int item) const = 0;
    virtual void setChecked(MenuArray menu, int item, bool on) = 0;
    // Unchecks every item of the array and checks `item`; a number that names no item checks nothing.
    virtual void checkOnly(MenuArray menu, int item) = 0;
    virtual bool isButtonDown(int position) const = 0; // toolbar button by its 1-based position
    virtual void setButtonDown(int position, bool down) = 0;
    // Panel 1 of the status bar.
    virtual void setStatusText(const QString& text) = 0;
    // Shows the right-click menu of this name (mnuDrawAngle, mnuAnalyse, ...) at the mouse pointer and
    // returns at once; a name that is no menu shows nothing.
    virtual void PopupMenu(const QString& menuName) = 0;
    // The Gann chart window and the spiral projection, created hidden when they are not open; nullptr
    // while the program has no such window.
    virtual GannChartBoxes* ganpic() = 0;
    virtual HelixBoxes* FrmHelix() = 0;
    // A new trading diary with this caption, filled from the rich-text file `file` unless it is empty.
    virtual void openDiary(const QString& caption, const QString& file) = 0;
};

// The main-chart overlay names ZhiBiaoSelect knows (the sub-chart and style names are in chart_keys.h).
bool isMainChartName(const QString& name);

// The rich-text diary file of a code in the program folder's txt folder; empty when the code cannot be
// part of a path or no such file exists.
QString diaryFile(const QString& programFolder, const QString& code);

// The commands of one chart window. Holds references only; cheap to make for each call.
class ChartCommands {
public:
    ChartCommands(ChartState& state, ChartShared& shared, ChartWindow& window);

    void KLineConvert(const QString& Index);
    void KLineSelect(const QString& KlineStr);
    void ZhiBiaoSelect(const QString& ZhiBiaoStr);
    void KeyBoardDown(int AscCode);
    void ZuoBiao1S(qint16 Index);
    void rCfmChk(qint16 Num);

    void SetBoDongLv(float bDong);
    void SetGannBoAndCyc(float bDong, qint16 cDong);
    void SetLouXuan(qint16 Index);
    void SetUpOrDown(qint16 Index);
    void SetDrawAngle(qint16 Index);
    void SetDraw8_3(qint16 Index);
    void SetDrawPs(qint16 Index);
    void SetInputCyc(qint16 Index);
    void SetInputStr(qint16 Index);
    void SetInputStr1(const QString& IndexStr);
    void SetGannSet(qint16 Index);

    void SetQCri(qint16 Index);
    void SetGannTuBiao(qint16 Index);
    // The diary of the stock the chart shows, whatever the code box holds meanwhile.
    void LoadTxtForm();
    void ClearOneDraw();
    void ClearAllDraw();
    void Draw10(qint16 Index);
    void DrawSetLine1();
    void DrawSetLine2();
    void AutoReturn(const QString& sWhat);

    // Shows the window's period, inversion and options in the main window's toolbar and menus.
    void SyncMainMenus();

private:
    void redraw();
    void doResizeAndReplay();
    bool checked(MenuArray menu, int item) const;

    ChartState& s_;
    ChartShared& shared_;
    ChartWindow& window_;
};

} // namespace chart
