// Builders for the indicator tests.
#include "series_fixture.h"

#include <QDate>

namespace indicators::testing {

BarSeries barsOf(const std::vector<BarSpec>& rows) {
    BarSeries s;
    QDate d(2023, 1, 2);
    for (const BarSpec& b : rows) {
        // A non-zero date in the row wins; otherwise the running day is packed as year × 10000 +
        // month × 100 + day.
        const qint32 date = b.date != 0 ? b.date : d.year() * 10000 + d.month() * 100 + d.day();
        s.append(KLineRec{date, b.open, b.close, b.high, b.low, b.volume, b.amount});
        // The day advances on every row, even on rows that carry their own date.
        d = d.addDays(1);
    }
    return s;
}

BarSeries flatBars(const std::vector<float>& closes) {
    std::vector<BarSpec> rows;
    for (float c : closes)
        rows.push_back(BarSpec{c, c, c, c, 100, 1000});
    return barsOf(rows);
}

IndicatorView wholeView(const BarSeries& s, int BarsShown, int BarsMargin, int ScrollPos, int DrawFlag) {
    // The IndicatorView fields go ScrollPos, then BarsMargin, which is the reverse of this
    // function's parameter order.
    return IndicatorView{s, s.BarCount(), BarsShown, ScrollPos, BarsMargin, DrawFlag};
}

Pane::Pane(double width, double top, double bottom, int px, int py) : pic(px, py) {
    // With the default width 240, 20 bars shown and a margin of 4 give W = 240 / 24 = 10.
    pic.setScaleTopBottom(width, top, bottom);
}

std::vector<platform::RecordedOp> opsOf(const platform::RecordingPicture& pic,
                                        platform::RecordedOp::Kind kind, platform::Color colour) {
    std::vector<platform::RecordedOp> out;
    for (const auto& op : pic.ops())
        if (op.kind == kind && op.color == colour)
            out.push_back(op);
    return out;
}

std::vector<platform::RecordedOp> linesOf(const platform::RecordingPicture& pic, platform::Color colour) {
    return opsOf(pic, platform::RecordedOp::Line, colour);
}

} // namespace indicators::testing
