// Buy/sell system 1: KDJ crossings marked with "▲" under the low and "▼" over the high of the bar.
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"

#include <cmath>

namespace indicators {

void DrawBuySell1(Picture& Pic, const IndicatorView& view, int N,
                  const std::function<void(const QString&)>& setCommand1Caption) {
    if (N < 1)
        return;
    const ViewSpan s = viewSpan(view, Pic.ScaleWidth());
    const KdjValues kdj = computeKdj(view, s.L, N);
    if (view.DrawFlag != 1)
        return;
    if (s.hasW) {
        const QString up = QStringLiteral("▲"), down = QStringLiteral("▼");
        // The text's share of the pane's height, applied as a price difference.
        const double Sh = Pic.ScaleHeight();
        for (const BuySellMark& m : computeBuySell1Marks(view, kdj, s.floor2(), s.L, N)) {
            const KLineRec& bar = viewBar(view, m.bar);
            const double shift = Pic.TextHeight(m.buy ? up : down) / Sh;
            const double x = s.W * m.slot;
            const double y = m.buy ? bar.LowPrice - shift : bar.HighPrice + shift;
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            Pic.setCurrentX(x);
            Pic.setCurrentY(y);
            Pic.Print(m.buy ? up : down);
        }
    }
    if (setCommand1Caption)
        setCommand1Caption(QStringLiteral("买卖系统-1"));
}

} // namespace indicators
