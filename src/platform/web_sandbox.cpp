// Turns the web engine's sandbox off for a root process, and only for one.
#include "web_sandbox.h"

#include <QByteArray>
#include <QtGlobal>
#include <unistd.h>

namespace platform {

void disableWebSandboxWhenRoot() {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
}

} // namespace platform
