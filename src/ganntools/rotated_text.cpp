// Rotated and arc text over the picture's rotated-text primitive.
#include "ganntools/rotated_text.h"

#include "platform/picture.h"
#include "platform/rounding.h"

#include <cmath>

namespace ganntools {

namespace {

// The charts lay their text out with these values of pi; a better one moves the characters.
constexpr double PolarPi = 3.141593;
constexpr double ArcPi = 3.14159;

} // namespace

TwipPoint PolarToXY(qint32 CenterX, qint32 CenterY, double Angle, qint32 RadiusX, qint32 RadiusY) {
    const double a = Angle * PolarPi / 180;
    const double x = double(CenterX) + double(RadiusX) * std::sin(a);
    const double y = double(CenterY) - double(RadiusY) * std::cos(a);
    return {platform::roundToInt(x), platform::roundToInt(y)};
}

int rotatedFontPixelHeight(float FontSize) {
    return platform::roundToInt(double(FontSize) * 20 / platform::TwipsPerPixel);
}

void PrintRotated(qint16 Angle, platform::Picture& Surface, const QString& FontName, float FontSize, qint32 X,
                  qint32 Y, const QString& Text) {
    const QString ownName = Surface.FontName();
    const double ownSize = Surface.FontSize();
    // The picture sizes fonts in points at 96 dots an inch: three quarters of a point to the pixel.
    Surface.setFontName(FontName.left(31));
    Surface.setFontSize(rotatedFontPixelHeight(FontSize) * 0.75);
    Surface.setCurrentX(X);
    Surface.setCurrentY(Y);
    Surface.PrintRotated(Text, Angle);
    Surface.setFontName(ownName);
    Surface.setFontSize(ownSize);
}

void PrintOnArc(platform::Picture& Surface, const QString& Text, qint32 CenterX, qint32 CenterY,
                qint32 Radius, double StartAngle) {
    const double degreeWidth = platform::roundHalfEven(double(Radius) * ArcPi * 2 / 360);
    if (!(degreeWidth != 0) || !std::isfinite(StartAngle))
        return;
    const QString face = Surface.FontName();
    const float size = float(Surface.FontSize());
    qsizetype done = 0; // characters printed so far
    while (done < Text.size()) {
        // A character outside the basic plane travels with its low half.
        const qsizetype length = Text.at(done).isHighSurrogate() && done + 1 < Text.size() ? 2 : 1;
        const QString c = Text.mid(done, length);
        const double before = Surface.TextWidth(Text.left(done));
        const TwipPoint p = PolarToXY(CenterX, CenterY, StartAngle + before / degreeWidth, Radius, Radius);
        const double middle = StartAngle + (before + 0.5 * Surface.TextWidth(c)) / degreeWidth;
        const int angle = platform::roundToInt(360 - middle);
        PrintRotated(platform::clampInt16(angle), Surface, face, size, p.x, p.y, c);
        done += length;
    }
}

} // namespace ganntools
