// The number charts' shared rules: the picture in twips, the scroll bars after a drawing, the value and date
// texts of the cells, the end of every drawing, and the two entry points.
#include "ganntools/gann_chart.h"

#include "ganntools/gann_layouts.h"
#include "marketdata/date_helpers.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rounding.h"

#include <cmath>

namespace ganntools {

// Shared rules of the number charts: sizing the picture in pixels for a size in twips, rebuilding
// both scroll bars once a drawing has sized its picture, the value and date texts of a cell, and
// the two entry points. DrawGannChart and DrawGannChartDates negate the step when Rising is 0 and
// wrap their values in a CellTexts. drawKind then checks the rounds, runs the layout for the kind
// and calls endOfDrawing. The wheel is the exception: it returns a job, and that job calls
// endOfDrawing after its last ring.
QSize pixelsForTwips(int width, int height) {
    auto pixels = [](int twips) {
        // A zero or negative size still gets one pixel, and ceil rounds up so the picture is never
        // smaller than asked: at 15 twips a pixel, 9615 twips is 641 pixels and 9616 is 642.
        return twips <= 0 ? 1 : int(std::ceil(double(twips) / platform::TwipsPerPixel));
    };
    return {pixels(width), pixels(height)};
}

bool pictureCanBeMade(const QSize& pixels) {
    // The product is taken in 64 bits because two int sides can overflow int long before reaching
    // the 2^28 limit.
    return pixels.width() > 0 && pixels.height() > 0 &&
           qint64(pixels.width()) * pixels.height() <= MaxPicturePixels;
}

void setTwipScale(platform::Picture& picture) {
    // In doubles: a picture one pixel high may be wider than an int holds in twips.
    const double twipsPerPixel = platform::TwipsPerPixel;
    picture.setScale(0, 0, picture.pixelWidth() * twipsPerPixel, picture.pixelHeight() * twipsPerPixel);
}

ScrollBar scrollAfterDrawing(int picture, int frame, const ScrollBar& before) {
    if (picture <= frame)
        return before;
    // A bar holds at most 32,767: a longer range counts in units of several twips.
    const qint64 range = qint64(picture) - frame;
    // The unit is the range divided by 32,767, rounded up: a range of 70,000 twips gives unit 3
    // and Max ceil(70000 / 3) = 23,334.
    const qint64 unit = (range + 32766) / 32767;
    ScrollBar bar;
    bar.unit = int(unit);
    bar.Min = 0;
    bar.Value = 0;
    bar.Max = int((range + unit - 1) / unit);
    // Both changes are measured from the whole picture, not from the excess, and are kept at least
    // 1 unit.
    bar.LargeChange = int(std::max<qint64>(1, picture / 5 / unit));
    bar.SmallChange = int(std::max<qint64>(1, picture / 20 / unit));
    return bar;
}

QString valueText(double v, qint16 RoundFactor) {
    if (RoundFactor == 0)
        return platform::numText(v);
    // RoundFactor 100 with v = 0.125 gives 12.5, which rounds to the even 12, so the text is 0.12.
    const double w = platform::roundHalfEven(double(RoundFactor) * v);
    return platform::numText(w / RoundFactor);
}

QString dateText(const QDate& start, double offsetDays) {
    const auto days = platform::toInt32(offsetDays);
    // This tests whether the optional is empty, not whether it is zero; an offset of 0 days still
    // writes the start date.
    if (!days)
        return {};
    return marketdata::AddDays(start, *days).value_or(QString());
}

bool GannRoundsAccepted(qint16 ChartKind, qint64 Rounds) {
    switch (ChartKind) {
    case SquareOfNine:
        // Only odd sides have a single middle cell, which squareOfNineOrder fills last.
        return Rounds >= 1 && Rounds <= 49 && Rounds % 2 == 1;
    case Hexagon:
        return Rounds >= 1 && Rounds <= 34;
    case Wheel:
        return Rounds >= 1 && Rounds <= 35;
    case Matrix:
        return Rounds >= 1 && Rounds <= 49;
    default:
        return false;
    }
}

void sizePicture(GannPicture& owner, GannChartTarget& target, double widthTwips, double heightTwips) {
    // The rounded size is kept in the target, where endOfDrawing reads it for the bars and the
    // layouts read it for the centre.
    target.pictureTwips = {platform::roundToInt(widthTwips), platform::roundToInt(heightTwips)};
    owner.setSizeTwips(target.pictureTwips.width(), target.pictureTwips.height());
}

void endOfDrawing(GannChartTarget& target) {
    target.vScroll =
        scrollAfterDrawing(target.pictureTwips.height(), target.viewport.height(), target.vScroll);
    target.hScroll = scrollAfterDrawing(target.pictureTwips.width(), target.viewport.width(), target.hScroll);
    // Every finished drawing leaves the button reading "开始" and the wheel flag idle.
    target.drawCaption = QStringLiteral("开始");
    target.GannDrawRun = 0;
}

namespace {

class PriceCells : public CellTexts {
public:
    PriceCells(float base, float step, qint16 roundFactor) : base_(base), step_(step), factor_(roundFactor) {}
    // Each value afresh from the base: sums of single steps drift a cent off within a few hundred cells.
    QString cell(qint64 k) const override {
        return valueText(double(base_) + double(k) * double(step_), factor_);
    }
    QString squareCentre() const override { return cell(0); }
    QString hexagonCentre() const override { return platform::numText(base_); }
    int hexagonInner(int n) const override {
        // A centre text longer than 5 characters always takes radius 8000; otherwise fewer than 15
        // rounds take 3500, 15 to 22 take 6000, and more take 8000.
        if (hexagonCentre().size() > 5)
            return 8000;
        return n < 15 ? 3500 : n <= 22 ? 6000 : 8000;
    }

private:
    float base_;
    float step_;
    qint16 factor_;
};

class DateCells : public CellTexts {
public:
    DateCells(const QDate& start, qint32 startNumber, float stepDays, qint16 roundFactor)
        : start_(start), number_(startNumber), step_(stepDays), factor_(roundFactor) {}
    // Cell k falls k × step days after the start, so cell 0 is the start date itself.
    QString cell(qint64 k) const override { return dateText(start_, double(k) * double(step_)); }
    // The square's centre shows the YYYYMMDD number through valueText, not as a date.
    QString squareCentre() const override { return valueText(double(number_), factor_); }
    QString hexagonCentre() const override { return platform::numText(number_); }
    int hexagonInner(int) const override { return 8000; }

private:
    QDate start_;
    qint32 number_;
    float step_;
    qint16 factor_;
};

std::unique_ptr<GannChartJob> drawKind(qint16 Rounds, GannPicture& Owner, GannChartTarget& target,
                                       qint16 ChartKind, std::unique_ptr<CellTexts> cells, bool dates) {
    // Rejected rounds return before any drawing, so the target's bars, caption and run flag are
    // left unchanged.
    if (!GannRoundsAccepted(ChartKind, Rounds))
        return nullptr;
    switch (ChartKind) {
    case SquareOfNine:
        drawSquareOfNine(Rounds, Owner, target, *cells);
        break;
    case Hexagon:
        drawHexagon(Rounds, Owner, target, *cells);
        break;
    case Matrix:
        drawMatrix(Rounds, Owner, target, *cells);
        break;
    case Wheel:
        // The wheel returns here, so endOfDrawing is not called now; the job runs it after its
        // last ring.
        return dates ? startDateWheel(Rounds, Owner, target, std::move(cells))
                     : startPriceWheel(Rounds, Owner, target, std::move(cells));
    }
    endOfDrawing(target);
    return nullptr;
}

} // namespace

std::unique_ptr<GannChartJob> DrawGannChart(qint16 Rounds, GannPicture& Owner, GannChartTarget& target,
                                            qint16 ChartKind, qint16 Rising, float BasePrice, float Step,
                                            qint16 RoundFactor) {
    // With the step negated, the cell values fall from the base.
    if (Rising == 0)
        Step = -Step;
    return drawKind(Rounds, Owner, target, ChartKind,
                    std::make_unique<PriceCells>(BasePrice, Step, RoundFactor), false);
}

std::unique_ptr<GannChartJob> DrawGannChartDates(qint16 Rounds, GannPicture& Owner, GannChartTarget& target,
                                                 qint16 ChartKind, qint16 Rising, qint32 StartDate,
                                                 float StepDays, qint16 RoundFactor) {
    // The number is split as year = /10000, month = /100 % 100 and day = % 100.
    const QDate start(StartDate / 10000, StartDate / 100 % 100, StartDate % 100);
    if (!start.isValid() || StartDate <= 0)
        return nullptr;
    if (Rising == 0)
        StepDays = -StepDays;
    return drawKind(Rounds, Owner, target, ChartKind,
                    std::make_unique<DateCells>(start, StartDate, StepDays, RoundFactor), true);
}

} // namespace ganntools
