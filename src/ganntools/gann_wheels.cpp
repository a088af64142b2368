// The two wheels: the frame drawn at once, then one ring per step of a job, so that the window answers
// (and "停止" works) while a wheel of many rings is drawn.
#include "ganntools/gann_layouts.h"

#include "ganntools/rotated_text.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

#include <cmath>

namespace ganntools {

namespace {

int twips(double v) {
    return platform::roundToInt(v);
}

// A point at `radius` from (cx, cy) at `degrees` clockwise on screen from 3 o'clock.
QPointF around(double cx, double cy, double radius, double degrees) {
    const double a = radians(degrees);
    return {cx + radius * std::cos(a), cy + radius * std::sin(a)};
}

// The ticks of every whole degree from `inner` (every fifth from `inner5`) to `outer`.
void degreeTicks(platform::Picture& pic, double cx, double cy, double inner5, double inner, double outer) {
    for (int a = 1; a <= 360; ++a) {
        const QPointF from = around(cx, cy, a % 5 == 0 ? inner5 : inner, a);
        const QPointF to = around(cx, cy, outer, a);
        pic.Line(from.x(), from.y(), to.x(), to.y(), LightMagenta);
    }
}

// Dotted light green axes through (cx, cy) reaching `reach`: the horizontal, the two diagonals, and the
// vertical over the picture's whole height.
void axes(platform::Picture& pic, double cx, double cy, int reach, double height) {
    pic.setDrawStyle(platform::Dot);
    const double d = reach * std::cos(radians(45)), e = reach * std::sin(radians(45));
    pic.Line(cx + reach, cy, cx - reach, cy, LightGreen);
    pic.Line(cx + d, cy + e, cx - d, cy - e, LightGreen);
    pic.Line(cx - d, cy + e, cx + d, cy - e, LightGreen);
    pic.Line(cx, 0, cx, height, LightGreen);
    pic.setDrawStyle(platform::Solid);
}

// The rings of a wheel, one a step; before each, an idle GannDrawRun ends the drawing where it stands.
class RingJob : public GannChartJob {
public:
    RingJob(int n, GannPicture& owner, GannChartTarget& target, std::unique_ptr<CellTexts> cells)
        : n_(n), owner_(owner), target_(target), cells_(std::move(cells)) {}

    bool step() override {
        if (ended_)
            return false;
        if (next_ <= n_) {
            if (target_.GannDrawRun == 0) {
                ended_ = true;
                return false;
            }
            ring(next_++);
            if (next_ <= n_)
                return true;
        }
        finish();
        endOfDrawing(target_);
        ended_ = true;
        return false;
    }

protected:
    virtual void ring(int w) = 0;
    virtual void finish() = 0;

    platform::Picture& pic() { return owner_.picture(); }
    const CellTexts& cells() const { return *cells_; }
    const int n_;

private:
    GannPicture& owner_;
    GannChartTarget& target_;
    std::unique_ptr<CellTexts> cells_;
    int next_ = 1;
    bool ended_ = false;
};

// The price wheel: rings t apart (t the width of the widest value), values written level from a centre
// half a value's width left of the lines' centre.
class PriceWheel : public RingJob {
public:
    PriceWheel(int n, GannPicture& owner, GannChartTarget& target, std::unique_ptr<CellTexts> texts, double t)
        : RingJob(n, owner, target, std::move(texts)), t_(t), half_(target.pictureTwips.width() / 2.0) {}

protected:
    void ring(int w) override {
        platform::Picture& p = pic();
        const double s = w * t_ + 1000;
        for (int k = 1; k <= 24; ++k) {
            p.setForeColor((465 - 15 * k) % 45 == 0 ? LightRed : Black);
            const QPointF at = around(half_, half_, s, 10 - 15 * k);
            PrintRotated(0, p, CellFace, 8, twips(at.x()), twips(at.y()),
                         cells().cell(24 * qint64(w - 1) + k - 1));
        }
        const double u = p.TextWidth(cells().cell(24 * qint64(w - 1) + 23));
        p.Circle(half_ + u / 2, half_, s + u / 2, LightCyan);
    }

    void finish() override {
        platform::Picture& p = pic();
        const double s = (n_ + 2) * t_ + 1000;
        auto label = [&](int value, double degrees) {
            const QPointF at = around(half_, half_, s, degrees);
            PrintRotated(0, p, CellFace, 8, twips(at.x()), twips(at.y()), platform::numText(value));
        };
        for (int i = 0; i <= 7; ++i)
            label(45 * i, -45 * i);
        for (int i = 0; i <= 7; ++i)
            label(360 - 45 * i, 5 - 45 * i);
        const double u = p.TextWidth(cells().cell(48 * qint64(n_)));
        p.Circle(half_ + u / 2, half_, 1000, LightCyan);
    }

private:
    double t_;
    double half_;
};

// The date wheel: rings 300 twips apart outside an inner circle, dates written along the rings.
class DateWheel : public RingJob {
public:
    DateWheel(int n, GannPicture& owner, GannChartTarget& target, std::unique_ptr<CellTexts> texts, int q)
        : RingJob(n, owner, target, std::move(texts)), q_(q), centre_(target.pictureTwips.width() / 2) {}

protected:
    void ring(int w) override {
        platform::Picture& p = pic();
        p.Circle(centre_, centre_, w * 300 + q_, LightCyan);
        const int radius = w * 300 + q_;
        for (int k = 1; k <= 24; ++k) {
            p.setForeColor((105 - 15 * k) % 45 == 0 ? LightRed : Black);
            PrintOnArc(p, cells().cell(24 * qint64(w - 1) + k - 1), centre_, centre_, radius, 455 - 15 * k);
        }
    }
    void finish() override {}

private:
    int q_;
    int centre_;
};

} // namespace

std::unique_ptr<GannChartJob> startPriceWheel(int n, GannPicture& owner, GannChartTarget& target,
                                              std::unique_ptr<CellTexts> cells) {
    platform::Picture& pic = owner.picture();
    pic.setFontSize(8);
    const double t = pic.TextWidth(cells->cell(24 * qint64(n)));
    const double size = 2 * (n + 4) * t + 1000;
    sizePicture(owner, target, size, size);
    const double half = target.pictureTwips.width() / 2.0;
    const double lx = half + t / 2, ly = half;
    target.GannCenterX = float(lx);
    target.GannCenterY = float(ly);
    target.GannRadius = float((n + 4) * t);
    degreeTicks(pic, lx, ly, (n + 3) * t, (n + 3.5) * t, (n + 4) * t);
    pic.Circle(lx, ly, (n + 4) * t, LightMagenta);
    axes(pic, lx, ly, twips((n + 3) * t), target.pictureTwips.height());
    return std::make_unique<PriceWheel>(n, owner, target, std::move(cells), t);
}

std::unique_ptr<GannChartJob> startDateWheel(int n, GannPicture& owner, GannChartTarget& target,
                                             std::unique_ptr<CellTexts> cells) {
    platform::Picture& pic = owner.picture();
    const int q = n <= 26 ? 3200 : 4200;
    pic.setFontSize(11);
    const double size = (n + 2) * 600 + 2.2 * q;
    sizePicture(owner, target, size, size);
    const int c = target.pictureTwips.width() / 2; // the size is even for every n
    target.GannCenterX = target.GannCenterY = float(c);
    target.GannRadius = float((n + 2) * 300 + q);
    degreeTicks(pic, c, c, n * 300 + q, n * 300 + q + 150, (n + 1) * 300 + q);
    for (int i = 0; i <= 7; ++i)
        PrintOnArc(pic, platform::numText(45 * i), c, c, (n + 2) * 300 + q, 90 - 45 * i);
    axes(pic, c, c, twips(double(q) * n), target.pictureTwips.height());
    pic.Circle(c, c, (n + 1) * 300 + q, LightRed);
    pic.Circle(c, c, q, LightCyan);
    return std::make_unique<DateWheel>(n, owner, target, std::move(cells), q);
}

} // namespace ganntools
