// The web window's page view on Qt WebEngine. Its own library, so that only the program and the web
// window's own test load the web engine.
#pragma once

#include "shell/browser.h"

#include <memory>

namespace shell {

// A page view on a new QWebEngineView; fits frmBrowser's BrowserViewMaker.
std::unique_ptr<BrowserView> makeWebEngineView();

} // namespace shell
