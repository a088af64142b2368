// The one catalogue of the K-line style keys and the sub-chart keys: each key with the pane it draws on and
// what draws it there (the K-line kind of a style, the procedure of a sub chart).
#pragma once

#include "chart/chart_settings.h"
#include "chartdraw/kline_styles.h"
#include "indicators/indicator_types.h"

#include <QString>
#include <QStringView>
#include <span>

namespace chart {

struct ChartState;

enum class ChartPane { Price, Sub };

// The range a sub chart scaled its pane to, or none (no sub chart, or a flat range the pane refused): the
// sub-pane grid is drawn only over a range the pane really has.
struct SubRange {
    float SubRangeTop = 0;
    float SubRangeBottom = 0;
    bool valid = false;
};

// Draws a sub chart on pPic2 from the window's state, settings and colours, and says what range it scaled
// the pane to.
using SubChartProcedure = SubRange (*)(platform::Picture& pPic2, const ChartState& state,
                                       const SysSet& settings, const ColorTable& colours);

struct ChartKey {
    QStringView key;
    ChartPane pane;
    chartdraw::KLineKind style = chartdraw::KLineKind::Candles; // a price-pane key: the style it draws
    // A sub-pane key: what it draws; nullptr leaves the pane as it was.
    SubChartProcedure subChart = nullptr;
};

// Every key, in menu order: the seven styles, then the sub charts.
std::span<const ChartKey> chartKeys();
// The entry of a key (exact, case-sensitive), or nullptr.
const ChartKey* findChartKey(QStringView key);

// The K-line style keys and the sub-chart keys.
bool isKLineStyleName(const QString& name);
bool isSubChartName(const QString& name);

// What every indicator procedure is handed: the window's view of its series, and the line colours
// ColorLine1 onward.
indicators::IndicatorView indicatorViewOf(const ChartState& state);
indicators::IndicatorColours lineColoursOf(const ColorTable& colours);

} // namespace chart
