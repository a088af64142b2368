// The volatility-rate box.
#include "chart/interaction/rate_box.h"

#include "chart/chart_state.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/val.h"

#include <cmath>
#include <limits>

namespace chart {

namespace {

// NaN and infinity fail isfinite, and the bound keeps float(value) from overflowing to infinity.
constexpr double RateStep = 0.01;

// A value the rate (a float) can hold.
bool fitsRate(double value) {
    return std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max());
}

} // namespace

void Text2_Change(ChartState& state, const QString& text) {
    state.Text2 = text;
    const double value = platform::Val(text);
    if (fitsRate(value))
        state.Tools.BoDong = float(value);
}

bool UpDown1_Click(ChartState& state, int direction) {
    const double stepped = double(state.Tools.BoDong) + (direction < 0 ? -RateStep : RateStep);
    // Rounding to hundredths drops float drift: 0.1f plus 0.01 is about 0.1100000015, and times
    // 100 that rounds to 11, giving 0.11.
    const double hundredths = platform::roundHalfEven(stepped * 100) / 100;
    if (!fitsRate(hundredths))
        return false;
    // Passing through Text2_Change keeps the box and BoDong in step: the rate becomes the number
    // read back from the text.
    Text2_Change(state, platform::numText(float(hundredths), platform::NumberForm::LeadingZero));
    return true;
}

} // namespace chart
