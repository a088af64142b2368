#include "platform/byte_source.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

using platform::ByteSource;

namespace {

QByteArray readAll(ByteSource& source, qint64 offset, qint64 bytes) {
    std::string out(static_cast<size_t>(bytes), '\0');
    const qint64 got = source.readAt(offset, out.data(), bytes);
    return QByteArray(out.data(), static_cast<qsizetype>(got));
}

} // namespace

// A file and the same bytes in memory read alike at every position: short at the end, nothing past it or
// before it.
TEST(ByteSource, FileAndMemoryReadAlikeByPosition) {
    const QByteArray bytes = "0123456789";
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    ByteSource file(path), memory{QByteArrayView(bytes)};
    const struct {
        qint64 offset, bytes;
        QByteArray expected;
    } cases[] = {{0, 10, "0123456789"}, {3, 4, "3456"}, {8, 5, "89"}, {10, 1, ""},
                 {11, 4, ""},           {-1, 4, ""},    {2, 0, ""}};
    for (ByteSource* source : {&file, &memory}) {
        ASSERT_TRUE(source->isOpen());
        EXPECT_EQ(source->size(), 10);
        for (const auto& c : cases)
            EXPECT_EQ(readAll(*source, c.offset, c.bytes), c.expected) << c.offset << " " << c.bytes;
    }
}

// Only a regular file opens: a FIFO where the file should be neither blocks the open nor reads, and a
// folder or a missing file is not open.
TEST(ByteSource, OnlyARegularFileOpens) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path(), dir.filePath("none")}) {
        ByteSource source(path);
        EXPECT_FALSE(source.isOpen()) << path.toStdString();
        EXPECT_EQ(source.size(), -1);
        char c = 'x';
        EXPECT_EQ(source.readAt(0, &c, 1), 0);
    }
}
