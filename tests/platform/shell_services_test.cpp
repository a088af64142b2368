// Shell services: starting a program by path and the executables' folder.
#include "platform/shell_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

TEST(ShellServices, ExecutableFolderHoldsThisTest) {
    const QString folder = executableFolder();
    EXPECT_TRUE(QDir(folder).exists());
    // The folder returned must hold the test binary, platform_tests.
    EXPECT_TRUE(QFileInfo(folder + "/platform_tests").isFile());
}

TEST(ShellServices, StartsAProgramByPath) {
    QTemporaryDir tmp;
    const QString script = tmp.filePath("prog.sh");
    const QString pipe = tmp.filePath("pipe");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its first argument to the path given as its second, here the FIFO.
        f.write("#!/bin/sh\necho \"$1\" > \"$2\"\n");
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The detached program answers through a pipe; the test waits for its data, bounded.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // With O_NONBLOCK the read end opens without waiting for a writer. Because a reader exists,
    // the script's open for writing then does not block.
    const int fd = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(startProgram(script, {"hello", pipe}));
    pollfd p{fd, POLLIN, 0};
    // Waits at most 10 seconds; a result of 1 means the pipe has data.
    ASSERT_EQ(poll(&p, 1, 10000), 1);
    char buf[16] = {};
    // Reading at most 15 bytes keeps buf's last zero. A read of 0 or less yields an empty array.
    const ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    EXPECT_EQ(QByteArray(buf, n > 0 ? int(n) : 0), QByteArray("hello\n"));
}

// startProgram returns false for a missing path, for a folder and for a file without execute
// permission.
TEST(ShellServices, MissingOrNotExecutableProgramIsRefused) {
    QTemporaryDir tmp;
    EXPECT_FALSE(startProgram(tmp.filePath("Pennick")));
    EXPECT_FALSE(startProgram(tmp.path()));
    QFile f(tmp.filePath("plain"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile::setPermissions(f.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(startProgram(f.fileName()));
}

} // namespace
