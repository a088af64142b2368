// A picture that keeps every primitive in user coordinates, for tests. Fixed font metrics:
// every character is 8 pixels wide (16 for a character outside Latin-1) and a line is 12 pixels high.
#pragma once

#include "picture.h"

#include <vector>

namespace platform {

struct RecordedOp {
    enum Kind { Line, Box, FilledBox, Circle, Point, Text };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends, box corners; circle centre and point in x1/y1
    double radius = 0, startAngle = NAN, endAngle = NAN, aspect = 1;
    QString text;
    double angle = 0; // text rotation in degrees
    QString fontName; // the font a text was printed in
    double fontSize = 0;
    bool fontBold = false;
    Color color = 0;
    int style = Solid;
    int width = 1;
    bool persistent = false;
};

class RecordingPicture : public Picture {
public:
    explicit RecordingPicture(int pixelWidth = 800, int pixelHeight = 600);

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    // Keeps the user scale (the mapping stretches).
    void resize(int pixelWidth, int pixelHeight);

    // What the surface shows now: the persistent primitives, then the transient ones, in drawing order.
    std::vector<RecordedOp> ops() const;
    const std::vector<RecordedOp>& persistentOps() const { return persistent_; }
    const std::vector<RecordedOp>& transientOps() const { return transient_; }
    int clsCount() const { return clsCount_; }
    int refreshCount() const { return refreshCount_; }

    static constexpr double CharWidthPixels = 8;
    static constexpr double WideCharWidthPixels = 16;
    static constexpr double LineHeightPixels = 12;

protected:
    void drawLine(double x1, double y1, double x2, double y2, const Pen& pen, bool persistent) override;
    void drawBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled,
                 bool persistent) override;
    void drawCircle(double x, double y, double radius, const Pen& pen, double startAngle, double endAngle,
                    double aspect, bool persistent) override;
    void drawPoint(double x, double y, const Pen& pen, bool persistent) override;
    void drawText(double x, double y, const QString& text, double angleDegrees, Color color,
                  bool persistent) override;
    void clearLayers(bool persistentToo) override;
    void showPersistentOnly() override;
    double textWidthPixels(const QString& text) const override;
    double textHeightPixels() const override;

private:
    void add(RecordedOp op, bool persistent);
    int width_;
    int height_;
    std::vector<RecordedOp> persistent_;
    std::vector<RecordedOp> transient_;
    int clsCount_ = 0;
    int refreshCount_ = 0;
};

} // namespace platform
