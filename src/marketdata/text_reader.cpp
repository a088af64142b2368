// The text quote reader: one bar per line in the "CSV", "GET", "METATEXT" or "TT2" layout, which differ
// only in the date field; weeks and months are built from the days.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"
#include "platform/blanks.h"
#include "platform/char_classes.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"
#include "platform/val_bytes.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <memory>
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
// Date, open, high, low, close, volume, amount: fields after these are never read.
constexpr int MaxFields = 7;

bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Every line handed to the parser has this many readable bytes after its end, so a short field can be
// loaded whole into a 64-bit word.
constexpr size_t LineSlack = platform::ValBytesSlack;

// Characters from..from+len-1 (1-based) of a field, as Mid does: nothing past the end.
std::string_view mid(std::string_view s, size_t from, size_t len) {
    if (from - 1 >= s.size())
        return {};
    return s.substr(from - 1, len);
}

// The number of n ASCII digits at p; false at any other character.
bool digitsAt(const char* p, int n, qint32& value) {
    for (int i = 0; i < n; ++i) {
        if (!platform::isAsciiDigit(p[i]))
            return false;
        value = value * 10 + (p[i] - '0');
    }
    return true;
}

// The eight digits of a ten-character date at the given positions (year first), or -1 when one of them is no
// digit or a separator is no ASCII character. Straight-line: one branch for the whole date.
template <int Y, int M, int D, int S1, int S2> qint32 tenCharacterDate(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    const unsigned y0 = u[Y] - 48u, y1 = u[Y + 1] - 48u, y2 = u[Y + 2] - 48u, y3 = u[Y + 3] - 48u;
    const unsigned m0 = u[M] - 48u, m1 = u[M + 1] - 48u, d0 = u[D] - 48u, d1 = u[D + 1] - 48u;
    const unsigned bad = (y0 > 9) | (y1 > 9) | (y2 > 9) | (y3 > 9) | (m0 > 9) | (m1 > 9) | (d0 > 9) |
                         (d1 > 9) | (u[S1] >= 0x80) | (u[S2] >= 0x80);
    if (bad)
        return -1;
    return static_cast<qint32>(
        ((((((y0 * 10 + y1) * 10 + y2) * 10 + y3) * 10 + m0) * 10 + m1) * 10 + d0) * 10 + d1);
}

// The usual dates, "2003/06/16", "06/16/2003" and "20030616": eight or fewer digits read as the integer that
// joining them and reading the result by Val gives. False leaves the field to the general rules.
bool plainDate(std::string_view field, Layout layout, qint32& date) {
    date = 0;
    if (layout == Layout::MetaText)
        return !field.empty() && field.size() <= 9 && digitsAt(field.data(), int(field.size()), date);
    // The character positions are byte positions while the first ten bytes are ASCII.
    if (field.size() < 10)
        return false;
    date = layout == Layout::Csv ? tenCharacterDate<0, 5, 8, 4, 7>(field.data())
                                 : tenCharacterDate<6, 0, 3, 2, 5>(field.data());
    return date >= 0;
}

qint32 dateNumOf(std::string_view field, Layout layout) {
    qint32 date = 0;
    if (plainDate(field, layout, date))
        return date;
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
        value = platform::ValBytes(field);
    } else {
        std::string joined;
        auto add = [&](size_t from, size_t len) {
            joined.append(platform::trimBlanks(mid(field, from, len)));
        };
        if (layout == Layout::Csv) {
            add(1, 4), add(6, 2), add(9, 2);
        } else {
            add(7, 4), add(1, 2), add(4, 2);
        }
        value = platform::ValBytes(joined);
    }
    return platform::toInt32(value).value_or(0);
}

// Splits a line into fields: a piece ends at a blank, a comma or the line's last character; a piece that is
// one blank is dropped; the rest, trimmed, with its ending comma removed, is the next field. Put another
// way, the fields are the runs between blanks and commas, except an empty run ended by a blank, then the
// run after the last blank or comma when not empty.
int splitFields(std::string_view line, std::array<std::string_view, MaxFields>& fields) {
    int n = 0;
    size_t start = 0;
    // A blank or comma at `at`; false once every field is found.
    auto cut = [&](size_t at) {
        if (at > start || line[at] == ',')
            fields[static_cast<size_t>(n++)] = line.substr(start, at - start);
        start = at + 1;
        return n < MaxFields;
    };
    for (size_t i = 0; i < line.size(); ++i)
        if ((line[i] == ' ' || line[i] == ',') && !cut(i))
            return n;
    if (start < line.size())
        fields[static_cast<size_t>(n++)] = line.substr(start);
    return n;
}

// The first carriage return or line feed in [p, end), or end.
const char* nextLineEnd(const char* p, const char* end) {
    for (; p < end; ++p)
        if (*p == '\n' || *p == '\r')
            return p;
    return end;
}

// Walks the lines of a file in chunks; a carriage return, a line feed or the two together end a line, and
// a UTF-8 byte-order mark at the start is passed over. Each line has LineSlack readable bytes after it.
template <class OnLine> void forEachLine(QIODevice& f, OnLine onLine) {
    // A usual quote file fits in one chunk; the chunk is never zero-filled, only read into.
    constexpr qint64 MaxChunkBytes = 512 * 1024;
    const qint64 chunkBytes = std::clamp<qint64>(f.size() - f.pos(), 4096, MaxChunkBytes);
    const std::unique_ptr<char[]> chunk(new char[static_cast<size_t>(chunkBytes) + LineSlack]);
    std::string line;
    bool pending = false;
    bool afterCr = false; // the last chunk ended on a carriage return: a line feed next belongs to it
    bool first = true;
    // A line gathered across chunks (or cut at MaxLineBytes), handed out with its slack.
    auto gathered = [&] {
        const size_t size = line.size();
        line.append(LineSlack, '\0');
        onLine(std::string_view(line.data(), size));
        line.clear();
        pending = false;
    };
    for (;;) {
        const qint64 got = f.read(chunk.get(), chunkBytes);
        if (got <= 0)
            break;
        std::fill(chunk.get() + got, chunk.get() + got + LineSlack, char(0));
        const char* p = chunk.get();
        const char* end = p + got;
        if (first && platform::startsWithUtf8Mark(QByteArrayView(p, got)))
            p += platform::Utf8MarkSize;
        first = false;
        if (afterCr && p < end && *p == '\n')
            ++p;
        afterCr = false;
        while (p < end) {
            const char* eol = nextLineEnd(p, end);
            const bool ended = eol < end;
            const size_t room = MaxLineBytes - std::min(MaxLineBytes, line.size());
            if (!pending && ended && static_cast<size_t>(eol - p) <= MaxLineBytes) {
                // The whole line lies in the chunk: no copy.
                onLine(std::string_view(p, static_cast<size_t>(eol - p)));
            } else {
                line.append(p, std::min(room, static_cast<size_t>(eol - p)));
                pending = true;
                if (ended)
                    gathered();
            }
            if (!ended) {
                p = end;
            } else if (*eol == '\n') {
                p = eol + 1;
            } else if (eol + 1 < end) {
                p = eol + 1 + (eol[1] == '\n' ? 1 : 0);
            } else {
                p = end;
                afterCr = true;
            }
        }
    }
    if (pending)
        gathered();
}

// The lines of an open file as bars of a period.
void readText(QIODevice& f, qint16 Period, const QString& Format, BarSeries& Bars, ProgramVariant variant) {
    const bool pennick = variant == ProgramVariant::Pennick;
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
        // A line is a bar only with a real date and all four prices, every value finite; any other line
        // (a heading, a ticker column in front, a date with dashes where none belong, a line cut short,
        // "1e999") is passed over like a blank one.
        if (splitFields(line, fields) < 5 || fields[1].empty() || fields[2].empty() || fields[3].empty() ||
            fields[4].empty())
            return;
        KLineRec bar;
        bar.DateNum = dateNumOf(fields[0], layout);
        if (!isQuoteDate(bar.DateNum))
            return;
        bar.OpenPrice = platform::ValBytesFloat(fields[1]);
        bar.HighPrice = platform::ValBytesFloat(fields[2]);
        bar.LowPrice = platform::ValBytesFloat(fields[3]);
        bar.ClosePrice = platform::ValBytesFloat(fields[4]);
        bar.Volume = platform::ValBytesFloat(fields[5]);
        bar.Amount = platform::ValBytesFloat(fields[6]);
        if (!isFiniteBar(bar))
            return;
        kept.push(bar);
        if (!pennick)
            keptLines.push(lineNo);
    });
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
}

} // namespace

ReadStatus ReadTextQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 /*DateFrom*/,
                          qint32 /*DateTo*/, const QString& Format, qint16 AddTxt, BarSeries& Bars,
                          ProgramVariant variant) {
    const QString file = textQuoteFile(Path, Code, variant == ProgramVariant::Pennick || AddTxt == 1);
    if (file.isEmpty())
        return ReadStatus::NoFile;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ReadStatus::NoFile;
    readText(f, Period, Format, Bars, variant);
    return ReadStatus::Read;
}

ReadStatus ReadTextBytes(QByteArrayView text, qint16 Period, const QString& Format, BarSeries& Bars,
                         ProgramVariant variant) {
    MemoryFile f(text);
    readText(f.device(), Period, Format, Bars, variant);
    return ReadStatus::Read;
}

} // namespace marketdata
