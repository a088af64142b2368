// The text quote reader: the four date layouts, field splitting, malformed dates and numbers, the
// 20,000-line window, Pennick's variant, weeks and months, and the file-name checks.
#include "marketdata/quote_fixture.h"
#include "marketdata/quote_readers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace marketdata;
using namespace quotefixture;

namespace {

ReadStatus readText(const DataFolder& folder, const QByteArray& content, const QString& format,
                    BarSeries& bars, qint16 period = 1, ProgramVariant v = ProgramVariant::Quillon) {
    folder.write("600000.txt", content);
    return ReadTextQuotes(folder.path(), "600000", period, 0, 0, format, 1, bars, v);
}

void expectJuneBar(const KLineRec& b) {
    EXPECT_EQ(b.DateNum, 20030616);
    EXPECT_FLOAT_EQ(b.OpenPrice, 10.0f);
    EXPECT_FLOAT_EQ(b.HighPrice, 10.5f);
    EXPECT_FLOAT_EQ(b.LowPrice, 9.8f);
    EXPECT_FLOAT_EQ(b.ClosePrice, 10.2f);
    EXPECT_FLOAT_EQ(b.Volume, 123456.0f);
    EXPECT_FLOAT_EQ(b.Amount, 0.0f);
}

} // namespace

TEST(TextReader, EachLayoutReadsTheSameBar) {
    const struct {
        const char* format;
        const char* line;
    } cases[] = {
        {"CSV", "2003/06/16,10.00,10.50,9.80,10.20,123456,0\r\n"},
        {"csv", "2003-06-16, 10.00, 10.50, 9.80, 10.20, 123456, 0\r\n"},
        {"GET", "06/16/2003 10.00 10.50 9.80 10.20 123456 0\r\n"},
        {"get", "06/16/2003  10.00  10.50 9.80 10.20 123456 0\n"},
        {"METATEXT", "20030616,10,10.5,9.8,10.2,123456,0\r\n"},
        {"metatext", "20030616 10 10.5 9.8 10.2 1.23456E5 0"},
        {"TT2", "06/16/2003,10.00,10.50,9.80,10.20,123456,0\r\n"},
        {"tt2", "06.16.2003,+10,10.5e0,.98e1,10.2,123456,-0"},
    };
    for (const auto& c : cases) {
        DataFolder folder;
        BarSeries bars;
        ASSERT_EQ(readText(folder, c.line, c.format, bars), ReadStatus::Read) << c.format;
        ASSERT_EQ(bars.BarCount(), 1) << c.format;
        expectJuneBar(bars.at(1));
    }
}

TEST(TextReader, LinesThatAreNoBars) {
    DataFolder folder;
    BarSeries bars;
    ASSERT_EQ(readText(folder,
                       "Date,Open,High,Low,Close,Volume,OpenInt\r\n"
                       "2003/06/16,10.00,10.50,9.80,10.20,123456,0\r\n"
                       "\r\n"
                       "   \r\n"
                       "2003/06/17,11,12,10.5,11.5\r\n" // no volume: 0
                       "2003/06/18,11\r\n",             // only a date and an open: no bar
                       "CSV", bars),
              ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 2);
    expectJuneBar(bars.at(1));
    const KLineRec& b = bars.at(2);
    EXPECT_EQ(b.DateNum, 20030617);
    EXPECT_FLOAT_EQ(b.OpenPrice, 11.0f);
    EXPECT_FLOAT_EQ(b.LowPrice, 10.5f);
    EXPECT_FLOAT_EQ(b.Volume, 0.0f);
}

TEST(TextReader, MalformedDatesAndNumbers) {
    const struct {
        const char* format;
        const char* line;
        qint32 date; // 0: no bar
        float open;
    } cases[] = {
        {"CSV", "2003/6/16,10,11,9,10", 0, 0}, // one-digit month: 20036, no date
        {"CSV", "2003/06/1,10,11,9,10", 0, 0}, // 2003061
        {"CSV", "x003/06/16,10,11,9,10", 0, 0},
        {"GET", "6/16/2003,10,11,9,10", 0, 0}, // "003" + "6/" + "6/" reads as 36
        {"METATEXT", "20030616abc,12abc,13,11,12", 20030616, 12},
        {"METATEXT", "abc,1,1,1,1", 0, 0},
        {"METATEXT", "99999999999,1,1,1,1", 0, 0}, // beyond 32 bits
        {"METATEXT", "-5,1,1,1,1", 0, 0},
        {"METATEXT", "20030631,1,1,1,1", 0, 0}, // no 31 June
        {"METATEXT", "20040229,1,1,1,1", 20040229, 1},
        {"METATEXT", "20030229,1,1,1,1", 0, 0},
        {"METATEXT", "18991231,1,1,1,1", 0, 0}, // the years 1900 to 2100 only
        {"METATEXT", "19000101,1,1,1,1", 19000101, 1},
        {"METATEXT", "21001231,1,1,1,1", 21001231, 1},
        {"METATEXT", "21010101,1,1,1,1", 0, 0},
        {"METATEXT", "20030616,1e999,1,1,1", 0, 0},  // an infinite price
        {"METATEXT", "20030616,1,1,1,1,1e39", 0, 0}, // a volume beyond the float range
        {"METATEXT", "20030616,1,1,1,1,1,-1e999", 0, 0},
        {"METATEXT", "20030616,1,1,1,1e-999", 20030616, 1}, // underflow is 0, a finite price
        {"METATEXT", "20030616,--1,1,1,1", 20030616, 0},
        {"METATEXT", "20030616,.,1,1,1", 20030616, 0},
        {"METATEXT", "20030616,1.5.5,1,1,1", 20030616, 1.5f},
        {"METATEXT", "20030616,1e,1,1,1", 20030616, 1},
        {"METATEXT", "20030616,价格,1,1,1", 20030616, 0},
        {"METATEXT", "20030616,1,1,1", 0, 0},   // three prices
        {"METATEXT", "20030616,1,1,,1", 0, 0},  // an empty price field
        {"Csv", "2003/06/16,10,11,9,10", 0, 0}, // a mixed-case key reads no line
        {"XYZ", "20030616,10,11,9,10", 0, 0},
    };
    for (const auto& c : cases) {
        DataFolder folder;
        BarSeries bars;
        ASSERT_EQ(readText(folder, c.line, c.format, bars), ReadStatus::Read) << c.line;
        if (c.date == 0) {
            EXPECT_EQ(bars.BarCount(), 0) << c.line;
            continue;
        }
        ASSERT_EQ(bars.BarCount(), 1) << c.line;
        EXPECT_EQ(bars.at(1).DateNum, c.date) << c.line;
        EXPECT_FLOAT_EQ(bars.at(1).OpenPrice, c.open) << c.line;
    }
}

TEST(TextReader, FieldSplitting) {
    DataFolder folder;
    BarSeries bars;
    // "a ,b": a blank then a comma leaves an empty field between them.
    ASSERT_EQ(readText(folder, "20030616,10,11,9,10.5 ,100,1\r\n", "METATEXT", bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1);
    EXPECT_FLOAT_EQ(bars.at(1).OpenPrice, 10.0f);
    EXPECT_FLOAT_EQ(bars.at(1).ClosePrice, 10.5f);
    EXPECT_FLOAT_EQ(bars.at(1).Volume, 0.0f);
    EXPECT_FLOAT_EQ(bars.at(1).Amount, 100.0f);
    // The same empty field among the prices: the line lacks its open.
    ASSERT_EQ(readText(folder, "20030616 ,10,11,9,10.5,100,1\r\n", "METATEXT", bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 0);
    // Fields past the fifteenth are ignored; a trailing comma ends the last field.
    ASSERT_EQ(readText(folder, "20030616,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,\r\n", "METATEXT", bars),
              ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1);
    EXPECT_FLOAT_EQ(bars.at(1).Amount, 6.0f);
}

TEST(TextReader, QuillonKeepsTheLast20000LinesPennickKeepsTheLastBars) {
    DataFolder folder;
    const std::vector<qint32> dates = weekdays(19500102, 25000);
    QByteArray text = "Date,Open,High,Low,Close\r\n";
    for (int i = 0; i < 25000; ++i)
        text += QByteArray::number(dates[size_t(i)]) + "," + QByteArray::number(i) + ",1,1,1\r\n";
    BarSeries bars;
    ASSERT_EQ(readText(folder, text, "METATEXT", bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 20000);
    EXPECT_EQ(bars.at(1).DateNum, dates[5000]);
    EXPECT_FLOAT_EQ(bars.at(1).OpenPrice, 5000.0f);
    EXPECT_EQ(bars.at(20000).DateNum, dates[24999]);

    // Headers inside the last 20,000 lines reduce Quillon's bars; Pennick reads from the first line.
    QByteArray withHeaders = text;
    for (int i = 0; i < 10; ++i)
        withHeaders += "Date,Open,High,Low,Close\r\n";
    ASSERT_EQ(readText(folder, withHeaders, "METATEXT", bars), ReadStatus::Read);
    EXPECT_EQ(bars.BarCount(), 19990);
    ASSERT_EQ(readText(folder, withHeaders, "METATEXT", bars, 1, ProgramVariant::Pennick), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 20000);
    EXPECT_EQ(bars.at(20000).DateNum, dates[24999]);
}

TEST(TextReader, WeeksAndMonths) {
    DataFolder folder;
    const QByteArray text = "12/30/2002 1 5 1 2 10 1\r\n"
                            "12/31/2002 2 6 0.5 3 10 1\r\n"
                            "01/02/2003 3 4 2 3.5 10 1\r\n"
                            "02/30/2003 9 9 9 9 10 1\r\n" // no calendar date: passed over
                            "01/03/2003 4 7 3 4 10 1\r\n"
                            "06/13/2002 5 5 5 5 10 1\r\n"
                            "06/13/2003 6 6 6 6 10 1\r\n";
    BarSeries weeks;
    ASSERT_EQ(readText(folder, text, "GET", weeks, 2), ReadStatus::Read);
    ASSERT_EQ(weeks.BarCount(), 4);
    EXPECT_EQ(weeks.at(1).DateNum, 20021231);
    EXPECT_FLOAT_EQ(weeks.at(1).OpenPrice, 1);
    EXPECT_FLOAT_EQ(weeks.at(1).ClosePrice, 3);
    EXPECT_FLOAT_EQ(weeks.at(1).HighPrice, 6);
    EXPECT_FLOAT_EQ(weeks.at(1).LowPrice, 0.5f);
    EXPECT_FLOAT_EQ(weeks.at(1).Volume, 20);
    EXPECT_EQ(weeks.at(2).DateNum, 20030103);
    EXPECT_FLOAT_EQ(weeks.at(2).HighPrice, 7);
    // June 2002 and June 2003 are apart, though both fall in week 24 and month 6.
    EXPECT_EQ(weeks.at(3).DateNum, 20020613);
    EXPECT_EQ(weeks.at(4).DateNum, 20030613);
    BarSeries months;
    ASSERT_EQ(readText(folder, text, "GET", months, 3), ReadStatus::Read);
    ASSERT_EQ(months.BarCount(), 4);
    EXPECT_EQ(months.at(1).DateNum, 20021231);
    EXPECT_EQ(months.at(2).DateNum, 20030103);

    BarSeries headerOnly;
    ASSERT_EQ(readText(folder, "Date,Open,High\r\n", "GET", headerOnly, 2), ReadStatus::Read);
    EXPECT_EQ(headerOnly.BarCount(), 0);
}

// Two finite days whose volumes sum past the float range make no weekly or monthly bar; the other weeks stay.
TEST(TextReader, AWeekWhoseVolumeLeavesTheFloatRangeIsPassedOver) {
    DataFolder folder;
    const QByteArray text = "20030609,1,2,1,2,5,6\r\n"
                            "20030616,1,2,1,2,3e38,6\r\n"
                            "20030617,1,2,1,2,3e38,6\r\n";
    BarSeries weeks;
    ASSERT_EQ(readText(folder, text, "METATEXT", weeks, 2), ReadStatus::Read);
    ASSERT_EQ(weeks.BarCount(), 1);
    EXPECT_EQ(weeks.at(1).DateNum, 20030609);
    BarSeries months;
    ASSERT_EQ(readText(folder, text, "METATEXT", months, 3), ReadStatus::Read);
    EXPECT_EQ(months.BarCount(), 0);
}

TEST(TextReader, FileNamesAndMissingFiles) {
    DataFolder folder;
    folder.write("600000.txt", "20030616,1,1,1,1\r\n");
    folder.write("listed.csv", "20030617,1,1,1,1\r\n");
    folder.write("sub/600001.txt", "20030618,1,1,1,1\r\n");
    folder.mkdir("600002.txt");
    const struct {
        QString path;
        const char* code;
        qint16 addTxt;
        ProgramVariant variant;
        qint32 date; // 0: no file
    } cases[] = {
        {folder.path(), "600000", 1, ProgramVariant::Quillon, 20030616},
        {folder.path(), "600000.txt", 0, ProgramVariant::Quillon, 20030616}, // a listed name as it stands
        {folder.path(), "listed.csv", 0, ProgramVariant::Quillon, 20030617},
        {folder.path(), "600000", 0, ProgramVariant::Quillon, 0},
        {folder.path(), "600000", 0, ProgramVariant::Pennick, 20030616}, // Pennick always adds .txt
        {folder.path(), "sub/600001.txt", 0, ProgramVariant::Quillon, 0},
        {folder.path(), "sub\\600001.txt", 0, ProgramVariant::Quillon, 0},
        {folder.path(), "..", 0, ProgramVariant::Quillon, 0},
        {folder.path(), "../600000", 1, ProgramVariant::Quillon, 0},
        {folder.path(), "600002", 1, ProgramVariant::Quillon, 0},
        {folder.path(), "", 1, ProgramVariant::Quillon, 0},
        {QString(), "600000", 1, ProgramVariant::Quillon, 0},
    };
    for (const auto& c : cases) {
        BarSeries bars;
        bars.append(KLineRec{1});
        bars.append(KLineRec{2});
        const ReadStatus st = ReadTextQuotes(c.path, c.code, 1, 0, 0, "METATEXT", c.addTxt, bars, c.variant);
        if (c.date == 0) {
            EXPECT_EQ(st, ReadStatus::NoFile) << c.code;
            EXPECT_EQ(bars.BarCount(), 2) << c.code;
        } else {
            EXPECT_EQ(st, ReadStatus::Read) << c.code;
            ASSERT_EQ(bars.BarCount(), 1) << c.code;
            EXPECT_EQ(bars.at(1).DateNum, c.date) << c.code;
        }
    }
}

TEST(TextReader, LongLinesAndBinaryGarbageStayBounded) {
    DataFolder folder;
    QByteArray text = "20030616,1,1,1," + QByteArray(200000, '7') + "\r\n20030617,5,6,4,5";
    text += QByteArray("\0\xff\x01,\r\r\n", 7);
    BarSeries bars;
    ASSERT_EQ(readText(folder, text, "METATEXT", bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1); // the long line's close, 7 repeated 200,000 times, is no finite number
    EXPECT_EQ(bars.at(1).DateNum, 20030617);
    EXPECT_FLOAT_EQ(bars.at(1).OpenPrice, 5.0f);
    EXPECT_FLOAT_EQ(bars.at(1).HighPrice, 6.0f);
}

TEST(TextReader, CarriageReturnLineFeedOrBothEndALine) {
    const struct {
        const char* text;
        int bars;
    } cases[] = {
        {"20030616,10,10.5,9.8,10.2,1\r20030617,11,12,10,11.5,2\r", 2}, // carriage returns only
        {"20030616,10,10.5,9.8,10.2,1\n20030617,11,12,10,11.5,2", 2},
        {"20030616,10,10.5,9.8,10.2,1\r\n20030617,11,12,10,11.5,2\r\n", 2},
        {"20030616,10,10.5,9.8,10.2,1\r\r\n\n20030617,11,12,10,11.5,2\n\r", 2}, // blank lines between
    };
    for (const auto& c : cases) {
        DataFolder folder;
        BarSeries bars;
        ASSERT_EQ(readText(folder, c.text, "METATEXT", bars), ReadStatus::Read);
        ASSERT_EQ(bars.BarCount(), c.bars) << c.text;
        EXPECT_EQ(bars.at(1).DateNum, 20030616);
        EXPECT_FLOAT_EQ(bars.at(1).Volume, 1.0f); // not "1" and the next line's date read as one number
        EXPECT_EQ(bars.at(2).DateNum, 20030617);
        EXPECT_FLOAT_EQ(bars.at(2).Volume, 2.0f);
    }
}

TEST(TextReader, CarriageReturnLineFeedAcrossTheReadChunkIsOneLineEnd) {
    // 20,000 lines whose carriage return and line feed fall on both sides of the first 512 KiB read: were
    // they two line ends, Quillon's window of the last 20,000 lines would lose the first bar.
    constexpr int Lines = 20000;
    constexpr int ChunkBytes = 512 * 1024;
    const std::vector<qint32> dates = weekdays(19500102, Lines);
    auto line = [](qint32 date, int extraZeros) {
        return QByteArray::number(date) + ",10.0000" + QByteArray(extraZeros, '0') +
               ",10.0000,10.0000,10.0000\r\n";
    };
    const int length = int(line(dates[1], 0).size());
    const int k = ChunkBytes / length - 1;
    const int first = ChunkBytes + 1 - k * length; // its carriage return at ChunkBytes - 1 after k lines
    QByteArray text = line(dates[0], first - length);
    for (int i = 1; i < Lines; ++i)
        text += line(dates[size_t(i)], 0);
    ASSERT_EQ(text.at(ChunkBytes - 1), '\r');
    ASSERT_EQ(text.at(ChunkBytes), '\n');
    DataFolder folder;
    BarSeries bars;
    ASSERT_EQ(readText(folder, text, "METATEXT", bars), ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), Lines);
    EXPECT_EQ(bars.at(1).DateNum, dates[0]);
    EXPECT_EQ(bars.at(Lines).DateNum, dates[size_t(Lines - 1)]);
}

TEST(TextReader, RealExportsThatFitNoLayoutReadAsEmptySeries) {
    // What other programs write where a layout is expected: nothing is shown rather than bars dated 1 or
    // prices shifted by a column.
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"CSV", "600000,2003/06/16,10.00,10.50,9.80,10.20,123456\r\n600000,2003/06/17,10,11,9,10,1\r\n"},
        {"METATEXT", "600000,20030616,10.00,10.50,9.80,10.20,123456\r\n"},
        {"METATEXT", "SH600000 20030616 10.00 10.50 9.80 10.20 123456\r\n"},
        {"METATEXT", "2003-06-16,10.00,10.50,9.80,10.20,123456\r\n"}, // would read as the year 2003
        {"GET", "2003/06/16,10.00,10.50,9.80,10.20,123456\r\n"},
        {"CSV", "Date,Open,High,Low,Close,Volume\r\n"},
        {"CSV", ""},
        {"CSV", "\xEF\xBB\xBF"},
    };
    for (const auto& c : cases) {
        DataFolder folder;
        BarSeries bars;
        bars.append(KLineRec{20030101, 1, 1, 1, 1, 1, 1});
        ASSERT_EQ(readText(folder, c.text, c.format, bars), ReadStatus::Read) << c.text;
        EXPECT_EQ(bars.BarCount(), 0) << c.text;
    }
}

TEST(TextReader, ByteOrderMarkDashesAndACutLastLine) {
    DataFolder folder;
    BarSeries bars;
    // A UTF-8 byte-order mark before the first date; dashes where the layouts take any separator; the last
    // line cut short before its close.
    ASSERT_EQ(readText(folder,
                       "\xEF\xBB\xBF"
                       "2003-06-16,10.00,10.50,9.80,10.20,123456,0\r\n"
                       "2003-06-17,10.30,10.60,10.10,10.40,1000,0\r\n"
                       "2003-06-18,10.40,10.70,10",
                       "CSV", bars),
              ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 2);
    expectJuneBar(bars.at(1));
    EXPECT_EQ(bars.at(2).DateNum, 20030617);
    EXPECT_FLOAT_EQ(bars.at(2).LowPrice, 10.1f);
    ASSERT_EQ(readText(folder,
                       "\xEF\xBB\xBF"
                       "06-16-2003 10.00 10.50 9.80 10.20 123456 0\n",
                       "GET", bars),
              ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1);
    expectJuneBar(bars.at(1));
    // A byte-order mark only counts at the start of the file.
    ASSERT_EQ(readText(folder,
                       "20030616,1,1,1,1\n\xEF\xBB\xBF"
                       "20030617,1,1,1,1\n",
                       "METATEXT", bars),
              ReadStatus::Read);
    ASSERT_EQ(bars.BarCount(), 1);
    EXPECT_EQ(bars.at(1).DateNum, 20030616);
}
