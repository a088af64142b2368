// The program folder's default rule: beside the executables when writable, else the shared data folder.
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

TEST(ProgramFolder, ExecutablesFolderWhenWritable) {
    QTemporaryDir tmp;
    EXPECT_TRUE(isWritableFolder(tmp.path()));
    EXPECT_EQ(programFolderFor(tmp.path()), tmp.path());
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(ProgramFolder, SharedDataFolderOtherwise) {
    // Tests must not write into the user's data folder.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir tmp;
    const QString missing = tmp.filePath("no/such/folder");
    EXPECT_FALSE(isWritableFolder(missing));
    EXPECT_FALSE(isWritableFolder(QString()));
    const QString folder = programFolderFor(missing);
    EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/quillon"));
    EXPECT_TRUE(QDir(folder).exists());
    QStandardPaths::setTestModeEnabled(false);
}

TEST(ProgramFolder, DefaultIsTheExecutablesFolderWhereverTheProgramIsStarted) {
    const QString executables = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    if (!isWritableFolder(executables))
        GTEST_SKIP() << "the test program's folder is read-only";
    QTemporaryDir elsewhere;
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString folder = defaultProgramFolder();
    QDir::setCurrent(started);
    EXPECT_EQ(folder.toStdString(), executables.toStdString());
}

} // namespace

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

TEST(ProgramFolder, PerUserFolderStartsFromTheSettingsBesideTheProgram) {
    QTemporaryDir program;
    QTemporaryDir user;
    put(program.filePath("dateset.dat"), " 0 \r\n/data/ml30\r\n");
    put(program.filePath("set1.dat"), "settings");
    put(program.filePath("Color1.dat"), "colours");
    put(program.filePath("gp.dat"), "not a seeded file");
    put(program.filePath("pennick.ini"), "DbPassword=site key\r\n");
    put(user.filePath("set1.dat"), "the user's own");
    seedProgramFolder(program.path(), user.path());
    EXPECT_EQ(bytesOf(user.filePath("dateset.dat")), " 0 \r\n/data/ml30\r\n");
    // Pennick's key and address beside a read-only program hold for the user's own book.
    EXPECT_EQ(bytesOf(user.filePath("pennick.ini")), "DbPassword=site key\r\n");
    EXPECT_EQ(bytesOf(user.filePath("Color1.dat")), "colours");
    EXPECT_EQ(bytesOf(user.filePath("set1.dat")), "the user's own"); // never replaced
    EXPECT_FALSE(QFileInfo::exists(user.filePath("gp.dat")));
    // Later changes in the per-user folder are kept at the next start.
    put(user.filePath("dateset.dat"), " 11 \r\n/data/csv\r\n");
    seedProgramFolder(program.path(), user.path());
    EXPECT_EQ(bytesOf(user.filePath("dateset.dat")), " 11 \r\n/data/csv\r\n");
}

// The name tables that ship with the programs come along, found in any case as the readers find them; a
// table of the user's own, in whatever case, is kept.
TEST(ProgramFolder, PerUserFolderGetsTheNameTablesBesideTheProgram) {
    QTemporaryDir program;
    QTemporaryDir user;
    put(program.filePath("GpSz"), "000001,PingAn\r\n");
    put(program.filePath("GPSH"), "600000,PuFa\r\n");
    seedProgramFolder(program.path(), user.path());
    EXPECT_EQ(bytesOf(user.filePath("GpSz")), "000001,PingAn\r\n");
    EXPECT_EQ(bytesOf(user.filePath("GpSh")), "600000,PuFa\r\n");

    QTemporaryDir own;
    put(own.filePath("gpsz"), "the user's own");
    seedProgramFolder(program.path(), own.path());
    EXPECT_EQ(bytesOf(own.filePath("gpsz")), "the user's own");
    EXPECT_FALSE(QFileInfo::exists(own.filePath("GpSz")));
    EXPECT_EQ(bytesOf(own.filePath("GpSh")), "600000,PuFa\r\n");
}

TEST(ProgramFolder, AReadOnlyProgramFolderSwitchesToASeededPerUserFolder) {
    // A real read-only folder: permission bits hold for any user but root, so a child process run as root
    // takes the "nobody" user first. Its per-user data folder is a fresh folder of its own.
    QTemporaryDir tmp;
    const QString program = tmp.filePath("program");
    const QString data = tmp.filePath("data");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(data));
    put(program + "/dateset.dat", " 0 \r\n/data/ml30\r\n");
    put(program + "/Color1.dat", "colours");
    put(program + "/GpSz", "000001,PingAn\r\n");
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
    for (const char* name : {"dateset.dat", "Color1.dat", "GpSz"})
        QFile::setPermissions(program + "/" + name, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    QFile::setPermissions(data, QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                _exit(10);
        }
        setenv("XDG_DATA_HOME", data.toLocal8Bit().constData(), 1);
        if (isWritableFolder(program))
            _exit(11);
        const QString folder = programFolderFor(program);
        if (folder != data + "/quillon")
            _exit(12);
        if (bytesOf(folder + "/dateset.dat") != " 0 \r\n/data/ml30\r\n" ||
            bytesOf(folder + "/Color1.dat") != "colours" || bytesOf(folder + "/GpSz") != "000001,PingAn\r\n")
            _exit(13);
        if (QFileInfo::exists(folder + "/set1.dat")) // none beside the program: none made
            _exit(14);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
