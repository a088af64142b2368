// Code page 936 text files: encoding, line files and the item reader.
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(Gbk, EncodesAndDecodes) {
    EXPECT_EQ(encodeGbk(QStringLiteral("宋体")), QByteArray("\xcb\xce\xcc\xe5"));
    EXPECT_EQ(decodeGbk(QByteArray("\xc9\xcf\xba\xa3 600000")), QStringLiteral("上海 600000"));
    EXPECT_EQ(decodeGbk(encodeGbk(QStringLiteral("浦发银行,ABC"))), QStringLiteral("浦发银行,ABC"));
    // Each text converts on its own: a character cut at the end of one is not finished by the next.
    const QString cut = decodeGbk(QByteArray("A\xc9"));
    EXPECT_EQ(decodeGbk(QByteArray("\xcf\xba\xa3")),
              QStringDecoder("GBK").decode(QByteArray("\xcf\xba\xa3")));
    EXPECT_EQ(decodeGbk(QByteArray("A\xc9")), cut);
    EXPECT_TRUE(cut.startsWith(QLatin1Char('A')));
}

TEST(GbkLines, WritesCrLfAndReadsBothLineEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(writeGbkLines(path, {QStringLiteral("宋体"), QString(), QStringLiteral("x")}));
    EXPECT_EQ(readBytes(path), QByteArray("\xcb\xce\xcc\xe5\r\n\r\nx\r\n"));
    EXPECT_EQ(readGbkLines(path), QStringList({QStringLiteral("宋体"), QString(), QStringLiteral("x")}));

    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\r\n\r\n", {"a", "", "b", ""}},
        {"", {}},
        {"\r\n", {""}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(readGbkLines(path), c.lines) << c.bytes.toStdString();
    }
}

TEST(GbkLines, AByteOrderMarkMeansUtf8AndIsNoPartOfTheFirstLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    const QByteArray mark("\xEF\xBB\xBF");
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        // An editor that writes the mark saved the file as UTF-8.
        {mark + "12.5\r\n0.25\r\n", {"12.5", "0.25"}},
        {mark + QStringLiteral("宋体\n上海 600000").toUtf8(),
         {QStringLiteral("宋体"), QStringLiteral("上海 600000")}},
        {mark + "\r\nx", {"", "x"}},
        {mark, {}},
        // Without the mark at the very start the file is code page 936 as before, those bytes further on too.
        {"\xcb\xce\xcc\xe5\r\n" + mark + "x", {QStringLiteral("宋体"), QStringLiteral("锘縳")}},
        {"\xEF\xBB", {decodeGbk("\xEF\xBB")}},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(readGbkLines(path), c.lines) << c.bytes.toHex().toStdString();
    }
}

TEST(GbkLines, MissingFileOrFolderIsEmptyOptional) {
    QTemporaryDir dir;
    EXPECT_EQ(readGbkLines(dir.filePath("none.txt")), std::nullopt);
    EXPECT_EQ(readGbkLines(dir.path()), std::nullopt);
}

// Only a regular file is read, and only up to the bound asked for: a FIFO would hold the open until some
// writer came, a folder or a missing file has no content.
TEST(ReadWholeFile, RegularFilesOnlyAndUpToTheBound) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    writeBytes(path, "0123456789");
    const struct {
        qint64 maxBytes;
        QByteArray content;
    } cases[] = {{-1, "0123456789"}, {0, ""}, {4, "0123"}, {10, "0123456789"}, {11, "0123456789"}};
    for (const auto& c : cases)
        EXPECT_EQ(readWholeFile(path, c.maxBytes), c.content) << c.maxBytes;

    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readWholeFile(fifo), std::nullopt);
    EXPECT_EQ(readGbkLines(fifo), std::nullopt);
    EXPECT_FALSE(ItemReader::fromFile(fifo));
    EXPECT_EQ(readWholeFile(dir.path()), std::nullopt);
    EXPECT_EQ(readWholeFile(dir.filePath("none")), std::nullopt);
}

TEST(GbkLines, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.txt");
    ASSERT_TRUE(writeGbkLines(path, {"old"}));
    EXPECT_FALSE(writeGbkLines(dir.filePath("no/such/folder/x.txt"), {"new"}));
    // A folder in the way cannot be replaced by a file.
    QDir(dir.path()).mkdir("sub");
    EXPECT_FALSE(writeFileAtomically(dir.filePath("sub"), "x"));
    EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
}

// What a save did on a disk that takes at most `limit` bytes per file: a file-size limit in a child
// process (SIGXFSZ ignored, so a write past it fails with EFBIG) stands in for a full disk. 0: the save
// reported failure and the old file is intact; 1: it reported success; 2: the old file changed.
int saveOnAFullDisk(const QString& path, const QByteArray& old, rlim_t limit, bool (*save)(const QString&)) {
    writeBytes(path, old);
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            _exit(3);
        const bool saved = save(path);
        _exit(saved ? 1 : (readBytes(path) == old ? 0 : 2));
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + status;
}

TEST(GbkLines, AFullDiskKeepsTheOldFileAndIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("dateset.dat");
    const QByteArray old(" 3 \r\nc:\\ml30\r\n");
    // Small enough to sit in the save file's buffer until it is written out.
    EXPECT_EQ(
        saveOnAFullDisk(path, old, 8,
                        [](const QString& p) {
                            return writeGbkLines(p, {QStringLiteral(" 11 "), QStringLiteral("/home/a/csv")});
                        }),
        0);
    EXPECT_EQ(saveOnAFullDisk(path, old, 8,
                              [](const QString& p) { return writeFileAtomically(p, QByteArray(300, 'x')); }),
              0);
    EXPECT_EQ(
        saveOnAFullDisk(path, old, 100000,
                        [](const QString& p) { return writeFileAtomically(p, QByteArray(1 << 20, 'x')); }),
        0);
    // Room enough: saved.
    EXPECT_EQ(
        saveOnAFullDisk(path, old, 1000, [](const QString& p) { return writeFileAtomically(p, "new"); }), 1);
    EXPECT_EQ(readBytes(path), QByteArray("new"));
}

TEST(ItemReader, ReadsValuesAsTheSettingsFilesKeepThem) {
    const struct {
        const char* text;
        QStringList values;
    } cases[] = {
        {" 1 \r\n 2\r\n", {"1", "2"}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"\"x, y\",z\n", {"x, y", "z"}},
        {"  \"quoted\"  trailing,next", {"quoted", "next"}},
        {"\"open to the end", {"open to the end"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"\r\n\r\nlast", {"", "", "last"}},
        {"\ta\tb\t\n", {"a\tb"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        ItemReader r{QString::fromLatin1(c.text)};
        QStringList got;
        for (int guard = 0; guard < 100; ++guard) {
            const auto v = r.next();
            if (!v)
                break;
            got << *v;
        }
        EXPECT_EQ(got, c.values) << '"' << c.text << '"';
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(ItemReader, NumbersThroughValWithFallbackAtTheEnd) {
    ItemReader r(QStringLiteral(" 12.5\r\n-3abc\r\n"));
    EXPECT_EQ(r.nextNumber(), 12.5);
    EXPECT_EQ(r.nextNumber(), -3);
    EXPECT_EQ(r.nextNumber(99), 99);
}

TEST(ItemReader, FromFileDecodesGbk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("set.dat");
    writeBytes(path, QByteArray(" 3 \r\n\"\xcb\xce\xcc\xe5\"\r\n"));
    auto r = ItemReader::fromFile(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->next(), QStringLiteral("3"));
    EXPECT_EQ(r->next(), QStringLiteral("宋体"));
    EXPECT_FALSE(ItemReader::fromFile(dir.filePath("none.dat")));
}

// A settings file is read up to its bound: what lies past it is no value.
TEST(ItemReader, FromFileReadsUpToTheSettingsBound) {
    QTemporaryDir dir;
    const QString path = dir.filePath("gp.dat");
    writeBytes(path, QByteArray(ItemReader::SettingsFileMaxBytes - 2, '9') + "\r\n7,8\r\n");
    auto r = ItemReader::fromFile(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->next()->size(), ItemReader::SettingsFileMaxBytes - 2);
    EXPECT_EQ(r->next(), std::nullopt) << "the values past the bound are not read";
}

TEST(ItemReader, FromFileReadsAMarkedFileAsUtf8WithoutTheMark) {
    QTemporaryDir dir;
    const QString path = dir.filePath("set.dat");
    writeBytes(path, QByteArray("\xEF\xBB\xBF") + QStringLiteral("3,\"宋体\"\r\n").toUtf8());
    auto r = ItemReader::fromFile(path);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->nextNumber(), 3);
    EXPECT_EQ(r->next(), QStringLiteral("宋体"));
    EXPECT_TRUE(r->atEnd());
}

} // namespace
