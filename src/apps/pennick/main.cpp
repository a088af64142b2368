// Pennick's entry: the application object, the font substitution, Qt's Chinese texts, the message boxes,
// then the start (one copy, the account database, the login window).
#include "accounts/ui/pennick_start.h"
#include "platform/file_size_signal.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "platform/qt_texts.h"
#include "platform/ui/message_box.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillon"));
    QApplication::setApplicationName(QStringLiteral("Pennick"));
    platform::installFontSubstitutes();
    const platform::QtChineseTexts qtTexts;

    platform::MessageBoxSink boxes;
    platform::setMessageSink(&boxes);
    const int code = accounts::runPennick(platform::defaultProgramFolder());
    platform::setMessageSink(nullptr);
    return code;
}
