// A chart window for the logic tests: five pictures handed in, a log of what the logic asks of the window,
// and the drawing tools' calls with their arguments.
#pragma once

#include "chart/chart_commands.h"
#include "chart/chart_window_interface.h"

#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace chart_test {

// A main window for the mouse tests: menu marks by array and item, the menus it pops, the status text.
struct MarksMain : chart::ChartMainWindow {
    std::map<std::pair<chart::MenuArray, int>, bool> marks;
    QStringList popups;
    QString status;

    bool isChecked(chart::MenuArray m, int item) const override {
        const auto it = marks.find({m, item});
        return it != marks.end() && it->second;
    }
    void setChecked(chart::MenuArray m, int item, bool on) override { marks[{m, item}] = on; }
    void checkOnly(chart::MenuArray, int) override {}
    bool isButtonDown(int) const override { return false; }
    void setButtonDown(int, bool) override {}
    void PopupMenu(const QString& name) override { popups << name; }
    void setStatusText(const QString& text) override { status = text; }
    chart::GannChartBoxes* ganpic() override { return nullptr; }
    chart::HelixBoxes* FrmHelix() override { return nullptr; }
    void openDiary(const QString&, const QString&) override {}
};

class FakeChartWindow : public chart::ChartWindow {
public:
    FakeChartWindow(platform::Picture& pPic1, platform::Picture& pScale, platform::Picture& pPic2,
                    platform::Picture& pScale2, platform::Picture& tScale, QStringList& log,
                    chart::ChartMainWindow* main = nullptr);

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

    platform::Picture& picture(chart::ChartPicture which) override;
    const LunarCalendar& CalendarX1() const override;
    chart::ChartMainWindow* MdiName() const override { return main_; }
    // Each of these writes one line to the log: its name, and its argument where it has one.
    void LayoutPanes(int PaneMode) override;
    void setCommand1Caption(const QString& caption) override;
    void showState() override;
    // What the cycle toolbar covers of the sub pane's strip (nothing unless a test sets it).
    QRect pScale2Covered;
    QRect coveredByToolbar(chart::ChartPicture which) const override {
        return which == chart::ChartPicture::pScale2 ? pScale2Covered : QRect();
    }
    void Form_Resize() override;
    void DoResize() override;
    void rDrawLine() override;
    void DrawMyLine(const chart::DrawMyLineArgs& args, platform::Picture& FrmNameObj) override;
    void MouseFun(const chart::MouseFunArgs& args, platform::Picture& FrmNameObj) override;
    void LowFan() override;
    void HighFan() override;

private:
    platform::Picture *pPic1_, *pScale_, *pPic2_, *pScale2_, *tScale_;
    QStringList& log_;
    chart::ChartMainWindow* main_;
};

} // namespace chart_test
