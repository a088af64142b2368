// An X server of a test's own (Xvfb) with a window manager on it (openbox), for what only a real window
// system shows: the frames around top-level windows and what the window manager makes of them. A test
// runs its probe program on it; absent when either program is not installed.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace test_x {

class XDisplay {
public:
    XDisplay() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        present_ = !xvfb.isEmpty() && !openbox.isEmpty();
        if (!present_)
            return;
        // The server writes the display number it took on standard output.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        if (!server_.waitForStarted() ||
            !QTest::qWaitFor([&] { return server_.canReadLine() || server_.state() != QProcess::Running; },
                             20000))
            return;
        const QByteArray number = server_.readLine().trimmed();
        if (number.isEmpty())
            return;
        display_ = QLatin1Char(':') + QString::fromLatin1(number);
        // The window manager with no settings but its own defaults; it makes the file `ready` once it
        // manages the screen's windows, and windows shown before that would stay without a frame.
        const QString ready = home_.filePath(QStringLiteral("wm-ready"));
        manager_.setProcessEnvironment(environment());
        manager_.start(openbox, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                 QStringLiteral("touch ") + ready});
        if (!manager_.waitForStarted() || !QTest::qWaitFor([&] { return QFile::exists(ready); }, 20000))
            display_.clear();
    }
    ~XDisplay() {
        for (QProcess* process : {&manager_, &server_}) {
            process->terminate();
            process->waitForFinished();
        }
    }
    bool present() const { return present_; }
    // ":N"; empty when the server or its window manager did not start.
    QString display() const { return display_; }
    QString error() {
        return QString::fromLocal8Bit(server_.readAllStandardError() + manager_.readAllStandardError());
    }
    // A program's environment on this display, its settings in a folder of the test's own.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
        return env;
    }

private:
    bool present_ = false;
    QTemporaryDir home_;
    QProcess server_;
    QProcess manager_;
    QString display_;
};

} // namespace test_x
