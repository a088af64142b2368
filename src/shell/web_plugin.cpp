// Loading the web-engine plugin library on the first web window.
#include "shell/web_plugin.h"

#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace shell {

std::unique_ptr<BrowserView> loadWebEngineView() {
    // The loader keeps the library loaded for the program's life once an instance exists.
    static QPluginLoader loader;
    if (loader.fileName().isEmpty())
        loader.setFileName(QDir(QCoreApplication::applicationDirPath()).filePath(WebPluginName));
    auto* plugin = qobject_cast<BrowserViewPlugin*>(loader.instance());
    if (!plugin) {
        platform::messages().show(QStringLiteral("无法打开 Web 浏览器：%1").arg(loader.errorString()));
        return nullptr;
    }
    return plugin->makeView();
}

} // namespace shell
