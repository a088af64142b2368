// The text quote reader: one bar per line in the "CSV", "GET", "METATEXT" or "TT2" layout, which differ
// only in the date field; weeks and months are built from the days. The usual line is read in one pass,
// any other by the general rules, which give the same bars.
#include "marketdata/text_reader.h"

#include "marketdata/civil_date.h"
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "marketdata/record_file.h"
#include "platform/blanks.h"
#include "platform/byte_source.h"
#include "platform/char_classes.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"
#include "platform/val_bytes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace marketdata {

namespace {

// Date, open, high, low, close, volume, amount: fields after these are never read.
constexpr int MaxFields = 7;

bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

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
bool plainDate(std::string_view field, TextLayout layout, qint32& date) {
    date = 0;
    if (layout == TextLayout::MetaText)
        return !field.empty() && field.size() <= 9 && digitsAt(field.data(), int(field.size()), date);
    // The character positions are byte positions while the first ten bytes are ASCII.
    if (field.size() < 10)
        return false;
    date = layout == TextLayout::Csv ? tenCharacterDate<0, 5, 8, 4, 7>(field.data())
                                     : tenCharacterDate<6, 0, 3, 2, 5>(field.data());
    return date >= 0;
}

qint32 dateNumOf(std::string_view field, TextLayout layout) {
    qint32 date = 0;
    if (plainDate(field, layout, date))
        return date;
    double value = 0;
    if (!isAscii(field)) {
        // Character positions then count characters of code page 936, not bytes.
        const QString text = platform::decodeGbk(QByteArray(field.data(), qsizetype(field.size())));
        QString joined;
        if (layout == TextLayout::Csv)
            joined = text.mid(0, 4).trimmed() + text.mid(5, 2).trimmed() + text.mid(8, 2).trimmed();
        else if (layout == TextLayout::Get)
            joined = text.mid(6, 4).trimmed() + text.mid(0, 2).trimmed() + text.mid(3, 2).trimmed();
        else
            joined = text;
        value = platform::Val(joined);
    } else if (layout == TextLayout::MetaText) {
        value = platform::ValBytes(field);
    } else {
        std::string joined;
        auto add = [&](size_t from, size_t len) {
            joined.append(platform::trimBlanks(mid(field, from, len)));
        };
        if (layout == TextLayout::Csv) {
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

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool isDateSeparator(char c) {
    return c == '/' || c == '-';
}

// The date of the ten characters at p with the year, month and day digits at the given places and '/' or
// '-' between them (plainDate's reading of them), or of eight digits where the separators' places are -1;
// false for any other character there.
template <int Y, int M, int D, int S1, int S2> bool tenCharacterParts(const char* p, int& y, int& m, int& d) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    const unsigned y0 = u[Y] - 48u, y1 = u[Y + 1] - 48u, y2 = u[Y + 2] - 48u, y3 = u[Y + 3] - 48u;
    const unsigned m0 = u[M] - 48u, m1 = u[M + 1] - 48u, d0 = u[D] - 48u, d1 = u[D + 1] - 48u;
    if (!(y0 < 10 && y1 < 10 && y2 < 10 && y3 < 10 && m0 < 10 && m1 < 10 && d0 < 10 && d1 < 10 &&
          (S1 < 0 || isDateSeparator(p[S1])) && (S2 < 0 || isDateSeparator(p[S2]))))
        return false;
    y = static_cast<int>(((y0 * 10 + y1) * 10 + y2) * 10 + y3);
    m = static_cast<int>(m0 * 10 + m1);
    d = static_cast<int>(d0 * 10 + d1);
    return true;
}

// The date field of the usual line at p (blanks before it passed over) up to its comma, by plainDate's rule:
// "2003/06/16" (CSV), "06/16/2003" (GET) or up to nine digits (METATEXT). `real` tells whether it is a
// quote date (isQuoteDate); false when the field is not of that form. The text ends in a NUL.
bool usualDate(const char*& p, const char* end, TextLayout layout, qint32& date, bool& real) {
    int y = 0, m = 0, d = 0;
    if (layout == TextLayout::MetaText && end - p > 8 && p[8] == ',' &&
        tenCharacterParts<0, 4, 6, -1, -1>(p, y, m, d)) {
        // The usual "20030616", read as the other layouts read theirs.
        date = (y * 100 + m) * 100 + d;
        p += 9;
    } else if (layout == TextLayout::MetaText) {
        const char* q = p;
        quint32 value = 0;
        for (; platform::isAsciiDigit(*q) && q - p < 10; ++q)
            value = value * 10 + static_cast<quint32>(*q - '0');
        const qsizetype n = q - p;
        if (n == 0 || n > 9 || *q != ',')
            return false;
        date = static_cast<qint32>(value);
        // Only eight digits can be a year from 1900 to 2100 with its month and day.
        if (n == 8)
            y = date / 10000, m = date / 100 % 100, d = date % 100;
        p = q + 1;
    } else {
        if (end - p < 11 || p[10] != ',')
            return false;
        if (!(layout == TextLayout::Csv ? tenCharacterParts<0, 5, 8, 4, 7>(p, y, m, d)
                                        : tenCharacterParts<6, 0, 3, 2, 5>(p, y, m, d)))
            return false;
        date = (y * 100 + m) * 100 + d;
        p += 11;
    }
    real = y >= 1900 && y <= 2100 && m >= 1 && m <= 12 && d >= 1 && (d <= 28 || d <= daysInMonth(y, m));
    return true;
}

// The number after blanks at p (blanks after a comma end runs that are no fields) into `out`; nullptr when
// usualNumber does not read the field.
inline const char* numberAfterBlanks(const char* p, float& out) {
    while (*p == ' ')
        ++p;
    return platform::usualNumber(p, out);
}

// usualTextLine, in the reader's own loop.
inline const char* usualLine(const char* p, const char* end, TextLayout layout, KLineRec& bar, bool& isBar) {
    const char* const start = p;
    bool real = false;
    // Blanks end runs that are no fields: before the date, and after a comma (before one they would make
    // an empty field).
    while (*p == ' ')
        ++p;
    if (layout == TextLayout::None || !usualDate(p, end, layout, bar.DateNum, real))
        return nullptr;
    // Numbers after blanks, each but the last followed by a comma; four prices at least. Every value
    // usualNumber reads is finite (below 2^53 * 10^22).
    bar.Volume = 0;
    bar.Amount = 0;
    if (!(p = numberAfterBlanks(p, bar.OpenPrice)) || *p++ != ',' ||
        !(p = numberAfterBlanks(p, bar.HighPrice)) || *p++ != ',' ||
        !(p = numberAfterBlanks(p, bar.LowPrice)) || *p++ != ',' ||
        !(p = numberAfterBlanks(p, bar.ClosePrice)))
        return nullptr;
    if (*p == ',') {
        if (!(p = numberAfterBlanks(p + 1, bar.Volume)))
            return nullptr;
        if (*p == ',') {
            if (!(p = numberAfterBlanks(p + 1, bar.Amount)))
                return nullptr;
            if (*p == ',') // the fields after the amount are never read
                while (*p != '\0' && !isLineEnd(*p))
                    ++p;
        }
    }
    // A NUL: the line goes on past what is read, or holds one (textLineBar decides).
    if (!isLineEnd(*p) || p - start > static_cast<std::ptrdiff_t>(TextLineMaxBytes))
        return nullptr;
    isBar = real;
    return p;
}

} // namespace

TextLayout textLayoutOf(const QString& format) {
    if (format == QLatin1String("CSV") || format == QLatin1String("csv"))
        return TextLayout::Csv;
    if (format == QLatin1String("GET") || format == QLatin1String("get") || format == QLatin1String("TT2") ||
        format == QLatin1String("tt2"))
        return TextLayout::Get;
    if (format == QLatin1String("METATEXT") || format == QLatin1String("metatext"))
        return TextLayout::MetaText;
    return TextLayout::None;
}

bool textLineBar(std::string_view line, TextLayout layout, KLineRec& bar) {
    if (layout == TextLayout::None)
        return false;
    std::array<std::string_view, MaxFields> fields{};
    // A line is a bar only with a real date and all four prices, every value finite; any other line (a
    // heading, a ticker column in front, a date with dashes where none belong, a line cut short, "1e999") is
    // passed over like a blank one.
    if (splitFields(line, fields) < 5 || fields[1].empty() || fields[2].empty() || fields[3].empty() ||
        fields[4].empty())
        return false;
    bar.DateNum = dateNumOf(fields[0], layout);
    if (!isQuoteDate(bar.DateNum))
        return false;
    bar.OpenPrice = platform::ValBytesFloat(fields[1]);
    bar.HighPrice = platform::ValBytesFloat(fields[2]);
    bar.LowPrice = platform::ValBytesFloat(fields[3]);
    bar.ClosePrice = platform::ValBytesFloat(fields[4]);
    bar.Volume = platform::ValBytesFloat(fields[5]);
    bar.Amount = platform::ValBytesFloat(fields[6]);
    return isFiniteBar(bar);
}

const char* usualTextLine(const char* p, const char* end, TextLayout layout, KLineRec& bar, bool& isBar) {
    return usualLine(p, end, layout, bar, isBar);
}

namespace {

// The first carriage return or line feed in [p, end), or end.
const char* nextLineEnd(const char* p, const char* end) {
    for (; p < end; ++p)
        if (*p == '\n' || *p == '\r')
            return p;
    return end;
}

// Walks the lines of a file in chunks; a carriage return, a line feed or the two together end a line, and
// a UTF-8 byte-order mark at the start is passed over. Each line that lies whole in a chunk is first offered
// to lines.usual(p, end), which gives its end when it took it; every other line goes to lines.line(text).
template <class Lines> void forEachLine(platform::ByteSource& f, Lines& lines) {
    // A usual quote file fits in one chunk; the chunk is never zero-filled, only read into, and a NUL after
    // what was read ends the numbers usualTextLine reads.
    constexpr qint64 MaxChunkBytes = 512 * 1024;
    const qint64 chunkBytes = std::clamp<qint64>(f.size(), 4096, MaxChunkBytes);
    const std::unique_ptr<char[]> chunk(new char[static_cast<size_t>(chunkBytes) + 1]);
    std::string line;
    bool pending = false;
    bool afterCr = false; // the last chunk ended on a carriage return: a line feed next belongs to it
    qint64 offset = 0;
    // A line gathered across chunks (or cut at TextLineMaxBytes).
    auto gathered = [&] {
        lines.line(line);
        line.clear();
        pending = false;
    };
    // Up to the size the file had when opened: no read is spent on finding its end.
    while (offset < f.size()) {
        const qint64 got = f.readAt(offset, chunk.get(), std::min(chunkBytes, f.size() - offset));
        if (got <= 0)
            break;
        chunk[static_cast<size_t>(got)] = '\0';
        const char* p = chunk.get();
        const char* end = p + got;
        if (offset == 0 && platform::startsWithUtf8Mark(QByteArrayView(p, got)))
            p += platform::Utf8MarkSize;
        offset += got;
        if (afterCr && p < end && *p == '\n')
            ++p;
        afterCr = false;
        while (p < end) {
            const char* eol = pending ? nullptr : lines.usual(p, end);
            if (!eol) {
                eol = nextLineEnd(p, end);
                const bool ended = eol < end;
                const size_t room = TextLineMaxBytes - std::min(TextLineMaxBytes, line.size());
                if (!pending && ended && static_cast<size_t>(eol - p) <= TextLineMaxBytes) {
                    // The whole line lies in the chunk: no copy.
                    lines.line(std::string_view(p, static_cast<size_t>(eol - p)));
                } else {
                    line.append(p, std::min(room, static_cast<size_t>(eol - p)));
                    pending = true;
                    if (ended)
                        gathered();
                }
            }
            if (eol == end) {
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

// The lines of a file as bars: the kept bars with the number of the line of each, for Quillon's window of
// the last lines.
class BarLines {
public:
    BarLines(TextLayout layout, bool pennick, qint64 fileSize, std::vector<KLineRec>& bars,
             std::vector<qint64>& lines)
        : layout_(layout), pennick_(pennick), kept_(bars, static_cast<size_t>(fileSize / 40)),
          keptLines_(lines, pennick ? 0 : static_cast<size_t>(fileSize / 40)) {}

    const char* usual(const char* p, const char* end) {
        if (!fast_)
            return nullptr;
        const char* eol = nullptr;
        const bool kept = kept_.pushFilled([&](KLineRec& bar) {
            bool isBar = false;
            eol = usualLine(p, end, layout_, bar, isBar);
            return eol && isBar;
        });
        if (eol)
            counted(kept);
        return eol;
    }
    void line(std::string_view text) {
        KLineRec bar;
        const bool isBar = textLineBar(text, layout_, bar);
        if (isBar)
            kept_.push(bar);
        counted(isBar);
    }
    qint64 lineCount() const { return lineNo_; }
    void finish() {
        kept_.finish();
        keptLines_.finish();
    }

private:
    // One more line, which gave a kept bar or none.
    void counted(bool kept) {
        ++lineNo_;
        if (kept && !pennick_)
            keptLines_.push(lineNo_);
    }

    TextLayout layout_;
    bool pennick_;
    bool fast_ = platform::nearestRoundingHolds(); // what usualTextLine's numbers count on
    LastItems<KLineRec> kept_;
    LastItems<qint64> keptLines_;
    qint64 lineNo_ = 0;
};

// The lines of an open file as bars of a period.
void readText(platform::ByteSource& f, qint16 Period, const QString& Format, BarSeries& Bars,
              ProgramVariant variant) {
    const bool pennick = variant == ProgramVariant::Pennick;
    const bool daily = Period != PeriodWeek && Period != PeriodMonth;
    std::vector<KLineRec> bars = daily ? Bars.release() : std::vector<KLineRec>();
    std::vector<qint64> lines;
    BarLines barLines(textLayoutOf(Format), pennick, f.size(), bars, lines);
    forEachLine(f, barLines);
    barLines.finish();

    if (!pennick) {
        // Quillon counts only the last 20,000 lines of the file: bars from earlier lines are dropped.
        const qint64 firstLine = barLines.lineCount() - (MaxBars - 1);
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
    platform::ByteSource f(file);
    if (!f.isOpen())
        return ReadStatus::NoFile;
    readText(f, Period, Format, Bars, variant);
    return ReadStatus::Read;
}

ReadStatus ReadTextBytes(QByteArrayView text, qint16 Period, const QString& Format, BarSeries& Bars,
                         ProgramVariant variant) {
    platform::ByteSource f(text);
    readText(f, Period, Format, Bars, variant);
    return ReadStatus::Read;
}

} // namespace marketdata
