// Fuzz entry for the indicator procedures: the first byte picks one procedure, then a view, periods and a
// bar series from the bytes, drawn on a recording picture; any coordinate that is not finite aborts. Each
// procedure fills arrays of every slot whatever the series: one procedure an input keeps inputs quick.
#include "fuzz_entry.h"
#include "indicators/indicators.h"
#include "marketdata/lunar.h"
#include "platform/recording_picture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Reads fixed-size values from the input in order. When a value would run past the end, it returns
// zero and jumps to the end, so every later read also returns zero and the bar loop stops.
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

// Walks every recorded drawing op and aborts on any NaN or infinite coordinate or radius, so the
// fuzzer reports it as a crash.
void requireFinite(const platform::RecordingPicture& pic) {
    for (const platform::RecordedOp& op : pic.ops())
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) ||
            !std::isfinite(op.y2) || !std::isfinite(op.radius))
            std::abort();
}

// Longer series reach no further: the procedures' paths depend on the view, the periods and the values.
constexpr int MaxFuzzBars = 600;

// Bundles every argument the procedures draw from, so all table entries share one signature. The
// view and both pictures are references to objects owned by the entry, valid only for the call.
struct Case {
    const indicators::IndicatorView& view;
    int n1, n2, n3, curBar, mode, flag;
    indicators::ValueRange range;
    platform::RecordingPicture& pic;
    platform::RecordingPicture& strip;
};

using Procedure = void (*)(const Case&);

constexpr indicators::IndicatorColours Colours{1, 2, 3, 4, 5};

// Indexed by the first byte modulo the table's 22 entries; byte 25 picks 25 % 22 = 3, the EXPMA
// drawing.
constexpr Procedure Procedures[] = {
    [](const Case& c) { indicators::DrawKdj(c.pic, c.view, c.n1, Colours); },
    [](const Case& c) {
        indicators::DrawRsi(c.pic, c.view, indicators::RsiPeriods{c.n1, c.n2}, Colours);
    },
    [](const Case& c) {
        indicators::DrawMacd(c.pic, c.view, indicators::MacdPeriods{c.n1, c.n2, c.n3}, Colours);
    },
    [](const Case& c) {
        indicators::DrawExpma(c.pic, c.view, c.range, indicators::ExpmaPeriods{c.n1, c.n2}, Colours);
    },
    [](const Case& c) { indicators::DrawMa(c.pic, c.view, c.range, c.n1, 1); },
    [](const Case& c) { indicators::DrawVolMa(c.pic, c.view, c.range, c.n2, 1); },
    [](const Case& c) { indicators::DrawHighLowChannel(c.pic, c.view, c.range, c.n1, Colours); },
    [](const Case& c) { indicators::DrawMidBands(c.pic, c.view, c.range, c.n2, Colours); },
    [](const Case& c) { indicators::DrawTrendFit(c.pic, c.view, c.range, c.n3, 1); },
    [](const Case& c) { indicators::DrawPbns(c.pic, c.view, c.n1, Colours); },
    [](const Case& c) { indicators::DrawBns(c.pic, c.view, c.n2, Colours); },
    [](const Case& c) { indicators::DrawChaosAdd(c.pic, c.view); },
    [](const Case& c) { indicators::DrawChaosAddSub(c.pic, c.view); },
    [](const Case& c) { indicators::DrawSignalLamps(c.pic, c.view, Colours); },
    [](const Case& c) { indicators::DrawIndicatorLamps(c.pic, c.view, Colours); },
    [](const Case& c) { indicators::DrawPercentGrid(c.pic, c.strip, c.range, 1, c.flag); },
    [](const Case& c) { indicators::DrawGoldenGrid(c.pic, c.strip, c.range, 1); },
    [](const Case& c) { indicators::DrawSolarMonthLines(c.pic, c.view, c.range); },
    [](const Case& c) { indicators::DrawLunarMonthLines(c.pic, c.view, c.range, LunarCalendar::instance()); },
    [](const Case& c) { indicators::DrawBuySell1(c.pic, c.view, c.n1, [](const QString&) {}); },
    [](const Case& c) { indicators::DrawMovingCost(c.pic, c.strip, c.view, c.range, c.curBar, c.mode, 1); },
    [](const Case& c) {
        // Both results go unused; the entry only runs the searches over the series with the fuzzed
        // bar and periods.
        indicators::SeriesLow(c.view.Bars, c.curBar, c.n1, QStringLiteral("low"));
        indicators::SeriesHighBar(c.view.Bars, c.curBar, c.n2, QStringLiteral("HIGH"));
    },
};

} // namespace

QUILLON_FUZZ_ENTRY(IndicatorsFuzz) {
    using namespace indicators;
    Reader in{data, size};
    // On an empty input this read returns zero, so procedure 0 runs with zeroed settings and no
    // bars.
    const Procedure procedure = Procedures[in.take<uint8_t>() % std::size(Procedures)];
    const int shown = in.take<qint16>(), margin = in.take<qint16>(), scroll = in.take<qint16>();
    const int flag = in.take<uint8_t>() % 3;
    // The remainder keeps the sign, so periods range over -399..399 and negative periods reach the
    // procedures; -1 stays -1.
    const int n1 = in.take<qint16>() % 400, n2 = in.take<qint16>() % 400, n3 = in.take<qint16>() % 400;
    const int curBar = in.take<qint16>(), mode = in.take<uint8_t>() % 4;
    const float top = in.take<float>(), bottom = in.take<float>();
    BarSeries bars;
    // Each bar takes 28 bytes, up to MaxFuzzBars bars. A cut-off final record still appends a bar
    // whose unread fields are zero.
    while (in.at < in.size && bars.BarCount() < MaxFuzzBars) {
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
    platform::RecordingPicture pic(200, 100), strip(40, 100);
    pic.setScaleTopBottom(100, 10, -10);
    // The grid and moving-cost procedures also draw into the strip, so both pictures are checked
    // afterwards.
    procedure(Case{view, n1, n2, n3, curBar, mode, flag, ValueRange{top, bottom}, pic, strip});
    requireFinite(pic);
    requireFinite(strip);
    return 0;
}
