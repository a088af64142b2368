// The slope line across the pane and the level label.
#include "drawtools/pane_routines.h"

#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rounding.h"

#include <cmath>

namespace drawtools {

void DrawSlopeLine(platform::Picture& pane, float x, float y, float k) {
    if (k == 0 || !std::isfinite(k) || !std::isfinite(x) || !std::isfinite(y))
        return;
    // With x = 100, y = 50 and k = 0.5 the line meets price 0 at x0 = 0; for k > 0 its other end
    // is at the right edge w, at price (w - 100) x 0.5 + 50.
    const float x0 = x - y / k; // where the line reaches price 0
    if (k > 0) {
        const float w = float(pane.ScaleWidth());
        pane.Line(x0, 0, w, (w - x) * k + y);
    } else {
        // A falling line's price grows leftward, so its far end is at x = 0, price y - k x: with y
        // = 50, k = -0.5, x = 100 that is 100.
        pane.Line(x0, 0, 0, y - k * x);
    }
}

void PrintLevelLabel(platform::Picture& pane, double x, double y, double value, LabelDecimals decimals) {
    pane.setCurrentX(x);
    pane.setCurrentY(y);
    const double scale = double(decimals);
    // With two decimals 0.125 scales to 12.5, rounds to 12 and prints 0.12; an empty rounding
    // result skips the print.
    if (const auto whole = platform::toInt32(value * scale))
        pane.Print(platform::numText(double(*whole) / scale, platform::NumberForm::Pane));
}

void PrintBottomLabel(platform::Picture& pane, double x, double cLow, long long value) {
    pane.setCurrentX(x);
    pane.setCurrentY(cLow - pane.TextHeight(QStringLiteral("1")));
    pane.Print(platform::numText(qint64(value), platform::NumberForm::Pane));
}

} // namespace drawtools
