// Pennick's entry: the application object, the font substitution, and its main window.
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillon"));
    QApplication::setApplicationName(QStringLiteral("Pennick"));
    platform::installFontSubstitutes();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pennick"));
    platform::MessageBoxSink boxes(&window);
    platform::setMessageSink(&boxes);
    window.show();
    const int code = app.exec();
    platform::setMessageSink(nullptr);
    return code;
}
