// The page-view maker of a main window under test that opens no web window, as when the web engine
// cannot be loaded.
#pragma once

#include "shell/browser.h"

#include <memory>

namespace shell {

inline std::unique_ptr<BrowserView> noBrowserView() {
    return {};
}

} // namespace shell
