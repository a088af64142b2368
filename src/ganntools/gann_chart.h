// The Gann number charts: square of nine, hexagon, wheel and matrix, filled with prices (DrawGannChart) or
// dates (DrawGannChartDates), drawn into the chart window's picture in twips. The window is reached
// through a small target: its picture, and the state it shows (frame, scroll bars, button caption and the
// values it shares with the drawing).
#pragma once

#include <QDate>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace platform {
class Picture;
}

namespace ganntools {

// Chart kinds, as the window's menu numbers them.
enum GannChartKind : qint16 { SquareOfNine = 1, Hexagon = 2, Wheel = 3, Matrix = 4 };

// The picture a chart is drawn into. Its scale is twips at 15 twips a pixel.
class GannPicture {
public:
    virtual ~GannPicture() = default;
    virtual platform::Picture& picture() = 0;
    // Sizes the picture to these twips each way (whole pixels, at least this size) and sets the twip scale.
    // A picture too large to be made stays empty; the drawing goes on into nothing.
    virtual void setSizeTwips(int width, int height) = 0;
};

// Sizes a picture as GannPicture::setSizeTwips asks: the pixels for these twips, then the twip scale.
QSize pixelsForTwips(int width, int height);
// Pictures beyond a gigabyte are not made: the frame stays empty.
constexpr qint64 MaxPicturePixels = qint64(1) << 28;
bool pictureCanBeMade(const QSize& pixels);
void setTwipScale(platform::Picture& picture);

// A scroll bar of the window: its range, value and steps, in units of `unit` twips (1 unless the range
// would pass the 32,767 a bar can hold).
struct ScrollBar {
    int Min = 0;
    int Max = 32767;
    int Value = 0;
    int LargeChange = 1;
    int SmallChange = 1;
    int unit = 1;
    bool operator==(const ScrollBar&) const = default;
};

// The bar after a drawing whose picture is `picture` twips along this axis in a frame of `frame` twips:
// when the picture is larger, value 0, range 0 to the excess, large change a fifth and small change a
// twentieth of the picture (whole twips); otherwise the bar as it was.
ScrollBar scrollAfterDrawing(int picture, int frame, const ScrollBar& before);

// What a drawing reads and writes of the window besides its picture. The window owns it and shows it.
struct GannChartTarget {
    QSize viewport{9615, 7215}; // the frame the picture scrolls in, twips
    ScrollBar hScroll;
    ScrollBar vScroll;
    QString drawCaption = QStringLiteral("开始"); // the drawing button's: "停止" while a wheel draws
    QSize pictureTwips{9615, 7215};               // the size the last drawing gave the picture
    // Shared with the window: the wheel's run flag (0 idle, -1 running) and the last chart's centre and
    // outer radius.
    qint16 GannDrawRun = 0;
    float GannCenterX = 0;
    float GannCenterY = 0;
    float GannRadius = 0;
};

// The rest of a drawing that goes on over several event-loop turns: the wheel's rings.
class GannChartJob {
public:
    virtual ~GannChartJob() = default;
    // Draws the next ring, and after the last one the end of the drawing. False once the drawing has ended,
    // finished or stopped: a ring finds GannDrawRun idle and the drawing ends there, without its end steps.
    virtual bool step() = 0;
};

// The value text of v: v rounded to 1 / RoundFactor (halves to even) in the general number format
// (" 12.35", " .5", "-3").
QString valueText(double v, qint16 RoundFactor);
// The date text of an offset of days from a date: the offset rounded to whole days (halves to even),
// written yyyy-M-d; empty when the offset passes 32 bits or the date falls outside the years 100 to 9999.
QString dateText(const QDate& start, double offsetDays);

// The rounds each kind accepts: square odd 1 to 49, hexagon 1 to 34, wheel 1 to 35, matrix 1 to 49.
bool GannRoundsAccepted(qint16 ChartKind, qint64 Rounds);

// Draws a chart of prices. Rounds must suit the kind (else nothing is drawn); Rising 0 makes the values fall
// from the base. The square, hexagon and matrix are drawn at once and give no job; the wheel draws its
// frame and gives the job that draws its rings. The job holds both references.
std::unique_ptr<GannChartJob> DrawGannChart(qint16 Rounds, GannPicture& Owner, GannChartTarget& target,
                                            qint16 ChartKind, qint16 Rising, float BasePrice, float Step,
                                            qint16 RoundFactor);
// The same with dates: StartDate as YYYYMMDD (a real date, the window checks it), StepDays days a cell.
std::unique_ptr<GannChartJob> DrawGannChartDates(qint16 Rounds, GannPicture& Owner, GannChartTarget& target,
                                                 qint16 ChartKind, qint16 Rising, qint32 StartDate,
                                                 float StepDays, qint16 RoundFactor);

} // namespace ganntools
