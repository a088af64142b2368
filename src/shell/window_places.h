// Where the main window's other windows open: the top-level ones over its client area, a tool child clear
// of the tool children already open.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace shell {

// The top-left corner of a window of outer size `size` opened over `area` (the main window's client area,
// in screen coordinates): centred on it, but never above or left of it when the window is the larger, so
// that the main window's title and menus stay in sight; then moved onto `screen` (the screen's available
// area) as far as the window fits there.
QPoint placeOverArea(const QRect& area, QSize size, const QRect& screen);

// The top-left corner, in an area of size `inside`, for a child of size `size` that overlaps none of
// `others` (the tool children open, in the area's coordinates): the area's top-left corner, else right of
// or below one of them, the first that lies wholly inside the area; in an area too small for that, the one
// of those corners inside the area that shows most of the child (the rest reached by the area's scroll
// bars). None when there are no others or no such place.
std::optional<QPoint> placeClearOf(QSize inside, QSize size, const QList<QRect>& others);

} // namespace shell
