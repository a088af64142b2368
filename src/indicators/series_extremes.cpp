// The lowest or highest value of a price field, or the bar that holds it, over the N bars ending at a bar:
// the pivots of the chart's automatic fans.
#include "indicators/indicators.h"

namespace indicators {

namespace {

enum class Field { None, Open, Close, High, Low };

Field fieldNamed(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("close"))
        return Field::Close;
    if (n == QLatin1String("open"))
        return Field::Open;
    if (n == QLatin1String("low"))
        return Field::Low;
    if (n == QLatin1String("high"))
        return Field::High;
    return Field::None;
}

float valueOf(const KLineRec& b, Field f) {
    switch (f) {
    case Field::Open:
        return b.OpenPrice;
    case Field::Close:
        return b.ClosePrice;
    case Field::High:
        return b.HighPrice;
    case Field::Low:
        return b.LowPrice;
    case Field::None:
        break;
    }
    return 0;
}

struct Extreme {
    float value = 0;
    int bar = 0;
};

// The earliest bar wins among equal extremes; bars past the series (beyond 20,000) are passed over.
Extreme extreme(const BarSeries& Bars, int LastBar, int N, const QString& name, bool lowest) {
    const qint64 start = qint64(LastBar) - N + 1;
    const Field f = fieldNamed(name);
    Extreme e;
    if (start <= 0)
        return Extreme{-1, -1};
    if (f == Field::None)
        return e;
    e.bar = int(start);
    if (start <= MaxBars)
        e.value = valueOf(Bars.at(int(start)), f);
    for (qint64 i = start; i <= LastBar && i <= MaxBars; ++i) {
        const float v = valueOf(Bars.at(int(i)), f);
        if (lowest ? v < e.value : v > e.value) {
            e.value = v;
            e.bar = int(i);
        }
    }
    return e;
}

} // namespace

float SeriesLow(const BarSeries& Bars, int LastBar, int N, const QString& Field) {
    return extreme(Bars, LastBar, N, Field, true).value;
}

float SeriesHigh(const BarSeries& Bars, int LastBar, int N, const QString& Field) {
    return extreme(Bars, LastBar, N, Field, false).value;
}

int SeriesLowBar(const BarSeries& Bars, int LastBar, int N, const QString& Field) {
    return extreme(Bars, LastBar, N, Field, true).bar;
}

int SeriesHighBar(const BarSeries& Bars, int LastBar, int N, const QString& Field) {
    return extreme(Bars, LastBar, N, Field, false).bar;
}

} // namespace indicators
