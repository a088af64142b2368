// The web window's page views come from a plugin library, "quillon_web", loaded when the first web window
// opens: a start maps no web-engine library.
#pragma once

#include "shell/browser.h"

#include <QString>
#include <memory>

namespace shell {

// The plugin's file name, looked for beside the program (where the build puts it too).
inline const QString WebPluginName = QStringLiteral("quillon_web.so");

// A page view of the plugin, loaded on the first call. When the plugin cannot be loaded, the message
// "无法打开 Web 浏览器：" with the loader's reason is shown and nothing is made; a later call tries again.
std::unique_ptr<BrowserView> loadWebEngineView();

} // namespace shell
