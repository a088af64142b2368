// A chart window for the benchmarks: five raster pictures, and nothing else of a window, so that a timing
// holds only the logic under test. A benchmark that lays the pictures out overrides LayoutPanes.
#pragma once

#include "chart/chart_window_interface.h"
#include "marketdata/lunar.h"
#include "platform/raster_picture.h"

struct BenchChartWindow : chart::ChartWindow {
    platform::RasterPicture pPic1{1, 1}, pScale{1, 1}, pPic2{1, 1}, pScale2{1, 1}, tScale{1, 1};

    platform::Picture& picture(chart::ChartPicture which) override {
        switch (which) {
        case chart::ChartPicture::pScale:
            return pScale;
        case chart::ChartPicture::pPic2:
            return pPic2;
        case chart::ChartPicture::pScale2:
            return pScale2;
        case chart::ChartPicture::tScale:
            return tScale;
        case chart::ChartPicture::pPic1:
            break;
        }
        return pPic1;
    }
    const LunarCalendar& CalendarX1() const override { return LunarCalendar::instance(); }
    chart::ChartMainWindow* MdiName() const override { return nullptr; }
    void LayoutPanes(int) override {}
    void setCommand1Caption(const QString&) override {}
    void showState() override {}
    QRect coveredByToolbar(chart::ChartPicture) const override { return {}; }
    void Form_Resize() override {}
    void DoResize() override {}
    void rDrawLine() override {}
    void DrawMyLine(const chart::DrawMyLineArgs&, platform::Picture&) override {}
    void MouseFun(const chart::MouseFunArgs&, platform::Picture&) override {}
    void LowFan() override {}
    void HighFan() override {}
};
