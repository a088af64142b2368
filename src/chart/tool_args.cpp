// The drawing tools' arguments from a chart window's fields.
#include "chart/tool_args.h"

#include "chart/chart_state.h"
#include "marketdata/number_series.h"

namespace chart {

DrawMyLineArgs WindowToolArgs(const ChartState& s) {
    const ToolOptions& t = s.Tools;
    DrawMyLineArgs a;
    a.cHight = s.PriceTop;
    a.cLow = s.PriceBottom;
    a.gFen = &marketdata::GoldRatio;
    a.pFen = &marketdata::EighthRatio;
    a.BoDongLv = t.BoDong;
    a.LouXuan = t.LouXuanKind;
    a.DrawAngle = t.DrawAngleKind;
    a.UpOrDown = t.UpOrDown;
    a.Gann_ZhuLi = t.GannCyc;
    a.Gann_BoDongLv = t.GannBo;
    a.Draw8_3 = t.Draw8_3Kind;
    a.Inputcyc = t.InputCyc;
    a.InputStr = t.InputStr1;
    a.GannSet = t.GannSetKind;
    a.GannSet_BoDongLv = t.GannUnit;
    a.dLine_k = t.LastSlope;
    a.DrawPs = t.DrawPsKind;
    return a;
}

} // namespace chart
