// The fan line and its labels.
#include "chart/fan_line.h"

#include "platform/number_text.h"
#include "platform/picture.h"

#include <cmath>

namespace chart {

namespace {

// Rays shorter than this across are left out: 10 twips, two thirds of a pixel, at any horizontal scale.
constexpr double MinRunTwips = 10;
// Rays that rise or fall no more than this are left out.
constexpr double MinRise = 0.005;

bool finite(float v) {
    return std::isfinite(v);
}

} // namespace

const GannRay* findGannRay(QStringView label) {
    for (const GannRay& r : GannRays)
        if (r.label == label)
            return &r;
    return nullptr;
}

FanLabels fanLabelsOfCode(qint16 LabelCode) {
    if (LabelCode == 0)
        return {};
    const QString R = LabelCode == 3 ? QStringLiteral("3")
                                     : platform::numText(8.0 / LabelCode, platform::NumberForm::Plain);
    return {QStringLiteral("1x") + R, R + QStringLiteral("x1")};
}

void DrawFanLine(float PivotX, float PivotY, float ThroughX, float ThroughY, float PaneBottom, float PaneTop,
                 qint16 LabelCode, const QString& RayLabel, platform::Picture& Pic) {
    // Differences in single precision, compared with the thresholds as they are.
    const float rise = ThroughY - PivotY;
    const float run = ThroughX - PivotX;
    if (!finite(rise) || !finite(run))
        return;
    const double minRun = std::fabs(Pic.twipsToUnitsX(MinRunTwips));
    if (std::fabs(rise) <= MinRise || std::fabs(run) <= minRun)
        return;

    const float k = rise / run;
    const float B = k <= 0 ? PaneBottom : PaneTop;
    const float xB = ThroughX + (B - ThroughY) / k;
    const float W = float(Pic.ScaleWidth());
    const float yR = (W - ThroughX) * k + ThroughY;
    // A step that overflows single precision ends the ray before anything is drawn.
    if (!finite(k) || !finite(xB) || !finite(yR))
        return;

    FanLabels labels{RayLabel, RayLabel};
    if (RayLabel.isEmpty()) {
        labels = fanLabelsOfCode(LabelCode);
        if (labels.atBound.isEmpty())
            return;
    }

    Pic.setCurrentX(xB);
    Pic.setCurrentY(B - Pic.TextHeight(labels.atBound));
    Pic.Print(labels.atBound);
    Pic.setCurrentX(W - Pic.TextWidth(QStringLiteral("1000")));
    Pic.setCurrentY(yR);
    Pic.Print(labels.atRightEdge);
    Pic.Line(W, yR, PivotX, PivotY);
}

} // namespace chart
