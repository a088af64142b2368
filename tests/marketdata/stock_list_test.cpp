// The stock list from every kind of name table: the record rules, fallbacks, the cap and Pennick's list.
#include "marketdata/name_table_fixture.h"
#include "marketdata/stock_list.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using marketdata::StockList;

namespace {

struct Folders {
    QTemporaryDir data;
    QTemporaryDir program;
    DataSource source(qint16 kind) const { return DataSource{kind, data.path()}; }
};

QStringList tableEntries(const StockList& list) {
    // Everything before the index entries.
    return list.entries().mid(0, list.count() - 10);
}

StockList loaded(const DataSource& source, const QString& programFolder) {
    StockList list;
    marketdata::LoadStockList(source, programFolder, list);
    return list;
}

} // namespace

TEST(StockList, TextAndUnknownSourcesListOnlyTheIndexEntries) {
    Folders f;
    // A name table in the data folder must not leak into a text source's list.
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/sznse/NAMETBL.SZN", fixture::separatedTableOf(3)));
    for (qint16 kind : {11, 12, 13, 14, 15, -1}) {
        const StockList list = loaded(f.source(kind), f.program.path());
        EXPECT_EQ(list.StockListLast(), 9) << kind;
        EXPECT_EQ(list.entries(), marketdata::IndexEntries()) << kind;
    }
    const auto& index = marketdata::IndexEntries();
    ASSERT_EQ(index.size(), 10);
    EXPECT_EQ(index[1], QStringLiteral("1a0002 \uFF21股指数")); // full-width Ａ
    EXPECT_EQ(index[8], QStringLiteral("1b0007 上证180"));
    EXPECT_FALSE(index.join(',').contains("1b0006"));
}

TEST(StockList, SeparatedRecordsFollowTheTenCharacterRule) {
    StockList list;
    marketdata::AppendNameTable(fixture::separatedTable({
                                    "600000浦发银行",  // 10 characters
                                    "X600000浦发银行", // 11: the first is skipped
                                    "",                // two separators in a row
                                    "1234567890AB",    // 12: always loses the first
                                    "60",              // short
                                }) + fixture::gbk("000001 no separator after me"),
                                list);
    EXPECT_EQ(list.entries(),
              QStringList({"600000 浦发银行", "600000 浦发银行", " ", "234567 890AB", "60 "}));
}

TEST(StockList, LineBreaksAndCommasDoNotDiscardTheTableBeforeThem) {
    // A final line break, a CR LF inside a record and a comma used to leave only the text after the last one.
    StockList list;
    QByteArray table = fixture::separatedTable({"600000浦发银行", "600001邯郸钢铁"});
    table.insert(8, "\r\n");
    table += fixture::separatedTable({"600002齐,石化"}) + "\r\n";
    marketdata::AppendNameTable(table, list);
    EXPECT_EQ(list.entries(), QStringList({"600000 浦发银行", "600001 邯郸钢铁", "600002 齐,石化"}));
}

TEST(StockList, ACharacterCutByTheSeparatorIsDropped) {
    StockList list;
    const QByteArray name = fixture::gbk("浦发");
    marketdata::AppendNameTable("600000" + name + name.left(1) + '\x01' + "600001" + name + '\x01', list);
    EXPECT_EQ(list.entries(), QStringList({"600000 浦发", "600001 浦发"}));
    EXPECT_EQ(marketdata::decodeGbkField(name + name.left(1)), QStringLiteral("浦发"));
    EXPECT_EQ(marketdata::decodeGbkField(QByteArray("AB\x81")), QStringLiteral("AB"));
    EXPECT_EQ(marketdata::decodeGbkField(QByteArray()), QString());
}

TEST(StockList, SeparatedSourcesReadShenzhenThenShanghaiWithProgramFolderFallbacks) {
    Folders f;
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/sznse/NAMETBL.SZN",
                                   fixture::separatedTable({"000001平安银行", "000002万 科Ａ"})));
    // No NAMETBL.SHA and no GpSh: the Shanghai half adds nothing, the Shenzhen stocks appear once.
    for (qint16 kind : {0, 3, 4, 5, 6, 7, 8}) {
        const StockList list = loaded(f.source(kind), f.program.path());
        EXPECT_EQ(list.StockListLast(), 11) << kind;
        EXPECT_EQ(tableEntries(list), QStringList({"000001 平安银行", "000002 万 科Ａ"})) << kind;
        EXPECT_EQ(list.at(2), "1a0001 上证指数");
    }

    // The program folder's tables stand in for missing data-folder tables, each for its own market.
    ASSERT_TRUE(fixture::writeFile(f.program.path(), "GpSz", fixture::separatedTable({"000009深宝安"})));
    ASSERT_TRUE(fixture::writeFile(f.program.path(), "GpSh", fixture::separatedTable({"600000浦发银行"})));
    EXPECT_EQ(tableEntries(loaded(f.source(0), f.program.path())),
              QStringList({"000001 平安银行", "000002 万 科Ａ", "600000 浦发银行"}));

    // Data-folder tables found in any case mix, as copied from Windows.
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/SHASE/nametbl.sha",
                                   fixture::separatedTable({"600036招商银行"})));
    EXPECT_EQ(tableEntries(loaded(f.source(0), f.program.path())),
              QStringList({"000001 平安银行", "000002 万 科Ａ", "600036 招商银行"}));

    // With no data folder set, only the program folder's tables are read.
    EXPECT_EQ(tableEntries(loaded(DataSource{0, QString()}, f.program.path())),
              QStringList({"000009 深宝安", "600000 浦发银行"}));
}

TEST(StockList, ShenglongCodesArePaddedOrFollowedByOneBlank) {
    Folders f;
    QByteArray table;
    for (const auto& [code, name] : std::vector<std::pair<qint32, QString>>{{7, "甲乙丙"},
                                                                            {42, "AB"},
                                                                            {0, "空"},
                                                                            {512, " XY "},
                                                                            {1234, "四位"},
                                                                            {600000, "浦发银行"},
                                                                            {-5, "负"}})
        table += fixture::shenglongRecord(code, fixture::gbk(name));
    table += QByteArray(100, '\x07'); // a partial last record is not read
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/Lonhs.dat", table));

    const StockList list = loaded(f.source(1), f.program.path());
    EXPECT_EQ(tableEntries(list),
              QStringList({"0007   甲乙丙", "0042   AB", "0512   XY", "1234 四位", "600000 浦发银"}));
    EXPECT_EQ(list.StockListLast(), 14);
}

TEST(StockList, ShenglongNameFieldIsSixBytesAfterTheCodesHighByte) {
    // A name of four two-byte characters fills eight bytes; only six are read, so three characters remain.
    QByteArray record = fixture::shenglongRecord(600000, QByteArray());
    const QByteArray name = fixture::gbk("浦发银行");
    record.replace(7, name.size(), name);
    EXPECT_EQ(marketdata::ShenglongEntry(record), QStringLiteral("600000 浦发银"));
    EXPECT_FALSE(marketdata::ShenglongEntry(record.left(12)));
    // Five bytes and the lead byte of a character cut by the field's end.
    EXPECT_EQ(marketdata::ShenglongEntry(fixture::shenglongRecord(42, fixture::gbk("ABC浦发"))),
              "0042   ABC浦");
}

TEST(StockList, FenxijiaStoresSkipEmptyRecordsAndReadShanghaiFirst) {
    Folders f;
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "DATA/SH/Stkinfo.dat",
                                   fixture::fenxijiaStore({{"600000", fixture::gbk("浦发银")},
                                                           {"600001", fixture::gbk("邯郸钢")},
                                                           {"", "XXXXXX"},
                                                           {"600004", "ABC"}})));
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "DATA/SZ/Stkinfo.dat",
                                   fixture::fenxijiaStore({{"0000019", fixture::gbk("平安银")}}) + "short"));
    const StockList list = loaded(f.source(2), f.program.path());
    EXPECT_EQ(tableEntries(list), QStringList({"600000 浦发银", "600001 邯郸钢",
                                               QString::fromUtf8("600004 ABC\0\0\0", 13), "000001 平安银"}));

    // Neither store: only the index entries.
    Folders empty;
    EXPECT_EQ(loaded(empty.source(2), empty.program.path()).StockListLast(), 9);
}

TEST(StockList, FuturesEntriesStartAtIndexZero) {
    Folders f;
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "LOND/DAT/LonNow.sha",
                                   fixture::futuresRecord(fixture::gbk("X大豆01"), "A0509XYZ") +
                                       fixture::futuresRecord(fixture::gbk("Y铜05"), "CU0505") +
                                       fixture::futuresRecord("Zabcdefg", "WS509") + "partial"));
    for (qint16 kind : {9, 10}) {
        const StockList list = loaded(f.source(kind), f.program.path());
        ASSERT_EQ(list.StockListLast(), 12) << kind;
        // Field A's six bytes hold "X大豆0": characters 2 to 6 are what fits.
        EXPECT_EQ(list.at(0), "A0509 大豆0");
        EXPECT_EQ(list.at(1), "CU050 铜05 ");
        EXPECT_EQ(list.at(2), "WS509 abcde");
        EXPECT_EQ(list.at(3), "1a0001 上证指数");
    }
}

TEST(StockList, RebuildingForASmallerSourceShowsNoOldEntries) {
    Folders big;
    ASSERT_TRUE(fixture::writeFile(big.data.path(), "data/sznse/NAMETBL.SZN",
                                   fixture::separatedTableOf(3000, 100000)));
    Folders small;
    ASSERT_TRUE(
        fixture::writeFile(small.data.path(), "data/shase/NAMETBL.SHA", fixture::separatedTableOf(500)));

    StockList list;
    marketdata::LoadStockList(big.source(0), big.program.path(), list);
    EXPECT_EQ(list.StockListLast(), 3009);
    marketdata::LoadStockList(small.source(0), small.program.path(), list);
    EXPECT_EQ(list.StockListLast(), 509);
    EXPECT_EQ(list.count(), 510);
    EXPECT_EQ(list.at(0), "600000 股票00");
    EXPECT_EQ(list.at(509), "1b0008 基金指数");
    EXPECT_EQ(list.at(510), QString());
    EXPECT_EQ(list.at(-1), QString());
}

TEST(StockList, TheListStopsAtIndex20000) {
    Folders f;
    // 19,995 table entries leave room for five index entries.
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/sznse/NAMETBL.SZN",
                                   fixture::separatedTableOf(19995, 100000)));
    StockList list = loaded(f.source(0), f.program.path());
    EXPECT_EQ(list.StockListLast(), 20000);
    EXPECT_EQ(list.at(19995), "1a0001 上证指数");
    EXPECT_EQ(list.at(20000), "1b0003 地产指数");
    EXPECT_FALSE(list.append("x"));

    // More than 20,001 entries across both markets: table entries only, up to index 20000.
    ASSERT_TRUE(
        fixture::writeFile(f.data.path(), "data/shase/NAMETBL.SHA", fixture::separatedTableOf(100, 600000)));
    list = loaded(f.source(0), f.program.path());
    EXPECT_EQ(list.StockListLast(), 20000);
    EXPECT_EQ(list.at(20000), "600005 股票05");
}

TEST(StockList, PennickListsItsProgramFolderTablesAndTwoIndexEntries) {
    QTemporaryDir program;
    StockList list;
    marketdata::LoadGpStockList(program.path(), list);
    EXPECT_EQ(list.entries(), QStringList({"1a0001 上证指数", "1a0002 \uFF21股指数"}));
    EXPECT_EQ(list.StockListLast(), 1);

    ASSERT_TRUE(
        fixture::writeFile(program.path(), "GpSz", fixture::separatedTable({"000001平安银行"}) + "00000"));
    ASSERT_TRUE(
        fixture::writeFile(program.path(), "GpSh", fixture::separatedTable({"600000浦发银行"}) + "\r\n"));
    marketdata::LoadGpStockList(program.path(), list);
    EXPECT_EQ(list.entries(),
              QStringList({"000001 平安银行", "600000 浦发银行", "1a0001 上证指数", "1a0002 \uFF21股指数"}));
    EXPECT_EQ(list.StockListLast(), 3);
}

TEST(StockList, AnEmptyNameTableListsNothingOfItsMarket) {
    // A 0-byte NAMETBL.SHA, as a data folder being filled leaves it: read as no record (the sanitizer
    // build checks that no null pointer reaches memchr on the way).
    Folders f;
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/sznse/NAMETBL.SZN",
                                   fixture::separatedTable({"000001平安银行"})));
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/shase/NAMETBL.SHA", QByteArray()));
    ASSERT_EQ(QFileInfo(f.data.path() + "/data/shase/NAMETBL.SHA").size(), 0);
    EXPECT_EQ(tableEntries(loaded(f.source(0), f.program.path())), QStringList({"000001 平安银行"}));
    StockList list;
    marketdata::AppendNameTable(QByteArray(), list);
    marketdata::AppendNameTable(QByteArray("\r\n\r\n"), list);
    EXPECT_EQ(list.count(), 0);
}

// A name table is read up to its bound only: a record that starts inside it and runs past it has no
// separator within what was read, so neither it nor anything after it is listed; the table before it is.
TEST(StockList, ANameTableIsReadUpToItsBound) {
    Folders f;
    const QByteArray head = fixture::separatedTable({"600000浦发银行"});
    QByteArray table = head + QByteArray(marketdata::NameTableMaxBytes - head.size() - 1, 'x') + '\x01';
    EXPECT_EQ(table.size(), marketdata::NameTableMaxBytes);
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/shase/NAMETBL.SHA", table));
    const QStringList atTheBound = tableEntries(loaded(f.source(0), f.program.path()));
    ASSERT_EQ(atTheBound.size(), 2);
    EXPECT_EQ(atTheBound.first(), QStringLiteral("600000 浦发银行"));

    table.insert(head.size(), 'x');
    table += fixture::separatedTable({"600001邯郸钢铁"});
    ASSERT_TRUE(fixture::writeFile(f.data.path(), "data/shase/NAMETBL.SHA", table));
    EXPECT_EQ(tableEntries(loaded(f.source(0), f.program.path())), QStringList({"600000 浦发银行"}));
}
