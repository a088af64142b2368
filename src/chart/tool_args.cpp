// The drawing tools' arguments from a chart window's fields.
#include "chart/tool_args.h"

#include "chart/chart_state.h"
#include "marketdata/number_series.h"

namespace chart {

DrawMyLineArgs WindowToolArgs(const ChartState& s) {
    DrawMyLineArgs a;
    a.cHight = s.PriceTop;
    a.cLow = s.PriceBottom;
    a.gFen = &marketdata::GoldRatio;
    a.pFen = &marketdata::EighthRatio;
    a.Tools = s.Tools;
    return a;
}

} // namespace chart
