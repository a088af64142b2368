// The single-instance lock: one holder per program and program folder; a stale lock does not block, and a
// lock file that cannot be made is told as such, never as a running copy.
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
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

// A lock file that no process holds and that names no live process is stale whatever its content or age:
// one left empty or half written by a run killed while writing it, or garbled on disk.
TEST(SingleInstance, AnUnheldLockFileThatNamesNoLiveProcessIsStale) {
    // A pid no process has: a child that has ended and been reaped.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const QByteArray contents[] = {
        "",
        "\n",
        "garbled\x01\xff",
        QByteArray::number(gone),        // cut after the pid of a gone process
        QByteArray::number(gone) + "\n", // and after its line end
        "-1\nquillon\n",
        "0\n",
        QByteArray(4096, 'x'),
    };
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.left(40).toStdString());
        QTemporaryDir a;
        SingleInstance next("quillon-stale", a.path());
        {
            QFile f(next.lockPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        EXPECT_EQ(lockName(next.tryLock()), std::string("held"));
        EXPECT_TRUE(next.failureMessage().isEmpty()) << next.failureMessage().toStdString();
        // It is this run's lock now: another copy is refused.
        SingleInstance another("quillon-stale", a.path());
        EXPECT_EQ(lockName(another.tryLock()), std::string("another"));
    }
}

// A running copy holds its lock file, whatever the file says: the next start is refused, the file kept.
TEST(SingleInstance, ALockFileAProcessHoldsIsNeverStale) {
    QTemporaryDir a;
    const QString path = SingleInstance("quillon-held", a.path()).lockPath();
    // Another process holds the file as a running copy does (flock), with a garbled content.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::alarm(20);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0644);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::write(fd, "?\x01", 2) == 2;
        [[maybe_unused]] const ssize_t n = ::write(ready[1], locked ? "1" : "0", 1);
        char c;
        [[maybe_unused]] const ssize_t r = ::read(release[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    SingleInstance next("quillon-held", a.path());
    EXPECT_EQ(lockName(next.tryLock()), std::string("another"));
    EXPECT_TRUE(QFile::exists(path));
    [[maybe_unused]] const ssize_t w = ::write(release[1], "x", 1);
    ::waitpid(holder, nullptr, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
    // Once the holder has gone, the same file is stale.
    EXPECT_EQ(lockName(next.tryLock()), std::string("held"));
}

// A lock file no process holds but that names a live process (as an older copy's lock on a file system
// without flock would) is left to it.
TEST(SingleInstance, AnUnheldLockFileNamingALiveProcessIsLeftAlone) {
    // A live process of this program (a child waiting for its end), named as QLockFile names its holder:
    // pid, program, host.
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    const pid_t live = fork();
    ASSERT_GE(live, 0);
    if (live == 0) {
        ::alarm(20);
        char c;
        [[maybe_unused]] const ssize_t r = ::read(release[0], &c, 1);
        _exit(0);
    }
    QTemporaryDir a;
    SingleInstance next("quillon-live", a.path());
    {
        QFile f(next.lockPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(qint64(live)) + '\n' +
                QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section('/', -1).toUtf8() + '\n' +
                QSysInfo::machineHostName().toUtf8() + '\n');
    }
    EXPECT_EQ(lockName(next.tryLock()), std::string("another"));
    EXPECT_TRUE(QFile::exists(next.lockPath()));
    [[maybe_unused]] const ssize_t w = ::write(release[1], "x", 1);
    ::waitpid(live, nullptr, 0);
    ::close(release[0]);
    ::close(release[1]);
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

// Under a file-size limit above 0 the lock file's write comes back short, which says nothing of its cause:
// the limit is named, with its size, never a full disk.
TEST(SingleInstance, AShortWriteUnderAFileSizeLimitNamesTheLimit) {
    QTemporaryDir a;
    const ChildResult child = inChild([&a](int out) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &small);
        SingleInstance limited("quillon-limit", a.path());
        const Lock lock = limited.tryLock();
        writeOut(out, QString::fromLatin1(lockName(lock)) + QLatin1Char('\n') + limited.failureMessage());
    });
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    const QString output = QString::fromUtf8(child.output);
    EXPECT_TRUE(output.startsWith(QStringLiteral("failed\n"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("超出文件大小限制（10 字节）"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("磁盘空间已满"))) << output.toStdString();
    SingleInstance probe("quillon-limit", a.path());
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
