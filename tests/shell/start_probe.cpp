// A second copy of the start procedure for the single-instance test: starts on the program folder given
// as its argument with a recording message sink, prints the messages, and exits 3 when refused.
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "shell/ui/program_start.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    platform::RecordingMessageSink sink;
    platform::setMessageSink(&sink);
    platform::SettingsStore store(QDir(folder).filePath(QStringLiteral("probe.ini")));
    shell::QuillonProgram program(folder, store, 1);
    const bool started = program.start();
    for (const QString& text : sink.texts)
        std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
    platform::setMessageSink(nullptr);
    return started ? 0 : 3;
}
