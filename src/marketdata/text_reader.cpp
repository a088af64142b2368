// The text quote reader: one bar per line in the "CSV", "GET", "METATEXT" or "TT2" layout, which differ
// only in the date field; weeks and months are built from the days.
#include "marketdata/period_bars.h"
#include "marketdata/quote_paths.h"
#include "marketdata/quote_readers.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The leading number of a field, by the platform's Val rules: fields with a character other than digits,
// signs, points and E go through Val itself; plain ones are read by from_chars.
double valOfField(std::string_view field) {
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

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isPlain(char c) {
    return isDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

// The usual field, "123.45" or "1.5E3": read without building any string. With digits worth at most 2^53
// and a power of ten up to 22, both numbers are exact doubles and one multiplication or division rounds as
// correctly as Val's from_chars. Only a field made of digits, signs,
// points and E is taken: Val would stop where this parse stops. False sends the field to valOfField.
bool plainNumber(std::string_view field, double& out) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (FLT_EVAL_METHOD != 0) // extended precision would round twice
        return false;
    const char* p = field.data();
    const char* const end = p + field.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    quint64 mantissa = 0;
    int significant = 0;
    int exponent = 0;
    bool anyDigit = false;
    for (; p < end && isDigit(*p); ++p) {
        anyDigit = true;
        if (mantissa == 0 && *p == '0')
            continue;
        if (++significant > 19)
            return false;
        mantissa = mantissa * 10 + quint64(*p - '0');
    }
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p) {
            anyDigit = true;
            --exponent;
            if (mantissa == 0 && *p == '0')
                continue;
            if (++significant > 19)
                return false;
            mantissa = mantissa * 10 + quint64(*p - '0');
        }
    }
    if (anyDigit && p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool expNegative = false;
        if (q < end && (*q == '+' || *q == '-'))
            expNegative = *q++ == '-';
        if (q < end && isDigit(*q)) {
            int e = 0;
            for (; q < end && isDigit(*q); ++q) {
                if (e > 1000)
                    return false; // far outside the fast range: from_chars decides
                e = e * 10 + (*q - '0');
            }
            exponent += expNegative ? -e : e;
        }
        p = q; // Val takes "E" and a sign even without digits after them
    }
    for (const char* rest = p; rest < end; ++rest)
        if (!isPlain(*rest))
            return false;
    if (mantissa == 0) {
        out = 0.0; // Val gives +0 for no digits and for zeros, whatever the sign
        return true;
    }
    if (mantissa > (quint64(1) << 53) || exponent < -22 || exponent > 22)
        return false;
    const double value =
        exponent < 0 ? double(mantissa) / powers[-exponent] : double(mantissa) * powers[exponent];
    out = negative ? -value : value;
    return true;
}

double fieldNumber(std::string_view field) {
    double value;
    return plainNumber(field, value) ? value : valOfField(field);
}

// Every line handed to the parser has this many readable bytes after its end, so a short field can be
// loaded whole into a 64-bit word.
constexpr size_t LineSlack = 8;

// The commonest field of all, "10.23" or "123456", as the float a bar keeps: up to eight digits with at most
// one point, read as one 64-bit word (the eight-digit conversion of simdjson and Lemire) without a loop.
// False for anything else.
bool shortNumber(std::string_view field, float& out) {
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    if (FLT_EVAL_METHOD != 0)
        return false;
    const char* p = field.data();
    size_t n = field.size();
    const bool negative = n > 0 && *p == '-';
    if (n > 0 && (*p == '-' || *p == '+'))
        ++p, --n;
    if (n == 0 || n > 8)
        return false;
    constexpr quint64 ones = 0x0101010101010101ull;
    auto low = [](size_t bytes) { return bytes >= 8 ? ~quint64(0) : (quint64(1) << (8 * bytes)) - 1; };
    quint64 x;
    std::memcpy(&x, p, 8); // little-endian: byte 0 is the first character
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        x = qbswap(x);
    x &= low(n);
    size_t digits = n;
    size_t decimals = 0;
    // The first point, if any: a byte of x ^ '.' that is zero.
    const quint64 t = x ^ (ones * '.');
    const quint64 points = (t - ones) & ~t & (ones * 0x80) & low(n);
    if (points != 0) {
        const size_t k = static_cast<size_t>(std::countr_zero(points)) / 8;
        const quint64 after = k + 1 >= 8 ? 0 : (x >> (8 * (k + 1))) << (8 * k);
        x = (x & low(k)) | after;
        digits = n - 1;
        decimals = n - 1 - k;
        if (digits == 0)
            return false;
    }
    // Every byte a digit: with the unused bytes as '0', each byte is 0x30..0x39.
    const quint64 y = x | (~low(digits) & (ones * '0'));
    if ((y & (ones * 0xF0)) != ones * 0x30 || ((y + ones * 6) & (ones * 0xF0)) != ones * 0x30)
        return false;
    // The digits moved to the high bytes: leading zeros in front of them.
    quint64 v = digits == 8 ? x : x << (8 * (8 - digits));
    v = ((v & (ones * 0x0F)) * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    v = ((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
    if (v == 0) {
        out = 0.0f; // Val gives +0 for zeros, whatever the sign
        return true;
    }
    // Up to 2^24 the digits are exact as a float, and so is the power of ten: one float division rounds as
    // the double division followed by the cast to float (53 >= 2 * 24 + 2).
    static constexpr float floatPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const float value = v <= (quint64(1) << 24)
                            ? static_cast<float>(qint64(v)) / floatPowers[decimals]
                            : static_cast<float>(static_cast<double>(qint64(v)) / powers[decimals]);
    out = negative ? -value : value;
    return true;
}

// fieldNumber as a float, for a field of a line that has LineSlack bytes after it.
float lineNumber(std::string_view field) {
    float quick;
    if (shortNumber(field, quick))
        return quick;
    return static_cast<float>(fieldNumber(field));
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

// The number of n ASCII digits at p; false at any other character.
bool digitsAt(const char* p, int n, qint32& value) {
    for (int i = 0; i < n; ++i) {
        if (!isDigit(p[i]))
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
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen characters at a time: the separators' positions as a bit mask.
    for (; i + 16 <= line.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + i));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8(',')))));
        for (; mask != 0; mask &= mask - 1)
            if (!cut(i + static_cast<size_t>(std::countr_zero(mask))))
                return n;
    }
#endif
    for (; i < line.size(); ++i)
        if ((line[i] == ' ' || line[i] == ',') && !cut(i))
            return n;
    if (start < line.size())
        fields[static_cast<size_t>(n++)] = line.substr(start);
    return n;
}

// The first carriage return or line feed in [p, end), or end.
const char* nextLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    for (; p + 16 <= end; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')))));
        if (mask != 0)
            return p + std::countr_zero(mask);
    }
#endif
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
        if (first && got >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
            p += 3;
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

} // namespace

ReadStatus ReadTextQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 /*DateFrom*/,
                          qint32 /*DateTo*/, const QString& Format, qint16 AddTxt, BarSeries& Bars,
                          ProgramVariant variant) {
    const bool pennick = variant == ProgramVariant::Pennick;
    const QString file = textQuoteFile(Path, Code, pennick || AddTxt == 1);
    if (file.isEmpty())
        return ReadStatus::NoFile;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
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
        bar.OpenPrice = lineNumber(fields[1]);
        bar.HighPrice = lineNumber(fields[2]);
        bar.LowPrice = lineNumber(fields[3]);
        bar.ClosePrice = lineNumber(fields[4]);
        bar.Volume = lineNumber(fields[5]);
        bar.Amount = lineNumber(fields[6]);
        if (!isFiniteBar(bar))
            return;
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
