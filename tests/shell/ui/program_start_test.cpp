// Program start: the splash's 38 ticks, the main window it hands over to, a second copy refused in a
// process of its own while the first keeps running, and a lock file or a settings file that cannot be used
// told while the start goes on.
#include "shell/ui/program_start.h"

#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "shell/program_files.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"
#include "shell/ui/splash_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace shell;

TEST(Splash, ClosesAfter38TicksAndHandsOverOnce) {
    int handedOver = 0;
    // A long interval: the ticks below are driven by hand, never by the timer.
    aboutform splash([&] { ++handedOver; }, 3600 * 1000);
    splash.show();
    EXPECT_EQ(splash.size(), QSize(481, 302));
    EXPECT_EQ(splash.Timer1->interval(), 3600 * 1000);
    for (int i = 1; i < aboutform::LastTick; ++i)
        splash.Timer1_Timer();
    EXPECT_EQ(handedOver, 0);
    EXPECT_EQ(splash.tickCount(), 37);
    EXPECT_EQ(splash.cursor().shape(), Qt::WaitCursor);
    splash.Timer1_Timer();
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(splash.tickCount(), 0);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(Splash, TimerDrivesTheTicks) {
    int handedOver = 0;
    aboutform splash([&] { ++handedOver; }, 1);
    splash.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver == 1; }, 5000));
    EXPECT_FALSE(splash.isVisible());
}

TEST(ProgramStart, SplashThenTheMainWindowWithTheFirstChart) {
    QTemporaryDir dir;
    platform::SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    QuillonProgram program(dir.path(), store, noBrowserView, 1);
    QSignalSpy shown(&program, &QuillonProgram::mainWindowShown);
    ASSERT_TRUE(program.start());
    ASSERT_NE(program.splash(), nullptr);
    EXPECT_EQ(program.mainWindow(), nullptr) << "the main window comes after the splash";
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 1; }, 5000));
    ASSERT_NE(program.mainWindow(), nullptr);
    EXPECT_TRUE(program.mainWindow()->isVisible());
    EXPECT_EQ(program.mainWindow()->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("data/000001.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("ver.txt"))));

    QSignalSpy ended(&program, &QuillonProgram::ended);
    program.mainWindow()->close();
    EXPECT_EQ(ended.size(), 1);
}

TEST(ProgramStart, SecondCopyShowsTheMessageAndEndsWhileTheFirstKeepsItsLock) {
    QTemporaryDir dir;
    auto first = std::make_unique<platform::SingleInstance>(ProductName, dir.path());
    ASSERT_EQ(first->tryLock(), platform::SingleInstance::Lock::Held);
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/quillon_start_probe");

    QProcess second;
    second.start(probe, {dir.path()});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 3);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), QStringLiteral("已经运行！"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("ver.txt")))) << "nothing read or written";
    EXPECT_TRUE(QFile::exists(first->lockPath())) << "the first copy's lock is untouched";

    // Once the first copy has ended, the next one starts.
    first.reset();
    QProcess next;
    next.start(probe, {dir.path()});
    ASSERT_TRUE(next.waitForFinished(30000));
    EXPECT_EQ(next.exitCode(), 0);
    EXPECT_TRUE(next.readAllStandardOutput().trimmed().isEmpty());
}

TEST(ProgramStart, ALockFileThatCannotBeMadeIsToldAndTheStartGoesOn) {
    QTemporaryDir dir;
    // A folder in the lock file's place: no lock can be made there, and none is another copy's.
    const QString lockPath = platform::SingleInstance(ProductName, dir.path()).lockPath();
    ASSERT_TRUE(QDir().mkdir(lockPath));
    QProcess start;
    start.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillon_start_probe"),
                {dir.path()});
    const bool finished = start.waitForFinished(30000);
    QDir().rmdir(lockPath);
    ASSERT_TRUE(finished);
    EXPECT_EQ(start.exitCode(), 0) << "the start goes on";
    const QString said = QString::fromUtf8(start.readAllStandardOutput());
    EXPECT_FALSE(said.contains(QStringLiteral("已经运行！"))) << said.toStdString();
    EXPECT_TRUE(said.contains(lockPath)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("不是普通文件"))) << said.toStdString();
}

// A folder in place of the settings file (as a FIFO or a huge file would be): said once before the splash,
// then the program runs on with its settings in memory and leaves the folder as it is.
TEST(ProgramStart, ASettingsFileThatCannotBeUsedIsToldOnceAndTheStartGoesOn) {
    QTemporaryDir dir;
    const QString settingsFile = dir.filePath(QStringLiteral("s.ini"));
    ASSERT_TRUE(QDir().mkdir(settingsFile));
    platform::RecordingMessageSink sink;
    platform::setMessageSink(&sink);
    platform::SettingsStore store(settingsFile);
    QuillonProgram program(dir.path(), store, noBrowserView, 1);
    QSignalSpy shown(&program, &QuillonProgram::mainWindowShown);
    ASSERT_TRUE(program.start());
    EXPECT_EQ(sink.texts, QStringList{store.notice()});
    EXPECT_TRUE(store.notice().contains(settingsFile));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 1; }, 5000));
    EXPECT_TRUE(program.mainWindow()->isVisible());
    program.mainWindow()->close(); // stores the placement
    EXPECT_EQ(sink.texts.size(), 1) << "said once";
    EXPECT_TRUE(QFileInfo(settingsFile).isDir());
    platform::setMessageSink(nullptr);
}

namespace {

// The probe's environment: offscreen, and under AddressSanitizer the system's web engine tripping the
// new/delete size check, and it, fontconfig and D-Bus (which Qt's X platform plugin loads) leaving memory at
// exit, with no frame of ours.
QProcessEnvironment probeEnvironment(const QTemporaryDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":new_delete_type_mismatch=0"));
    QFile suppressions(dir.filePath(QStringLiteral("lsan.supp")));
    if (suppressions.open(QIODevice::WriteOnly))
        suppressions.write("leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libdbus-1.so\n");
    suppressions.close();
    env.insert(QStringLiteral("LSAN_OPTIONS"), env.value(QStringLiteral("LSAN_OPTIONS")) +
                                                   QStringLiteral(":suppressions=") +
                                                   suppressions.fileName());
    return env;
}

// What a finished (or stopped) probe said: its output lines, "exit=N" (or "exit=crashed"), then what it wrote
// on standard error, so that a failing probe's own words (a sanitizer's report, a warning) stand in the
// test's message.
QStringList probeOutput(QProcess& probe) {
    QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    lines << (probe.exitStatus() == QProcess::CrashExit ? QStringLiteral("exit=crashed")
                                                        : QStringLiteral("exit=%1").arg(probe.exitCode()));
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError()).trimmed();
    if (!errors.isEmpty())
        lines << QStringLiteral("standard error:") << errors;
    return lines;
}

} // namespace

TEST(ProgramStart, NoWebEngineIsMappedUntilTheWebWindowOpens) {
    QTemporaryDir dir;
    QProcess probe;
    probe.setProcessEnvironment(probeEnvironment(dir));
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillon_start_probe"),
                {QStringLiteral("--first-paint"), dir.path(), QStringLiteral("--open-web")});
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QStringList lines = probeOutput(probe);
    const std::string said = lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(lines.size(), 3) << said;
    // The first chart painted with the web engine nowhere in the process ...
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("first_paint_ms="))) << said;
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("webengine_mapped=0"))) << said;
    // ... which the first web window then loads.
    EXPECT_EQ(lines[1], QStringLiteral("web_windows=1 webengine_mapped=1")) << said;
    EXPECT_TRUE(lines.contains(QStringLiteral("exit=0"))) << said;
}

// An X server of the test's own (Xvfb), on the display it chose; none when there is no Xvfb.
class XServer {
public:
    XServer() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        // The server writes the display number it took on standard output.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        if (!server_.waitForStarted())
            return;
        if (!QTest::qWaitFor([&] { return server_.canReadLine() || server_.state() != QProcess::Running; },
                             20000))
            return;
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty())
            display_ = QLatin1Char(':') + QString::fromLatin1(number);
    }
    ~XServer() {
        server_.terminate();
        server_.waitForFinished();
    }
    bool present() const { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }
    QString display() const { return display_; }
    QString error() { return QString::fromLocal8Bit(server_.readAllStandardError()); }

    // The probe's output lines, run on this server with `arguments` after --first-paint and its folder.
    QStringList runProbe(const QStringList& arguments) {
        QTemporaryDir dir;
        QProcessEnvironment env = probeEnvironment(dir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), display_);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillon_start_probe"),
                    QStringList{QStringLiteral("--first-paint"), dir.path()} + arguments);
        if (!probe.waitForFinished(120000)) {
            probe.kill();
            probe.waitForFinished();
            return QStringList{QStringLiteral("(the probe did not finish)")} + probeOutput(probe);
        }
        return probeOutput(probe);
    }

private:
    QProcess server_;
    QString display_;
};

// On an X server, the first web window's page view leaves the main window's native window as it is: no
// new window, so that a maximised main window stays maximised and the palette stays tied to it. The
// offscreen platform never makes a window again, so the probe runs on an X server of its own.
TEST(ProgramStart, TheFirstWebWindowKeepsTheMainWindowsNativeWindow) {
    XServer x;
    if (!x.present())
        GTEST_SKIP() << "no Xvfb to start an X server with";
    ASSERT_FALSE(x.display().isEmpty()) << x.error().toStdString();
    const QStringList lines = x.runProbe({QStringLiteral("--open-web")});
    EXPECT_TRUE(lines.contains(QStringLiteral("surface=1 main_window_kept=1")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("exit=0"))) << lines.join('\n').toStdString();
}

// Ctrl+F4 closes the active child window under X11 too, whose key scheme closes a document with Ctrl+W
// alone (the offscreen platform's is Windows', which has Ctrl+F4).
TEST(ProgramStart, CtrlF4ClosesTheChartOnAnXServer) {
    XServer x;
    if (!x.present())
        GTEST_SKIP() << "no Xvfb to start an X server with";
    ASSERT_FALSE(x.display().isEmpty()) << x.error().toStdString();
    const QStringList lines = x.runProbe({QStringLiteral("--close-key")});
    EXPECT_TRUE(lines.contains(QStringLiteral("chart=1 children_left=0"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("exit=0"))) << lines.join('\n').toStdString();
}
