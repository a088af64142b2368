// The tool windows' files: lines repeated up to the count asked, and no more read than the windows use.
#include "ganntools/tool_files.h"
#include "platform/text_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ganntools;

TEST(ToolFiles, OnlyTheFileStartUpToTheBoundIsRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    // Within the bound the file reads whole.
    const QByteArray within(ToolFileMaxBytes - 5, '9');
    ASSERT_TRUE(platform::writeFileAtomically(path, within + "\r\n2\r\n"));
    EXPECT_EQ(LoadToolFile(path, 3), QStringList({QString::fromLatin1(within), "2", "2"}));
    // Past it, what lies beyond is not read: the second line, so the first fills both.
    const QByteArray past(ToolFileMaxBytes + 10, '9');
    ASSERT_TRUE(platform::writeFileAtomically(path, past + "\r\n2\r\n"));
    const QString cut = QString::fromLatin1(past.left(ToolFileMaxBytes));
    EXPECT_EQ(LoadToolFile(path, 2), QStringList({cut, cut}));
}

TEST(ToolFiles, LinesFromContent) {
    const struct {
        QByteArray content;
        int lineCount;
        std::optional<QStringList> lines;
    } cases[] = {
        {"a\r\nb\r\nc\r\n", 2, QStringList({"a", "b"})},
        {"a\nb", 4, QStringList({"a", "b", "b", "b"})},
        {"\r\n", 2, QStringList({"", ""})},
        {"", 2, std::nullopt},
        {"a", 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolFileLines(c.content, c.lineCount), c.lines) << c.content.toStdString();
}
