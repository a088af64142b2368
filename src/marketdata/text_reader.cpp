// The text quote reader: one bar per line in the "CSV", "GET", "METATEXT" or "TT2" layout, which differ
// only in the date field; weeks and months are built from the days.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

namespace marketdata {

namespace {

enum class Layout { None, Csv, Get, MetaText };

Layout layoutOf(const QString& format) {
    if (format == QLatin1String("CSV") || format == QLatin1String("csv"))
        return Layout::Csv;
    if (format == QLatin1String("GET") || format == QLatin1String("get") || format == QLatin1String("TT2") ||
        format == QLatin1String("tt2"))
        return Layout::Get;
    if (format == QLatin1String("METATEXT") || format == QLatin1String("metatext"))
        return Layout::MetaText;
    return Layout::None;
}

// A line longer than this is read up to it: no real quote line comes near, and garbage must not grow
// memory without bound.
constexpr size_t MaxLineBytes = 64 * 1024;
constexpr int MaxFields = 15;

bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The leading number of a field, by the platform's Val rules. Plain numeric fields (the usual case) are
// parsed here without building a string; anything else goes through Val itself.
double fieldNumber(std::string_view field) {
    bool plain = !field.empty();
    for (char c : field)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) {
            plain = false;
            break;
        }
    if (!plain)
        return field.empty()
                   ? 0.0
                   : platform::Val(platform::decodeGbk(QByteArray(field.data(), qsizetype(field.size()))));

    size_t i = 0;
    bool negative = false;
    if (field[i] == '+' || field[i] == '-') {
        negative = field[i] == '-';
        ++i;
    }
    const size_t start = i;
    size_t digits = 0;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9')
        ++i, ++digits;
    if (i < field.size() && field[i] == '.') {
        ++i;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        size_t j = i + 1;
        if (j < field.size() && (field[j] == '+' || field[j] == '-'))
            ++j;
        if (j < field.size() && field[j] >= '0' && field[j] <= '9') {
            while (j < field.size() && field[j] >= '0' && field[j] <= '9')
                ++j;
            i = j;
        }
    }
    // from_chars takes no leading '+'; an exponent '+' is fine.
    std::string buffer;
    const char* first = field.data() + start;
    const char* last = field.data() + i;
    if (first != last && *first == '.') {
        buffer.assign("0");
        buffer.append(first, last);
        first = buffer.data();
        last = buffer.data() + buffer.size();
    }
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc())
        return platform::Val(QString::fromLatin1(field.data(), qsizetype(field.size())));
    return negative ? -value : value;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Characters from..from+len-1 (1-based) of a field, as Mid does: nothing past the end.
std::string_view mid(std::string_view s, size_t from, size_t len) {
    if (from - 1 >= s.size())
        return {};
    return s.substr(from - 1, len);
}

qint32 dateNumOf(std::string_view field, Layout layout) {
    double value = 0;
    if (!isAscii(field)) {
        // Character positions then count characters of code page 936, not bytes.
        const QString text = platform::decodeGbk(QByteArray(field.data(), qsizetype(field.size())));
        QString joined;
        if (layout == Layout::Csv)
            joined = text.mid(0, 4).trimmed() + text.mid(5, 2).trimmed() + text.mid(8, 2).trimmed();
        else if (layout == Layout::Get)
            joined = text.mid(6, 4).trimmed() + text.mid(0, 2).trimmed() + text.mid(3, 2).trimmed();
        else
            joined = text;
        value = platform::Val(joined);
    } else if (layout == Layout::MetaText) {
        value = fieldNumber(field);
    } else {
        std::string joined;
        auto add = [&](size_t from, size_t len) { joined.append(trimBlanks(mid(field, from, len))); };
        if (layout == Layout::Csv) {
            add(1, 4), add(6, 2), add(9, 2);
        } else {
            add(7, 4), add(1, 2), add(4, 2);
        }
        value = fieldNumber(joined);
    }
    return platform::toInt32(value).value_or(0);
}

// Splits a line into fields: a piece ends at a blank, a comma or the line's last character; a piece that is
// one blank is dropped; the rest, trimmed, with its ending comma removed, is the next field.
int splitFields(std::string_view line, std::array<std::string_view, MaxFields>& fields) {
    int n = 0;
    size_t start = 0;
    for (size_t i = 0; i < line.size() && n < MaxFields; ++i) {
        const char c = line[i];
        if (c != ' ' && c != ',' && i + 1 != line.size())
            continue;
        std::string_view piece = line.substr(start, i + 1 - start);
        start = i + 1;
        if (piece == " ")
            continue;
        piece = trimBlanks(piece);
        if (c == ',' && !piece.empty() && piece.back() == ',')
            piece.remove_suffix(1);
        fields[static_cast<size_t>(n++)] = piece;
    }
    return n;
}

// Walks the lines of a file in chunks; CR LF and LF both end a line.
template <class OnLine> void forEachLine(QFile& f, OnLine onLine) {
    std::vector<char> chunk(64 * 1024);
    std::string line;
    bool pending = false;
    for (;;) {
        const qint64 got = f.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got <= 0)
            break;
        const char* p = chunk.data();
        const char* end = p + got;
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* stop = nl ? nl : end;
            const size_t room = MaxLineBytes - std::min(MaxLineBytes, line.size());
            if (!pending && nl && static_cast<size_t>(stop - p) <= MaxLineBytes) {
                // The whole line lies in the chunk: no copy.
                std::string_view view(p, static_cast<size_t>(stop - p));
                if (!view.empty() && view.back() == '\r')
                    view.remove_suffix(1);
                onLine(view);
            } else {
                line.append(p, std::min(room, static_cast<size_t>(stop - p)));
                pending = true;
                if (nl) {
                    std::string_view view(line);
                    if (!view.empty() && view.back() == '\r')
                        view.remove_suffix(1);
                    onLine(view);
                    line.clear();
                    pending = false;
                }
            }
            p = nl ? nl + 1 : end;
        }
    }
    if (pending) {
        std::string_view view(line);
        if (!view.empty() && view.back() == '\r')
            view.remove_suffix(1);
        onLine(view);
    }
}

} // namespace

ReadStatus ReadTextQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 /*DateFrom*/,
                          qint32 /*DateTo*/, const QString& Format, qint16 AddTxt, BarSeries& Bars,
                          ProgramVariant variant) {
    const bool pennick = variant == ProgramVariant::Pennick;
    const QString file = textQuoteFile(Path, Code, pennick || AddTxt == 1);
    if (file.isEmpty())
        return ReadStatus::NoFile;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return ReadStatus::NoFile;

    const Layout layout = layoutOf(Format);
    const bool daily = Period != PeriodWeek && Period != PeriodMonth;
    std::vector<KLineRec> bars = daily ? Bars.release() : std::vector<KLineRec>();
    std::vector<qint64> lines; // the line of each kept bar, for Quillon's window of the last lines
    LastItems<KLineRec> kept(bars, static_cast<size_t>(f.size() / 40));
    LastItems<qint64> keptLines(lines, pennick ? 0 : static_cast<size_t>(f.size() / 40));
    qint64 lineNo = 0;
    std::array<std::string_view, MaxFields> fields;
    forEachLine(f, [&](std::string_view line) {
        ++lineNo;
        if (layout == Layout::None)
            return;
        fields.fill({});
        splitFields(line, fields);
        KLineRec bar;
        bar.DateNum = dateNumOf(fields[0], layout);
        if (bar.DateNum == 0)
            return;
        bar.OpenPrice = static_cast<float>(fieldNumber(fields[1]));
        bar.HighPrice = static_cast<float>(fieldNumber(fields[2]));
        bar.LowPrice = static_cast<float>(fieldNumber(fields[3]));
        bar.ClosePrice = static_cast<float>(fieldNumber(fields[4]));
        bar.Volume = static_cast<float>(fieldNumber(fields[5]));
        bar.Amount = static_cast<float>(fieldNumber(fields[6]));
        kept.push(bar);
        if (!pennick)
            keptLines.push(lineNo);
    });
    f.close();
    kept.finish();

    if (!pennick) {
        // Quillon counts only the last 20,000 lines of the file: bars from earlier lines are dropped.
        keptLines.finish();
        const qint64 firstLine = lineNo - (MaxBars - 1);
        const auto keep = std::lower_bound(lines.begin(), lines.end(), firstLine);
        bars.erase(bars.begin(), bars.begin() + (keep - lines.begin()));
    }
    if (daily)
        Bars.assign(std::move(bars));
    else
        Bars.assign(buildPeriodBars(bars, Period));
    return ReadStatus::Read;
}

} // namespace marketdata
