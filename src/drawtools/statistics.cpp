// Tool 13 "统计": the box of a drag across a run of bars and, beside it on the cursor side, the highest
// high, lowest low, summed volume, bar distance, amplitude and average range per bar of the bars between
// the two ends.
#include "drawtools/tool_table.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawtools {

namespace {

// What the text block shows of the bars first to last.
struct RunStatistics {
    float highest, lowest, volume = 0, lastClose = 0;
    int distance;
};

// Counted bars are those with an open price (the preview) or a date (the final drawing); an index outside
// the series reads as an empty bar and counts nothing. The extremes start beyond every price, so that any
// price counts (futures quoted per ton lie above 100000); with no bar counted they read -100000 and 100000.
RunStatistics statisticsOf(const BarSeries& bars, int a, int b, bool byDate) {
    const int first = std::min(a, b), last = std::max(a, b);
    RunStatistics s;
    s.highest = -std::numeric_limits<float>::infinity();
    s.lowest = std::numeric_limits<float>::infinity();
    s.distance = last - first;
    bool counted = false;
    for (int i = first; i <= last; ++i) {
        const KLineRec& bar = bars.at(i);
        if (byDate ? bar.DateNum == 0 : bar.OpenPrice == 0)
            continue;
        counted = true;
        if (s.lowest > bar.LowPrice)
            s.lowest = bar.LowPrice;
        if (s.highest < bar.HighPrice)
            s.highest = bar.HighPrice;
        s.volume = s.volume + bar.Volume;
        s.lastClose = bar.ClosePrice;
    }
    if (!counted) {
        s.highest = -100000;
        s.lowest = 100000;
    }
    return s;
}

// The block, line n at (x, y0 + n text lines); a line whose condition fails stays empty.
void printStatistics(platform::Picture& pane, float x, float y0, const RunStatistics& s, bool final) {
    using platform::NumberForm;
    using platform::numText;
    const double h = pane.TextHeight(QStringLiteral("1"));
    auto line = [&](int n, const QString& text) {
        pane.setCurrentX(x);
        pane.setCurrentY(double(y0) + n * h);
        pane.Print(text);
    };
    const float range = s.highest - s.lowest;
    line(0, QStringLiteral(" 最高: ") + numText(s.highest, NumberForm::Pane));
    line(1, QStringLiteral(" 最低: ") + numText(s.lowest, NumberForm::Pane));
    line(2, QStringLiteral(" 成交量: ") + numText(s.volume, NumberForm::Pane));
    line(3, QStringLiteral(" 天数: ") + numText(s.distance, NumberForm::Pane));
    if (s.lastClose != 0)
        line(4, QStringLiteral(" 振幅: ") + numText(range / s.lastClose, NumberForm::Pane));
    if (s.distance != 0 && (!final || s.lastClose != 0)) {
        // Thousandths of the range per bar; a value whose thousandfold leaves 32 bits prints nothing.
        if (const auto whole = platform::toInt32(double(range / float(s.distance) * 1000.f)))
            line(5, QStringLiteral(" 波动率: ") + numText(double(*whole) / 1000, NumberForm::Pane));
    }
}

void previewStatistics(Preview& p) {
    const MouseFunArgs& a = p.a;
    p.pane.setDrawStyle(platform::Solid);
    p.pane.Line(a.StarX, a.StarY, a.NowX, a.NowY);
    p.pane.Box(a.StarX, a.StarY, a.NowX, a.NowY, p.pane.ForeColor());
    const chart::MouseTracking& m = p.window.Mouse;
    printStatistics(p.pane, a.NowX, a.StarY, statisticsOf(p.window.Bars, m.DownBar, m.CurBar, false), false);
}

// The record keeps the lower bar in BarA and the higher in IntParam, whichever way the drag went.
void finalStatistics(Final& f) {
    const DrawMyLineArgs& a = f.a;
    f.pane.setDrawStyle(platform::Solid);
    f.pane.Box(a.StarX, a.StarY, a.NowX, a.NowY, f.pane.ForeColor());
    printStatistics(f.pane, a.NowX, a.StarY, statisticsOf(f.window.Bars, a.StarCur, a.NowCur, true), true);
    f.record.BarA = std::min(a.StarCur, a.NowCur);
    f.record.IntParam = std::max(a.StarCur, a.NowCur);
}

} // namespace

const ToolBlocks StatisticsBlocks{previewStatistics, nullptr, finalStatistics, nullptr};

} // namespace drawtools
