// The one-pass reading of the usual text quote line against the general rules: both must give the same bar
// to the bit, or the one-pass reading must leave the line to the general rules.
#include "marketdata/period_bars.h"
#include "marketdata/quote_fixture.h"
#include "marketdata/quote_readers.h"
#include "marketdata/text_reader.h"
#include "platform/val.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace marketdata;
using namespace quotefixture;

namespace {

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameBar(const KLineRec& a, const KLineRec& b) {
    return a.DateNum == b.DateNum && sameBits(a.OpenPrice, b.OpenPrice) &&
           sameBits(a.HighPrice, b.HighPrice) && sameBits(a.LowPrice, b.LowPrice) &&
           sameBits(a.ClosePrice, b.ClosePrice) && sameBits(a.Volume, b.Volume) &&
           sameBits(a.Amount, b.Amount);
}

// The line, followed by `ending` and the NUL the reader puts after its buffer, through both readings.
// True when the one-pass reading took it.
bool expectSameBar(const std::string& line, TextLayout layout, const std::string& ending = "\r\n") {
    const std::string buffer = line + ending;
    const char* const end = buffer.data() + buffer.size();
    KLineRec fast;
    bool fastIsBar = false;
    const char* eol = usualTextLine(buffer.data(), end, layout, fast, fastIsBar);
    if (!eol)
        return false;
    KLineRec plain;
    const bool plainIsBar = textLineBar(line, layout, plain);
    EXPECT_EQ(eol, buffer.data() + line.size()) << '"' << line << '"';
    EXPECT_EQ(fastIsBar, plainIsBar) << '"' << line << '"';
    if (fastIsBar && plainIsBar) {
        EXPECT_TRUE(sameBar(fast, plain)) << '"' << line << "\" " << fast.OpenPrice << ' ' << plain.OpenPrice;
    }
    // A line the one-pass reading takes is its fields between commas, each read by Val itself.
    const QList<QByteArray> fields = QByteArray::fromStdString(line).split(',');
    const float values[] = {fast.OpenPrice,  fast.HighPrice, fast.LowPrice,
                            fast.ClosePrice, fast.Volume,    fast.Amount};
    for (int i = 1; i <= 6; ++i) {
        const float val =
            i < fields.size() ? static_cast<float>(platform::Val(QString::fromLatin1(fields[i]))) : 0.0f;
        EXPECT_TRUE(sameBits(values[i - 1], val)) << '"' << line << "\" field " << i << ": " << values[i - 1];
    }
    return true;
}

std::string dateOf(TextLayout layout, const char* y, const char* m, const char* d, char sep) {
    if (layout == TextLayout::Csv)
        return std::string(y) + sep + m + sep + d;
    if (layout == TextLayout::Get)
        return std::string(m) + sep + d + sep + y;
    return std::string(y) + m + d;
}

constexpr TextLayout Layouts[] = {TextLayout::Csv, TextLayout::Get, TextLayout::MetaText};

} // namespace

// Lines a wrong one-pass reading would get wrong: dates that are no quote dates, numbers at the edges of the
// float paths (halfway cases, more than seven digits, exponents), blanks where they make an empty field or
// none, fields after the amount, and lines cut short.
TEST(TextLines, HardLinesReadAsTheGeneralRulesReadThem) {
    const char* const dates[][3] = {{"2003", "06", "16"}, {"2000", "02", "29"}, {"1900", "02", "29"},
                                    {"2100", "12", "31"}, {"1899", "12", "31"}, {"2101", "01", "01"},
                                    {"2003", "00", "10"}, {"2003", "13", "10"}, {"2003", "04", "31"},
                                    {"2003", "06", "00"}, {"2004", "02", "29"}, {"2003", "02", "29"}};
    const char* const tails[] = {
        "10,10.5,9.8,10.2,123456,0",
        "10,10.5,9.8,10.2",
        "10,10.5,9.8,10.2,5",
        "10,10.5,9.8",
        "10,10.5,9.8,10.2,",
        "10,10.5,9.8,10.2,5,",
        "10,10.5,9.8,10.2,5,6,7,8",
        "10,10.5,9.8,10.2,5,6,x y",
        " 10, 10.5,  9.8, 10.2, 5, 6",
        "10 ,10.5,9.8,10.2",
        "10,,10.5,9.8,10.2",
        "10,10.5,9.8,10.2 ",
        "10,10.5,9.8,10.2\t",
        "\t10,10.5,9.8,10.2",
        "-10,+10.5,-0,-0.0,-5,+0",
        "16777217,16777216,16777215,1677721.7,99999999,9.999999",
        "0.0000001,1234567.,.5,5.,1.0000005,3.4028235e38",
        "1e5,1E+05,1.5e-3,2e22,2e23,1e-22",
        "1e,1e+,1e-,1ee5,1.5.5,--1",
        "1d5,2D-2,12abc,0x10,1 5,1,5",
        "1234567890123456789,12345678901234567890,9007199254740993,0.1,0.3,0e999",
        "3.4028236e38,1e39,1e-46,1e-45,1.4e-45,7.006492e-46",
        "00000000000001.5,1e0001,123.456e2,.e5,e5,.",
        "10.125,10.135,0.015,0.025,1.0000001,1.00000005",
        "10,10.5,9.8,10.2,\xbc\xdb,6",
        "10,10.5,9.8,10.2\xa3\xac,6",
    };
    int taken = 0;
    for (TextLayout layout : Layouts) {
        for (const auto& d : dates) {
            for (const char* tail : tails) {
                for (const char* lead : {"", " ", "  "}) {
                    for (char sep : {'/', '-', '.'}) {
                        const std::string line = lead + dateOf(layout, d[0], d[1], d[2], sep) + "," + tail;
                        taken += expectSameBar(line, layout);
                        taken += expectSameBar(line, layout, "\n");
                        expectSameBar(line, layout, std::string("\0\r\n", 3));
                    }
                }
            }
        }
        // Dates the one-pass reading leaves alone or reads by its own rule.
        for (const char* date : {"", "2003/6/16", "2003/06/1", "03/06/16", "2003/06/16/", "200306160",
                                 "2003061", "1234567890", "0", "20030616 ", " 20030616",
                                 "2003\xa3\xaf"
                                 "06/16",
                                 "\xa3\xb2"
                                 "003/06/16",
                                 "2003/06/16x"})
            expectSameBar(std::string(date) + ",10,10.5,9.8,10.2,5,6", layout);
    }
    EXPECT_GT(taken, 1000); // the one-pass reading is under test, not only the general rules
}

// Random lines of the characters where the two readings part most often.
TEST(TextLines, RandomLinesReadAsTheGeneralRulesReadThem) {
    const char numberAlphabet[] = "0123456789012345678901234567890123456789....--+eE ,";
    std::uint64_t seed = 20030616;
    auto next = [&](std::uint64_t n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return (seed >> 33) % n;
    };
    auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s.push_back(char('0' + next(10)));
        return s;
    };
    int taken = 0;
    for (int n = 0; n < 60000; ++n) {
        const TextLayout layout = Layouts[next(3)];
        std::string line;
        if (next(8) == 0)
            line += std::string(next(3), ' ');
        // Mostly real dates, some of every other kind.
        const std::string year = next(4) ? std::to_string(1890 + next(220)) : digits(4);
        const std::string month =
            next(4) ? digits(1).replace(0, 1, next(2) ? "0" : "1") + digits(1) : digits(2);
        const std::string day = digits(2);
        line += next(16) ? dateOf(layout, year.c_str(), month.c_str(), day.c_str(), next(2) ? '/' : '-')
                         : digits(int(next(11)));
        // Four to seven fields: usual numbers, or random number characters.
        const int fields = 3 + int(next(5));
        for (int f = 0; f < fields; ++f) {
            line += ',';
            if (next(10) == 0)
                line += std::string(next(3), ' ');
            if (next(3)) {
                line += (next(6) == 0 ? "-" : "") + digits(1 + int(next(8)));
                if (next(2))
                    line += "." + digits(int(next(8)));
            } else {
                const int length = int(next(12));
                for (int i = 0; i < length; ++i)
                    line.push_back(numberAlphabet[next(sizeof numberAlphabet - 1)]);
            }
        }
        taken += expectSameBar(line, layout);
    }
    EXPECT_GT(taken, 10000);
}

// The one-pass reading stops short of a line that ends with the buffer (no line end before the NUL) and of a
// line longer than the general rules read.
TEST(TextLines, LinesCutByTheBufferOrTooLongAreLeftToTheGeneralRules) {
    KLineRec bar;
    bool isBar = false;
    const std::string cut = "20030616,10,10.5,9.8,10.2";
    EXPECT_EQ(usualTextLine(cut.data(), cut.data() + cut.size(), TextLayout::MetaText, bar, isBar), nullptr);
    const std::string whole = cut + "\r\n";
    EXPECT_EQ(usualTextLine(whole.data(), whole.data() + whole.size(), TextLayout::MetaText, bar, isBar),
              whole.data() + cut.size());
    EXPECT_TRUE(isBar);
    const std::string longLine = cut + ",5,6," + std::string(TextLineMaxBytes, '7') + "\r\n";
    EXPECT_EQ(
        usualTextLine(longLine.data(), longLine.data() + longLine.size(), TextLayout::MetaText, bar, isBar),
        nullptr);
    EXPECT_EQ(usualTextLine(whole.data(), whole.data() + whole.size(), TextLayout::None, bar, isBar),
              nullptr);
}

// The whole reader over a file of usual lines with a few others among them gives the bars the general rules
// give line by line, across the reader's chunks (the file is some 900 KB).
TEST(TextLines, AFileReadsAsItsLinesByTheGeneralRules) {
    std::string text;
    std::vector<KLineRec> expected;
    for (int i = 0; i < MaxBars; ++i) {
        std::string line = std::to_string(20000101 + (i % 28) + 100 * ((i / 28) % 12)) + "," +
                           std::to_string(10 + i % 7) + "." + std::to_string(i % 100) + ",11.5,9.25,10.125," +
                           std::to_string(i * 37) + ",0.5";
        if (i % 97 == 0)
            line += " x";
        if (i % 101 == 0)
            line = " " + line;
        KLineRec bar;
        if (textLineBar(line, TextLayout::MetaText, bar))
            expected.push_back(bar);
        text += line + (i % 3 == 0 ? "\n" : "\r\n");
    }
    BarSeries bars;
    ReadTextBytes(QByteArrayView(text.data(), qsizetype(text.size())), PeriodDay, "METATEXT", bars,
                  ProgramVariant::Pennick);
    ASSERT_EQ(size_t(bars.BarCount()), expected.size());
    for (int i = 1; i <= bars.BarCount(); ++i)
        ASSERT_TRUE(sameBar(bars.at(i), expected[size_t(i - 1)])) << i;
}
