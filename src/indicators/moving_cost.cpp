// The moving-cost profile: the volume of the bars in view up to the one under the mouse, spread over 200
// price rows, drawn on the transient layer so that the next refresh removes it.
#include "indicators/drawing.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"
#include "platform/number_text.h"

namespace indicators {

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
    ScalePic.Print(QStringLiteral("最大累加值"));
    ScalePic.Print(platform::numText(p->Max, platform::NumberForm::Plain).trimmed());
    ScalePic.Print(QStringLiteral("目前累加值"));
    ScalePic.Print(platform::numText(p->Sum, platform::NumberForm::Plain).trimmed());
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
