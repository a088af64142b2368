// The circles' angle, figure, labels and files.
#include "ganntools/circles.h"

#include "ganntools/tool_files.h"
#include "marketdata/date_helpers.h"
#include "platform/blanks.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/val.h"

#include <algorithm>
#include <cmath>

namespace ganntools {

namespace {

constexpr platform::Color Red = platform::rgbColor(255, 0, 0);
constexpr platform::Color Magenta = platform::rgbColor(255, 0, 255);
constexpr platform::Color Black = platform::rgbColor(0, 0, 0);
constexpr platform::Color White = platform::rgbColor(255, 255, 255);

// The circle's centre in the picture's scale units, and a radius of 0.98 of half the scale height.
// The absolute value keeps the radius positive when the scale runs upward.
struct Centre {
    double cx, cy, R;
};

Centre centreOf(const platform::Picture& picture) {
    const double cx = picture.ScaleLeft() + picture.ScaleWidth() / 2;
    const double cy = picture.ScaleTop() + picture.ScaleHeight() / 2;
    return {cx, cy, 0.98 * std::abs(picture.ScaleHeight() / 2)};
}

} // namespace

float cAngle(float Tsin) {
    if (std::isnan(Tsin))
        return 0;
    const float t = std::clamp(Tsin, -1.0f, 1.0f);
    if (t >= 1.0f)
        return 90.0f;
    if (t <= -1.0f)
        return -90.0f;
    // Returning the ends directly avoids dividing by zero in sqrt(1 - t * t). Example: t = 0.5
    // gives atan(0.5 / 0.866), about 30 degrees.
    return float(std::atan(t / std::sqrt(1 - t * t)) * 180 / 3.1415926);
}

std::optional<float> CircleAngleAt(double cx, double cy, double x, double y) {
    // The centre minus the point, so that a point above the centre, with its smaller y, gets a
    // positive sine.
    const double dy = cy - y;
    const double dx = cx - x;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0 || !std::isfinite(r))
        return std::nullopt;
    float a = cAngle(float(dy / r));
    // cAngle covers only -90 to 90, the right half. Points left of the centre, or straight above
    // or below it, are mirrored. One unit left and one up gives 45, mirrored to 135; one right and
    // one down gives -45, raised to 315.
    if (x <= cx)
        a = 180 - a;
    if (a < 0)
        a += 360;
    return a;
}

void CircleDisc(platform::Picture& picture) {
    const Centre c = centreOf(picture);
    // The disc goes on the kept drawing, so CircleFigure's clearing leaves it in place; the
    // caller's AutoRedraw is restored at the end.
    const bool kept = picture.AutoRedraw();
    picture.setAutoRedraw(true);
    // Filled by chords one pixel apart, then outlined.
    const double step = std::abs(picture.pixelsToUnitsY(1));
    if (step > 0 && c.R > 0 && std::isfinite(c.R)) {
        // One chord per pixel row, capped at 20000, so a radius of 100 units at one unit per pixel
        // draws 201 chords. The max(0, ...) guards the end rows against a slightly negative square
        // from rounding.
        const int rows = int(std::min(2 * c.R / step, 20000.0));
        for (int i = 0; i <= rows; ++i) {
            const double dy = -c.R + i * step;
            const double half = std::sqrt(std::max(0.0, c.R * c.R - dy * dy));
            picture.Line(c.cx - half, c.cy + dy, c.cx + half, c.cy + dy, White);
        }
    }
    picture.Circle(c.cx, c.cy, c.R, White);
    picture.setAutoRedraw(kept);
}

void CircleFigure(platform::Picture& picture, float A) {
    const Centre c = centreOf(picture);
    const auto P = [&c](double t) {
        const double rad = t * 3.141593 / 180;
        return QPointF(c.cx + c.R * std::cos(rad), c.cy - c.R * std::sin(rad));
    };
    picture.setAutoRedraw(false);
    picture.Cls();
    picture.setDrawStyle(platform::Solid);
    picture.setDrawWidth(1);
    const auto path = [&picture](std::initializer_list<QPointF> points, platform::Color color) {
        const QPointF* p = points.begin();
        for (size_t i = 1; i < points.size(); ++i)
            picture.Line(p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y(), color);
    };
    path({QPointF(c.cx, c.cy), P(A)}, Red);
    // The square's corners lie 90 degrees apart starting at A, and the triangle's 120 degrees
    // apart, all on the circle.
    path({P(A), P(A - 90), P(A + 180), P(A + 90), P(A)}, Magenta);
    path({P(A), P(A - 120), P(A + 120), P(A)}, Black);
}

// The clock defaults to the current date. The price circle starts from a base price of "0", while
// the time circle's box starts empty.
CircleModel::CircleModel(CircleKind kind) : kind_(kind), today_([] { return QDate::currentDate(); }) {
    if (kind_ == CircleKind::Price)
        startText = QStringLiteral("0");
}

QString CircleModel::caption() const {
    return kind_ == CircleKind::Time ? QStringLiteral("时间圆") : QStringLiteral("价格圆");
}

QString CircleModel::folderName() const {
    return kind_ == CircleKind::Time ? QStringLiteral("\\tlout") : QStringLiteral("\\plout");
}

bool CircleModel::Picture1_MouseMove(platform::Picture& picture, int button, double x, double y) {
    mouseX = x;
    mouseY = y;
    // Only the left button alone counts: left together with right sums to 3 and just updates the
    // remembered point.
    if (button != 1)
        return false;
    const Centre c = centreOf(picture);
    // At the centre there is no angle, and the previous one stays.
    if (const auto a = CircleAngleAt(c.cx, c.cy, x, y))
        angle = *a;
    // Rounded half to even before both the label and the figure are made: 44.5 gives 44, and 45.5
    // gives 46.
    const double whole = platform::roundHalfEven(angle);
    angleText = platform::numText(int(whole), platform::NumberForm::Plain);
    CircleFigure(picture, float(whole));
    CircleLabels(startText, float(platform::Val(rateText)), float(whole));
    return true;
}

void CircleModel::recalculate(platform::Picture& picture) {
    const Centre c = centreOf(picture);
    // The centre takes the keep-the-angle path, so the figure and the labels are redone for the
    // current angle.
    Picture1_MouseMove(picture, 1, c.cx, c.cy);
}

void CircleModel::Form_Load(platform::Picture& picture) {
    CircleDisc(picture);
    recalculate(picture);
}

void CircleModel::CircleLabels(const QString& start, float rate, float A) {
    if (kind_ == CircleKind::Time) {
        auto date = marketdata::DateFromText(start);
        if (!date) {
            // Only an empty box takes the default; a text the user typed stays, and nothing is computed.
            if (!platform::trimBlanks(start).isEmpty())
                return;
            // The default is written back into the box, so later calculations and a saved file use
            // it.
            date = QDate(today_().year(), 3, 20);
            startText = marketdata::MonthDayYearText(*date);
        }
        for (size_t i = 0; i < CircleOffsets.size(); ++i) {
            // Example: rate 1 and angle 30 give 30, 120, 150, 210, 270, 300 and 390 days after the
            // start. A count beyond 32 bits leaves its label as it was.
            const float days = rate * (A + float(CircleOffsets[i]));
            const auto whole = platform::toInt32(days);
            if (!whole)
                continue;
            if (const auto text = marketdata::AddDays(*date, *whole))
                offsetTexts[i] = *text;
        }
        return;
    }
    const auto base = platform::WholeNumber(start);
    if (!base)
        return;
    for (size_t i = 0; i < CircleOffsets.size(); ++i) {
        // Example: base 10, rate 0.5, angle 30 and offset 90 give 10 + 0.5 x 120 = 70, which is
        // then rounded half to even to cents.
        const double value = *base + double(rate * (A + float(CircleOffsets[i])));
        const double price = platform::roundHalfEven(value * 100) / 100;
        if (std::isfinite(price))
            offsetTexts[i] = platform::numText(price);
    }
}

bool CircleModel::SaveCircleFile(const QString& path) const {
    return SaveToolFile(path, {startText, rateText});
}

bool CircleModel::LoadCircleFile(const QString& path) {
    const auto lines = LoadToolFile(path, CircleFileLines);
    if (!lines)
        return false;
    LoadCircleLines(*lines);
    return true;
}

void CircleModel::LoadCircleLines(const QStringList& lines) {
    startText = lines.value(0);
    rateText = lines.value(1);
}

} // namespace ganntools
