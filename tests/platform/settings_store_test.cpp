// The settings store keeps its keys in section "Settings" of the file it is given; a file that is no regular
// file within the bound is neither read nor written, and the store works in memory.
#include "platform/settings_store.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::SettingsStore;

namespace {

TEST(SettingsStore, KeepsValuesInSectionSettings) {
    QTemporaryDir tmp;
    const QString ini = tmp.filePath("q.ini");
    {
        SettingsStore s(ini);
        EXPECT_EQ(s.value("MainLeft", 1000).toInt(), 1000);
        s.setValue("MainLeft", 1500);
        s.setValue("MainWidth", 6500);
        s.sync();
        EXPECT_TRUE(s.notice().isEmpty());
    }
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("[Settings]"));
    EXPECT_TRUE(text.contains("MainLeft=1500"));

    SettingsStore again(ini);
    EXPECT_EQ(again.value("MainLeft").toInt(), 1500);
    EXPECT_EQ(again.value("MainWidth").toInt(), 6500);
    EXPECT_FALSE(again.value("MainTop").isValid());
    EXPECT_TRUE(again.notice().isEmpty());
}

// The user's store is the file QSettings has always kept for the organisation and the application, so that a
// placement saved before is found.
TEST(SettingsStore, DefaultFileIsTheOneQSettingsKeeps) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    EXPECT_EQ(SettingsStore::defaultFile(), QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                      QStringLiteral("Quillon"), QStringLiteral("Quillon"))
                                                .fileName());
    EXPECT_TRUE(SettingsStore::defaultFile().startsWith(config.path()));
}

// A settings file whose bytes are "[Settings]" with MainLeft=1500, padded with comment lines to `size`.
QByteArray paddedSettings(qint64 size) {
    QByteArray bytes = "[Settings]\nMainLeft=1500\n";
    const QByteArray comment = ';' + QByteArray(62, 'x') + '\n';
    while (bytes.size() + comment.size() <= size)
        bytes += comment;
    bytes += QByteArray(size - bytes.size(), '\n');
    return bytes;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Makes the store; a store that opens a FIFO waits in the open for a writer, which is then given to it so
// that the test ends. Null when the store did not come within the time.
std::unique_ptr<SettingsStore> makeStore(const QString& path) {
    auto made = std::async(std::launch::async, [path] { return std::make_unique<SettingsStore>(path); });
    if (made.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
        return made.get();
    while (made.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    made.get();
    return nullptr;
}

TEST(SettingsStore, AFileThatIsNoRegularFileWithinTheBoundIsLeftAloneForAStoreInMemory) {
    const qint64 bound = platform::ItemReader::SettingsFileMaxBytes;
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "不是普通文件"},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, "不是普通文件"},
        {"a dangling link", [](const QString& p) { return QFile::link(p + QStringLiteral(".gone"), p); },
         "不是普通文件"},
        {"a file one byte over the bound",
         [](const QString& p) {
             return writeBytes(p, paddedSettings(platform::ItemReader::SettingsFileMaxBytes + 1));
         },
         "文件大于"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Quillon.conf"));
        ASSERT_TRUE(c.make(path));
        QFileInfo before(path);
        const QByteArray bytesBefore = before.isFile() ? paddedSettings(bound + 1) : QByteArray();

        const std::unique_ptr<SettingsStore> store = makeStore(path);
        if (!store) {
            ADD_FAILURE() << "the store waited on the file";
            continue;
        }
        EXPECT_TRUE(store->notice().contains(path)) << store->notice().toStdString();
        EXPECT_TRUE(store->notice().contains(QString::fromUtf8(c.reason))) << store->notice().toStdString();
        EXPECT_FALSE(store->value("MainLeft").isValid()) << "nothing of the file is read";
        // The run keeps its values in memory ...
        store->setValue("MainLeft", 700);
        EXPECT_EQ(store->value("MainLeft").toInt(), 700);
        EXPECT_EQ(store->value("MainTop", 3).toInt(), 3);
        store->sync();
        // ... and the file stays as it was.
        const QFileInfo after(path);
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        if (after.isFile()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll() == bytesBefore);
        }
    }
}

TEST(SettingsStore, AFileAtTheBoundIsRead) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("Quillon.conf"));
    ASSERT_TRUE(writeBytes(path, paddedSettings(platform::ItemReader::SettingsFileMaxBytes)));
    const SettingsStore store(path);
    EXPECT_TRUE(store.notice().isEmpty());
    EXPECT_EQ(store.value("MainLeft").toInt(), 1500);
}

// A settings file the user may not read would be read as empty by QSettings and written over at the next
// sync: it gets the notice of a file that is no regular file, and stays as it is.
TEST(SettingsStore, AFileThatCannotBeReadIsLeftAloneForAStoreInMemory) {
    QTemporaryDir tmp;
    // Anyone may make files in the folder, so that a rename over the settings file would succeed.
    ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0777), 0);
    const QString path = tmp.filePath(QStringLiteral("Quillon.conf"));
    const QByteArray bytes = "[Settings]\nMainLeft=1500\n";
    ASSERT_TRUE(writeBytes(path, bytes));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);

    // In a child, as a user the permissions apply to (root reads anything).
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(out[0]);
        ::alarm(20);
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                _exit(5);
        }
        SettingsStore store(path);
        const QByteArray notice = store.notice().toUtf8();
        [[maybe_unused]] const ssize_t n = ::write(out[1], notice.constData(), size_t(notice.size()));
        store.setValue(QStringLiteral("MainLeft"), 700);
        store.sync();
        _exit(store.value(QStringLiteral("MainLeft")).toInt() == 700 ? 0 : 6);
    }
    ::close(out[1]);
    QByteArray said;
    char buf[512];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        said.append(buf, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run keeps its values in memory";
    const QString notice = QString::fromUtf8(said);
    EXPECT_TRUE(notice.contains(path)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("没有读取权限"))) << notice.toStdString();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes) << "the file is not written over";
}

} // namespace
