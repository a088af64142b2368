// The width a window needs for its whole title in the window manager's title bar.
#pragma once

#include <QString>

namespace platform {

// Qt sizes a window for its contents alone; a window manager that puts an icon and up to three buttons in
// the title bar, often in a bold font, then cuts a short window's title ("Pe…ck"). The width in pixels
// that shows `title` whole beside them.
int titleBarWidth(const QString& title);

} // namespace platform
