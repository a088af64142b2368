// Quillon's entry: the application object and the font substitution, then the shell's start.
#include "platform/file_size_signal.h"
#include "platform/fonts.h"
#include "platform/web_sandbox.h"
#include "shell/ui/program_start.h"
#include "shell/ui/web/web_view.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::ignoreFileSizeSignal();
    platform::disableWebSandboxWhenRoot();
    // The web engine shares its drawing contexts with the widgets; it must be said before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillon"));
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    platform::installFontSubstitutes();
    return shell::runQuillon(shell::makeWebEngineView);
}
