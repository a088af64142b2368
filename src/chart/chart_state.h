// The per-window state of a chart window and the routines that set it: view reset, default volatility
// rate, settings, the last-code file, and the two loads (LoadStock keeps the period, GetMain takes one).
// The window owns one ChartState and shows what it holds; nothing here touches a widget.
#pragma once

#include "chart/chart_settings.h"
#include "chart/draw_list.h"
#include "chart/tool_options.h"
#include "marketdata/data_source.h"
#include "marketdata/kline.h"
#include "marketdata/stock_list.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace platform {
class ItemReader;
class Picture;
} // namespace platform

namespace chart {

// The code a window opens on when no last code is kept.
inline const QString FallbackCode = QStringLiteral("1a0001");
// The caption head of the sample series shown while no data folder is set.
inline const QString NoDataPathMessage =
    QStringLiteral(" 数据路径还没有设置！请在菜单--文件--数据路径  选择你有的数据类型!   000001");

// " 日", " 周", " 月" for periods 1 to 3; empty for any other.
QString periodWord(int period);

// The program-wide values every chart window reads: the program folder, the data source, the stock list
// (entries 0 to its last), the chart settings and the colour table. The shell owns the one instance.
struct ChartShared {
    QString programFolder;
    DataSource source;
    marketdata::StockList stockList;
    SysSet settings;
    ColorTable ColorSet{};
    // The drawing tool chosen in the palette, 1 to 21; 0 for none. Only the palette writes it.
    qint16 CurDrawTool = 0;
};

class ChartWindow;

// Where the mouse went down, moved and came up on the panes, and the bars under it.
struct MouseTracking {
    float DownX = 0, DownY = 0;   // press on the price pane, x snapped to the slot grid
    float DownX2 = 0, DownY2 = 0; // press on the sub pane
    float LastX = 0, LastY = 0;
    float FirstX = 0, FirstY = 0; // first click of the two-click tools
    qint16 SecondClick = 0;       // 0/-1
    float ThirdX = 0, ThirdY = 0;
    qint16 Dragging = 0; // 0/-1
    qint16 DownBar = 0, CurBar = 0, UpBar = 0, LastCurBar = 0;
    qint32 UpBarDate = 0;
};

struct ChartState {
    // ---- Series and view.
    BarSeries Bars;
    float PriceTop = 0, PriceBottom = 0; // exchanged while the chart is upside down
    float VolMax = 0;
    qint16 BarsShown = 0;
    qint16 BarsMargin = 0; // ReservedDays + 2
    qint16 Period = 0;     // 1 day, 2 week, 3 month
    qint16 ScrollPos = 0;  // bars hidden right of the view; negative: blank slots after the newest bar
    qint16 ScrollStep = 0;
    float TextRatio1 = 0; // one text line of pPic1 over its scale height

    // ---- Mouse.
    MouseTracking Mouse;

    // ---- Display choices.
    qint16 LowFanState = 0, HighFanState = 0;
    qint16 AxisMode = 0; // 1 none, 2 percent, 3 golden
    qint16 Inverted = 0; // 1 while the range is exchanged; shown by the main window's "K线倒置" button
    QString KLineSel, MainSel, SubSel;
    qint16 TwoPanes = 0;
    qint16 SolarLines = 0, LunarLines = 0; // 0/-1
    qint16 CrossCursor = 0;

    // ---- Tool options.
    ToolOptions Tools;

    // ---- Cycle toolbar.
    qint16 PctCycState = 0, LowPctState = 0, HighPctState = 0, LowSpiralState = 0, HighSpiralState = 0,
           HighNetState = 0, LowNetState = 0;
    // The resistance net's cycle in bars for net states 1 to 5: the net dialog's presets.
    std::array<qint16, 6> NetCycles{0, 52, 144, 90, 180, 360};

    // ---- Stored drawings.
    DrawRecordList DrawList;

    // ---- Texts of the window's controls that the loads write.
    QString Text1 = QStringLiteral("000001"); // the code box every load reads
    // The code of the stock the chart shows: Text1 as the last load read it. A key typed on the chart puts a
    // search text in Text1; the search puts this back when it loads nothing, the period keys load this
    // stock, and the diary is this stock's.
    QString LoadedCode;
    QString Text4; // the caption head: the stock's list entry
    QString Text2; // the volatility rate as the rate box shows it
    QString Caption = QStringLiteral("Form1");
    bool Frame1Visible = false;

    int BarCount() const { return Bars.BarCount(); }

    // The settings part of iniAllVal: the window's copies of the SysSet values.
    void ApplySettings(const SysSet& settings);
    // The view and tool options to their defaults for a period; DrawCount back to 1 (the list itself is
    // not emptied). The chart is upright again: Inverted 0 and the main window's inversion button up.
    void ResetView(qint16 period, const SysSet& settings, ChartWindow& window);
    // BoDong and GannBo from the price level PriceTop, and the rate box's text.
    void DefaultBoDong();
    // Caption from Text4, BarsShown and the word of `period` (no word outside 1 to 3).
    void SetCaption(int period);
    // TextRatio1 from the price pane: one text line over its scale height (kept when the height is 0).
    void MeasureTextRatio(const platform::Picture& pPic1);

    // The window's first initialisation: settings, then the last code from gp.dat into Text1 and the
    // caption head Text4 from the stock list. A later settings reload calls ApplySettings alone.
    void InitialiseFromFiles(ChartShared& shared);

    // Loads the stock in Text1 for the window's period. The emptied drawing list is redrawn (DoResize);
    // the caller redraws after.
    void LoadStock(const ChartShared& shared, ChartWindow& window);
    // Loads the chart's own stock (LoadedCode) for period zq (below 1: day): the code box shows it again
    // and the search frame closes. The caller redraws after.
    void GetMain(const ChartShared& shared, qint16 zq, ChartWindow& window);

    // Writes Text1 to gp.dat when bar 1 holds a bar. False when nothing was written.
    bool SaveLastCode(const QString& programFolder) const;

private:
    void ClearForLoad(ChartWindow& window);
    void FitLoadedRange(int offset);
};

// The first value of gp.dat, or "1a0001" when the file is missing, unreadable or empty, or holds no code the
// code check accepts (a damaged or foreign file's value would become the chart window's caption).
QString ReadLastCode(const QString& programFolder);
// The same from the file's items.
QString ReadLastCode(platform::ItemReader& file);
QString lastCodePath(const QString& programFolder);

// The first of entries whose text contains `text` (exact comparison); empty when none does.
std::optional<QString> firstEntryContaining(const QStringList& entries, const QString& text);

} // namespace chart
