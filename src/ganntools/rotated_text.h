// Text at any angle on a number chart: a point from a bearing and a radius, text turned by whole degrees
// in a face of its own, and text written character by character along a circle.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class Picture;
}

namespace ganntools {

struct TwipPoint {
    qint32 x = 0;
    qint32 y = 0;
    bool operator==(const TwipPoint&) const = default;
};

// The point at `Angle` (a bearing: degrees clockwise from 12 o'clock, any value) on the ellipse with these
// half axes around the centre, rounded to whole twips (halves to even).
TwipPoint PolarToXY(qint32 CenterX, qint32 CenterY, double Angle, qint32 RadiusX, qint32 RadiusY);

// Screen pixels of the character height asked for a font size: points x 20 / 15, rounded halves to even.
int rotatedFontPixelHeight(float FontSize);

// Prints Text with its starting corner at (X, Y), turned counter-clockwise by Angle degrees, in the face
// FontName at FontSize points (the character height of rotatedFontPixelHeight), bold when the surface's
// font is, in the surface's fore colour. The surface's own font is left as it was.
void PrintRotated(qint16 Angle, platform::Picture& Surface, const QString& FontName, float FontSize, qint32 X,
                  qint32 Y, const QString& Text);

// Prints Text clockwise along the circle of Radius around the centre, its first character at the bearing
// StartAngle, each character turned to follow the circle, in the surface's own font. Prints nothing when one
// degree of the circle is shorter than half a twip.
void PrintOnArc(platform::Picture& Surface, const QString& Text, qint32 CenterX, qint32 CenterY,
                qint32 Radius, double StartAngle);

} // namespace ganntools
