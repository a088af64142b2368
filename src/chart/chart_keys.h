// The one catalogue of the K-line style keys and the sub-chart keys: each key with the pane it draws on,
// the fixed range that pane is scaled to, and the procedure that draws it.
#pragma once

#include <QString>
#include <QStringView>
#include <span>

namespace chart {

enum class ChartPane { Price, Sub };

// What a key draws. The styles first, then the sub charts; ClearPane clears the sub pane, KeepPane leaves
// it as it was (a sub chart without a procedure).
enum class KeyProcedure {
    DrawCandles,
    DrawCloseLine,
    DrawUsBars,
    DrawGannColumns,
    DrawChaosBars,
    DrawHighLowBars,
    DrawGannCandles,
    ClearPane,
    DrawVolumeBars, // the volume columns and their two averages
    DrawKdj,
    DrawRsi,
    KeepPane,
    DrawMacd,
    DrawIndicatorLamps,
    DrawSignalLamps,
    DrawBns,
    DrawPbns,
    DrawChaosAdd,
    DrawChaosAddSub,
};

struct ChartKey {
    QStringView key;
    ChartPane pane;
    KeyProcedure procedure;
    // The range the procedure scales its pane to, when it is fixed (top at the top edge). The volume bars
    // are scaled to VolMax down to 0, MACD to its own values: neither has a fixed range.
    bool fixedRange = false;
    float rangeTop = 0;
    float rangeBottom = 0;
};

// Every key, in menu order: the seven styles, then the sub charts.
std::span<const ChartKey> chartKeys();
// The entry of a key (exact, case-sensitive), or nullptr.
const ChartKey* findChartKey(QStringView key);

// The K-line style keys and the sub-chart keys.
bool isKLineStyleName(const QString& name);
bool isSubChartName(const QString& name);

} // namespace chart
