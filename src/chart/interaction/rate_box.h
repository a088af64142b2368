// The volatility-rate box of a chart window: the rate typed into Text2 and the steps of UpDown1.
#pragma once

#include <QString>

namespace chart {

struct ChartState;

// The Change of Text2, for the user's typing and the program's own writes alike: BoDong is the number at
// the start of the text ("12abc" is 12, "1 000" is 1000, "abc" is 0). A number beyond the range of the
// rate (a float) leaves BoDong as it was.
void Text2_Change(ChartState& state, const QString& text);

// One click of UpDown1 (direction +1 up, -1 down): BoDong +- 0.01, the box showing the result rounded to
// hundredths, which the box's Change then makes the rate. False, and nothing changed, when the result is
// no finite float.
bool UpDown1_Click(ChartState& state, int direction);

} // namespace chart
