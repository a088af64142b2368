// The single-instance lock: one holder per program and program folder; a stale lock does not block.
#include "platform/single_instance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::SingleInstance;

namespace {

TEST(SingleInstance, SecondCopyOfTheSameProgramAndFolderIsRefused) {
    QTemporaryDir a, b;
    SingleInstance first("quillon-test", a.path());
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(first.tryLock()); // asking again keeps it

    SingleInstance second("quillon-test", a.path());
    EXPECT_FALSE(second.tryLock());
    SingleInstance otherFolder("quillon-test", b.path());
    EXPECT_TRUE(otherFolder.tryLock());
    SingleInstance otherProgram("pennick-test", a.path());
    EXPECT_TRUE(otherProgram.tryLock());
}

TEST(SingleInstance, ReleasedWhenTheHolderEnds) {
    QTemporaryDir a;
    {
        SingleInstance first("quillon-test", a.path());
        ASSERT_TRUE(first.tryLock());
    }
    SingleInstance next("quillon-test", a.path());
    EXPECT_TRUE(next.tryLock());
}

TEST(SingleInstance, StaleLockOfACrashedRunDoesNotBlock) {
    QTemporaryDir a;
    SingleInstance probe("quillon-stale", a.path());
    // A child takes the lock and ends without releasing it, as a crashed run does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance crashed("quillon-stale", a.path());
        _exit(crashed.tryLock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(probe.lockPath()));
    EXPECT_TRUE(probe.tryLock());
}

TEST(SingleInstance, AnyFolderNameGivesOneFileName) {
    SingleInstance s("a/b", QStringLiteral("/tmp/../x y/浦发"));
    EXPECT_FALSE(s.lockPath().section('/', -1).contains(' '));
    EXPECT_TRUE(s.lockPath().endsWith(".lock"));
    EXPECT_TRUE(s.lockPath().section('/', -1).startsWith("a_b-"));
}

} // namespace
