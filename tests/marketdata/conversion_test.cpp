// The conversion engine on small data folders: the lists of each source kind, the output lines, what a
// stock that reads nothing leaves, failed and cancelled writes, outputs of one name in list order, and
// garbage inputs.
#include "marketdata/conversion.h"
#include "marketdata/name_table_fixture.h"
#include "marketdata/quote_fixture.h"
#include "marketdata/text_quote_writer.h"
#include "platform/messages.h"
#include "platform/number_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

using namespace marketdata;
using quotefixture::DataFolder;
using quotefixture::Rec40;

namespace {

// Messages captured for the test's length.
struct CapturedMessages {
    // Routes every message to sink for as long as this object lives, and removes the sink again on
    // destruction.
    platform::RecordingMessageSink sink;
    CapturedMessages() { platform::setMessageSink(&sink); }
    ~CapturedMessages() { platform::setMessageSink(nullptr); }
};

// Returns empty bytes for a file that cannot be read, so a missing output compares like an empty
// one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists names sorted, including hidden ones so that leftover dot-named temporary files show up.
// Folders are not listed, so a folder made in an output's place never appears.
QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

// Makes n weekday records from `from`, the i-th built by dayRec with base + 10·i: with base 10000
// these are 10000, 10010, 10020 and so on.
std::vector<Rec40> days(qint32 from, int n, qint32 base = 10000) {
    std::vector<Rec40> out;
    int i = 0;
    for (qint32 d : quotefixture::weekdays(from, n))
        out.push_back(quotefixture::dayRec(d, base + 10 * (i++)));
    return out;
}

// The line of one bar the plain way: numText per field and the date cut from its decimal text.
QByteArray plainLine(const KLineRec& bar, int format) {
    const QString s = QString::number(bar.DateNum);
    QString line;
    if (format == 0)
        line =
            QLatin1Char(' ') + s.mid(0, 4) + QLatin1Char('/') + s.mid(4, 2) + QLatin1Char('/') + s.mid(6, 2);
    else if (format == 1 || format == 3)
        line = s.mid(4, 2) + QLatin1Char('/') + s.mid(6, 2) + QLatin1Char('/') + s.mid(0, 4);
    else
        line = platform::numText(int(bar.DateNum));
    for (float v : {bar.OpenPrice, bar.HighPrice, bar.LowPrice, bar.ClosePrice, bar.Volume, bar.Amount})
        line += QLatin1Char(',') + platform::numText(v);
    return line.toLatin1() + "\r\n";
}

// Bars are numbered from 1 to BarCount().
QByteArray plainFile(const BarSeries& bars, int format) {
    QByteArray out;
    for (int i = 1; i <= bars.BarCount(); ++i)
        out += plainLine(bars[i], format);
    return out;
}

// Runs a conversion with a cancel flag that nothing ever sets.
ConversionCounts run(const ConversionPlan& plan, qint16 format, const QString& target, int threads = 1,
                     ConversionProgress* progress = nullptr) {
    std::atomic<bool> cancel{false};
    return runConversion(plan, format, target, threads, cancel, progress);
}

} // namespace

// The code is the text before the first dot or space, cut to six characters: "6000001.DAY" gives
// "600000" and ".DAY" gives "". CutAtNul keeps the text before the first NUL, so a leading NUL
// gives an empty string.
TEST(ConversionNames, CodesOfListedNames) {
    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"600000.DAY", "600000"},
        {"0001.DAY", "0001"},
        {"1A0001.day", "1A0001"},
        {"6000001.DAY", "600000"},
        {"0001 名称  ", "0001"},
        {"600000 浦发银行", "600000"},
        {"", ""},
        {".DAY", ""},
        {"12", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listedCode(QString::fromUtf8(c.name)), QString::fromUtf8(c.code)) << c.name;
    EXPECT_EQ(CutAtNul(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")), QStringLiteral("ab"));
    EXPECT_EQ(CutAtNul(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(CutAtNul(QString(QChar(0))), QString());
}

// The pattern matches either case of the extension, and only files. A missing folder, a path that
// is a file, and an empty path each return nothing and show the same message once.
TEST(ConversionNames, ListFilesMatchesEitherCaseAndOnlyFiles) {
    CapturedMessages messages;
    DataFolder data;
    data.write("a/600000.DAY", "x");
    data.write("a/600001.day", "x");
    data.write("a/600002.txt", "x");
    data.mkdir("a/600003.DAY"); // a folder is no file
    const auto names = ListFiles(data.path() + "/a", "*.DAY");
    ASSERT_TRUE(names);
    QStringList sorted = *names;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"600000.DAY", "600001.day"}));
    EXPECT_TRUE(messages.sink.texts.isEmpty());

    EXPECT_FALSE(ListFiles(data.path() + "/none", "*.DAY"));
    data.write("file", "x");
    EXPECT_FALSE(ListFiles(data.path() + "/file", "*.DAY")); // a file is no folder
    EXPECT_FALSE(ListFiles(QString(), "*.DAY"));
    EXPECT_EQ(messages.sink.texts, QStringList(3, QStringLiteral("没有发现原目录")));
}

// Records with an empty code are passed over and names end at a NUL. The 100 bytes of a partial
// record at the end give no entry. The backslash path is resolved under the data folder. A missing
// file, or 1000 bytes of '7', gives an empty list.
TEST(ConversionNames, StkinfoListPassesOverEmptyRecordsAndCutsAtNul) {
    DataFolder data;
    fixture::writeFile(data.path(), "DATA/SZ/Stkinfo.dat",
                       fixture::fenxijiaStore({{"000001", fixture::gbk("平安")},
                                               {"0002", QByteArray("AB\0CD", 5)},
                                               {"", "empty"},
                                               {"000004", "XYZXYZ"}}) +
                           QByteArray(100, '\x01')); // a cut-off last record is no record
    const QStringList list = ReadStkinfoList(data.path(), "\\DATA\\SZ\\Stkinfo.dat");
    EXPECT_EQ(list, (QStringList{QStringLiteral("000001 平安    "), "0002 AB    ", "000004 XYZXYZ"}));
    EXPECT_TRUE(ReadStkinfoList(data.path(), "\\DATA\\SH\\Stkinfo.dat").isEmpty());
    fixture::writeFile(data.path(), "short.dat", QByteArray(1000, '7'));
    EXPECT_TRUE(ReadStkinfoList(data.path(), "short.dat").isEmpty());
}

// The record is built as date, open, close, high, low, volume, amount, but the line is written as
// open, high, low, close, volume, amount. Formats 7 and -1 fall back to format 2's layout. An
// amount of 15500000 is written as "1.55E+07", and zero fields are written as "0". Splitting on
// '\n' gives the two lines plus an empty tail.
TEST(ConversionLines, LayoutsOfOneBar) {
    BarSeries bars;
    bars.append(KLineRec{20030616, 12.5f, 12.6f, 12.8f, 12.3f, 123456.0f, 15500000.0f});
    bars.append(KLineRec{20030617, 12.5f, 12.6f, 12.8f, 12.3f, 0.0f, 0.0f});
    const struct {
        qint16 format;
        const char* first;
    } cases[] = {
        {0, " 2003/06/16, 12.5, 12.8, 12.3, 12.6, 123456, 1.55E+07\r\n"},
        {1, "06/16/2003, 12.5, 12.8, 12.3, 12.6, 123456, 1.55E+07\r\n"},
        {2, " 20030616, 12.5, 12.8, 12.3, 12.6, 123456, 1.55E+07\r\n"},
        {3, "06/16/2003, 12.5, 12.8, 12.3, 12.6, 123456, 1.55E+07\r\n"},
        {7, " 20030616, 12.5, 12.8, 12.3, 12.6, 123456, 1.55E+07\r\n"},
        {-1, " 20030616, 12.5, 12.8, 12.3, 12.6, 123456, 1.55E+07\r\n"},
    };
    for (const auto& c : cases) {
        QByteArray out;
        appendTextQuoteLines(bars, c.format, out);
        const QList<QByteArray> lines = out.split('\n');
        ASSERT_EQ(lines.size(), 3) << c.format;
        EXPECT_EQ(lines[0] + '\n', QByteArray(c.first)) << c.format;
        EXPECT_TRUE(lines[1].endsWith(", 0, 0\r")) << lines[1].toStdString();
    }
}

// Over 3000 bars, every fifth date is any 32-bit integer. Every seventh bar has random bit
// patterns for its fields (so NaNs and subnormals occur), every eleventh takes values from
// specials, and the rest take thousandths between -1000 and 100000. Format 9 checks the fallback
// layout.
TEST(ConversionLines, FastLinesEqualThePlainOnes) {
    // Garbage as readers may hand it on: odd dates, negative, tiny, huge and non-finite numbers.
    std::mt19937 random(7);
    std::uniform_int_distribution<qint32> anyInt(std::numeric_limits<qint32>::min(),
                                                 std::numeric_limits<qint32>::max());
    std::uniform_int_distribution<int> thousandths(-1000000, 100000000);
    const float specials[] = {0.0f,         -0.0f,      1e-9f,
                              0.001f,       0.0009999f, 9999999.5f,
                              1e7f,         3e38f,      std::numeric_limits<float>::infinity(),
                              std::nanf("")};
    BarSeries bars;
    for (int i = 0; i < 3000; ++i) {
        KLineRec r;
        r.DateNum = i % 5 == 0 ? anyInt(random) : 19900101 + i;
        float* fields[] = {&r.OpenPrice, &r.ClosePrice, &r.HighPrice, &r.LowPrice, &r.Volume, &r.Amount};
        for (float* f : fields) {
            if (i % 7 == 0) {
                // mt19937 yields 32 bits, copied unchanged into the float.
                const quint32 bits = random();
                std::memcpy(f, &bits, 4);
            } else if (i % 11 == 0) {
                *f = specials[random() % std::size(specials)];
            } else {
                *f = float(double(thousandths(random)) / 1000.0);
            }
        }
        bars.append(r);
    }
    for (qint16 format : {0, 1, 2, 3, 9}) {
        QByteArray fast;
        appendTextQuoteLines(bars, format, fast);
        EXPECT_EQ(fast, plainFile(bars, format)) << format;
    }
}

// Source 0 lists both markets' day folders: three Shenzhen stocks, two Shanghai stocks and the
// extra 1A0001, six items in all. The run uses three threads. The 600000 output is compared with
// the reference lines of the same bars read directly.
TEST(ConversionRunTest, TwoQianlongMarketsWriteOneFilePerStock) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    const auto bytes = quotefixture::qianlongBytes(days(20030602, 5));
    for (const char* code : {"000002", "000004", "000005"})
        data.write(QStringLiteral("data/sznse/day/%1.DAY").arg(code), bytes);
    for (const char* code : {"600000", "600004"})
        data.write(QStringLiteral("data/shase/day/%1.DAY").arg(code), bytes);

    ConversionPlan plan = planConversion(data.path(), 0, 1);
    ASSERT_EQ(plan.items.size(), 6u);
    EXPECT_EQ(plan.items.back().read, "1A0001"); // the extra name closes the Shanghai list
    ConversionCounts counts = run(plan, 0, target.path(), 3);
    EXPECT_EQ(filesIn(target.path()),
              (QStringList{"000002.txt", "000004.txt", "000005.txt", "600000.txt", "600004.txt"}));
    EXPECT_EQ(counts.listed, 6);
    EXPECT_EQ(counts.written, 5);
    EXPECT_EQ(counts.readNothing, 1); // 1A0001 without 000001.DAY in the Shanghai folder
    EXPECT_EQ(counts.failed, 0);
    EXPECT_TRUE(messages.sink.texts.isEmpty());
    BarSeries expected;
    ASSERT_EQ(ReadQianlongQuotes(data.path(), "600000", 1, 0, 0, expected), ReadStatus::Read);
    EXPECT_EQ(readAll(target.path() + "/600000.txt"), plainFile(expected, 0));

    // With the index's own number in the Shanghai folder, 1A0001 reads it.
    data.write("data/shase/day/000001.DAY", quotefixture::qianlongBytes(days(20030602, 3, 2000000)));
    // Now the Shanghai folder also lists 000001, so there are seven items. 1A0001 is written from
    // 000001.DAY, which gives six files, while 000001 itself reads nothing.
    counts = run(planConversion(data.path(), 5, 1), 0, target.path(), 3);
    EXPECT_TRUE(QFileInfo::exists(target.path() + "/1A0001.txt"));
    EXPECT_EQ(readAll(target.path() + "/1A0001.txt").count('\n'), 3);
    EXPECT_EQ(counts.written, 6); // 000001.DAY itself is a Shenzhen code: not read from there
    EXPECT_EQ(counts.readNothing, 1);
}

// 1A0001 is listed twice but gives one output file, so written counts 3 for both one and four
// threads.
TEST(ConversionRunTest, EndTextCountsFilesNotWrites) {
    CapturedMessages messages;
    DataFolder data;
    const auto bytes = quotefixture::qianlongBytes(days(20030602, 4));
    data.write("data/sznse/day/000002.DAY", bytes);
    data.write("data/shase/day/600000.DAY", bytes);
    // The composite's own file: listed from the folder and again as the extra name, one output.
    data.write("data/shase/day/1A0001.DAY", bytes);
    const ConversionPlan plan = planConversion(data.path(), 0, 1);
    ASSERT_EQ(plan.items.size(), 4u);
    for (int threads : {1, 4}) {
        QTemporaryDir target;
        const ConversionCounts counts = run(plan, 0, target.path(), threads);
        EXPECT_EQ(filesIn(target.path()), (QStringList{"000002.txt", "1A0001.txt", "600000.txt"}));
        EXPECT_EQ(counts.written, 3) << threads;
        EXPECT_EQ(conversionEndText(counts), QStringLiteral("转换完成：写入 3 个文件，0 个股票无数据"));
    }

    // A name listed twice whose output cannot be written is one file that failed.
    QTemporaryDir target;
    // A folder named 1A0001.txt blocks both entries of that name, and the failure counts once,
    // next to two written files.
    ASSERT_TRUE(QDir(target.path()).mkdir("1A0001.txt"));
    const ConversionCounts counts = run(plan, 0, target.path(), 2);
    EXPECT_EQ(counts.written, 2);
    EXPECT_EQ(counts.failed, 1);
    EXPECT_EQ(counts.firstFailedFile, target.path() + "/1A0001.txt");
    EXPECT_TRUE(
        conversionEndText(counts).startsWith(QStringLiteral("转换失败：1 个文件未能写入，写入 2 个文件")));
}

// Planning reports each missing market folder with one message. Without the Shanghai folder, the
// extra 1A0001 is not added.
TEST(ConversionRunTest, MissingMarketFoldersAreToldBeforeAnyStock) {
    CapturedMessages messages;
    DataFolder data;
    data.write("data/sznse/day/000002.DAY", quotefixture::qianlongBytes(days(20030602, 2)));
    ConversionPlan plan = planConversion(data.path(), 0, 1);
    EXPECT_EQ(messages.sink.texts, QStringList{QStringLiteral("没有发现原目录")});
    EXPECT_EQ(plan.items.size(), 1u); // no Shanghai folder: no 1A0001 either

    messages.sink.texts.clear();
    // With neither market folder there are two messages and an empty plan.
    plan = planConversion(data.path() + "/nothing", 1, 1);
    EXPECT_EQ(messages.sink.texts, QStringList(2, QStringLiteral("没有发现原目录")));
    EXPECT_TRUE(plan.items.empty());
    messages.sink.texts.clear();
    // Source indices 15 and -1, outside the 15 choices, give empty plans with no message.
    EXPECT_TRUE(planConversion(data.path(), 15, 1).items.empty());
    EXPECT_TRUE(planConversion(data.path(), -1, 1).items.empty());
    EXPECT_TRUE(messages.sink.texts.isEmpty());
}

// Shenglong folders and extensions are found in any letter case. Output format 1 starts each line
// with MM/DD/YYYY.
TEST(ConversionRunTest, ShenglongFolders) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    data.write("Data/Sz/Day/000002.DAY", quotefixture::shenglongBytes(days(20030602, 4)));
    data.write("Data/sh/DAY/600000.day", quotefixture::shenglongBytes(days(20030602, 2)));
    const ConversionCounts counts = run(planConversion(data.path(), 1, 1), 1, target.path());
    EXPECT_EQ(counts.written, 2);
    EXPECT_EQ(filesIn(target.path()), (QStringList{"000002.txt", "600000.txt"}));
    EXPECT_EQ(readAll(target.path() + "/000002.txt").count('\n'), 4);
    EXPECT_TRUE(readAll(target.path() + "/600000.txt").startsWith("06/02/2003,"));
}

// Fenxijia day.dat stores per market, listed through each market's Stkinfo.dat. The empty record
// is passed over, which gives three Shenzhen items and one Shanghai item, with no extra 1A0001.
TEST(ConversionRunTest, FenxijiaCodeListsOfBothMarkets) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    // n daily records from 2 June 2003, all with the same prices, volume and amount.
    const auto records = [](int n) {
        std::vector<quotefixture::FxRecord> out;
        for (int i = 0; i < n; ++i)
            out.push_back({quotefixture::secondsOf(2003, 6, 2 + i), 10, 11, 9, 10.5f, 1000, 5e6f});
        return out;
    };
    quotefixture::FxStore sz;
    sz.entries = {{"000001", 2, {0}}, {"000002", 3, {1}}, {"000004", 1, {2}}};
    sz.blocks = {{0, records(2)}, {1, records(3)}, {2, records(1)}};
    data.write("DATA/SZ/day.dat", quotefixture::fenxijiaBytes(sz));
    quotefixture::FxStore sh;
    sh.entries = {{"600000", 4, {0}}};
    sh.blocks = {{0, records(4)}};
    data.write("DATA/SH/day.dat", quotefixture::fenxijiaBytes(sh));
    fixture::writeFile(data.path(), "DATA/SZ/Stkinfo.dat",
                       fixture::fenxijiaStore({{"000001", "A"}, {"000002", "B"}, {"", ""}, {"000004", "D"}}));
    fixture::writeFile(data.path(), "DATA/SH/Stkinfo.dat", fixture::fenxijiaStore({{"600000", "E"}}));

    const ConversionPlan plan = planConversion(data.path(), 2, 1);
    ASSERT_EQ(plan.items.size(), 4u);
    EXPECT_EQ(plan.items[2].read, "000004"); // the fourth record is the third entry
    const ConversionCounts counts = run(plan, 2, target.path(), 2);
    EXPECT_EQ(filesIn(target.path()), (QStringList{"000001.txt", "000002.txt", "000004.txt", "600000.txt"}));
    EXPECT_EQ(counts.written, 4);
    EXPECT_EQ(readAll(target.path() + "/600000.txt").count('\n'), 4);
    EXPECT_TRUE(messages.sink.texts.isEmpty()); // a missing code list tells nothing
}

// The text source lists .txt files in either case but not .csv. The header line is dropped, and
// the numbers are rewritten in format 0: "10.00" becomes " 10". notes.TXT has no quotes, so it
// reads nothing.
TEST(ConversionRunTest, TextSourceIntoAnotherFolderAndIntoItsOwn) {
    CapturedMessages messages;
    DataFolder data;
    const QByteArray csv = "Date,Open,High,Low,Close,Volume,OpenInt\r\n"
                           "2003/06/16,10.00,10.50,9.80,10.20,123456,0\r\n"
                           "2003/06/17,10.20,10.60,10.00,10.40,100000,0\r\n";
    data.write("600000.txt", csv);
    data.write("notes.TXT", "no quotes here\r\n");
    data.write("other.csv", csv);
    const QByteArray converted = " 2003/06/16, 10, 10.5, 9.8, 10.2, 123456, 0\r\n"
                                 " 2003/06/17, 10.2, 10.6, 10, 10.4, 100000, 0\r\n";

    QTemporaryDir target;
    ConversionCounts counts = run(planConversion(data.path(), 11, 1), 0, target.path());
    EXPECT_EQ(filesIn(target.path()), QStringList{"600000.txt"});
    EXPECT_EQ(readAll(target.path() + "/600000.txt"), converted);
    EXPECT_EQ(counts.written, 1);
    EXPECT_EQ(counts.readNothing, 1);

    // Into its own folder: each file is replaced by its converted form; one without quotes stays as it was.
    counts = run(planConversion(data.path(), 11, 1), 0, data.path(), 4);
    EXPECT_EQ(readAll(data.path() + "/600000.txt"), converted);
    EXPECT_EQ(readAll(data.path() + "/notes.TXT"), QByteArray("no quotes here\r\n"));
    EXPECT_EQ(filesIn(data.path()), (QStringList{"600000.txt", "notes.TXT", "other.csv"}));
}

// The plan is built by hand, bypassing folder listing. 000001 gives 500 lines, while 300001 and
// the 15-byte 000002 read nothing, so their earlier outputs stay byte for byte.
TEST(ConversionRunTest, StocksThatReadNothingLeaveOldOutputs) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    data.write("data/sznse/day/000001.DAY", quotefixture::qianlongBytes(days(19950102, 500)));
    data.write("data/sznse/day/300001.DAY", quotefixture::qianlongBytes(days(20030602, 5)));
    data.write("data/sznse/day/000002.DAY", QByteArray(15, '\x05')); // shorter than half a record
    for (const char* name : {"300001.txt", "000002.txt"}) {
        QFile f(target.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old output\r\n");
    }
    ConversionPlan plan;
    plan.fPath = data.path();
    plan.DataVal = 0;
    for (const char* code : {"000001", "300001", "000002"})
        plan.items.push_back({code, code, code});
    const ConversionCounts counts = run(plan, 0, target.path());
    EXPECT_EQ(readAll(target.path() + "/000001.txt").count('\n'), 500);
    EXPECT_EQ(readAll(target.path() + "/300001.txt"), QByteArray("old output\r\n"));
    EXPECT_EQ(readAll(target.path() + "/000002.txt"), QByteArray("old output\r\n"));
    EXPECT_EQ(counts.written, 1);
    EXPECT_EQ(counts.readNothing, 2);
    EXPECT_EQ(conversionEndText(counts), QStringLiteral("转换完成：写入 1 个文件，2 个股票无数据"));
}

// 平安, 00-02 and " 1" are not codes, so three names are skipped. In the text source, a\\b is
// skipped too. The skipped clause appears in the end text only here, where its count is not zero.
TEST(ConversionRunTest, NamesThatAreNoCodesAreSkippedAndCounted) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    const auto bytes = quotefixture::qianlongBytes(days(20030602, 2));
    data.write("data/sznse/day/000002.DAY", bytes);
    data.write(QStringLiteral("data/sznse/day/平安.DAY"), bytes);
    data.write("data/sznse/day/00-02.DAY", bytes);
    data.write("data/sznse/day/ 1.DAY", bytes);
    data.write("txt/a\\b.txt", "2003/06/16,1,1,1,1,1,1\r\n");
    ConversionCounts counts = run(planConversion(data.path(), 0, 1), 0, target.path());
    EXPECT_EQ(counts.skipped, 3);
    EXPECT_EQ(counts.written, 1);
    counts = run(planConversion(data.path() + "/txt", 11, 1), 0, target.path());
    EXPECT_EQ(counts.skipped, 1);
    EXPECT_EQ(filesIn(target.path()), QStringList{"000002.txt"});
    EXPECT_EQ(conversionEndText(counts),
              QStringLiteral("转换完成：写入 0 个文件，0 个股票无数据，跳过 1 个无效名称"));
}

// The folder in 000003.txt's place stays. The other two outputs are written, and the failure
// records its path and a non-empty error. Hidden files are listed, so a leftover temporary file
// would show here.
TEST(ConversionRunTest, FailedWritesKeepTheOldFilesAndAreTold) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    const auto bytes = quotefixture::qianlongBytes(days(20030602, 3));
    for (const char* code : {"000002", "000003", "000004"})
        data.write(QStringLiteral("data/sznse/day/%1.DAY").arg(code), bytes);
    // A folder where an output goes cannot be replaced, whoever runs the test.
    ASSERT_TRUE(QDir(target.path()).mkdir("000003.txt"));
    ConversionPlan plan;
    plan.fPath = data.path();
    plan.DataVal = 0;
    for (const char* code : {"000002", "000003", "000004"})
        plan.items.push_back({code, code, code});
    ConversionCounts counts = run(plan, 0, target.path(), 2);
    EXPECT_EQ(counts.written, 2);
    EXPECT_EQ(counts.failed, 1);
    EXPECT_EQ(counts.firstFailedFile, target.path() + "/000003.txt");
    EXPECT_FALSE(counts.firstFailedError.isEmpty());
    EXPECT_TRUE(QFileInfo(target.path() + "/000003.txt").isDir());
    EXPECT_EQ(filesIn(target.path()), (QStringList{"000002.txt", "000004.txt"})); // no temporary file
    EXPECT_TRUE(conversionEndText(counts).startsWith(QStringLiteral("转换失败：1 个文件未能写入")));
    EXPECT_TRUE(conversionFailureMessage(counts).contains(target.path() + "/000003.txt"));
}

// Makes the target read-only. If the user can still write there, permissions are restored and the
// test is skipped. Permissions are restored right after the run so that the checks and the
// folder's removal can proceed. Both threads see the single stock fail and the old file stay.
TEST(ConversionRunTest, ReadOnlyTargetFailsAndKeepsOldFiles) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    data.write("data/sznse/day/000002.DAY", quotefixture::qianlongBytes(days(20030602, 3)));
    {
        QFile f(target.path() + "/000002.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (::access(QFile::encodeName(target.path()).constData(), W_OK) == 0) {
        QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "permissions do not bind this user (the folder-in-place case covers the failure)";
    }
    const ConversionCounts counts = run(planConversion(data.path(), 0, 1), 0, target.path(), 2);
    QFile::setPermissions(target.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(counts.failed, 1);
    EXPECT_EQ(counts.written, 0);
    EXPECT_EQ(counts.firstFailedFile, target.path() + "/000002.txt");
    EXPECT_EQ(readAll(target.path() + "/000002.txt"), QByteArray("old\r\n"));
    EXPECT_EQ(filesIn(target.path()), QStringList{"000002.txt"});
}

// A file-size limit of 8192 bytes stops the roughly 25 KB output part way. With SIGXFSZ at its
// default, the child is killed mid-write. With SIGXFSZ ignored, the write fails and the child
// exits 0 only if it counted one failure and no write. Either way the parent finds just the old
// file.
TEST(ConversionRunTest, AWriteCutShortLeavesNoTemporaryFile) {
    // The child is forked, so that it writes into this test's folders.
    GTEST_FLAG_SET(death_test_style, "fast");
    DataFolder data;
    QTemporaryDir target;
    data.write("data/sznse/day/000002.DAY", quotefixture::qianlongBytes(days(19950102, 500)));
    {
        QFile f(target.path() + "/000002.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    ConversionPlan plan;
    plan.fPath = data.path();
    plan.DataVal = 0;
    plan.items.push_back({"000002", "000002", "000002"});
    // A file-size limit far below the output's 25 KB: the write stops part way.
    const auto convertUnderLimit = [&](void (*onSignal)(int)) {
        const rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
        const ConversionCounts counts = run(plan, 0, target.path());
        std::_Exit(counts.failed == 1 && counts.written == 0 ? 0 : 1);
    };
    // Killed in the middle of the write (the signal's default action), and the write refused (ignored).
    EXPECT_EXIT(convertUnderLimit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EXIT(convertUnderLimit(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EQ(filesIn(target.path()), QStringList{"000002.txt"});
    EXPECT_EQ(readAll(target.path() + "/000002.txt"), QByteArray("old\r\n"));
}

// The hook runs after the full output is linked under its temporary name and before the rename.
// SIGKILL there leaves that file behind, named .quillon-<pid>-<n>.tmp, with the dead child's pid
// in group 1.
TEST(ConversionRunTest, TemporaryFileOfARunKilledBeforeItsRenameIsRemovedByTheNextRun) {
    // The child is forked, so that it writes into this test's folders.
    GTEST_FLAG_SET(death_test_style, "fast");
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    data.write("data/sznse/day/000002.DAY", quotefixture::qianlongBytes(days(20030602, 5)));
    {
        QFile f(target.path() + "/000002.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    ConversionPlan plan;
    plan.fPath = data.path();
    plan.DataVal = 0;
    plan.items.push_back({"000002", "000002", "000002"});
    // Killed once the whole output is linked under its temporary name, before the rename over the old file.
    EXPECT_EXIT(
        {
            setBetweenLinkAndRename([] { std::raise(SIGKILL); });
            run(plan, 0, target.path());
        },
        testing::KilledBySignal(SIGKILL), "");
    QStringList left = filesIn(target.path());
    left.removeOne("000002.txt");
    ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
    const QRegularExpressionMatch killed =
        QRegularExpression(QStringLiteral("^\\.quillon-([0-9]+)-[0-9]+\\.tmp$")).match(left[0]);
    ASSERT_TRUE(killed.hasMatch()) << left[0].toStdString();
    EXPECT_EQ(readAll(target.path() + "/000002.txt"), QByteArray("old\r\n"));

    // Beside it: the files of running processes, and names and kinds of file that are not the writer's.
    const QString gone = killed.captured(1);
    const QString self = QString::number(::getpid());
    // Look-alikes that must survive: the temporaries of this process and of pid 1, which are both
    // running, and names differing from the pattern by a leading zero, a suffix, a missing dot,
    // letter case, a non-number or an extra dash. A folder and a symlink with the exact dead-pid
    // name also stay.
    const QStringList kept = {
        ".quillon-" + self + "-7.tmp",      ".quillon-1-3.tmp",
        ".quillon-" + gone + "-01.tmp",     ".quillon-0" + gone + "-1.tmp",
        ".quillon-" + gone + "-1.tmp.part", "quillon-" + gone + "-1.tmp",
        ".quillon-" + gone + "-1.TMP",      ".Quillon-" + gone + "-1.tmp",
        ".quillon-" + gone + "-x.tmp",      ".quillon--" + gone + "-1.tmp",
    };
    for (const QString& name : kept) {
        QFile f(target.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_TRUE(QDir(target.path()).mkdir(".quillon-" + gone + "-2.tmp"));
    ASSERT_TRUE(QFile::link(target.path() + "/000002.txt", target.path() + "/.quillon-" + gone + "-3.tmp"));

    // The next run removes only the dead child's regular temporary file and still writes the whole
    // output.
    const ConversionCounts counts = run(plan, 0, target.path());
    EXPECT_EQ(counts.written, 1);
    EXPECT_FALSE(QFileInfo::exists(target.path() + "/" + left[0])) << "the killed run's file is removed";
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(target.path() + "/" + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(target.path() + "/.quillon-" + gone + "-2.tmp").isDir());
    EXPECT_TRUE(QFileInfo(target.path() + "/.quillon-" + gone + "-3.tmp").isSymLink());
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(data.path(), "000002", 1, 0, 0, bars), ReadStatus::Read);
    EXPECT_EQ(readAll(target.path() + "/000002.txt"), plainFile(bars, 0));
}

namespace {
// Raises the shared cancel flag whenever a stock is taken in hand, so the run stops after its
// first stocks. shown records the codes but is not checked.
struct CancelAtFirstStock : ConversionProgress {
    std::atomic<bool>& cancel;
    QStringList shown;
    explicit CancelAtFirstStock(std::atomic<bool>& c) : cancel(c) {}
    void stockInHand(const QString& code) override {
        shown << code;
        cancel.store(true);
    }
};
} // namespace

// There are 40 identical stocks of 2000 days on four threads. After cancelling, fewer than 40
// finish. Every file left must be whole, matching one reference, or the untouched old 000002.txt,
// with nothing temporary.
TEST(ConversionRunTest, CancelLeavesNoUnfinishedFile) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    const auto bytes = quotefixture::qianlongBytes(days(19950102, 2000));
    for (int i = 0; i < 40; ++i)
        data.write(QStringLiteral("data/sznse/day/%1.DAY").arg(2 + i, 6, 10, QLatin1Char('0')), bytes);
    {
        QFile f(target.path() + "/000002.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    const ConversionPlan plan = planConversion(data.path(), 0, 1);
    std::atomic<bool> cancel{false};
    CancelAtFirstStock progress(cancel);
    const ConversionCounts counts = runConversion(plan, 0, target.path(), 4, cancel, &progress);
    EXPECT_TRUE(counts.cancelled);
    EXPECT_LT(counts.written + counts.readNothing, 40);
    // Every file there is the old one or a whole output; nothing temporary is left.
    BarSeries bars;
    ASSERT_EQ(ReadQianlongQuotes(data.path(), "000002", 1, 0, 0, bars), ReadStatus::Read);
    const QByteArray whole = plainFile(bars, 0);
    for (const QString& name : filesIn(target.path())) {
        ASSERT_TRUE(name.endsWith(".txt")) << name.toStdString();
        const QByteArray text = readAll(target.path() + "/" + name);
        EXPECT_TRUE(text == whole || (name == "000002.txt" && text == "old\r\n")) << name.toStdString();
    }
    EXPECT_TRUE(conversionEndText(counts).startsWith(QStringLiteral("转换中止")));
}

// a.txt and a.TXT both write a.txt. The first listed is long, 15000 lines, and the second has one
// line. The final file must be the second's, even with eight threads and 60 other stocks running.
TEST(ConversionRunTest, OutputsOfOneNameAreWrittenInListOrder) {
    CapturedMessages messages;
    DataFolder data;
    // a.txt and a.TXT both give a.txt; other stocks keep the workers busy around them.
    data.write("a.txt", "");
    data.write("a.TXT", "");
    for (int i = 0; i < 60; ++i)
        data.write(QStringLiteral("%1.txt").arg(600000 + i), "2003/06/16,3,3,3,3,3,3\r\n");
    const ConversionPlan plan = planConversion(data.path(), 11, 1);
    QStringList order;
    for (const ConversionItem& item : plan.items) {
        if (item.output == "a")
            order << item.read;
    }
    ASSERT_EQ(order.size(), 2);
    // The earlier one is long, so that it would end last if the two ran side by side.
    QByteArray longer;
    for (int i = 0; i < 15000; ++i)
        longer += "2003/06/16,1,1,1,1,1,1\r\n";
    data.write(order[0], longer);
    data.write(order[1], "2003/06/17,2,2,2,2,2,2\r\n");
    for (int round = 0; round < 6; ++round) {
        // A fresh folder each time: a rename over an old file waits for the file system.
        QTemporaryDir target;
        const ConversionCounts counts = run(plan, 0, target.path(), 8);
        // 60 numbered stocks plus a.txt once.
        ASSERT_EQ(counts.written, 61); // a.txt once
        ASSERT_EQ(readAll(target.path() + "/a.txt"), QByteArray(" 2003/06/17, 2, 2, 2, 2, 2, 2\r\n"))
            << round;
    }
}

// 30 stocks of differing lengths and prices in format 3 must give the same names and bytes on one
// thread and on eight.
TEST(ConversionRunTest, ManyThreadsWriteWhatOneWrites) {
    CapturedMessages messages;
    DataFolder data;
    for (int i = 0; i < 30; ++i)
        data.write(QStringLiteral("data/shase/day/%1.day").arg(600000 + i),
                   quotefixture::qianlongBytes(days(20000103, 50 + 13 * i, 5000 + 97 * i)));
    const ConversionPlan plan = planConversion(data.path(), 0, 1);
    QTemporaryDir one, many;
    EXPECT_EQ(run(plan, 3, one.path(), 1).written, 30);
    EXPECT_EQ(run(plan, 3, many.path(), 8).written, 30);
    const QStringList names = filesIn(one.path());
    EXPECT_EQ(names, filesIn(many.path()));
    for (const QString& name : names)
        EXPECT_EQ(readAll(one.path() + "/" + name), readAll(many.path() + "/" + name)) << name.toStdString();
}

// Random bytes serve as Qianlong day files and text files, with a one-byte-filled code list of odd
// length and a day.dat of 0xff. For each source kind there are no failures, and every listed item
// is written, reads nothing or is skipped.
TEST(ConversionRunTest, GarbageInputsGiveCountsNotCrashes) {
    CapturedMessages messages;
    DataFolder data;
    QTemporaryDir target;
    std::mt19937 random(99);
    for (int i = 0; i < 20; ++i) {
        QByteArray junk(int(random() % 4000), '\0');
        for (char& c : junk)
            c = char(random());
        data.write(QStringLiteral("data/sznse/day/%1.DAY").arg(2 + i, 6, 10, QLatin1Char('0')), junk);
        data.write(QStringLiteral("DATA/SZ/Stkinfo.dat"), QByteArray(1956200 + 176 * 3 + 77, char(i)));
        data.write(QStringLiteral("txt/%1.txt").arg(i), junk);
    }
    data.write("DATA/SZ/day.dat", QByteArray(3000, '\xff'));
    for (qint16 kind : {0, 2, 11}) {
        const QString folder = kind == 11 ? data.path() + "/txt" : data.path();
        const ConversionCounts counts = run(planConversion(folder, kind, 1), 0, target.path(), 4);
        EXPECT_EQ(counts.failed, 0) << kind;
        EXPECT_EQ(counts.listed, counts.written + counts.readNothing + counts.skipped) << kind;
    }
    // The target is shared across the three runs. No hidden or temporary file may be left in it.
    for (const QString& name : filesIn(target.path()))
        EXPECT_TRUE(name.endsWith(".txt") && !name.startsWith('.')) << name.toStdString();
}
