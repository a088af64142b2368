// One labelled ray of a Gann fan (DrawFanLine), the rule by which a fan's rays find their second point
// (GannRay) and the table of the eleven rays. The automatic fans and the Gann-fan drawing tools draw with it.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>

namespace platform {
class Picture;
}

namespace chart {

// A ray "TxP": T units of time against P units of price, one unit being three bar slots across and three
// price steps up or down. "1x1" moves one price step per bar.
struct GannRay {
    QStringView label;
    int T = 1;
    int P = 1;

    // Bar slots from the pivot to the ray's second point, and price steps up (or down) to it.
    constexpr int barSlots() const { return 3 * T; }
    constexpr int priceSteps() const { return 3 * P; }
    // Every ray but "3x2" and "2x3" has one side of 1; the drawing tools' fans draw only these.
    constexpr bool simple() const { return T == 1 || P == 1; }
    // The second point from the pivot (x0, y0): `slotWidth` horizontal units per bar slot, `unit` price per
    // step, up for a fan opening from a low, down for one opening from a high. Sums in single precision.
    float throughX(float x0, float slotWidth) const { return x0 + float(barSlots()) * slotWidth; }
    float throughY(float y0, float unit, bool rising) const {
        return rising ? y0 + float(priceSteps()) * unit : y0 - float(priceSteps()) * unit;
    }
};

// The eleven rays in the order the automatic fans draw them.
inline constexpr std::array<GannRay, 11> GannRays{{
    {u"1x1", 1, 1},
    {u"2x1", 2, 1},
    {u"3x1", 3, 1},
    {u"3x2", 3, 2},
    {u"4x1", 4, 1},
    {u"8x1", 8, 1},
    {u"1x2", 1, 2},
    {u"1x3", 1, 3},
    {u"2x3", 2, 3},
    {u"1x4", 1, 4},
    {u"1x8", 1, 8},
}};

// The nine rays of the drawing tools' fans ("3x2" and "2x3" left out), in the same order: a view of
// GannRays that walks the table and passes over the others.
class SimpleGannRayView {
public:
    class iterator {
    public:
        constexpr iterator(const GannRay* at, const GannRay* end) : at_(at), end_(end) { skip(); }
        constexpr const GannRay& operator*() const { return *at_; }
        constexpr const GannRay* operator->() const { return at_; }
        constexpr iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        constexpr bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        constexpr void skip() {
            while (at_ != end_ && !at_->simple())
                ++at_;
        }
        const GannRay* at_;
        const GannRay* end_;
    };
    constexpr iterator begin() const { return {GannRays.data(), GannRays.data() + GannRays.size()}; }
    constexpr iterator end() const {
        return {GannRays.data() + GannRays.size(), GannRays.data() + GannRays.size()};
    }
};
constexpr SimpleGannRayView SimpleGannRays() {
    return {};
}

// The ray of a label, or nullptr when no ray has it.
const GannRay* findGannRay(QStringView label);

// The labels an empty RayLabel gets from LabelCode: "1x" + R where the ray crosses its price bound and
// R + "x1" at the right edge, R = 8 / LabelCode (3 for code 3) in plain number text. Empty texts for code 0.
struct FanLabels {
    QString atBound;
    QString atRightEdge;
};
FanLabels fanLabelsOfCode(qint16 LabelCode);

// One ray from the pivot through a second point, continued to the right edge W of Pic (its scale width),
// in the picture's fore colour, dash style and width, which it leaves as they are. Its label is printed
// twice: on the price bound the ray leaves through (PaneTop when it rises, PaneBottom otherwise), one text
// line above it, and hanging below the ray's end at the right edge, one "1000" wide left of it; the
// picture shows the one inside it. Nothing is drawn for a ray within 0.005 in price or within 10 twips
// across, for a code 0 with an empty label, or when a position is not a finite single-precision number.
void DrawFanLine(float PivotX, float PivotY, float ThroughX, float ThroughY, float PaneBottom, float PaneTop,
                 qint16 LabelCode, const QString& RayLabel, platform::Picture& Pic);

// The rays of `rays` from one pivot, each through GannRay::throughX/throughY, labelled with its own label,
// bounded by PaneBottom and PaneTop.
template <class Rays>
void DrawGannFan(Rays&& rays, float PivotX, float PivotY, float slotWidth, float unit, bool rising,
                 float PaneBottom, float PaneTop, platform::Picture& Pic) {
    for (const GannRay& r : rays)
        DrawFanLine(PivotX, PivotY, r.throughX(PivotX, slotWidth), r.throughY(PivotY, unit, rising),
                    PaneBottom, PaneTop, 1, r.label.toString(), Pic);
}

} // namespace chart
