// The source table and dateset.dat: the written layout, the round trip, a missing file, -1, a comma in
// the folder and a write that fails.
#include "marketdata/data_source.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace marketdata;

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(SourceTable, FifteenSourcesInListOrder) {
    ASSERT_EQ(sourceTable().size(), 15u);
    for (int i = 0; i < SourceCount; ++i)
        EXPECT_EQ(sourceTable()[size_t(i)].DataKind, i);
    EXPECT_EQ(sourceName(0), QStringLiteral("钱龙"));
    EXPECT_EQ(sourceName(2), QStringLiteral("分析家"));
    EXPECT_EQ(sourceName(14), QStringLiteral("Time Trader Text"));
    EXPECT_EQ(sourceName(15), QString());
    EXPECT_EQ(readerOf(1), ReaderKind::Shenglong);
    for (int k : {0, 3, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(readerOf(k), ReaderKind::Qianlong) << k;
    EXPECT_EQ(readerOf(-1), ReaderKind::None);
    EXPECT_EQ(readerOf(15), ReaderKind::None);
    EXPECT_EQ(textFormatOf(11), "CSV");
    EXPECT_EQ(textFormatOf(12), "GET");
    EXPECT_EQ(textFormatOf(13), "METATEXT");
    EXPECT_EQ(textFormatOf(14), "TT2");
    EXPECT_EQ(textFormatOf(0), QString());
    const auto pennick = pennickSourceKinds();
    EXPECT_EQ(std::vector<qint16>(pennick.begin(), pennick.end()),
              (std::vector<qint16>{0, 1, 2, 11, 12, 13, 14}));
}

TEST(DateSet, WrittenLayoutAndRoundTrip) {
    QTemporaryDir dir;
    ASSERT_TRUE(SaveDateSet(dir.path(), DataSource{3, "c:\\ml30"}));
    EXPECT_EQ(readAll(dir.path() + "/dateset.dat"), QByteArray(" 3 \r\nc:\\ml30\r\n"));
    const DataSource back = GetDateSet(dir.path());
    EXPECT_EQ(back.DataKind, 3);
    EXPECT_EQ(back.DataPath, "c:\\ml30");

    ASSERT_TRUE(SaveDateSet(dir.path(), DataSource{-1, "/home/a/数据"}));
    EXPECT_EQ(readAll(dir.path() + "/dateset.dat").left(5), QByteArray("-1 \r\n"));
    const DataSource none = GetDateSet(dir.path());
    EXPECT_EQ(none.DataKind, -1);
    EXPECT_EQ(none.DataPath, QStringLiteral("/home/a/数据"));
}

TEST(DateSet, ReadsWhatOtherWritersLeave) {
    const struct {
        QByteArray bytes;
        qint16 kind;
        QString path;
    } cases[] = {
        {" 3 \r\nc:\\ml30\r\n", 3, "c:\\ml30"},
        {"12\nc:\\gettext", 12, "c:\\gettext"},        // LF only, no final line end
        {" 0 \r\nc:\\a,b\r\n", 0, "c:\\a"},            // the folder ends at a comma
        {" 1 \r\n   \"c:\\x, y\"\r\n", 1, "c:\\x, y"}, // a quoted folder runs to its quote
        {"abc\r\nc:\\ml30\r\n", 0, "c:\\ml30"},        // an index that cannot be read stays 0
        {"99999\r\n/data\r\n", 0, "/data"},            // out of the 16-bit range: stays 0
        {"", 0, ""},
        {" 7 \r\n", 7, ""},
        {" 20 \r\n/x\r\n", 20, "/x"}, // kept though no source stands for it
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        writeRaw(dir.path() + "/dateset.dat", c.bytes);
        const DataSource s = GetDateSet(dir.path());
        EXPECT_EQ(s.DataKind, c.kind) << c.bytes.toStdString();
        EXPECT_EQ(s.DataPath, c.path) << c.bytes.toStdString();
    }
}

TEST(DateSet, MissingOrUnreadableFileGivesSourceZero) {
    QTemporaryDir dir;
    DataSource s = GetDateSet(dir.path());
    EXPECT_EQ(s.DataKind, 0);
    EXPECT_TRUE(s.DataPath.isEmpty());
    QDir(dir.path()).mkdir("dateset.dat"); // a folder in its place
    s = GetDateSet(dir.path());
    EXPECT_EQ(s.DataKind, 0);
    EXPECT_TRUE(s.DataPath.isEmpty());
    s = GetDateSet(QString());
    EXPECT_EQ(s.DataKind, 0);
}

TEST(DateSet, FailedWriteReportsFalse) {
    QTemporaryDir dir;
    EXPECT_FALSE(SaveDateSet(dir.path() + "/no/such/folder", DataSource{2, "x"}));
    EXPECT_FALSE(SaveDateSet(QString(), DataSource{2, "x"}));
    // A folder in the file's place cannot be replaced: nothing is written and the folder stays.
    QDir(dir.path()).mkdir("dateset.dat");
    EXPECT_FALSE(SaveDateSet(dir.path(), DataSource{5, "/new"}));
    EXPECT_TRUE(QFileInfo(dir.path() + "/dateset.dat").isDir());
}

TEST(DateSet, RefusesAFolderNameCodePage936CannotHold) {
    // Stored as '?', such a name would read nothing at the next start: the save fails and the old file and
    // its values stay as they were.
    QTemporaryDir dir;
    ASSERT_TRUE(SaveDateSet(dir.path(), DataSource{2, "/home/a/数据"}));
    const QByteArray before = readAll(dir.path() + "/dateset.dat");
    for (const QString& folder : {QStringLiteral("/home/a/Façade"), QStringLiteral("/data/주식"),
                                  QStringLiteral("/data/\U0001F600")}) {
        EXPECT_FALSE(SaveDateSet(dir.path(), DataSource{11, folder})) << folder.toStdString();
        EXPECT_EQ(readAll(dir.path() + "/dateset.dat"), before);
        const DataSource kept = GetDateSet(dir.path());
        EXPECT_EQ(kept.DataKind, 2);
        EXPECT_EQ(kept.DataPath, QStringLiteral("/home/a/数据"));
    }
    // Without an old file nothing is written either.
    QTemporaryDir empty;
    EXPECT_FALSE(SaveDateSet(empty.path(), DataSource{0, QStringLiteral("/Façade")}));
    EXPECT_FALSE(QFileInfo::exists(empty.path() + "/dateset.dat"));
}
