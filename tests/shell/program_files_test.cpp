// ver.txt, the txt folder and the sample series in the program folder.
#include "shell/program_files.h"

#include "marketdata/quote_readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {
// Reads a whole file, or gives an empty array when it cannot be opened, so a missing file shows up
// as a failed comparison and not as an error in the helper.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The third old line is longer than the build label, so if SaveVer wrote over the file without
// truncating it, old bytes would be left after the label and the single-CRLF check would fail.
TEST(VersionFile, ExactlyOneLineWhateverItHeldBefore) {
    QTemporaryDir dir;
    QFile old(verPath(dir.path()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("line one\r\nline two\r\nline three, much longer than the label\r\n");
    old.close();

    ASSERT_TRUE(SaveVer(dir.path()));
    const QByteArray bytes = fileBytes(verPath(dir.path()));
    EXPECT_EQ(bytes.count("\r\n"), 1);
    EXPECT_TRUE(bytes.endsWith(" Build 20030621\r\n")) << bytes.toStdString();
    // The label is the edition word and the build, and the caption puts two spaces before the
    // edition word; both are compared with what was written to ver.txt.
    EXPECT_EQ(BuildLabel(), EditionWord + QStringLiteral(" Build 20030621"));
    EXPECT_EQ(MainCaption(), QStringLiteral("Quillon 2003  ") + EditionWord);
}

// A path under a folder that does not exist only makes SaveVer return false; the test only needs
// the call to return.
TEST(VersionFile, UnwritableFolderIsReportedNotFatal) {
    QTemporaryDir dir;
    EXPECT_FALSE(SaveVer(dir.filePath(QStringLiteral("missing/folder"))));
}

TEST(DiaryFolder, CreatedWhenMissingAndKeptWithItsFiles) {
    QTemporaryDir dir;
    // The first call must create the folder in an empty program folder.
    ASSERT_TRUE(EnsureDiaryFolder(dir.path()));
    EXPECT_TRUE(QDir(diaryFolderPath(dir.path())).exists());

    QFile diary(diaryFolderPath(dir.path()) + QStringLiteral("/600000.rtf"));
    ASSERT_TRUE(diary.open(QIODevice::WriteOnly));
    diary.write("{\\rtf1 note}");
    diary.close();
    // A second call over a folder that already exists must succeed and leave the diary file's
    // bytes as they were.
    ASSERT_TRUE(EnsureDiaryFolder(dir.path()));
    EXPECT_EQ(fileBytes(diary.fileName()), QByteArray("{\\rtf1 note}"));

    // A file where the folder should be: reported, nothing removed.
    QTemporaryDir other;
    // A plain file named txt takes the folder's place, so the folder cannot be made; the call must
    // return false and the file must still be there.
    QFile blocker(other.filePath(QStringLiteral("txt")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(EnsureDiaryFolder(other.path()));
    EXPECT_TRUE(QFile::exists(blocker.fileName()));
}

TEST(SampleSeries, WrittenOnceAndReadableAsTheGetLayout) {
    QTemporaryDir dir;
    ASSERT_TRUE(EnsureSampleSeries(dir.path()));
    BarSeries bars;
    // Bars are indexed from 1 to BarCount inclusive, which is why the loop below starts at 1.
    ASSERT_EQ(marketdata::LoadSampleQuotes(dir.path(), 1, bars), marketdata::ReadStatus::Read);
    EXPECT_GT(bars.BarCount(), 400);
    for (int i = 1; i <= bars.BarCount(); ++i) {
        const KLineRec& b = bars.at(i);
        // Each bar needs a YYYYMMDD date after 2003, a high at or above both ends of the body, a
        // low at or below both ends, and a positive low.
        ASSERT_GT(b.DateNum, 20030000) << i;
        ASSERT_GE(b.HighPrice, std::max(b.OpenPrice, b.ClosePrice)) << i;
        ASSERT_LE(b.LowPrice, std::min(b.OpenPrice, b.ClosePrice)) << i;
        ASSERT_GT(b.LowPrice, 0) << i;
    }
    // The last bar's date pins down which series is written.
    EXPECT_EQ(bars.at(bars.BarCount()).DateNum, 20090617) << "the series that ships";

    // A file the user replaced is kept.
    const QString file = marketdata::sampleDataFolder(dir.path()) + QStringLiteral("/000001.txt");
    QFile own(file);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("06/16/2003,1,2,0.5,1.5,100,0\r\n");
    own.close();
    // A second call must not write over a 000001.txt that is already there, even one that is much
    // shorter than the sample.
    ASSERT_TRUE(EnsureSampleSeries(dir.path()));
    EXPECT_EQ(fileBytes(file), QByteArray("06/16/2003,1,2,0.5,1.5,100,0\r\n"));
}
