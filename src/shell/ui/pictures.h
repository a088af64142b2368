// The program's own pictures, drawn in code: the toolbar icons, the window icon and the splash picture.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace shell {

constexpr int ToolbarIconSize = 25;

// The 25 x 25 icon of toolbar button 1 to 22; a null icon for the separators.
QIcon toolbarIcon(int position);
QIcon programIcon();
QPixmap splashPicture(QSize size);

} // namespace shell
