// The seven K-line styles and the volume bars, drawn bar by bar or, where bars are narrower than a pixel,
// one pixel column at a time with the colours that drawing bar by bar would leave there.
#include "chart/kline_styles.h"

#include "chart/chart_mapping.h"
#include "platform/polyline_columns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace chart {

using platform::Color;
using platform::Picture;

namespace {

// A body, column or full tick is 0.6 slot wide: w is half of it.
constexpr double HalfBodyOfSlot = 0.5 * 0.6;

struct Frame {
    BarMapping map;
    double w = 0; // half the body width
    bool columns = false;
};

// The common start of every style: scale, persistent image on, clear, the bars in view.
Frame beginFrame(const BarSeries& bars, float top, float bottom, const KLineView& view, Picture& pic,
                 BarDetail detail) {
    // A flat range is refused by the picture; the bars then go into the scale it had.
    pic.setScaleTopBottom(pic.ScaleWidth(), top, bottom);
    pic.setAutoRedraw(true);
    pic.Cls();
    Frame f;
    f.map = MapBars(pic.ScaleWidth(), bars.BarCount(), view.BarsShown, view.BarsMargin, view.ScrollPos);
    f.w = f.map.SlotWidth * HalfBodyOfSlot;
    const double slotPixels = std::fabs(pic.toPixelX(f.map.SlotWidth) - pic.toPixelX(0));
    f.columns = detail == BarDetail::Auto && f.map.count() > 1 && slotPixels < 1.0;
    return f;
}

// ---- Bar by bar.

void candle(Picture& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const double o = b.OpenPrice, c = b.ClosePrice;
    Color col;
    if (o > c) {
        col = down;
        pic.FilledBox(x - w, o, x + w, c, col);
    } else {
        col = up;
        pic.Box(x - w, o, x + w, c, col);
    }
    const double bodyTop = std::max(o, c), bodyBottom = std::min(o, c);
    if (b.HighPrice > bodyTop)
        pic.Line(x, bodyTop, x, b.HighPrice, col);
    if (b.LowPrice < bodyBottom)
        pic.Line(x, bodyBottom, x, b.LowPrice, col);
}

// The bar styles that show an open equal to the close as falling.
Color fallingOnTie(const KLineRec& b, Color up, Color down) {
    return b.OpenPrice >= b.ClosePrice ? down : up;
}

void gannColumn(Picture& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const Color col = fallingOnTie(b, up, down);
    pic.Line(x + w, b.HighPrice, x + w, b.LowPrice, col);
    pic.Line(x - w, b.HighPrice, x + w, b.HighPrice, col);
    pic.Line(x - w, b.LowPrice, x + w, b.LowPrice, col);
    pic.Line(x - w, b.ClosePrice, x + w, b.ClosePrice, col);
    pic.Circle(x, b.OpenPrice, w / 2, col);
}

void chaosBar(Picture& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const Color col = fallingOnTie(b, up, down);
    pic.Line(x, b.HighPrice, x, b.LowPrice, col);
    pic.Line(x - w, b.OpenPrice, x, b.OpenPrice, col);
    pic.Line(x + w, b.ClosePrice, x, b.ClosePrice, col);
}

void highLowBar(Picture& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    const Color col = fallingOnTie(b, up, down);
    pic.Box(x + w, b.LowPrice, x + w, b.HighPrice, col);
    pic.Line(x - w, b.HighPrice, x + w, b.HighPrice, col);
    pic.Line(x - w, b.LowPrice, x + w, b.LowPrice, col);
}

void usBar(Picture& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    pic.Line(x - w, b.HighPrice, x - w, b.LowPrice, fallingOnTie(b, up, down));
}

// The wick colours of a Gann candle: lit only where the bar passes the previous bar of the series.
struct GannWicks {
    Color high, low;
};
GannWicks gannWicks(const BarSeries& bars, int i, Color up, Color down) {
    if (i <= 1)
        return {GannGrey, GannGrey};
    const KLineRec& b = bars.at(i);
    const KLineRec& prev = bars.at(i - 1);
    return {b.HighPrice > prev.HighPrice ? up : GannGrey, b.LowPrice < prev.LowPrice ? down : GannGrey};
}

void gannCandle(Picture& pic, double x, double w, const KLineRec& b, GannWicks wicks) {
    const double o = b.OpenPrice, c = b.ClosePrice;
    if (o > c)
        pic.FilledBox(x - w, o, x + w, c, GannGrey);
    else
        pic.Box(x - w, o, x + w, c, GannGrey);
    const double bodyTop = std::max(o, c), bodyBottom = std::min(o, c);
    if (b.HighPrice > bodyTop)
        pic.Line(x, bodyTop, x, b.HighPrice, wicks.high);
    pic.Line(x - w, b.HighPrice, x, b.HighPrice, wicks.high);
    if (b.LowPrice < bodyBottom)
        pic.Line(x, bodyBottom, x, b.LowPrice, wicks.low);
    pic.Line(x - w, b.LowPrice, x, b.LowPrice, wicks.low);
}

void volumeBar(Picture& pic, double x, double w, const KLineRec& b, Color up, Color down) {
    if (b.OpenPrice >= b.ClosePrice) {
        pic.FilledBox(x - w, b.Volume, x + w, 0, down);
        pic.Box(x - w, b.Volume, x + w, 0, down);
    } else {
        pic.Box(x - w, b.Volume, x + w, 0, up);
    }
}

void closeLineEveryBar(Picture& pic, const Frame& f, const BarSeries& bars, Color up) {
    const BarMapping& m = f.map;
    for (int i = m.FirstBar; i <= m.LastBar; ++i)
        pic.Circle(m.x(i), bars.at(i).ClosePrice, m.SlotWidth / 4, up);
    // No segment runs into the empty slots after the newest bar.
    for (int i = m.FirstBar; i < m.LastBar && i + 1 <= bars.BarCount(); ++i)
        pic.Line(m.x(i), bars.at(i).ClosePrice, m.x(i + 1), bars.at(i + 1).ClosePrice, up);
}

// ---- One pixel column at a time.

// A vertical stretch of one bar in one colour, as it would show in a column narrower than the bar's detail.
struct Span {
    double lo, hi;
    Color color;
};

// Sorted, disjoint stretches already painted by newer bars.
class Cover {
public:
    void clear() { parts_.clear(); }
    // Calls out(lo, hi) for each part of [lo, hi] not yet covered, then covers it.
    template <class Out> void paint(double lo, double hi, Out out) {
        double from = lo;
        bool done = false;
        for (const auto& [a, b] : parts_) {
            if (b < from)
                continue;
            if (a > hi)
                break;
            if (a > from)
                out(from, a);
            from = std::max(from, b);
            if (from >= hi) {
                done = true;
                break;
            }
        }
        if (!done)
            out(from, hi);
        add(lo, hi);
    }

private:
    void add(double lo, double hi) {
        auto it = std::lower_bound(parts_.begin(), parts_.end(), lo,
                                   [](const std::pair<double, double>& p, double v) { return p.second < v; });
        auto end = it;
        while (end != parts_.end() && end->first <= hi) {
            lo = std::min(lo, end->first);
            hi = std::max(hi, end->second);
            ++end;
        }
        it = parts_.erase(it, end);
        parts_.insert(it, {lo, hi});
    }
    std::vector<std::pair<double, double>> parts_;
};

// Draws the spans of one pixel column so that each height shows the colour of the newest span over it.
class ColumnPainter {
public:
    explicit ColumnPainter(Picture& pic) : pic_(pic) {}

    std::vector<Span>& spans() { return spans_; }

    void flush(double x) {
        if (spans_.empty())
            return;
        cover_.clear();
        pieces_.clear();
        int age = 0; // 0 for the newest span, growing towards the oldest
        for (auto s = spans_.rbegin(); s != spans_.rend(); ++s, ++age) {
            const Color color = s->color;
            cover_.paint(s->lo, s->hi, [&](double a, double b) { pieces_.push_back({a, b, color, age}); });
        }
        mergeTouchingPieces();
        // Oldest first, so that where two pieces meet in one pixel the newer one is on top. A column holds a
        // few pieces: a stable insertion sort, with no buffer to allocate as std::stable_sort's.
        for (size_t i = 1; i < pieces_.size(); ++i) {
            const Piece p = pieces_[i];
            size_t j = i;
            for (; j > 0 && pieces_[j - 1].age < p.age; --j)
                pieces_[j] = pieces_[j - 1];
            pieces_[j] = p;
        }
        for (const Piece& p : pieces_) {
            if (p.lo == p.hi)
                pic_.PSet(x, p.lo, p.color);
            else
                pic_.FilledBox(x, p.lo, x, p.hi, p.color);
        }
        spans_.clear();
    }

private:
    struct Piece {
        double lo, hi;
        Color color;
        int age;
    };

    // Visible pieces of one colour that meet become one stroke: a column then costs a stroke per change of
    // colour along it rather than one per bar that shows.
    void mergeTouchingPieces() {
        if (pieces_.size() < 2)
            return;
        std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
            return a.lo < b.lo || (a.lo == b.lo && a.hi < b.hi);
        });
        size_t out = 0;
        for (size_t i = 1; i < pieces_.size(); ++i) {
            Piece& last = pieces_[out];
            const Piece& p = pieces_[i];
            if (p.color == last.color && p.lo <= last.hi) {
                last.hi = std::max(last.hi, p.hi);
                last.age = std::min(last.age, p.age);
            } else {
                pieces_[++out] = p;
            }
        }
        pieces_.resize(out + 1);
    }

    Picture& pic_;
    std::vector<Span> spans_;
    std::vector<Piece> pieces_;
    Cover cover_;
};

// Groups the bars in view by pixel column and hands each bar's spans (in drawing order) to the painter.
template <class SpansOf>
void drawColumns(Picture& pic, const Frame& f, const BarSeries& bars, SpansOf spansOf) {
    ColumnPainter painter(pic);
    const BarMapping& m = f.map;
    const platform::ColumnMap columnOf = pic.columnMap();
    long long current = 0;
    bool any = false;
    for (int i = m.FirstBar; i <= m.LastBar; ++i) {
        const long long col = columnOf(m.x(i));
        if (!any || col != current) {
            if (any)
                painter.flush(pic.columnX(current));
            current = col;
            any = true;
        }
        spansOf(i, bars.at(i), painter.spans());
    }
    if (any)
        painter.flush(pic.columnX(current));
}

void addSpan(std::vector<Span>& out, double a, double b, Color color) {
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    out.push_back({std::min(a, b), std::max(a, b), color});
}

double lowOf(const KLineRec& b) {
    return std::min({double(b.LowPrice), double(b.HighPrice), double(b.OpenPrice), double(b.ClosePrice)});
}
double highOf(const KLineRec& b) {
    return std::max({double(b.LowPrice), double(b.HighPrice), double(b.OpenPrice), double(b.ClosePrice)});
}

// The close line by columns: the picture draws the polyline through the closes one stroke per column,
// from the smallest to the largest close in it, and one segment from each column to the next.
void closeLineColumns(Picture& pic, const Frame& f, const BarSeries& bars, Color up) {
    const BarMapping& m = f.map;
    const int joined = std::min(m.LastBar, bars.BarCount()); // bars that have a segment to a neighbour
    std::vector<QPointF> line;
    line.reserve(size_t(std::max(0, joined - m.FirstBar + 1)));
    for (int i = m.FirstBar; i <= joined; ++i)
        line.emplace_back(m.x(i), bars.at(i).ClosePrice);
    if (line.size() == 1)
        pic.PSet(line[0].x(), line[0].y(), up);
    else
        pic.Polyline(line, up);
    // Blank slots after the newest bar: their dots, no segment.
    for (int i = std::max(m.FirstBar, joined + 1); i <= m.LastBar; ++i)
        pic.PSet(m.x(i), bars.at(i).ClosePrice, up);
}

} // namespace

void DrawKLine(KLineKind kind, const BarSeries& Bars, float TopValue, float BottomValue,
               const KLineView& view, Picture& picture, Color UpColour, Color DownColour, BarDetail detail) {
    const Frame f = beginFrame(Bars, TopValue, BottomValue, view, picture, detail);
    const BarMapping& m = f.map;
    const Color up = UpColour, down = DownColour;

    if (kind == KLineKind::CloseLine) {
        if (f.columns)
            closeLineColumns(picture, f, Bars, up);
        else
            closeLineEveryBar(picture, f, Bars, up);
        return;
    }

    if (!f.columns) {
        for (int i = m.FirstBar; i <= m.LastBar; ++i) {
            const double x = m.x(i);
            const KLineRec& b = Bars.at(i);
            switch (kind) {
            case KLineKind::Candles:
                candle(picture, x, f.w, b, up, down);
                break;
            case KLineKind::GannColumns:
                gannColumn(picture, x, f.w, b, up, down);
                break;
            case KLineKind::ChaosBars:
                chaosBar(picture, x, f.w, b, up, down);
                break;
            case KLineKind::HighLowBars:
                highLowBar(picture, x, f.w, b, up, down);
                break;
            case KLineKind::UsBars:
                usBar(picture, x, f.w, b, up, down);
                break;
            case KLineKind::GannCandles:
                gannCandle(picture, x, f.w, b, gannWicks(Bars, i, up, down));
                break;
            case KLineKind::VolumeBars:
                volumeBar(picture, x, f.w, b, up, down);
                break;
            case KLineKind::CloseLine:
                break;
            }
        }
        return;
    }

    // Narrower than a pixel, every part of a bar falls into one column: a bar is the stretch from its lowest
    // to its highest drawn value, in the colour it has (the Gann candle in its three colours).
    switch (kind) {
    case KLineKind::Candles:
        drawColumns(picture, f, Bars, [&](int, const KLineRec& b, std::vector<Span>& out) {
            addSpan(out, lowOf(b), highOf(b), b.OpenPrice > b.ClosePrice ? down : up);
        });
        break;
    case KLineKind::GannColumns:
    case KLineKind::ChaosBars:
        drawColumns(picture, f, Bars, [&](int, const KLineRec& b, std::vector<Span>& out) {
            addSpan(out, lowOf(b), highOf(b), fallingOnTie(b, up, down));
        });
        break;
    case KLineKind::HighLowBars:
    case KLineKind::UsBars:
        drawColumns(picture, f, Bars, [&](int, const KLineRec& b, std::vector<Span>& out) {
            addSpan(out, b.LowPrice, b.HighPrice, fallingOnTie(b, up, down));
        });
        break;
    case KLineKind::GannCandles:
        drawColumns(picture, f, Bars, [&](int i, const KLineRec& b, std::vector<Span>& out) {
            const GannWicks wicks = gannWicks(Bars, i, up, down);
            const double bodyTop = std::max(b.OpenPrice, b.ClosePrice);
            const double bodyBottom = std::min(b.OpenPrice, b.ClosePrice);
            addSpan(out, bodyBottom, bodyTop, GannGrey);
            addSpan(out, std::min(bodyTop, double(b.HighPrice)), b.HighPrice, wicks.high);
            addSpan(out, b.LowPrice, std::max(bodyBottom, double(b.LowPrice)), wicks.low);
        });
        break;
    case KLineKind::VolumeBars:
        drawColumns(picture, f, Bars, [&](int, const KLineRec& b, std::vector<Span>& out) {
            addSpan(out, 0, b.Volume, b.OpenPrice >= b.ClosePrice ? down : up);
        });
        break;
    case KLineKind::CloseLine:
        break;
    }
}

void DrawCandles(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                 Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::Candles, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}
void DrawGannColumns(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::GannColumns, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}
void DrawChaosBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                   Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::ChaosBars, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}
void DrawHighLowBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::HighLowBars, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}
void DrawUsBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::UsBars, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}
void DrawGannCandles(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                     Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::GannCandles, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}
void DrawCloseLine(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                   Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::CloseLine, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}
void DrawVolumeBars(const BarSeries& Bars, float TopValue, float BottomValue, const KLineView& view,
                    Picture& picture, Color UpColour, Color DownColour) {
    DrawKLine(KLineKind::VolumeBars, Bars, TopValue, BottomValue, view, picture, UpColour, DownColour);
}

} // namespace chart
