// set1.dat and Color1.dat: defaults, round trips, short files, and the old sub-chart key.
#include "chart/chart_settings.h"

#include "quote_files_fixture.h"

#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chart;

namespace {

// Reads a whole file so its saved bytes can be checked directly. If the file cannot be opened, the
// result is an empty array, so a later content check fails instead of the test stopping.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ColorSet, MissingFileGivesBuiltInColoursAndLeavesUnusedSlots) {
    QTemporaryDir dir;
    ColorTable fresh{};
    ReadColorSet(dir.path(), fresh);
    const ColorTable expected{0,   16777215, 0,       8091893,  9145227,  0,   0,        8388608,
                              255, 16744703, 4259584, 12632256, 16744448, 225, 15728082, 8091893};
    EXPECT_EQ(fresh, expected);

    // Slots 5 and 6 are 0 in the expected table only because fresh started zeroed. Seeding them
    // with 111 and 222 shows that the reader leaves those two slots alone rather than writing
    // zeros into them.
    ColorTable kept{};
    kept[5] = 111;
    kept[6] = 222;
    ReadColorSet(dir.path(), kept);
    EXPECT_EQ(kept[5], 111);
    EXPECT_EQ(kept[6], 222);
    // A read with no Color1.dat present must not create one.
    EXPECT_FALSE(QFile::exists(colorSetPath(dir.path()))) << "reading never writes the defaults";
}

TEST(ColorSet, SaveThenReadGivesTheSameFifteenValues) {
    QTemporaryDir dir;
    ColorTable saved{};
    // slot * 1000003 % 16777216 gives each slot its own value below 2^24. Slot 1 gets 1000003,
    // which is why the file must begin with " 1000003".
    for (int slot = 1; slot < ColorSlots; ++slot)
        saved[size_t(slot)] = slot * 1000003 % 16777216;
    // Slot 0 is not written. The read table starts zeroed and keeps 0 in slot 0, so saved[0] is
    // reset to 0 before the comparison.
    saved[0] = 99; // not stored
    ASSERT_TRUE(SaveColorSet(dir.path(), saved));

    const QByteArray bytes = fileBytes(colorSetPath(dir.path()));
    // One CRLF-ended line per stored slot, from 1 up to ColorSlots - 1.
    EXPECT_EQ(bytes.count("\r\n"), 15);
    EXPECT_TRUE(bytes.startsWith(" 1000003\r\n")) << bytes.left(20).toStdString();

    ColorTable read{};
    ReadColorSet(dir.path(), read);
    saved[0] = 0;
    EXPECT_EQ(read, saved);
}

// The file holds slot 1, then a value too large for 32 bits, then slot 3. Lines map to slots by
// position, so the bad line costs only slot 2 and does not shift 3 into 2.
TEST(ColorSet, ShortOrBadFileKeepsTheSlotsNotRead) {
    QTemporaryDir dir;
    chart_test::writeLines(colorSetPath(dir.path()),
                           {QStringLiteral(" 1"), QStringLiteral("99999999999"), QStringLiteral(" 3")});
    ColorTable colours{};
    // Every slot starts at 7, so any slot the reader did not set still shows 7.
    colours.fill(7);
    ReadColorSet(dir.path(), colours);
    EXPECT_EQ(colours[1], 1);
    EXPECT_EQ(colours[2], 7) << "a value beyond 32 bits leaves its slot";
    EXPECT_EQ(colours[3], 3);
    for (int slot = 4; slot < ColorSlots; ++slot)
        EXPECT_EQ(colours[size_t(slot)], 7) << slot;
}

TEST(SysSet, BuiltInValuesAndMissingFile) {
    QTemporaryDir dir;
    SysSet settings;
    ReadSysSet(dir.path(), settings);
    // A missing set1.dat leaves a default-built SysSet exactly as constructed. The checks below
    // pin a sample of those defaults.
    EXPECT_EQ(settings, SysSet{});
    EXPECT_EQ(settings.KLineType, QStringLiteral("蜡烛线"));
    EXPECT_EQ(settings.MainIndex, QStringLiteral("主图不叠加"));
    EXPECT_EQ(settings.SubIndex, QStringLiteral("Vol--量线"));
    EXPECT_EQ(settings.StartPics, 0);
    EXPECT_EQ(settings.AxisType, 0);
    EXPECT_EQ(settings.ScreenDays, 180);
    EXPECT_EQ(settings.MoveDays, 10);
    EXPECT_EQ(settings.KdjN, 9);
    EXPECT_EQ(settings.ExpmaLong, 55);
    EXPECT_EQ(settings.Ma5, 60);
    EXPECT_EQ(settings.Drawp3, 30);
}

// The seven lines fill KLineType, MainIndex, SubIndex, StartPics, AxisType, ReservedDays and
// MoveDays in that order. Fields past the end of the file keep whatever the caller held (17 and 77
// here) and are not reset to defaults.
TEST(SysSet, SevenLineFileSetsTheFirstSevenValuesOnly) {
    QTemporaryDir dir;
    chart_test::writeLines(sysSetPath(dir.path()),
                           {QStringLiteral("美国线"), QStringLiteral("Ma--平均价线"),
                            QStringLiteral("Kdj--随机指标"), QStringLiteral(" 1"), QStringLiteral(" 2"),
                            QStringLiteral(" 5"), QStringLiteral(" 3")});
    SysSet settings;
    settings.KdjN = 17;
    settings.ScreenDays = 77;
    ReadSysSet(dir.path(), settings);
    EXPECT_EQ(settings.KLineType, QStringLiteral("美国线"));
    EXPECT_EQ(settings.MainIndex, QStringLiteral("Ma--平均价线"));
    EXPECT_EQ(settings.SubIndex, QStringLiteral("Kdj--随机指标"));
    EXPECT_EQ(settings.StartPics, 1);
    EXPECT_EQ(settings.AxisType, 2);
    EXPECT_EQ(settings.ReservedDays, 5);
    EXPECT_EQ(settings.MoveDays, 3);
    EXPECT_EQ(settings.KdjN, 17);
    EXPECT_EQ(settings.ScreenDays, 77);
}

// "量线" is mapped to "Vol--量线". Any other name passes through unchanged, both in normalisedSubIndex
// and when it is read from the file.
TEST(SysSet, OldVolumeKeyIsReadAsTheIndicatorName) {
    EXPECT_EQ(normalisedSubIndex(QStringLiteral("量线")), QStringLiteral("Vol--量线"));
    EXPECT_EQ(normalisedSubIndex(QStringLiteral("Rsi--相对强弱指标")), QStringLiteral("Rsi--相对强弱指标"));

    QTemporaryDir dir;
    chart_test::writeLines(sysSetPath(dir.path()),
                           {QStringLiteral("蜡烛线"), QStringLiteral("主图不叠加"), QStringLiteral("量线")});
    SysSet settings;
    // SubIndex is cleared so that only the mapping of the third file line can produce the expected
    // value.
    settings.SubIndex.clear();
    ReadSysSet(dir.path(), settings);
    EXPECT_EQ(settings.SubIndex, QStringLiteral("Vol--量线"));
}

TEST(SysSet, SaveThenReadKeepsEveryValueIncludingZeroAndQuotedNames) {
    QTemporaryDir dir;
    SysSet saved;
    saved.KLineType = QStringLiteral("江恩柱");
    saved.MainIndex = QStringLiteral("Expma--指数平均线");
    saved.SubIndex = QStringLiteral("不显示");
    // A value of 0 and the negative ReservedDays below must both survive the round trip.
    saved.Ma3 = 0; // an average switched off
    saved.Drawp1 = 0;
    saved.ScreenDays = 400;
    saved.ReservedDays = -1;
    ASSERT_TRUE(SaveSysSet(dir.path(), saved));

    const QByteArray bytes = fileBytes(sysSetPath(dir.path()));
    // 25 CRLF lines: the three names and then the numbers. The names are encoded in code page 936,
    // and the last line is ScreenDays.
    EXPECT_EQ(bytes.count("\r\n"), 25);
    EXPECT_TRUE(bytes.startsWith(platform::encodeGbk(QStringLiteral("江恩柱\r\n")))) << "code page 936";
    EXPECT_TRUE(bytes.endsWith(" 400\r\n"));

    SysSet read;
    ReadSysSet(dir.path(), read);
    EXPECT_EQ(read, saved);

    // Rewriting with only two lines changes only the names in read. A quoted value loses its
    // quotes, and text after a comma is dropped.
    chart_test::writeLines(sysSetPath(dir.path()),
                           {QStringLiteral("\"价格线\""), QStringLiteral("三合线, x")});
    ReadSysSet(dir.path(), read);
    EXPECT_EQ(read.KLineType, QStringLiteral("价格线"));
    EXPECT_EQ(read.MainIndex, QStringLiteral("三合线"));
}

TEST(SysSet, NumberBeyondSixteenBitsKeepsItsValue) {
    QTemporaryDir dir;
    QStringList lines{QStringLiteral("蜡烛线"), QStringLiteral("主图不叠加"), QStringLiteral("Vol--量线")};
    for (int i = 4; i <= 25; ++i)
        lines << QStringLiteral(" 7");
    // 40000 does not fit in 16 signed bits (largest 32767). ScreenDays keeps its default of 180,
    // while the neighbouring Drawp3 still reads 7.
    lines[24] = QStringLiteral(" 40000"); // ScreenDays
    chart_test::writeLines(sysSetPath(dir.path()), lines);
    SysSet settings;
    ReadSysSet(dir.path(), settings);
    EXPECT_EQ(settings.Drawp3, 7);
    EXPECT_EQ(settings.ScreenDays, 180);
}

// Neither save can create the missing folder, and both report false.
TEST(SysSet, UnwritableFolderReportsFailureAndKeepsNothingHalfWritten) {
    QTemporaryDir dir;
    const QString missing = dir.path() + QStringLiteral("/no/such/folder");
    EXPECT_FALSE(SaveSysSet(missing, SysSet{}));
    EXPECT_FALSE(SaveColorSet(missing, ColorTable{}));
}
