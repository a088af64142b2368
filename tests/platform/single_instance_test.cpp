// The single-instance lock: one holder per program and program folder; a stale lock does not block, and a
// lock file that cannot be made is told as such, never as a running copy.
#include "platform/single_instance.h"

#include "common/in_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Instance = platform::SingleInstance;
using Lock = Instance::Lock;
using testchild::ChildResult;
using testchild::inChild;
using testchild::writeOut;

namespace {

// The lock files of the tests in a runtime folder of their own, gone with it: a lock file outlives its
// holder, and every test folder names another.
struct SingleInstance : ::testing::Test {
    QTemporaryDir runtime;
    QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override {
        if (oldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
    }
};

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

TEST_F(SingleInstance, SecondCopyOfTheSameProgramAndFolderIsRefused) {
    QTemporaryDir a, b;
    Instance first("quillon-test", a.path());
    ASSERT_EQ(first.tryLock(), Lock::Held);
    EXPECT_EQ(first.tryLock(), Lock::Held); // asking again keeps it

    Instance second("quillon-test", a.path());
    EXPECT_EQ(second.tryLock(), Lock::HeldByAnother);
    EXPECT_TRUE(second.failureMessage().isEmpty());
    Instance otherFolder("quillon-test", b.path());
    EXPECT_EQ(otherFolder.tryLock(), Lock::Held);
    Instance otherProgram("pennick-test", a.path());
    EXPECT_EQ(otherProgram.tryLock(), Lock::Held);
}

TEST_F(SingleInstance, ReleasedWhenTheHolderEnds) {
    QTemporaryDir a;
    {
        Instance first("quillon-test", a.path());
        ASSERT_EQ(first.tryLock(), Lock::Held);
    }
    Instance next("quillon-test", a.path());
    EXPECT_EQ(next.tryLock(), Lock::Held);
}

TEST_F(SingleInstance, StaleLockOfACrashedRunDoesNotBlock) {
    QTemporaryDir a;
    Instance probe("quillon-stale", a.path());
    // A child takes the lock and ends without releasing it, as a crashed run does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Instance crashed("quillon-stale", a.path());
        _exit(crashed.tryLock() == Lock::Held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(probe.lockPath()));
    EXPECT_EQ(probe.tryLock(), Lock::Held);
}

// A lock file that no process holds is stale whatever it says: one left empty or half written by a run killed
// while writing it, garbled on disk, one naming a process that lives on (a pid reused since the crash) or
// naming another host (no other host writes this machine's runtime folder).
TEST_F(SingleInstance, AnUnheldLockFileIsStaleWhateverItSays) {
    // A pid no process has: a child that has ended and been reaped.
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // A live process of this program (a child waiting for its end), named as QLockFile names its holder:
    // pid, program, host.
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    const pid_t live = fork();
    ASSERT_GE(live, 0);
    if (live == 0) {
        ::alarm(20);
        ::close(release[1]);
        char c;
        [[maybe_unused]] const ssize_t r = ::read(release[0], &c, 1);
        _exit(0);
    }
    const QByteArray program =
        QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section('/', -1).toUtf8();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray contents[] = {
        "",
        "\n",
        "garbled\x01\xff",
        QByteArray::number(gone),        // cut after the pid of a gone process
        QByteArray::number(gone) + "\n", // and after its line end
        "-1\nquillon\n",
        "0\n",
        QByteArray(4096, 'x'),
        QByteArray::number(live) + '\n' + program + '\n' + host + '\n',
        QByteArray::number(::getpid()) + '\n' + program + '\n' + host + '\n',
        QByteArray::number(live) + '\n' + program + "\nanother-host\n",
        QByteArray::number(gone) + '\n' + program + "\nanother-host\n",
    };
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.left(40).toStdString());
        QTemporaryDir a;
        Instance next("quillon-stale", a.path());
        {
            QFile f(next.lockPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        EXPECT_EQ(lockName(next.tryLock()), std::string("held"));
        EXPECT_TRUE(next.failureMessage().isEmpty()) << next.failureMessage().toStdString();
        // It is this run's lock now: another copy is refused.
        Instance another("quillon-stale", a.path());
        EXPECT_EQ(lockName(another.tryLock()), std::string("another"));
    }
    ::close(release[1]);
    ::waitpid(live, nullptr, 0);
    ::close(release[0]);
}

// A running copy holds its lock file, whatever the file says: the next start is refused, the file kept.
TEST_F(SingleInstance, ALockFileAProcessHoldsIsNeverStale) {
    QTemporaryDir a;
    const QString path = Instance("quillon-held", a.path()).lockPath();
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
    Instance next("quillon-held", a.path());
    EXPECT_EQ(lockName(next.tryLock()), std::string("another"));
    EXPECT_TRUE(QFile::exists(path));
    [[maybe_unused]] const ssize_t w = ::write(release[1], "x", 1);
    ::waitpid(holder, nullptr, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
    // Once the holder has gone, the same file is stale.
    EXPECT_EQ(lockName(next.tryLock()), std::string("held"));
}

// A copy that has made the lock file and not yet locked it (the file empty, open in that copy): the next
// start takes the lock, and the first copy's lock is then refused, since the file it has open is still the
// lock file. Removed as stale, it would leave that copy a lock on a file nobody else reaches: two copies.
TEST_F(SingleInstance, AFileAStartingCopyIsAboutToLockIsNeverRemoved) {
    QTemporaryDir a;
    Instance next("quillon-race", a.path());
    const QByteArray path = QFile::encodeName(next.lockPath());
    // An open of its own, so its lock conflicts with the lock of `next` as another process's would.
    const int starting = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(starting, 0);
    EXPECT_EQ(lockName(next.tryLock()), std::string("held"));
    struct stat opened {};
    struct stat named {};
    ASSERT_EQ(::fstat(starting, &opened), 0);
    ASSERT_EQ(::stat(path.constData(), &named), 0) << "the lock file is still there";
    EXPECT_EQ(opened.st_ino, named.st_ino) << "the same file";
    EXPECT_NE(::flock(starting, LOCK_EX | LOCK_NB), 0) << "the starting copy is refused";
    ::close(starting);
}

// The other way round: the lock file removed by someone else between this start's open and its lock. The
// lock taken on the removed file would shut out nobody: the file at the path is opened again.
TEST_F(SingleInstance, ALockFileRemovedBeforeItIsLockedIsOpenedAgain) {
    static int removals = 0;
    static int maxRemovals = 0;
    struct Case {
        int removals;
        const char* lock;
    };
    for (const Case& c : {Case{1, "held"}, Case{3, "held"}, Case{1000, "failed"}}) {
        SCOPED_TRACE(c.removals);
        QTemporaryDir a;
        removals = 0;
        maxRemovals = c.removals;
        platform::setBetweenOpenAndLock([](const QString& path) {
            if (removals < maxRemovals && QFile::remove(path))
                ++removals;
        });
        Instance next("quillon-removed", a.path());
        const Lock lock = next.tryLock();
        platform::setBetweenOpenAndLock(nullptr);
        EXPECT_EQ(lockName(lock), std::string(c.lock));
        if (lock != Lock::Held) {
            // Removed at every try: told, never taken for a running copy, and the start does not hang.
            EXPECT_TRUE(next.failureMessage().contains(next.lockPath()));
            continue;
        }
        EXPECT_TRUE(QFile::exists(next.lockPath()));
        Instance another("quillon-removed", a.path());
        EXPECT_EQ(lockName(another.tryLock()), std::string("another"));
    }
}

// Many copies started at the same moment, again and again: children released together (the end of one pipe
// closed), each trying the lock and keeping what it got until all have answered. Exactly one runs each time.
TEST_F(SingleInstance, ManyCopiesStartedAtTheSameMomentNeverBothRun) {
    constexpr int Copies = 8;
    constexpr int Rounds = 16;
    int roundsWithTwo = 0;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir a; // a new lock file each round: the copies race to make it
        int go[2];
        int answers[2];
        int release[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(answers), 0);
        ASSERT_EQ(::pipe(release), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < Copies; ++i) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::alarm(20);
                ::close(go[1]);
                ::close(release[1]);
                Instance copy("quillon-race", a.path());
                char c;
                [[maybe_unused]] const ssize_t r = ::read(go[0], &c, 1); // returns once the parent closes
                const char answer = lockName(copy.tryLock())[0];
                [[maybe_unused]] const ssize_t w = ::write(answers[1], &answer, 1);
                [[maybe_unused]] const ssize_t r2 = ::read(release[0], &c, 1); // the lock kept till then
                _exit(0);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);
        ::close(answers[1]);
        ::close(release[0]);
        QByteArray got;
        char buf[Copies];
        for (ssize_t n; got.size() < Copies && (n = ::read(answers[0], buf, sizeof buf)) > 0;)
            got.append(buf, n);
        ::close(release[1]);
        for (pid_t child : children)
            ::waitpid(child, nullptr, 0);
        ::close(answers[0]);
        ASSERT_EQ(got.size(), Copies) << "round " << round;
        EXPECT_EQ(got.count('h'), 1) << "round " << round << ": " << got.toStdString();
        EXPECT_EQ(got.count('a'), Copies - 1) << "round " << round << ": " << got.toStdString();
        if (got.count('h') > 1)
            ++roundsWithTwo;
    }
    EXPECT_EQ(roundsWithTwo, 0) << "of " << Rounds << " rounds";
}

// The same race between threads, which start closer together than processes: each with a lock of its own,
// as another copy has, released together and keeping what it got until all have answered.
TEST_F(SingleInstance, ManyStartsInThreadsAtTheSameMomentNeverTwoHolders) {
    constexpr int Copies = 16;
    constexpr int Rounds = 200;
    int roundsWithTwo = 0;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir a;
        std::vector<std::unique_ptr<Instance>> copies;
        for (int i = 0; i < Copies; ++i)
            copies.push_back(std::make_unique<Instance>("quillon-race", a.path()));
        std::latch go(Copies);
        std::latch answered(Copies);
        std::vector<Lock> got(Copies, Lock::Failed);
        std::vector<std::thread> threads;
        for (int i = 0; i < Copies; ++i) {
            threads.emplace_back([&, i] {
                go.arrive_and_wait();
                got[size_t(i)] = copies[size_t(i)]->tryLock();
                answered.count_down();
            });
        }
        answered.wait(); // every lock still kept
        for (std::thread& t : threads)
            t.join();
        const auto held = std::count(got.begin(), got.end(), Lock::Held);
        EXPECT_EQ(held, 1) << "round " << round;
        EXPECT_EQ(std::count(got.begin(), got.end(), Lock::HeldByAnother), Copies - 1) << "round " << round;
        roundsWithTwo += held > 1 ? 1 : 0;
    }
    EXPECT_EQ(roundsWithTwo, 0) << "of " << Rounds << " rounds";
}

// The lock needs no byte written: a file-size limit (a full runtime folder alike) does not hinder it.
TEST_F(SingleInstance, AFileSizeLimitDoesNotHinderTheLock) {
    QTemporaryDir a;
    const ChildResult child = inChild([&a](int out) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        Instance limited("quillon-limit", a.path());
        const Lock lock = limited.tryLock();
        Instance second("quillon-limit", a.path());
        writeOut(out, QString::fromLatin1(lockName(lock)) + QLatin1Char(' ') +
                          QString::fromLatin1(lockName(second.tryLock())) + QLatin1Char('\n') +
                          limited.failureMessage());
    });
    ASSERT_TRUE(WIFEXITED(child.status)) << child.status;
    EXPECT_EQ(QString::fromUtf8(child.output), QStringLiteral("held another\n"));
}

TEST_F(SingleInstance, SomethingElseInTheLocksPlaceIsNoRunningCopy) {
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
        const QString path = Instance("quillon-odd", a.path()).lockPath();
        ASSERT_TRUE(c.make(path));
        // In a child: a FIFO read as a lock would hold the start until the alarm.
        const ChildResult child = inChild([&a](int out) {
            Instance odd("quillon-odd", a.path());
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

TEST_F(SingleInstance, AnyFolderNameGivesOneFileName) {
    Instance s("a/b", QStringLiteral("/tmp/../x y/浦发"));
    EXPECT_FALSE(s.lockPath().section('/', -1).contains(' '));
    EXPECT_TRUE(s.lockPath().endsWith(".lock"));
    EXPECT_TRUE(s.lockPath().section('/', -1).startsWith("a_b-"));
}

} // namespace
