// The layouts of the number charts behind DrawGannChart and DrawGannChartDates: one per kind, each filling
// its cells through a cell-text function, prices or dates. For the charts' own files only.
#pragma once

#include "ganntools/gann_chart.h"
#include "platform/palette.h"
#include "platform/picture.h"

#include <QPoint>
#include <memory>
#include <vector>

namespace ganntools {

using namespace platform::palette;

// Degrees become radians with this pi.
constexpr double ChartPi = 3.141593;
inline double radians(double degrees) {
    return degrees * ChartPi / 180;
}
// The face of the cell numbers.
inline const QString CellFace = QStringLiteral("arial");

// What the cells of a chart show: cell k is k steps from the base (or the start date).
class CellTexts {
public:
    virtual ~CellTexts() = default;
    virtual QString cell(qint64 k) const = 0;
    virtual QString squareCentre() const = 0;
    virtual QString hexagonCentre() const = 0;
    virtual int hexagonInner(int n) const = 0; // the hexagon's inner radius t
};

// The square of nine's cells (column, row) in the order they are filled, the outer ring first, the centre
// last; the i-th holds n x n - 1 - i steps.
std::vector<QPoint> squareOfNineOrder(int n);

void drawSquareOfNine(int n, GannPicture& owner, GannChartTarget& target, const CellTexts& cells);
void drawMatrix(int n, GannPicture& owner, GannChartTarget& target, const CellTexts& cells);
void drawHexagon(int n, GannPicture& owner, GannChartTarget& target, const CellTexts& cells);
// The wheels draw their frame and give the job of their rings.
std::unique_ptr<GannChartJob> startPriceWheel(int n, GannPicture& owner, GannChartTarget& target,
                                              std::unique_ptr<CellTexts> cells);
std::unique_ptr<GannChartJob> startDateWheel(int n, GannPicture& owner, GannChartTarget& target,
                                             std::unique_ptr<CellTexts> cells);

// The end of every drawing: the scroll bars set up for the picture, the button's caption "开始", the wheel
// idle.
void endOfDrawing(GannChartTarget& target);

// Sizes the picture and notes the size in the target.
void sizePicture(GannPicture& owner, GannChartTarget& target, double widthTwips, double heightTwips);

} // namespace ganntools
