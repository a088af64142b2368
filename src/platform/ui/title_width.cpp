// The title bar's width for a title: its text in the bold title-bar font and room for the icon and buttons.
#include "platform/ui/title_width.h"

#include <QApplication>
#include <QFontMetrics>

namespace platform {

namespace {
// The room beside the title for what a window manager adds to the title bar: the icon, up to three
// buttons and their gaps, in pixels.
constexpr int TitleBarRoom = 120;
} // namespace

int titleBarWidth(const QString& title) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarRoom;
}

} // namespace platform
