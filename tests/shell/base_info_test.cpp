// Base-information files: the lookup by source, what the viewer shows, and files that are empty, binary,
// huge, folders or in other encodings.
#include "platform/text_file.h"
#include "shell/base_info.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace shell;

namespace {

// Each test gets its own empty temporary folder as the data folder, and SetUp points the source's
// DataPath at it before the test runs.
struct BaseInfoFixture : ::testing::Test {
    QTemporaryDir dir;
    DataSource source{0, {}};

    void SetUp() override {
        // ASSERT in SetUp ends the test at once if the temporary folder could not be made.
        ASSERT_TRUE(dir.isValid());
        source.DataPath = dir.path();
    }
    // Writes `bytes` as data folder + relative (slash separated), creating the folders.
    QString put(const QString& relative, const QByteArray& bytes) {
        // The parent folders are made first, because the atomic write does not create them. The
        // full path is returned so a test can read the file back.
        const QString path = dir.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        EXPECT_TRUE(platform::writeFileAtomically(path, bytes));
        return path;
    }
};

// Kinds 0, 1 and 2 each name a pair of folders with Shenzhen's first. Every other kind, negative
// ones included, gives no files.
TEST_F(BaseInfoFixture, EachSourceLooksInShenzhenThenShanghai) {
    struct Case {
        qint16 kind;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {0, "/DATA/SZNSE/BASE/000001.TXT", "/DATA/SHASE/BASE/000001.TXT"},
        {1, "/INFO/SZ/BASE/000001.TXT", "/INFO/SH/BASE/000001.TXT"},
        {2, "/DATA/SZ/BASE/000001.TXT", "/DATA/SH/BASE/000001.TXT"},
    };
    for (const Case& c : cases) {
        source.DataKind = c.kind;
        const QStringList files = baseInfoFiles(source, QStringLiteral("000001"));
        // ASSERT so that files[1] is never read from a shorter list.
        ASSERT_EQ(files.size(), 2) << c.kind;
        EXPECT_EQ(files[0], dir.path() + QLatin1String(c.first));
        EXPECT_EQ(files[1], dir.path() + QLatin1String(c.second));
    }
    for (qint16 kind : {3, 11, 14, -1, 15}) {
        source.DataKind = kind;
        EXPECT_TRUE(baseInfoFiles(source, QStringLiteral("000001")).isEmpty()) << kind;
    }
}

TEST_F(BaseInfoFixture, CodesThatCannotBePartOfAPathAndAnEmptyFolderFindNothing) {
    // These codes are refused: an empty code, a separator, "..", nine characters, a blank and
    // non-ASCII characters. Letters and digits pass, so "1a0001" does.
    for (const char* code : {"", "../000001", "00/01", "123456789", "6000 1", "平安"})
        EXPECT_TRUE(baseInfoFiles(source, QString::fromUtf8(code)).isEmpty()) << code;
    // An index code is looked up like any other.
    EXPECT_EQ(baseInfoFiles(source, QStringLiteral("1a0001")).size(), 2);
    // With no data folder there is nothing to look in, even for a good code.
    source.DataPath.clear();
    EXPECT_TRUE(baseInfoFiles(source, QStringLiteral("000001")).isEmpty());
}

TEST_F(BaseInfoFixture, CaptionPutsTheCodeBetweenBlanksAndTheHint) {
    const QString caption = baseInfoCaption(QStringLiteral("600000"));
    // 29 blanks, the code, 30 blanks and a 21-character hint: for a six-character code the caption
    // is 86 characters.
    EXPECT_EQ(caption, QString(29, ' ') + "600000" + QString(30, ' ') + "  PageUp , PageDown  ");
    EXPECT_EQ(caption.size(), 29 + 6 + 30 + 21);
}

TEST_F(BaseInfoFixture, ShanghaisFileWinsWhenBothExist) {
    put("DATA/SZNSE/BASE/000001.TXT", platform::encodeGbk(QStringLiteral("深圳资料")));
    auto shown = ShowBaseInfo(source, QStringLiteral("000001"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, QStringLiteral("深圳资料"));
    EXPECT_EQ(shown->caption, baseInfoCaption(QStringLiteral("000001")));

    // With both files present Shanghai's text is shown, so the second file in the looked-up order
    // is the one that wins.
    put("DATA/SHASE/BASE/000001.TXT", platform::encodeGbk(QStringLiteral("上海资料")));
    shown = ShowBaseInfo(source, QStringLiteral("000001"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, QStringLiteral("上海资料"));
}

TEST_F(BaseInfoFixture, FoldersCopiedFromWindowsInAnyCaseAreFound) {
    // Lower-case folder and file names are still found.
    put("data/shase/base/600000.txt", platform::encodeGbk(QStringLiteral("浦发银行")));
    const auto shown = ShowBaseInfo(source, QStringLiteral("600000"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, QStringLiteral("浦发银行"));
}

// A missing file still gives a result, so the viewer shows a fixed text rather than keeping what
// it showed before.
TEST_F(BaseInfoFixture, NoFileShowsTheNoInformationText) {
    const auto shown = ShowBaseInfo(source, QStringLiteral("600000"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, QStringLiteral("没有发现资料"));
    EXPECT_EQ(shown->caption, baseInfoCaption(QStringLiteral("600000")));
    // A code that fails the check still stands in the caption.
    const auto odd = ShowBaseInfo(source, QStringLiteral("../x"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->caption, baseInfoCaption(QStringLiteral("../x")));
    EXPECT_EQ(odd->text, NoBaseInfoText);
}

// Here the result is empty, unlike a missing file: even a file that exists is not read for these
// kinds.
TEST_F(BaseInfoFixture, OtherSourcesKeepTheViewerAsItIs) {
    put("DATA/SHASE/BASE/000001.TXT", "x");
    for (qint16 kind : {3, 11, -1}) {
        source.DataKind = kind;
        EXPECT_FALSE(ShowBaseInfo(source, QStringLiteral("000001"))) << kind;
    }
}

TEST_F(BaseInfoFixture, AnUnreadableSecondFileLeavesTheFirstShown) {
    put("DATA/SZNSE/BASE/000001.TXT", platform::encodeGbk(QStringLiteral("深圳资料")));
    // A folder stands where the Shanghai file would be, so it cannot be read and the Shenzhen text
    // stays.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("DATA/SHASE/BASE/000001.TXT")));
    const auto shown = ShowBaseInfo(source, QStringLiteral("000001"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, QStringLiteral("深圳资料"));
    EXPECT_FALSE(readBaseInfoFile(dir.filePath("DATA/SHASE/BASE/000001.TXT")));
    EXPECT_FALSE(readBaseInfoFile(dir.filePath("nothing.TXT")));
}

// CR LF and a lone CR both become LF. A UTF-8 byte-order mark makes the file read as UTF-8, with
// the mark dropped. An empty file still yields a text, an empty one.
TEST_F(BaseInfoFixture, LineEndsAndByteOrderMarks) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {platform::encodeGbk(QStringLiteral("第一行\r\n第二行\r\n")), QStringLiteral("第一行\n第二行\n")},
        {platform::encodeGbk(QStringLiteral("甲\r乙\n丙")), QStringLiteral("甲\n乙\n丙")},
        {QByteArray("\xEF\xBB\xBF") + QStringLiteral("公司简介").toUtf8(), QStringLiteral("公司简介")},
        {QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        const QString path = put("f.TXT", c.bytes);
        const auto text = readBaseInfoFile(path);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.text);
    }
}

TEST_F(BaseInfoFixture, BinaryAndHugeFilesAreReadSafely) {
    QByteArray binary;
    // 37 has no factor in common with 256, so each run of 256 bytes holds every byte value once,
    // zero included.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37 % 256);
    const auto text = readBaseInfoFile(put("bin.TXT", binary));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->isEmpty());

    // A sparse file past the limit: only its first 16 MB are read.
    const QString huge = dir.filePath("huge.TXT");
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(BaseInfoMaxBytes + 4096));
    f.close();
    const auto big = readBaseInfoFile(huge);
    ASSERT_TRUE(big);
    // The resized file reads back as zero bytes, and the text is exactly BaseInfoMaxBytes
    // characters long, one for each byte read.
    EXPECT_EQ(big->size(), BaseInfoMaxBytes);
}

} // namespace
