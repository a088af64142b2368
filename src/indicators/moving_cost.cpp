// The moving-cost profile: the volume of the bars in view up to the one under the mouse, spread over 200
// price rows, drawn on the transient layer so that the next refresh removes it; its totals in the scale
// strip, each kept whole inside the strip.
#include "indicators/drawing.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

#include <cmath>
#include <limits>

namespace indicators {

namespace {

// The value rounded to `digits` significant digits (halves to even); the value itself where no such
// rounding can be formed.
double toSignificantDigits(double value, int digits) {
    if (value == 0 || !std::isfinite(value))
        return value;
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - digits + 1);
    if (!(unit > 0) || !std::isfinite(unit))
        return value;
    const double rounded = platform::roundHalfEven(value / unit) * unit;
    return std::isfinite(rounded) ? rounded : value;
}

// A total as the strip shows it: `text`, its own form, where it fits; else the same number in the
// single-precision form, rounded to seven significant digits or to as many fewer as fit, down to one. A
// value a single holds only as a denormal or not at all takes the double form, which writes it with an
// exponent too.
QString fittedTotal(const Picture& strip, const QString& text, double value) {
    const double room = std::fabs(strip.ScaleWidth());
    QString shown = text;
    for (int digits = 7; digits >= 1 && std::fabs(strip.TextWidth(shown)) > room; --digits) {
        const double rounded = toSignificantDigits(value, digits);
        const double magnitude = std::fabs(rounded);
        shown =
            magnitude >= std::numeric_limits<float>::min() && magnitude <= std::numeric_limits<float>::max()
                ? platform::numText(float(rounded), platform::NumberForm::Plain)
                : platform::numText(rounded, platform::NumberForm::Plain);
    }
    return shown;
}

} // namespace

std::array<QString, 4> MovingCostLabels(const Picture& ScalePic, const CostProfile& p) {
    return {QStringLiteral("最大累加值"),
            fittedTotal(ScalePic, platform::numText(p.Max, platform::NumberForm::Plain), p.Max),
            QStringLiteral("目前累加值"),
            fittedTotal(ScalePic, platform::numText(p.Sum, platform::NumberForm::Plain), p.Sum)};
}

void DrawMovingCost(Picture& Pic, Picture& ScalePic, const IndicatorView& view, const ValueRange& range,
                    int CurBar, int Mode, Color Colour1) {
    // Showing the kept image again removes the previous profile.
    Pic.setAutoRedraw(false);
    Pic.Refresh();
    if (Mode < 1)
        return; // AutoRedraw stays off, as the chart has always left it
    const std::optional<CostProfile> p = computeMovingCost(view, range, CurBar, Mode);
    if (!p) {
        Pic.setAutoRedraw(true);
        return;
    }
    ScalePic.setAutoRedraw(false);
    for (const QString& label : MovingCostLabels(ScalePic, *p))
        ScalePic.Print(label);
    ScalePic.setAutoRedraw(true);

    // Each row is drawn at the prices it was counted from (row r holds prices near BottomValue + e x r), so
    // the top row stays inside the pane; the longest row is a tenth of the pane's width.
    const double e = (double(range.TopValue) - range.BottomValue) / 200;
    const double right = Pic.ScaleWidth();
    for (int r = 1; r <= 200; ++r) {
        const float acc = p->Acc[size_t(r)];
        if (!(acc > 0))
            continue;
        const double x2 = right - 0.1 * right * acc / p->Max;
        const double y1 = range.BottomValue + e * r, y2 = range.BottomValue + e * (r + 1);
        if (finite4(right, y1, x2, y2))
            Pic.FilledBox(right, y1, x2, y2, Colour1);
    }
    Pic.setAutoRedraw(true);
}

} // namespace indicators
