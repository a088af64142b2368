// The time circle and the price circle: the angle under the mouse, the radius with its square and
// triangle, the dates or prices at the angle plus the seven offsets, and the two-line files. One model for
// both twins; the kind says where they differ.
#pragma once

#include "platform/picture.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace ganntools {

enum class CircleKind { Time, Price };

// The arcsine of Tsin in degrees, by the arctangent; the argument is held to [-1, 1], so the result is
// never NaN: 90 or -90 at the ends.
float cAngle(float Tsin);

// The angle of a point around the centre (cx, cy), 0 to 360 counter-clockwise from 3 o'clock, y growing
// downward; empty at the centre itself.
std::optional<float> CircleAngleAt(double cx, double cy, double x, double y);

// The offsets in degrees of the seven values shown (the window's Label1(1) to Label1(7)).
inline constexpr std::array<int, 7> CircleOffsets{0, 90, 120, 180, 240, 270, 360};

// The white disc of radius 0.98 x the half height around the picture's centre, on the kept drawing.
void CircleDisc(platform::Picture& picture);
// The radius to angle A (red), the square (magenta) and the triangle (black) on the transient layer,
// which is cleared first.
void CircleFigure(platform::Picture& picture, float A);

class CircleModel {
public:
    explicit CircleModel(CircleKind kind);

    CircleKind kind() const { return kind_; }
    // The window's caption and its file folder ("\tlout" or "\plout").
    QString caption() const;
    QString folderName() const;

    // Today's date, for the time circle's default start date; tests fix it.
    void setClock(std::function<QDate()> today) { today_ = std::move(today); }

    // ---- The controls' state, as the window shows it (the window maps its controls to these).
    QString startText;                       // Text1: start date or base price
    QString rateText = QStringLiteral("1");  // Text2: days or price per degree
    std::array<QString, 7> offsetTexts;      // Label1(1) to Label1(7): the value at each CircleOffsets angle
    QString angleText = QStringLiteral("0"); // Label10: the whole angle

    float angle = 0; // the current angle
    double mouseX = 0, mouseY = 0;

    // The mouse moved over the picture holding `button` (1 left, 2 right, 4 middle, summed). With exactly
    // the left button the angle follows the point (kept at the centre), the figure is redrawn and the
    // labels recalculated; true then. Otherwise only the position is remembered.
    bool Picture1_MouseMove(platform::Picture& picture, int button, double x, double y);
    // Recalculates for the current angle, as at load, after Enter in a box and after a date was picked.
    void recalculate(platform::Picture& picture);
    // The load: the disc, then the calculation at the centre.
    void Form_Load(platform::Picture& picture);

    // Fills offsetTexts for the start text, rate and whole angle A; a value that cannot be computed keeps its
    // label. The time circle's empty start becomes 20 March of the current year; a start text that is no
    // date stays as it is and keeps every label.
    void CircleLabels(const QString& start, float rate, float A);

    // The two-line file: the start, then the rate. Loading changes no box when the file cannot be read.
    bool SaveCircleFile(const QString& path) const;
    bool LoadCircleFile(const QString& path);
    // The boxes from the file's lines (ToolFileLines); a line missing leaves its box empty.
    void LoadCircleLines(const QStringList& lines);
    static constexpr int CircleFileLines = 2;

private:
    CircleKind kind_;
    std::function<QDate()> today_;
};

} // namespace ganntools
