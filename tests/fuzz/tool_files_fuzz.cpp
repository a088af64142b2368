// Fuzz entry: the first byte picks one of the three Gann tool windows that keep a file (and how the window
// works it), the rest is that file, read from memory into the window's boxes and worked as the window works
// them: a circle recalculated and followed by the mouse, the date calculator's difference, sum and spinners,
// the spiral projection in one mode and direction.
#include "fuzz_entry.h"
#include "ganntools/circles.h"
#include "ganntools/date_time_calc.h"
#include "ganntools/helix_projection.h"
#include "ganntools/tool_files.h"
#include "platform/recording_picture.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>

namespace {

void requireFinite(const platform::RecordingPicture& picture) {
    for (const platform::RecordedOp& op : picture.ops())
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) || !std::isfinite(op.y2))
            std::abort();
}

} // namespace

QUILLON_FUZZ_ENTRY(ToolFilesFuzz) {
    using namespace ganntools;
    if (size == 0)
        return 0;
    const QByteArray content(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int how = data[0] / 3;
    switch (data[0] % 3) {
    case 0: {
        const auto lines = ToolFileLines(content, CircleModel::CircleFileLines);
        if (!lines)
            return 0;
        if (lines->size() != CircleModel::CircleFileLines)
            std::abort();
        CircleModel circle(how % 2 ? CircleKind::Price : CircleKind::Time);
        circle.setClock([] { return QDate(2003, 6, 16); });
        circle.LoadCircleLines(*lines);
        platform::RecordingPicture picture(240, 240);
        circle.recalculate(picture);
        circle.Picture1_MouseMove(picture, 1, 10 + how / 2 % 3 * 114.5, 30);
        requireFinite(picture);
        break;
    }
    case 1: {
        const auto lines = ToolFileLines(content, TimeCalcFileLines);
        if (!lines)
            return 0;
        TimeCalcBoxes boxes;
        LoadTimeCalcLines(*lines, boxes);
        platform::RecordingPicture picture(300, 120);
        PrintDifference(picture, boxes);
        (void)SumText(boxes);
        // Every box after the three dates, as the spinners read them.
        for (size_t i = 3; i < TimeCalcFileOrder.size(); ++i)
            for (bool lower : {false, true})
                (void)Spin(boxes.*TimeCalcFileOrder[i], i % 3 == 2 ? 59 : 23, lower);
        break;
    }
    default: {
        const auto lines = ToolFileLines(content, HelixFileLines);
        if (!lines)
            return 0;
        HelixInputs inputs;
        LoadHelixLines(*lines, inputs);
        inputs.forward = how / 6 % 2 == 0;
        (void)HelixProjection(inputs, how % 6); // modes 1 to 4 and two that calculate nothing
        break;
    }
    }
    return 0;
}
