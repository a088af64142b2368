// A write past the file-size limit fails and is reported, the old file kept, instead of ending the program.
#include "platform/file_size_signal.h"
#include "platform/text_file.h"

#include <QFile>
#include <QTemporaryDir>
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

} // namespace
