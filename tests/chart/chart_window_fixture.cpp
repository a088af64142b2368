// The logging chart window of the logic tests.
#include "chart/chart_window_fixture.h"

#include "marketdata/lunar.h"

namespace chart_test {

// Only pointers to the five pictures and a reference to the log are kept. The caller must keep
// them alive as long as the window, and main may be null.
FakeChartWindow::FakeChartWindow(platform::Picture& pPic1, platform::Picture& pScale,
                                 platform::Picture& pPic2, platform::Picture& pScale2,
                                 platform::Picture& tScale, QStringList& log, chart::ChartMainWindow* main)
    : pPic1_(&pPic1), pScale_(&pScale), pPic2_(&pPic2), pScale2_(&pScale2), tScale_(&tScale), log_(log),
      main_(main) {}

// Maps each ChartPicture to the picture handed in. pPic1 breaks out to the shared return, so any
// unlisted value also gets pPic1.
platform::Picture& FakeChartWindow::picture(chart::ChartPicture which) {
    switch (which) {
    case chart::ChartPicture::pScale:
        return *pScale_;
    case chart::ChartPicture::pPic2:
        return *pPic2_;
    case chart::ChartPicture::pScale2:
        return *pScale2_;
    case chart::ChartPicture::tScale:
        return *tScale_;
    case chart::ChartPicture::pPic1:
        break;
    }
    return *pPic1_;
}

// Returns the process-wide lunar calendar instance.
const LunarCalendar& FakeChartWindow::CalendarX1() const {
    return LunarCalendar::instance();
}

void FakeChartWindow::LayoutPanes(int PaneMode) {
    log_ << QStringLiteral("LayoutPanes %1").arg(PaneMode);
}
void FakeChartWindow::setCommand1Caption(const QString& caption) {
    log_ << QStringLiteral("Command1 ") + caption;
}
void FakeChartWindow::showState() {
    log_ << QStringLiteral("showState");
}
void FakeChartWindow::Form_Resize() {
    log_ << QStringLiteral("Form_Resize");
}
void FakeChartWindow::DoResize() {
    log_ << QStringLiteral("DoResize");
}
void FakeChartWindow::rDrawLine() {
    log_ << QStringLiteral("rDrawLine");
}
// Besides the log line with DrawNum, the call's arguments and the address of the target picture
// are kept in drawn, so tests can check where each line was drawn.
void FakeChartWindow::DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) {
    log_ << QStringLiteral("DrawMyLine %1").arg(args.DrawNum);
    drawn.push_back({args, &FrmNameObj});
}
// Logs NowBtn and keeps the arguments and target picture in previewed, in call order.
void FakeChartWindow::MouseFun(const chart::MouseFunArgs& args, platform::Picture& FrmNameObj) {
    log_ << QStringLiteral("MouseFun %1").arg(args.NowBtn);
    previewed.push_back({args, &FrmNameObj});
}
void FakeChartWindow::LowFan() {
    log_ << QStringLiteral("LowFan");
}
void FakeChartWindow::HighFan() {
    log_ << QStringLiteral("HighFan");
}

} // namespace chart_test
