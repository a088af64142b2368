// The percent and golden level grids: dotted lines on the chart picture in the scale it has, value labels
// on its scale strip.
#include "indicators/drawing.h"
#include "indicators/indicator_values.h"
#include "indicators/indicators.h"

namespace indicators {

namespace {

// Lines and labels of every level; the bottom level is labelled again one text line inside the bottom edge.
template <size_t n>
void drawLevels(Picture& Pic, Picture& ScalePic, const std::array<float, n>& levels, Color Colour1) {
    // TextHeight carries the sign of the strip's vertical scale, so subtracting it moves toward the top.
    const double h = ScalePic.TextHeight(QStringLiteral("0"));
    for (const float level : levels) {
        segment(Pic, 0, level, Pic.ScaleWidth(), level, Colour1);
        ScalePic.setCurrentX(0);
        ScalePic.setCurrentY(level);
        ScalePic.Print(gridLabel(level));
    }
    const float bottom = levels[n - 1];
    ScalePic.setCurrentX(0);
    ScalePic.setCurrentY(bottom - h);
    ScalePic.Print(gridLabel(bottom));
}

} // namespace

void DrawGoldenGrid(Picture& Pic, Picture& ScalePic, const ValueRange& range, Color Colour1) {
    const auto levels = goldenLevels(range.TopValue, range.BottomValue);
    // A flat range is refused by the strip, which keeps its old scale.
    ScalePic.setScale(0, range.TopValue, Pic.ScaleWidth(), double(range.BottomValue) - range.TopValue);
    ScalePic.Cls();
    ScalePic.setForeColor(Colour1);
    Pic.setDrawStyle(platform::Dot);
    drawLevels(Pic, ScalePic, levels, Colour1);
    Pic.setDrawStyle(platform::Solid);
}

void DrawPercentGrid(Picture& Pic, Picture& ScalePic, const ValueRange& range, Color Colour1, int DrawFlag) {
    const auto levels = percentLevels(range.TopValue, range.BottomValue, DrawFlag);
    Pic.setDrawStyle(platform::Dot);
    ScalePic.setForeColor(Colour1);
    ScalePic.setScale(0, range.TopValue, Pic.ScaleWidth(), double(range.BottomValue) - range.TopValue);
    ScalePic.Cls();
    drawLevels(Pic, ScalePic, levels, Colour1);
    Pic.setDrawStyle(platform::Solid);
}

} // namespace indicators
