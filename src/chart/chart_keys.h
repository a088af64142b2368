// The one catalogue of the K-line style keys and the sub-chart keys: each key with the pane it draws on and
// what it draws there (the routine of a style, which sub chart a sub-pane key is; the redraw's table
// gives each sub chart its procedure).
#pragma once

#include "chartdraw/kline_styles.h"

#include <QString>
#include <QStringView>
#include <span>

namespace chart {

enum class ChartPane { Price, Sub };

// The sub charts, one for each sub-pane key.
enum class SubChart {
    Clear,
    Volume,
    Kdj,
    Rsi,
    Bias,
    Macd,
    IndicatorLamps,
    SignalLamps,
    Bns,
    Pbns,
    ChaosAdd,
    ChaosAddSub,
};

struct ChartKey {
    QStringView key;
    ChartPane pane;
    chartdraw::KLineStyleRoutine style = nullptr; // a price-pane key: the routine that draws its bars
    SubChart subChart = SubChart::Clear;          // a sub-pane key: its sub chart
};

// Every key, in menu order: the seven styles, then the sub charts.
std::span<const ChartKey> chartKeys();
// The entry of a key (exact, case-sensitive), or nullptr.
const ChartKey* findChartKey(QStringView key);

// The K-line style keys and the sub-chart keys.
bool isKLineStyleName(const QString& name);
bool isSubChartName(const QString& name);

} // namespace chart
