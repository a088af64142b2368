// A chart window for the logic tests: its five pictures handed in, a log of what the logic asks of the
// window itself, and the drawing tools' calls with their arguments. A test that needs a step to do more
// (draw through the engine, redraw the state) overrides it.
#pragma once

#include "chart/chart_window_interface.h"
#include "marketdata/lunar.h"

#include <QRect>
#include <QStringList>
#include <vector>

namespace test_fakes {

class RecordingChartWindow : public chart::ChartWindow {
public:
    RecordingChartWindow(platform::Picture& pPic1, platform::Picture& pScale, platform::Picture& pPic2,
                         platform::Picture& pScale2, platform::Picture& tScale, QStringList& log,
                         chart::ChartMainWindow* main = nullptr)
        : pictures_{&pPic1, &pScale, &pPic2, &pScale2, &tScale}, log_(&log), main_(main) {}
    // Every picture is `pane`; the log is the window's own.
    RecordingChartWindow(platform::Picture& pane, chart::ChartMainWindow* main)
        : pictures_{&pane, &pane, &pane, &pane, &pane}, log_(&ownLog_), main_(main) {}
    RecordingChartWindow(const RecordingChartWindow&) = delete;
    RecordingChartWindow& operator=(const RecordingChartWindow&) = delete;

    struct Drawn {
        chart::DrawMyLineArgs args;
        const platform::Picture* FrmNameObj = nullptr;
    };
    std::vector<Drawn> drawn; // DrawMyLine calls in order
    struct Previewed {
        chart::MouseFunArgs args;
        const platform::Picture* FrmNameObj = nullptr;
    };
    std::vector<Previewed> previewed; // MouseFun calls in order
    // What the cycle toolbar covers of the sub pane's strip (nothing unless a test sets it).
    QRect pScale2Covered;

    platform::Picture& picture(chart::ChartPicture which) override {
        const int i = int(which);
        return *pictures_[i >= 0 && i < 5 ? i : 0];
    }
    const LunarCalendar& CalendarX1() const override { return LunarCalendar::instance(); }
    chart::ChartMainWindow* MdiName() const override { return main_; }
    QRect coveredByToolbar(chart::ChartPicture which) const override {
        return which == chart::ChartPicture::pScale2 ? pScale2Covered : QRect();
    }
    // Each of these writes one line to the log: its name, and its argument where it has one.
    void LayoutPanes(int PaneMode) override { *log_ << QStringLiteral("LayoutPanes %1").arg(PaneMode); }
    void setCommand1Caption(const QString& caption) override {
        *log_ << QStringLiteral("Command1 ") + caption;
    }
    void showState() override { *log_ << QStringLiteral("showState"); }
    void Form_Resize() override { *log_ << QStringLiteral("Form_Resize"); }
    void DoResize() override { *log_ << QStringLiteral("DoResize"); }
    void rDrawLine() override { *log_ << QStringLiteral("rDrawLine"); }
    void DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) override {
        *log_ << QStringLiteral("DrawMyLine %1").arg(args.DrawNum);
        drawn.push_back({args, &FrmNameObj});
    }
    void MouseFun(const chart::MouseFunArgs& args, platform::Picture& FrmNameObj) override {
        *log_ << QStringLiteral("MouseFun %1").arg(args.NowBtn);
        previewed.push_back({args, &FrmNameObj});
    }
    void LowFan() override { *log_ << QStringLiteral("LowFan"); }
    void HighFan() override { *log_ << QStringLiteral("HighFan"); }

    const QStringList& log() const { return *log_; }

private:
    platform::Picture* pictures_[5];
    QStringList ownLog_;
    QStringList* log_;
    chart::ChartMainWindow* main_;
};

} // namespace test_fakes
