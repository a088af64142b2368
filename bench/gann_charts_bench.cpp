// The Gann number charts in the raster picture: the 49-square, the 34-ring hexagon and the two 35-ring
// wheels, each beside its floor: the same primitives, recorded once, drawn straight with QPainter into an
// image of the same size. And the time of one wheel ring, the longest the window waits between two turns.
#include "ganntools/gann_chart.h"
#include "gui_app.h"
#include "platform/raster_picture.h"
#include "platform/recording_picture.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

using namespace ganntools;

namespace {

constexpr int DotsPerMeter = 3780; // 96 dots an inch, as the raster picture draws

// Sizes of zero or less fall back to 9 points, so fontOf(name, 0, true) gives a bold 9-point font;
// Fonts still keys such a call on the 0 it was given.
QFont fontOf(const QString& name, double points, bool bold) {
    QFont f(name);
    f.setPointSizeF(points > 0 ? points : 9);
    f.setBold(bold);
    return f;
}

// Fonts and their metrics on a 96-dot image, made once each.
class Fonts {
public:
    // Each call for the same name, size and boldness returns the same cached font, which stays
    // valid because std::map never moves its nodes on insertion.
    const QFont& font(const QString& name, double points, bool bold) {
        return entry(name, points, bold).font;
    }
    const QFontMetricsF& metrics(const QString& name, double points, bool bold) {
        return *entry(name, points, bold).metrics;
    }

private:
    // The metrics are optional only so that they can be built after the font, against the 96-dot
    // device_, once the font exists.
    struct Entry {
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };
    // The key is the exact triple as passed; the first lookup builds the font and its metrics, and
    // later lookups find that entry.
    Entry& entry(const QString& name, double points, bool bold) {
        auto key = std::make_tuple(name, points, bold);
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            Entry e{fontOf(name, points, bold), std::nullopt};
            e.metrics.emplace(e.font, &device_);
            it = entries_.emplace(key, std::move(e)).first;
        }
        return it->second;
    }
    // A 1x1 image serves only as the paint device whose dots per meter set how point sizes turn
    // into pixels.
    QImage device_ = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(DotsPerMeter);
        i.setDotsPerMeterY(DotsPerMeter);
        return i;
    }();
    std::map<std::tuple<QString, double, bool>, Entry> entries_;
};

// A recording picture that measures text as the raster picture does, so that the recorded chart is the
// one the raster draws.
class MeasuredRecording : public platform::RecordingPicture {
public:
    // Holds a reference, so the Fonts must outlive the recording; in BM_GannChartFloor it is
    // declared first and so destroyed last.
    explicit MeasuredRecording(Fonts& fonts) : fonts_(fonts) {}

protected:
    // Both measures use the cached 96-dot metrics of the current font, so layout that depends on
    // text size puts text where the raster picture puts it.
    double textWidthPixels(const QString& text) const override {
        return fonts_.metrics(FontName(), FontSize(), FontBold()).horizontalAdvance(text);
    }
    double textHeightPixels() const override {
        return fonts_.metrics(FontName(), FontSize(), FontBold()).height();
    }

private:
    Fonts& fonts_;
};

// Adapts any picture type P to the GannPicture the chart draws through, forwarding the
// constructor's arguments to P.
template <class P> class Owner : public GannPicture {
public:
    template <class... A> explicit Owner(A&&... a) : pic(std::forward<A>(a)...) {
        pic.setAutoRedraw(true);
        setTwipScale(pic); // the window's picture is in twips from its load
    }
    platform::Picture& picture() override { return pic; }
    // The chart sets its size in twips; the picture is resized in pixels, and the twip scale is
    // set again because the resize changes the pixel extent.
    void setSizeTwips(int width, int height) override {
        const QSize px = pixelsForTwips(width, height);
        pic.resize(px.width(), px.height());
        setTwipScale(pic);
    }
    P pic;
};

// kind picks the chart and its label in setLabel, rounds is the number of rings, and dates picks
// the dated form over the priced one.
struct Chart {
    int kind;
    int rounds;
    bool dates;
};

// Draws a chart to its end; the job's rings one after the other.
void draw(GannPicture& owner, GannChartTarget& target, const Chart& c) {
    // Reset to -1 before each drawing, as BM_WheelRing also does before each job.
    target.GannDrawRun = -1;
    auto job = c.dates
                   ? DrawGannChartDates(qint16(c.rounds), owner, target, qint16(c.kind), -1, 20030621, 1, 100)
                   : DrawGannChart(qint16(c.rounds), owner, target, qint16(c.kind), -1, 12.5f, 0.12f, 100);
    // A null job draws nothing; otherwise step() runs one ring and returns false after the last,
    // with no flush between rings.
    while (job && job->step()) {
    }
}

// Reads the benchmark's argument triple, so {Wheel, 35, 1} gives a dated 35-ring wheel.
Chart chartOf(const benchmark::State& st) {
    return Chart{int(st.range(0)), int(st.range(1)), st.range(2) != 0};
}

void setLabel(benchmark::State& st, const Chart& c) {
    // Indexed by the chart kind, so a label reads, for example, "wheel n=35 dates".
    static const char* names[] = {"", "square", "hexagon", "wheel", "matrix"};
    st.SetLabel(std::string(names[c.kind]) + " n=" + std::to_string(c.rounds) +
                (c.dates ? " dates" : " prices"));
}

void BM_GannChart(benchmark::State& st) {
    ensureGuiApp();
    const Chart c = chartOf(st);
    // Starts at 1x1; the chart sizes the picture through setSizeTwips, so side_px is read only
    // after the loop.
    Owner<platform::RasterPicture> owner(1, 1);
    GannChartTarget target;
    for (auto _ : st) {
        owner.pic.Cls();
        draw(owner, target, c);
        owner.pic.flush();
        benchmark::DoNotOptimize(owner.pic.persistentImage().constBits());
    }
    st.counters["side_px"] = owner.pic.pixelWidth();
    setLabel(st, c);
}

// The floor: the chart's primitives drawn straight with QPainter, each font made once.
void BM_GannChartFloor(benchmark::State& st) {
    ensureGuiApp();
    const Chart c = chartOf(st);
    Fonts fonts;
    // Recorded once, outside the timed loop, with text measured as the raster picture measures it.
    Owner<MeasuredRecording> recorded(fonts);
    GannChartTarget target;
    draw(recorded, target, c);
    const std::vector<platform::RecordedOp> ops = recorded.pic.persistentOps();
    QImage image(recorded.pic.pixelWidth(), recorded.pic.pixelHeight(), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    // Recorded coordinates and radii are in twips; k turns them into pixels.
    const double k = 1.0 / platform::TwipsPerPixel;
    for (auto _ : st) {
        image.fill(QColor(242, 242, 242));
        QPainter p(&image);
        for (const auto& op : ops) {
            const QColor colour(platform::colorRed(op.color), platform::colorGreen(op.color),
                                platform::colorBlue(op.color));
            // A pen is made for every primitive, with dotted lines drawn as three pixels on and
            // three off.
            QPen pen(colour);
            if (op.style == platform::Dot)
                pen.setDashPattern({3, 3});
            p.setPen(pen);
            switch (op.kind) {
            case platform::RecordedOp::Line:
                p.drawLine(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
                break;
            case platform::RecordedOp::FilledBox:
                p.fillRect(QRectF(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k)), colour);
                break;
            case platform::RecordedOp::Circle:
                p.drawEllipse(QPointF(op.x1 * k, op.y1 * k), op.radius * k, op.radius * k);
                break;
            case platform::RecordedOp::Text: {
                p.setFont(fonts.font(op.fontName, op.fontSize, op.fontBold));
                // The recorded point is the text's top, while drawText takes a baseline, so the
                // font's ascent is added.
                const double ascent = fonts.metrics(op.fontName, op.fontSize, op.fontBold).ascent();
                if (op.angle == 0) {
                    p.drawText(QPointF(op.x1 * k, op.y1 * k + ascent), op.text);
                } else {
                    p.save();
                    p.translate(op.x1 * k, op.y1 * k);
                    // Qt's positive rotation turns clockwise on a y-down image, so the angle is
                    // negated to turn the text counterclockwise.
                    p.rotate(-op.angle);
                    p.drawText(QPointF(0, ascent), op.text);
                    p.restore();
                }
                break;
            }
            default:
                break;
            }
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["primitives"] = double(ops.size());
    st.counters["side_px"] = image.width();
    setLabel(st, c);
}

// One ring of a 35-ring wheel at a time: the mean and the longest step.
void BM_WheelRing(benchmark::State& st) {
    ensureGuiApp();
    const bool dates = st.range(0) != 0;
    Owner<platform::RasterPicture> owner(1, 1);
    GannChartTarget target;
    double longest = 0, total = 0;
    qint64 rings = 0;
    for (auto _ : st) {
        // Clearing the picture, making the job and the first flush are left out of the timing.
        st.PauseTiming();
        owner.pic.Cls();
        target.GannDrawRun = -1;
        auto job = dates ? DrawGannChartDates(35, owner, target, Wheel, -1, 20030621, 1, 100)
                         : DrawGannChart(35, owner, target, Wheel, -1, 12.5f, 0.12f, 100);
        owner.pic.flush();
        st.ResumeTiming();
        bool more = true;
        while (more) {
            // Each ring is timed by itself, including the flush the window would paint between
            // turns.
            const auto t0 = std::chrono::steady_clock::now();
            more = job->step();
            owner.pic.flush(); // the window paints between turns
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            longest = std::max(longest, ms);
            total += ms;
            ++rings;
        }
    }
    // The mean is over every ring of every iteration; each iteration calls step() at least once,
    // so rings is never zero.
    st.counters["ring_ms"] = total / double(rings);
    st.counters["longest_ring_ms"] = longest;
    st.SetLabel(dates ? "date wheel n=35" : "price wheel n=35");
}

void charts(benchmark::internal::Benchmark* b) {
    // Four charts: a 49-ring square, a 34-ring hexagon, and a 35-ring wheel in prices and in
    // dates.
    b->Args({SquareOfNine, 49, 0})->Args({Hexagon, 34, 0})->Args({Wheel, 35, 0})->Args({Wheel, 35, 1});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GannChart)->Apply(charts);
BENCHMARK(BM_GannChartFloor)->Apply(charts);
// Argument 0 times the price wheel and 1 the date wheel.
BENCHMARK(BM_WheelRing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
