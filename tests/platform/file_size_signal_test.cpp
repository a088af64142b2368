// A write past the file-size limit fails and is reported, the old file kept, instead of ending the program.
#include "platform/file_size_signal.h"
#include "platform/system_error.h"
#include "platform/text_file.h"

#include "common/in_child.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FileSizeSignal, AWritePastTheLimitFailsWithAReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath("set1.dat");
    const QByteArray old("old\r\n");
    ASSERT_TRUE(platform::writeFileAtomically(path, old));
    const pid_t child = fork();
    if (child == 0) {
        // As a program starts: the signal's default would end it on the write.
        std::signal(SIGXFSZ, SIG_DFL);
        platform::ignoreFileSizeSignal();
        const rlimit small{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            _exit(3);
        QString error;
        const bool saved = platform::writeFileAtomically(path, QByteArray(4096, 'x'), &error);
        _exit(saved ? 1 : (error.isEmpty() ? 2 : 0));
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readBytes(path), old);
}

// A save past the limit names the limit with its size, whether the first byte is refused or a write comes
// back short (the cause of which only the write of the rest gives), and whatever the save file buffers.
TEST(FileSizeSignal, ASavePastTheLimitNamesTheLimit) {
    const struct {
        rlim_t limit;
        qsizetype size;
    } cases[] = {{0, 5}, {0, 1 << 20}, {8, 300}, {64, 4096}, {100000, 3 << 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.size);
        QTemporaryDir dir;
        const QString path = dir.filePath("Color1.dat");
        const QByteArray old(" 0\r\n 255\r\n");
        ASSERT_TRUE(platform::writeFileAtomically(path, old));
        const testchild::ChildResult child = testchild::inChild([&](int out) {
            platform::ignoreFileSizeSignal();
            const rlimit small{c.limit, c.limit};
            if (setrlimit(RLIMIT_FSIZE, &small) != 0)
                _exit(3);
            QString error;
            const bool saved = platform::writeFileAtomically(path, QByteArray(c.size, 'x'), &error);
            // What the user is told, against the limit's own text in the child.
            testchild::writeOut(out, error + QLatin1Char('\n') + platform::systemErrorText(EFBIG));
            _exit(saved ? 1 : 0);
        });
        ASSERT_TRUE(WIFEXITED(child.status)) << "ended by signal " << WTERMSIG(child.status);
        EXPECT_EQ(WEXITSTATUS(child.status), 0) << "the save is told as failed";
        const QByteArray& said = child.output;
        const QStringList lines = QString::fromUtf8(said).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << said.toStdString();
        EXPECT_EQ(lines[0].toStdString(), lines[1].toStdString());
        EXPECT_EQ(lines[1], QStringLiteral("超出文件大小限制（%1 字节）").arg(c.limit))
            << lines[1].toStdString();
        EXPECT_EQ(readBytes(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Color1.dat"}) << "nothing left";
    }
}

} // namespace
