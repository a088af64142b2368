/*
 * A recording picture that stands in for the Gann chart window's picture, together with lookups of
 * the texts the chart printed on it. It always works in twips: the constructor and every resize
 * apply the twip scale to the 641 by 481 pixel picture. setSizeTwips counts its calls. The three
 * lookups read only the persistent layer, so transient drawing never shows up in them.
 */
#include "ganntools/chart_fixture.h"

#include <cmath>

namespace ganntools_test {

RecordingGannPicture::RecordingGannPicture() {
    // Auto-redraw is on before any drawing, as the window's picture has it, so the text lookups
    // read the persistent layer.
    pic.setAutoRedraw(true);
    ganntools::setTwipScale(pic);
}

void RecordingGannPicture::setSizeTwips(int width, int height) {
    // The count lets a test check how often a chart resized its picture.
    ++sizeCalls;
    const QSize pixels = ganntools::pixelsForTwips(width, height);
    pic.resize(pixels.width(), pixels.height());
    // The twip scale is applied again to the picture at its new pixel size.
    ganntools::setTwipScale(pic);
}

std::vector<platform::RecordedOp> RecordingGannPicture::texts() const {
    std::vector<platform::RecordedOp> out;
    for (const auto& op : pic.persistentOps()) {
        if (op.kind == platform::RecordedOp::Text)
            out.push_back(op);
    }
    return out;
}

QString RecordingGannPicture::textAt(double x, double y) const {
    for (const auto& op : pic.persistentOps()) {
        if (op.kind == platform::RecordedOp::Text && std::fabs(op.x1 - x) < 1e-6 &&
            std::fabs(op.y1 - y) < 1e-6)
            return op.text;
    }
    return {};
}

std::map<std::pair<int, int>, QString> RecordingGannPicture::textsByPlace() const {
    std::map<std::pair<int, int>, QString> out;
    for (const auto& op : texts())
        out[{int(std::lround(op.x1)), int(std::lround(op.y1))}] = op.text;
    return out;
}

} // namespace ganntools_test
