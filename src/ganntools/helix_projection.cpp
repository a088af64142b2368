// Projecting dates by the Fibonacci numbers and pairing those that lie close together.
#include "ganntools/helix_projection.h"

#include "ganntools/tool_files.h"
#include "marketdata/date_helpers.h"
#include "marketdata/number_series.h"
#include "marketdata/sort.h"
#include "platform/messages.h"
#include "platform/rounding.h"
#include "platform/val.h"

#include <QDate>
#include <cmath>
#include <limits>
#include <vector>

namespace ganntools {

std::optional<std::pair<QString, QString>> HelixCaptions(int mode) {
    switch (mode) {
    case 1:
        return std::pair(QStringLiteral("左手螺旋"), QStringLiteral("右手螺旋"));
    case 2:
        return std::pair(QStringLiteral("向前公度"), QStringLiteral("向后公度"));
    case 3:
        return std::pair(QStringLiteral("向前计数"), QStringLiteral("向后计数"));
    default:
        return std::nullopt;
    }
}

std::optional<double> HelixOffset(int mode, int n) {
    // The range check comes before the 16-bit cast, so an n outside 16 bits is refused rather than
    // wrapped into another index.
    if (n < -32768 || n > 32767)
        return std::nullopt;
    const auto f = marketdata::Fibonacci(qint16(n));
    if (!f)
        return std::nullopt;
    switch (mode) {
    case 1:
        // For example, an F(n) of 4 gives 29.5306 x 2 = 59.0612 days, which becomes 59 days after
        // rounding.
        return marketdata::SynodicMonth * std::sqrt(double(*f));
    case 2:
    case 3:
        return double(*f);
    case 4:
        return marketdata::SynodicMonth * double(*f);
    default:
        return std::nullopt;
    }
}

HelixResult HelixProjection(const HelixInputs& inputs, int mode) {
    HelixResult out;
    // A mode outside 1 to 4 returns an empty result with no rows and no message.
    if (mode < 1 || mode > 4)
        return out;
    // The lambda returns a copy of `out` as it stands, so any rows already appended stay in the
    // result and `closePairs` stays empty.
    const auto fail = [&out] {
        platform::messages().show(HelixRangeMessage);
        out.outOfRange = true;
        return out;
    };
    const auto N = platform::toInt16(platform::Val(inputs.lastIndex));
    // `toInt16` is empty when the value leaves 16 bits. An N below 2 passes this check but yields
    // only the header row, because the loop starts at 2.
    if (!N || *N > 46)
        return fail();
    // A tolerance beyond 32 bits is held to it.
    const double t = platform::roundHalfEven(platform::Val(inputs.tolerance));
    // Half-even rounding means a tolerance of "2.5" gives 2 and "3.5" gives 4. A negative
    // tolerance pairs no dates.
    const qint64 T = t >= 2147483647.0 ? 2147483647 : t <= -2147483648.0 ? -2147483648LL : qint64(t);

    QString header;
    for (const QString& start : inputs.startDates) {
        // Only boxes holding exactly eight characters take part, here and in every row, so an
        // empty box leaves no column.
        if (start.size() == 8)
            header += start + QStringLiteral("    ");
    }
    out.rows << header;

    std::vector<QDate> dates;
    const double sign = inputs.forward ? 1 : -1;
    for (int n = 2; n <= *N; ++n) {
        QString row;
        const auto offset = HelixOffset(mode, n);
        for (const QString& start : inputs.startDates) {
            if (start.size() != 8)
                continue;
            // "20240115" becomes "2024-01-15", the form `DateFromText` reads.
            const QString dateText =
                start.left(4) + QLatin1Char('-') + start.mid(4, 2) + QLatin1Char('-') + start.mid(6, 2);
            // Rounded in 64 bits: an offset past 32 bits is out of range, never wrapped.
            const double days = offset ? platform::roundHalfEven(sign * *offset) : NAN;
            if (!(std::abs(days) <= 2147483647.0))
                return fail();
            const auto base = marketdata::DateFromText(dateText);
            const auto projected = base ? marketdata::AddDays(*base, qint32(days)) : std::nullopt;
            if (!projected)
                return fail();
            // The `QDate` is kept for pairing, while the row shows the projected text.
            dates.push_back(base->addDays(qint64(days)));
            // Text padded to twelve columns keeps the columns aligned; longer text is appended as
            // it is.
            row += projected->size() <= 11 ? projected->leftJustified(12) : *projected;
        }
        out.rows << row;
    }

    // Sorted as the day numbers, from index 1 as the projection keeps them.
    std::vector<double> sorted(dates.size() + 1, 0.0);
    for (size_t i = 0; i < dates.size(); ++i)
        sorted[i + 1] = double(dates[i].toJulianDay());
    marketdata::QuickSortD(sorted, 1, int(dates.size()));
    const auto text = [](double day) { return marketdata::ShortDateText(QDate::fromJulianDay(qint64(day))); };
    for (size_t i = 1; i < sorted.size(); ++i) {
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            // Each pair i < j is tested, so equal dates pair with a gap of 0. With days 100, 101
            // and 104 and T = 2, only 100 and 101 pair.
            if (std::abs(sorted[j] - sorted[i]) <= double(T))
                out.closePairs << QStringLiteral("相近时间对: ") + text(sorted[i]) + QLatin1Char(' ') +
                                      text(sorted[j]);
        }
    }
    return out;
}

bool SaveHelixFile(const QString& path, const HelixInputs& inputs) {
    QStringList lines(inputs.startDates.begin(), inputs.startDates.end());
    // The order is five dates, then N, then tolerance, matching the indices `LoadHelixLines`
    // reads.
    lines << inputs.lastIndex << inputs.tolerance;
    return SaveToolFile(path, lines);
}

bool LoadHelixFile(const QString& path, HelixInputs& inputs) {
    const auto lines = LoadToolFile(path, HelixFileLines);
    if (!lines)
        return false;
    LoadHelixLines(*lines, inputs);
    return true;
}

void LoadHelixLines(const QStringList& lines, HelixInputs& inputs) {
    for (int i = 0; i < 5; ++i)
        inputs.startDates[size_t(i)] = lines.value(i);
    inputs.lastIndex = lines.value(5);
    inputs.tolerance = lines.value(6);
}

} // namespace ganntools
