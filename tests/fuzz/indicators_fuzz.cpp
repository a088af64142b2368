// Fuzz entry for the indicator procedures: a bar series, a view and periods from the bytes, every procedure
// drawn on a recording picture; any coordinate that is not finite aborts.
#include "fuzz_entry.h"
#include "indicators/indicators.h"
#include "marketdata/lunar.h"
#include "platform/recording_picture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    template <typename T> T take() {
        T v{};
        if (at + sizeof(T) <= size) {
            std::memcpy(&v, data + at, sizeof(T));
            at += sizeof(T);
        } else {
            at = size;
        }
        return v;
    }
};

void requireFinite(const platform::RecordingPicture& pic) {
    for (const platform::RecordedOp& op : pic.ops())
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) ||
            !std::isfinite(op.y2) || !std::isfinite(op.radius))
            std::abort();
}

} // namespace

QUILLON_FUZZ_ENTRY(IndicatorsFuzz) {
    using namespace indicators;
    Reader in{data, size};
    const int shown = in.take<qint16>(), margin = in.take<qint16>(), scroll = in.take<qint16>();
    const int flag = in.take<uint8_t>() % 3;
    const int n1 = in.take<qint16>() % 400, n2 = in.take<qint16>() % 400, n3 = in.take<qint16>() % 400;
    const int curBar = in.take<qint16>(), mode = in.take<uint8_t>() % 4;
    const float top = in.take<float>(), bottom = in.take<float>();
    BarSeries bars;
    while (in.at < in.size && bars.BarCount() < 2000) {
        KLineRec b;
        b.DateNum = in.take<qint32>();
        b.OpenPrice = in.take<float>();
        b.ClosePrice = in.take<float>();
        b.HighPrice = in.take<float>();
        b.LowPrice = in.take<float>();
        b.Volume = in.take<float>();
        b.Amount = in.take<float>();
        bars.append(b);
    }
    const IndicatorView view{bars, bars.BarCount(), shown, scroll, margin, flag};
    const IndicatorColours colours{1, 2, 3, 4, 5};
    const ValueRange range{top, bottom};

    platform::RecordingPicture pic(200, 100), strip(40, 100);
    pic.setScaleTopBottom(100, 10, -10);
    DrawKdj(pic, view, n1, colours);
    DrawRsi(pic, view, RsiPeriods{n1, n2}, colours);
    DrawMacd(pic, view, MacdPeriods{n1, n2, n3}, colours);
    DrawExpma(pic, view, range, ExpmaPeriods{n1, n2}, colours);
    DrawMa(pic, view, range, n1, 1);
    DrawVolMa(pic, view, range, n2, 1);
    DrawHighLowChannel(pic, view, range, n1, colours);
    DrawMidBands(pic, view, range, n2, colours);
    DrawTrendFit(pic, view, range, n3, 1);
    DrawPbns(pic, view, n1, colours);
    DrawBns(pic, view, n2, colours);
    DrawChaosAdd(pic, view);
    DrawChaosAddSub(pic, view);
    DrawSignalLamps(pic, view, colours);
    DrawIndicatorLamps(pic, view, colours);
    DrawPercentGrid(pic, strip, range, 1, flag);
    DrawGoldenGrid(pic, strip, range, 1);
    DrawSolarMonthLines(pic, view, range);
    DrawLunarMonthLines(pic, view, range, LunarCalendar::instance());
    DrawBuySell1(pic, view, n1, [](const QString&) {});
    DrawMovingCost(pic, strip, view, range, curBar, mode, 1);
    requireFinite(pic);
    requireFinite(strip);
    SeriesLow(bars, curBar, n1, QStringLiteral("low"));
    SeriesHighBar(bars, curBar, n2, QStringLiteral("HIGH"));
    return 0;
}
