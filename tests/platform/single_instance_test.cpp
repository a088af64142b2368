// The single-instance lock: one holder per program and program folder; a stale lock does not block, and a
// lock file that cannot be made is told as such, never as a running copy.
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::SingleInstance;
using Lock = SingleInstance::Lock;

namespace {

struct ChildResult {
    int status = 0;
    QByteArray output;
};

// Runs `body` in a child process that a hang cannot keep (an alarm ends it); what it writes to the given
// descriptor comes back with its exit status.
ChildResult inChild(const std::function<void(int out)>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {-1, {}};
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(20);
        body(pipeFds[1]);
        _exit(0);
    }
    ::close(pipeFds[1]);
    ChildResult result;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        result.output.append(buf, n);
    ::close(pipeFds[0]);
    ::waitpid(child, &result.status, 0);
    return result;
}

void writeOut(int fd, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    [[maybe_unused]] const ssize_t n = ::write(fd, bytes.constData(), size_t(bytes.size()));
}

const char* lockName(Lock lock) {
    switch (lock) {
    case Lock::Held:
        return "held";
    case Lock::HeldByAnother:
        return "another";
    case Lock::Failed:
        return "failed";
    }
    return "?";
}

TEST(SingleInstance, SecondCopyOfTheSameProgramAndFolderIsRefused) {
    QTemporaryDir a, b;
    SingleInstance first("quillon-test", a.path());
    ASSERT_EQ(first.tryLock(), Lock::Held);
    EXPECT_EQ(first.tryLock(), Lock::Held); // asking again keeps it

    SingleInstance second("quillon-test", a.path());
    EXPECT_EQ(second.tryLock(), Lock::HeldByAnother);
    EXPECT_TRUE(second.failureMessage().isEmpty());
    SingleInstance otherFolder("quillon-test", b.path());
    EXPECT_EQ(otherFolder.tryLock(), Lock::Held);
    SingleInstance otherProgram("pennick-test", a.path());
    EXPECT_EQ(otherProgram.tryLock(), Lock::Held);
}

TEST(SingleInstance, ReleasedWhenTheHolderEnds) {
    QTemporaryDir a;
    {
        SingleInstance first("quillon-test", a.path());
        ASSERT_EQ(first.tryLock(), Lock::Held);
    }
    SingleInstance next("quillon-test", a.path());
    EXPECT_EQ(next.tryLock(), Lock::Held);
}

TEST(SingleInstance, StaleLockOfACrashedRunDoesNotBlock) {
    QTemporaryDir a;
    SingleInstance probe("quillon-stale", a.path());
    // A child takes the lock and ends without releasing it, as a crashed run does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance crashed("quillon-stale", a.path());
        _exit(crashed.tryLock() == Lock::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(probe.lockPath()));
    EXPECT_EQ(probe.tryLock(), Lock::Held);
}

TEST(SingleInstance, ALockThatCannotBeWrittenIsNoRunningCopy) {
    QTemporaryDir a;
    // Under a file-size limit of 0 the lock file is made but its first byte cannot be written, as on a full
    // runtime folder; the limit stays with the child.
    const ChildResult child = inChild([&a](int out) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        SingleInstance limited("quillon-limit", a.path());
        const Lock lock = limited.tryLock();
        writeOut(out, QString::fromLatin1(lockName(lock)) + QLatin1Char('\n') + limited.failureMessage());
    });
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    const QStringList lines = QString::fromUtf8(child.output).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("failed")) << child.output.toStdString();
    SingleInstance probe("quillon-limit", a.path());
    EXPECT_TRUE(lines.contains(probe.lockPath())) << "the message names the lock file";
    EXPECT_TRUE(child.output.contains(QStringLiteral("超出文件大小限制").toUtf8())) << "and the reason";
    EXPECT_FALSE(QFile::exists(probe.lockPath())) << "no empty lock is left to block the next start";
    EXPECT_EQ(probe.tryLock(), Lock::Held);
}

TEST(SingleInstance, SomethingElseInTheLocksPlaceIsNoRunningCopy) {
    struct Case {
        const char* what;
        std::function<bool(const QString& path)> make;
    };
    const Case cases[] = {
        {"a FIFO",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a folder", [](const QString& path) { return QDir().mkdir(path); }},
        {"a dangling link",
         [](const QString& path) { return QFile::link(path + QStringLiteral(".gone"), path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir a;
        const QString path = SingleInstance("quillon-odd", a.path()).lockPath();
        ASSERT_TRUE(c.make(path));
        // In a child: a FIFO read as a lock would hold the start until the alarm.
        const ChildResult child = inChild([&a](int out) {
            SingleInstance odd("quillon-odd", a.path());
            const Lock lock = odd.tryLock();
            writeOut(out, QString::fromLatin1(lockName(lock)) + QLatin1Char('\n') + odd.failureMessage());
        });
        EXPECT_TRUE(WIFEXITED(child.status)) << "the start does not hang";
        const QString output = QString::fromUtf8(child.output);
        EXPECT_TRUE(output.startsWith(QStringLiteral("failed\n"))) << output.toStdString();
        EXPECT_TRUE(output.contains(path));
        EXPECT_TRUE(output.contains(QStringLiteral("不是普通文件")));
        QFile::remove(path);
        QDir().rmdir(path);
    }
}

TEST(SingleInstance, AnyFolderNameGivesOneFileName) {
    SingleInstance s("a/b", QStringLiteral("/tmp/../x y/浦发"));
    EXPECT_FALSE(s.lockPath().section('/', -1).contains(' '));
    EXPECT_TRUE(s.lockPath().endsWith(".lock"));
    EXPECT_TRUE(s.lockPath().section('/', -1).startsWith("a_b-"));
}

} // namespace
