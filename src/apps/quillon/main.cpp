// Quillon's entry: the application object, the font substitution and Qt's Chinese texts, then the shell's
// start.
#include "platform/file_size_signal.h"
#include "platform/fonts.h"
#include "platform/qt_texts.h"
#include "platform/web_sandbox.h"
#include "shell/ui/program_start.h"
#include "shell/web_plugin.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::ignoreFileSizeSignal();
    platform::disableWebSandboxWhenRoot();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillon"));
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    platform::installFontSubstitutes();
    const platform::QtChineseTexts qtTexts;
    return shell::runQuillon(shell::loadWebEngineView);
}
