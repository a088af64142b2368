// The redraw of every command: what it asks of the window, in order, and the fans it sends back to the
// start of their cycle.
#include "chart/full_redraw.h"

#include "chart/chart_state.h"
#include "chart/interaction/auto_fans.h"
#include "common/recording_chart_window.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

using namespace chart;
using platform::RecordingPicture;

namespace {

struct Redraw : ::testing::Test {
    RecordingPicture pPic1{600, 300}, pScale{49, 300}, pPic2{600, 100}, pScale2{49, 100}, tScale{600, 25};
    QStringList log;
    test_fakes::RecordingChartWindow window{pPic1, pScale, pPic2, pScale2, tScale, log};
    ChartState s;
};

TEST_F(Redraw, FansBackToTheStartThenRedrawReplayAndShow) {
    s.LowFanState = 2;
    s.HighFanState = 4;
    FullRedraw(s, window);
    EXPECT_EQ(s.LowFanState, -2);
    EXPECT_EQ(s.HighFanState, -2);
    EXPECT_EQ(log, (QStringList{"DoResize", "rDrawLine", "showState"}));
}

TEST_F(Redraw, AFanPressAfterItShowsTheFirstLook) {
    s.LowFanState = 2; // the rays on BoDong: the next press would clear the fan
    FullRedraw(s, window);
    LowFan(s, 0, window);
    EXPECT_EQ(s.LowFanState, 0);
    HighFan(s, 0, window);
    EXPECT_EQ(s.HighFanState, 0);
}

} // namespace
