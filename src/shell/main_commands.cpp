// Which chart member a name goes to, and the programs started beside Quillon.
#include "shell/main_commands.h"

#include "chart/chart_commands.h"
#include "platform/paths.h"
#include "platform/shell_services.h"

#include <QDir>

#include <algorithm>

namespace shell {

// Only two outcomes exist: any name that chart::isKLineStyleName rejects, including an empty or
// unknown one, goes to ZhiBiaoSelect.
NameMember memberForName(const QString& name) {
    return chart::isKLineStyleName(name) ? NameMember::KLineSelect : NameMember::ZhiBiaoSelect;
}

// QDir::filePath joins the folder and the program with a separator; a `program` that is already an
// absolute path comes back unchanged.
QString programBeside(const QString& folder, const QString& program) {
    return QDir(folder).filePath(program);
}

bool startProgramBeside(const QString& folder, const QString& program) {
    const QString path = programBeside(folder, program);
    // A missing file gives false here, so no start is attempted for a path that does not exist.
    if (!platform::fileExists(path))
        return false;
    return platform::startProgram(path);
}

const std::vector<ToggleBinding>& toggleBindings() {
    static const std::vector<ToggleBinding> bindings{
        {ToggledWindow::Tool, "mnuDrawTools", 0},        {ToggledWindow::ganpic, "mnuGannChart", 0},
        {ToggledWindow::GannSet, "mnuDrawGannZ2", 0},    {ToggledWindow::Calculator, "mnuGannCalc", 12},
        {ToggledWindow::TimeCircle, "mnuTimeRound", 13}, {ToggledWindow::PriceCircle, "mnuPriceRound", 14},
        {ToggledWindow::Day2Day, "mnuTimeCalc", 15},
    };
    return bindings;
}

std::vector<QRect> tileRects(QSize area, int n, bool oneAboveTheOther) {
    std::vector<QRect> rects;
    if (n <= 0 || area.isEmpty())
        return rects;
    const int total = oneAboveTheOther ? area.height() : area.width();
    // The share is at least one pixel, so more windows than pixels still get a size. For a width
    // of 100 and n = 3, each is 33: starts 0, 33 and 66, and the last takes 100 - 66 = 34.
    const int each = std::max(total / n, 1);
    for (int i = 0; i < n; ++i) {
        // Clamping keeps every start inside the area when `each` was raised to 1. For a width of 2
        // and n = 4, the starts are 0, 1, 1 and 1, so windows overlap rather than leave the area.
        const int start = std::min(i * each, total - 1);
        const int length = i == n - 1 ? std::max(total - start, 1) : each;
        rects.push_back(oneAboveTheOther ? QRect(0, start, area.width(), length)
                                         : QRect(start, 0, length, area.height()));
    }
    return rects;
}

std::vector<QRect> iconRects(QSize area, int n, QSize icon) {
    std::vector<QRect> rects;
    if (n <= 0 || icon.isEmpty())
        return rects;
    // At least one icon fits per row, even when an icon is wider than the area. For an area of
    // 300x200 and an icon of 100x30, three fit per row, and window 4 lands in column 1 of row 1,
    // at (100, 140).
    const int perRow = std::max(area.width() / icon.width(), 1);
    for (int i = 0; i < n; ++i) {
        const int column = i % perRow;
        const int row = i / perRow;
        rects.push_back(
            QRect(QPoint(column * icon.width(), area.height() - (row + 1) * icon.height()), icon));
    }
    return rects;
}

} // namespace shell
