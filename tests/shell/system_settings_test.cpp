// The settings dialog's logic without a window: the text rule, the blink, the schemes, the tables, the
// opening from the files and the OK of each page.
#include "platform/text_file.h"
#include "shell/system_settings.h"

#include "common/in_child.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace shell;
using chart::SysSet;
using platform::rgbColor;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeLines(const QString& path, const QStringList& lines) {
    ASSERT_TRUE(platform::writeGbkLines(path, lines));
}

TEST(SettingText, LeadingNumberRoundedHalvesToEvenWithin16Bits) {
    struct Case {
        const char* text;
        std::optional<qint16> value;
    };
    // 32767.5 rounds to even, which is 32768. That is one past qint16's maximum, so it gives
    // nullopt like 40000 does, while 32767 and -32768 themselves still fit.
    const Case cases[] = {
        {"12abc", 12},   {"", 0},       {"2.5", 2},     {"3.5", 4},       {"1 2", 12},
        {"-3", -3},      {"40000", {}}, {"-40000", {}}, {"32767", 32767}, {"-32768", -32768},
        {"32767.5", {}}, {"abc", 0},    {"  7 ", 7},    {"+8", 8},        {"1e3", 1000},
        {"1e10", {}},    {"0.5", 0},    {"-2.5", -2},   {"1,5", 1},       {"9\t9", 99},
    };
    // The input text is streamed into the failure message, so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(settingFromText(QString::fromUtf8(c.text)), c.value) << c.text;
}

// The blink runs in cycles of ten ticks: seven ticks that draw, then three that hide.
TEST(PreviewBlink, SevenTicksDrawnThenThreeHiddenEveryCycle) {
    PreviewBlink blink;
    std::string steps;
    // Thirty ticks cover exactly three whole cycles.
    for (int i = 0; i < 30; ++i)
        steps += blink.tick() == PreviewBlink::Draw ? 'D' : 'H';
    EXPECT_EQ(steps, "DDDDDDDHHH"
                     "DDDDDDDHHH"
                     "DDDDDDDHHH");
    // After whole cycles the blink is back at its starting state, with BlinkOn false and
    // BlinkTicks zero. So the counters wrap rather than grow.
    EXPECT_FALSE(blink.BlinkOn);
    EXPECT_EQ(blink.BlinkTicks, 0);
}

// Every slot is filled with 0x123456 first, so any slot that scheme 1 leaves untouched shows up.
TEST(ColourSchemes, BlackOnWhiteIsTheBuiltInTableAndSparesStay) {
    chart::ColorTable colours;
    colours.fill(0x123456);
    applyColorScheme(1, colours);
    // Scheme 1 sets slots 1 to ColorSlots-1 from defaultColor, except the spare slots 5 and 6.
    for (int slot = 1; slot < chart::ColorSlots; ++slot) {
        if (slot == 5 || slot == 6)
            EXPECT_EQ(colours[size_t(slot)], 0x123456) << slot;
        else
            EXPECT_EQ(colours[size_t(slot)], chart::defaultColor(slot)) << slot;
    }
    // Slot 0, the background, lies outside the scheme as well and keeps the fill.
    EXPECT_EQ(colours[0], 0x123456);
}

TEST(ColourSchemes, RedOnBlack) {
    chart::ColorTable colours;
    // The fill value 7 shows through in slots 5 and 6, so those spares are proven untouched.
    colours.fill(7);
    applyColorScheme(2, colours);
    const std::pair<int, platform::Color> expected[] = {
        {1, rgbColor(0, 0, 0)},
        {2, rgbColor(255, 255, 255)},
        {3, rgbColor(0xFF, 0x2D, 0x42)},
        {4, rgbColor(0, 0xFF, 0xFF)},
        {5, 7},
        {6, 7},
        {7, rgbColor(255, 255, 255)},
        {8, rgbColor(0xFF, 0xFF, 0x80)},
        {9, rgbColor(0xFF, 0x80, 0xFF)},
        {10, rgbColor(0, 0xFF, 0x40)},
        {11, rgbColor(0xC0, 0xC0, 0xC0)},
        {12, rgbColor(0, 0x80, 0xFF)},
        {13, rgbColor(0xE1, 0, 0)},
        {14, rgbColor(0xD2, 0xFD, 0xEF)},
        {15, rgbColor(0x98, 0x3A, 0x56)},
    };
    for (const auto& [slot, colour] : expected)
        EXPECT_EQ(colours[size_t(slot)], colour) << slot;
    // The custom position and anything else leave the table alone.
    const chart::ColorTable before = colours;
    applyColorScheme(0, colours);
    applyColorScheme(3, colours);
    applyColorScheme(-1, colours);
    // A single comparison after all three calls catches a change made by any one of them.
    EXPECT_EQ(colours, before);
}

// colorEntryNames gives the dialog's list of fifteen entries. Entries 4 and 5 are dashed
// placeholders, matching the two spare slots. colorSlotOfEntry turns an entry index into a slot of
// the colour table.
TEST(ColourEntries, FifteenEntriesOnePerSlot) {
    const QStringList& names = colorEntryNames();
    ASSERT_EQ(names.size(), 15);
    EXPECT_EQ(names[0], QStringLiteral("背景"));
    EXPECT_EQ(names[3], QStringLiteral("阴线"));
    EXPECT_EQ(names[4], QStringLiteral("---------"));
    EXPECT_EQ(names[5], QStringLiteral("---------"));
    EXPECT_EQ(names[6], QStringLiteral("线条1"));
    EXPECT_EQ(names[13], QStringLiteral("线条8"));
    EXPECT_EQ(names[14], QStringLiteral("坐标线"));
    EXPECT_EQ(colorSlotOfEntry(14), chart::ColorGrid);
    EXPECT_EQ(colorSlotOfEntry(6), chart::ColorLine1);
}

TEST(IndicatorTree, NodesShowTheirSettingsUnderTheirCaptions) {
    SysSet s;
    // Distinct values, so that a row bound to the wrong setting shows.
    qint16 v = 101;
    // SettingField is a pointer to a qint16 member of SysSet, so s.*f writes through it. This
    // order gives KdjN the value 101, and so on up to Drawp3 with 117, matching the values column
    // below.
    for (SettingField f : {&SysSet::KdjN, &SysSet::KdjM, &SysSet::RsiShort, &SysSet::RsiLong,
                           &SysSet::MacdShort, &SysSet::MacdLong, &SysSet::MacdDea, &SysSet::ExpmaShort,
                           &SysSet::ExpmaLong, &SysSet::Ma1, &SysSet::Ma2, &SysSet::Ma3, &SysSet::Ma4,
                           &SysSet::Ma5, &SysSet::Drawp1, &SysSet::Drawp2, &SysSet::Drawp3})
        s.*f = v++;
    struct Expected {
        const char* key;
        const char* text;
        QStringList captions;
        QStringList values;
    };
    // The keys skip C5. Where a caption carries a number in parentheses, that number is the
    // setting's usual value, not its current one.
    const Expected table[] = {
        {"C1", "随机指标 KDJ", {"计算期间(9)", "平滑参数(9)"}, {"101", "102"}},
        {"C2", "相对强弱指标 RSI", {"短期期间(6)", "长期期间(21)"}, {"103", "104"}},
        {"C3",
         "指数平滑均线 MACD",
         {"短期平均线(12)", "长期平均线(26)", "DEA平均线(9)"},
         {"105", "106", "107"}},
        {"C4", "指数平均线 EXPMA", {"短期平均线(13)", "长期平均线(55)"}, {"108", "109"}},
        {"C6",
         "平均价线 MA",
         {"参数1", "参数2", "参数3", "参数4", "参数5"},
         {"110", "111", "112", "113", "114"}},
        {"C7", "趋势线 DRAWP", {"参数1", "参数2", "参数3"}, {"115", "116", "117"}},
    };
    // indicatorNodes must hold exactly these six nodes, in this order, so table row i is checked
    // against node i.
    ASSERT_EQ(indicatorNodes().size(), std::size(table));
    for (size_t i = 0; i < std::size(table); ++i) {
        const Expected& e = table[i];
        EXPECT_EQ(indicatorNodes()[i].key, QString::fromUtf8(e.key));
        EXPECT_EQ(indicatorNodes()[i].text, QString::fromUtf8(e.text));
        // parameterRowsFor returns an optional holding parallel lists. The captions come from the
        // node, and the texts are the current SysSet values written in decimal.
        const auto rows = parameterRowsFor(QString::fromUtf8(e.key), s);
        ASSERT_TRUE(rows) << e.key;
        EXPECT_EQ(rows->captions, e.captions) << e.key;
        EXPECT_EQ(rows->texts, e.values) << e.key;
    }
    // The root key, the absent C5 and an empty key have no rows, so the parameter page shows
    // nothing for them.
    EXPECT_FALSE(parameterRowsFor(IndicatorRootKey, s));
    EXPECT_FALSE(parameterRowsFor(QStringLiteral("C5"), s));
    EXPECT_FALSE(parameterRowsFor(QString(), s));
}

// startupPositions turns each name in SysSet into its index in the matching list, and turns
// StartPics and AxisType into positions directly.
TEST(StartupLists, PositionsChosenAtOpening) {
    struct Case {
        const char* kline;
        const char* main;
        const char* sub;
        qint16 pics, axis;
        std::array<int, StartupListCount> positions;
    };
    // Traced cases: a name that no list holds gives -1 for the K-line and overlay lists. For the
    // sub-chart list it falls back to 0, the volume entry. StartPics 2 and AxisType 3 or -1 are
    // out of range and give 0.
    const Case cases[] = {
        {"蜡烛线", "主图不叠加", "Vol--量线", 0, 0, {0, 0, 0, 0, 0}},
        {"高低价线", "VekP--Vek氏通道", "Macd--指数平滑均线", 1, 2, {5, 5, 4, 1, 2}},
        {"江恩蜡烛线", "Ma--平均价线", "乖离率", 1, 1, {6, 1, 3, 1, 1}},
        // Names no list holds: no K-line or overlay item, the volume for the sub-chart.
        {"中价线", "不显示", "量线", 2, 3, {-1, -1, 0, 0, 0}},
        {"x", "", "Bns--买卖指示", -1, -1, {-1, -1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SysSet s;
        s.KLineType = QString::fromUtf8(c.kline);
        s.MainIndex = QString::fromUtf8(c.main);
        s.SubIndex = QString::fromUtf8(c.sub);
        s.StartPics = c.pics;
        s.AxisType = c.axis;
        EXPECT_EQ(startupPositions(s), c.positions) << c.kline;
    }
    // positionOfText gives -1 for text the list lacks. The panes list has a "显示 2 图" entry at
    // position 1 but no "显示 3 图", which is why StartPics 2 maps to 0 above.
    EXPECT_EQ(startupLists()[KLineList].entries.size(), 7);
    EXPECT_EQ(positionOfText(startupLists()[PanesList].entries, QStringLiteral("显示 2 图")), 1);
    EXPECT_EQ(positionOfText(startupLists()[PanesList].entries, QStringLiteral("显示 3 图")), -1);
}

// Each test gets its own temporary folder, removed with the fixture. set1 and color1 are the paths
// the chart code uses for the settings file and the colour file inside it.
struct FolderFixture : ::testing::Test {
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    QString set1() const { return chart::sysSetPath(folder()); }
    QString color1() const { return chart::colorSetPath(folder()); }
};

using SystemSetOpening = FolderFixture;

// The file starts with three empty name lines and then the numbers 1 to 22. Each empty name is
// replaced by its default, so all three name lists land on position 0.
TEST_F(SystemSetOpening, EmptyNamesGetDefaultsAndTheVolumeKey) {
    QStringList lines{"", "", ""};
    for (int i = 0; i < 22; ++i)
        lines << QString::number(i + 1);
    writeLines(set1(), lines);
    // openSystemSet starts from the SysSet it is given and overlays what the files hold.
    const SystemSetForm form = openSystemSet(folder(), SysSet{});
    EXPECT_EQ(form.settings.KLineType, QStringLiteral("蜡烛线"));
    EXPECT_EQ(form.settings.MainIndex, QStringLiteral("主图不叠加"));
    EXPECT_EQ(form.settings.SubIndex, QStringLiteral("Vol--量线"));
    EXPECT_EQ(form.settings.StartPics, 1);
    EXPECT_EQ(form.settings.AxisType, 2);
    EXPECT_EQ(form.settings.ScreenDays, 22);
    // StartPics 1 and AxisType 2 come straight through as the last two positions.
    EXPECT_EQ(form.positions, (std::array<int, StartupListCount>{0, 0, 0, 1, 2}));
    // ScreenDays, MoveDays, ReservedDays.
    EXPECT_EQ(form.days, (std::array<QString, DayBoxCount>{"22", "4", "3"}));
}

// The fresh folder holds no files. The settings come back equal to the ones passed in, and the
// positions are derived from them: "美国线" sits at index 2 of the K-line list. Every colour slot,
// slot 0 included, gets defaultColor.
TEST_F(SystemSetOpening, MissingFilesKeepTheSettingsAndGiveTheBuiltInColours) {
    SysSet current;
    current.KdjN = 77;
    current.KLineType = QStringLiteral("美国线");
    const SystemSetForm form = openSystemSet(folder(), current);
    EXPECT_EQ(form.settings, current);
    EXPECT_EQ(form.positions[KLineList], 2);
    for (int slot = 0; slot < chart::ColorSlots; ++slot)
        EXPECT_EQ(form.WorkColors[size_t(slot)], chart::defaultColor(slot)) << slot;
}

TEST_F(SystemSetOpening, ShortAndGarbageFilesAreReadAsFarAsTheyGo) {
    // The bytes before "junk" make the first line unusable as a K-line name. The quoted second
    // line supplies MainIndex with its comma kept. The file ends there, so SubIndex, KdjN and the
    // rest keep their defaults.
    ASSERT_TRUE(platform::writeFileAtomically(set1(), QByteArray("\xff\xfe\x01junk\r\n\"x,y\"\r\n")));
    // Once a colour file exists, slots are read in order from slot 1 onto a zeroed table rather
    // than onto the built-in colours.
    ASSERT_TRUE(platform::writeFileAtomically(color1(), QByteArray(" 255\r\nabc\r\n")));
    const SystemSetForm form = openSystemSet(folder(), SysSet{});
    EXPECT_EQ(form.settings.MainIndex, QStringLiteral("x,y"));
    EXPECT_EQ(form.settings.SubIndex, SysSet{}.SubIndex);
    EXPECT_EQ(form.settings.KdjN, SysSet{}.KdjN);
    // "x,y" is in no overlay list, so its position is -1.
    EXPECT_EQ(form.positions[OverlayList], -1);
    EXPECT_EQ(form.WorkColors[1], 255);
    EXPECT_EQ(form.WorkColors[2], 0); // "abc" reads as 0
    EXPECT_EQ(form.WorkColors[3], 0); // past the end: a fresh table's zero
}

// The edits keep every default field, and only the page on which OK was pressed changes.
SystemSetEdits editsOn(int page) {
    SystemSetEdits e;
    e.page = page;
    return e;
}

// OK on the colour page sets store.colours and copies slots 1 and up from the edits. Slot 0 comes
// from the current table, 42 here. The settings stay as passed, and the 250 in the days box is
// ignored.
TEST(SystemSetOk, ColourPageStoresTheWorkingColoursOnly) {
    SystemSetEdits e = editsOn(ColourPage);
    for (int slot = 0; slot < chart::ColorSlots; ++slot)
        e.WorkColors[size_t(slot)] = 1000 + slot;
    e.days[ScreenDaysBox] = QStringLiteral("250");
    chart::ColorTable current{};
    current[0] = 42;
    const SystemSetStore store = storeOnOk(e, SysSet{}, current);
    EXPECT_TRUE(store.colours);
    EXPECT_EQ(store.ColorSet[0], 42);
    for (int slot = 1; slot < chart::ColorSlots; ++slot)
        EXPECT_EQ(store.ColorSet[size_t(slot)], 1000 + slot);
    EXPECT_EQ(store.settings, SysSet{});
}

TEST(SystemSetOk, IndicatorPageStoresTheSelectedNodesRowsOnly) {
    SystemSetEdits e = editsOn(IndicatorPage);
    // Only as many rows as the selected node has are read. For C2 that is two, into RsiShort and
    // RsiLong, and the four "99" rows are never used.
    e.rows = {"5", "20", "99", "99", "99", "99"};
    e.selectedNode = QStringLiteral("C2");
    SysSet expected;
    expected.RsiShort = 5;
    expected.RsiLong = 20;
    SystemSetStore store = storeOnOk(e, SysSet{}, {});
    EXPECT_FALSE(store.colours);
    EXPECT_EQ(store.settings, expected);

    e.selectedNode = QStringLiteral("C6");
    // The rows run through settingFromText. "abc" gives 0; "40000" has no qint16 value, so Ma3 is
    // left as it was; and "2.5" rounds to 2.
    e.rows = {"1", "abc", "40000", "-3", "2.5", "7"};
    expected = SysSet{};
    expected.Ma1 = 1;
    expected.Ma2 = 0;
    expected.Ma4 = -3;
    expected.Ma5 = 2; // Ma3 keeps its value; the sixth row belongs to no setting
    EXPECT_EQ(storeOnOk(e, SysSet{}, {}).settings, expected);

    // A key with no parameter rows, such as "R" or an empty key, stores nothing and still sets no
    // colour flag.
    for (const char* key : {"R", ""}) {
        e.selectedNode = QString::fromLatin1(key);
        store = storeOnOk(e, SysSet{}, {});
        EXPECT_FALSE(store.colours);
        EXPECT_EQ(store.settings, SysSet{}) << key;
    }
}

TEST(SystemSetOk, StartupPageStoresNamesAndPositions) {
    SystemSetEdits e = editsOn(StartupPage);
    // A position of -1 in a name list keeps the earlier name, so KLineType stays "高低价线". Positions
    // 5 and 3 pick the same overlay and sub-chart entries that startupPositions maps back to.
    // StartPics is stored as the raw position, -1 included.
    e.positions = {-1, 5, 3, -1, 2};
    SysSet before;
    before.KLineType = QStringLiteral("高低价线");
    const SysSet s = storeOnOk(e, before, {}).settings;
    EXPECT_EQ(s.KLineType, QStringLiteral("高低价线"));
    EXPECT_EQ(s.MainIndex, QStringLiteral("VekP--Vek氏通道"));
    EXPECT_EQ(s.SubIndex, QStringLiteral("乖离率"));
    EXPECT_EQ(s.StartPics, -1);
    EXPECT_EQ(s.AxisType, 2);

    // Position 0 of the sub-chart list is the volume entry, and position 6 is the seventh and last
    // K-line type.
    e.positions = {6, -1, 0, 1, 0};
    const SysSet t = storeOnOk(e, before, {}).settings;
    EXPECT_EQ(t.KLineType, QStringLiteral("江恩蜡烛线"));
    EXPECT_EQ(t.MainIndex, before.MainIndex);
    EXPECT_EQ(t.SubIndex, QStringLiteral("Vol--量线"));
    EXPECT_EQ(t.StartPics, 1);
    EXPECT_EQ(t.AxisType, 0);
}

TEST(SystemSetOk, DaysPageConvertsTheThreeBoxes) {
    SystemSetEdits e = editsOn(DaysPage);
    // "99999" has no qint16 value, so MoveDays keeps its default. The indicator rows and node set
    // here are ignored on this page, so KdjN stays unchanged.
    e.days = {"250", "99999", "-4"};
    e.rows = {"1", "1", "1", "1", "1", "1"};
    e.selectedNode = QStringLiteral("C1");
    SysSet expected;
    expected.ScreenDays = 250;
    expected.ReservedDays = -4;
    EXPECT_EQ(storeOnOk(e, SysSet{}, {}).settings, expected);
}

using SystemSetWrite = FolderFixture;

// writeStore writes the settings file and then puts the same values into shared.settings.
// ReadSysSet reads them back unchanged. Without the colours flag, no colour file is created.
TEST_F(SystemSetWrite, WrittenFileThenTheProgramsValues) {
    chart::ChartShared shared;
    shared.programFolder = folder();
    SystemSetStore store;
    store.settings.KLineType = QStringLiteral("美国线");
    store.settings.ScreenDays = 250;
    EXPECT_TRUE(writeStore(shared, store).stored);
    EXPECT_EQ(shared.settings, store.settings);
    SysSet back;
    chart::ReadSysSet(folder(), back);
    EXPECT_EQ(back, store.settings);
    EXPECT_FALSE(QFile::exists(color1()));

    store.colours = true;
    store.ColorSet[3] = 12345;
    EXPECT_TRUE(writeStore(shared, store).stored);
    EXPECT_EQ(shared.ColorSet, store.ColorSet);
    // The colour file holds one line per slot starting from slot 1, each with a leading space and
    // ending in CRLF. Slot 0 is not in it.
    EXPECT_TRUE(fileBytes(color1()).startsWith(" 0\r\n 0\r\n 12345\r\n"));
}

TEST_F(SystemSetWrite, FailedWriteNamesTheFileAndChangesNothing) {
    // A folder where the file should be cannot be replaced, whoever runs the test.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("set1.dat")));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Color1.dat")));
    chart::ChartShared shared;
    shared.programFolder = folder();
    const SysSet settingsBefore = shared.settings;
    const chart::ColorTable coloursBefore = shared.ColorSet;
    SystemSetStore store;
    store.settings.ScreenDays = 250;
    store.ColorSet[1] = 99;

    // The failure message names the file on its first line and gives a reason after the newline.
    // shared.settings keeps its old values.
    StoreOutcome outcome = writeStore(shared, store);
    EXPECT_FALSE(outcome.stored);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("set1.dat"))) << outcome.message.toStdString();
    EXPECT_GT(outcome.message.section(QLatin1Char('\n'), 1).size(), 0) << "the reason";
    EXPECT_EQ(shared.settings, settingsBefore);

    store.colours = true;
    // With colours asked for as well, the message names the colour file and shared.ColorSet keeps
    // its old table.
    outcome = writeStore(shared, store);
    EXPECT_FALSE(outcome.stored);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("Color1.dat")));
    EXPECT_EQ(shared.ColorSet, coloursBefore);
    EXPECT_TRUE(QFileInfo(set1()).isDir());
}

// OK under a file-size limit (ulimit -f) that the colour table passes: the message names the file and the
// limit, and the old table stays. In a child, which alone has the limit.
TEST_F(SystemSetWrite, OkUnderAFileSizeLimitNamesTheLimit) {
    // The old colour file is 10 bytes, under the 20-byte limit. A full table of " 16777215\r\n"
    // lines is far over it.
    const QByteArray old(" 0\r\n 255\r\n");
    ASSERT_TRUE(platform::writeFileAtomically(color1(), old));
    const testchild::ChildResult child = testchild::inChild([this](int out) {
        // If SIGXFSZ were not ignored, a write past the limit would kill the child with that
        // signal, and WIFEXITED would be false.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{20, 20};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
            _exit(3);
        chart::ChartShared shared;
        shared.programFolder = folder();
        SystemSetStore store;
        store.colours = true;
        store.ColorSet.fill(16777215);
        const StoreOutcome outcome = writeStore(shared, store);
        testchild::writeOut(out, outcome.message);
        // 0 means writeStore reported failure, which is what the parent expects. 1 means it stored
        // the table, and 3 means the limit could not be set. _exit skips the atexit handlers and
        // test teardown inherited from the parent.
        _exit(outcome.stored ? 1 : 0);
    });
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    EXPECT_EQ(WEXITSTATUS(child.status), 0) << "not stored";
    const QByteArray& said = child.output;
    const QString message = QString::fromUtf8(said);
    EXPECT_TRUE(message.contains(QStringLiteral("Color1.dat"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("\n超出文件大小限制（20 字节）"))) << message.toStdString();
    // The limit applied only in the child, so the parent can read the file freely, and it still
    // holds the old bytes.
    EXPECT_EQ(fileBytes(color1()), old);
}

} // namespace
