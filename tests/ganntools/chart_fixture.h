// A recording picture sized in twips, standing in for the Gann chart window's picture, and lookups of what
// a chart printed.
#pragma once

#include "ganntools/gann_chart.h"
#include "platform/recording_picture.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace ganntools_test {

class RecordingGannPicture : public ganntools::GannPicture {
public:
    RecordingGannPicture();
    platform::Picture& picture() override { return pic; }
    void setSizeTwips(int width, int height) override;

    // The persistent texts in drawing order, and the text printed at a point (empty when none).
    std::vector<platform::RecordedOp> texts() const;
    QString textAt(double x, double y) const;
    // Texts by their position.
    std::map<std::pair<int, int>, QString> textsByPlace() const;

    platform::RecordingPicture pic{641, 481};
    int sizeCalls = 0;
};

} // namespace ganntools_test
