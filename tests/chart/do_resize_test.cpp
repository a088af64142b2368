// The redraw on recording pictures: what each style, sub chart and overlay key draws, on which picture, in
// which order, with which settings and colours; the grids over the ranges the panes took; GannUnit; and
// whole redraws of edge views.
#include "chart/redraw/do_resize.h"

#include "chart/chart_keys.h"
#include "chartdraw/chart_mapping.h"
#include "common/recording_chart_window.h"
#include "indicators/indicators.h"
#include "marketdata/lunar.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace chart;
using platform::RecordingPicture;
namespace ind = indicators;

namespace {

// The five pictures of a chart window and what the redraw asked of the window itself.
struct Panes {
    // A picture and a strip for each of the price and sub panes, plus the time strip, given in
    // pixel sizes.
    RecordingPicture pPic1{600, 300}, pScale{49, 300}, pPic2{600, 100}, pScale2{49, 100}, tScale{600, 25};
    QStringList log;
    test_fakes::RecordingChartWindow pictures{pPic1, pScale, pPic2, pScale2, tScale, log};
};

// Colours 1..15 are their slot numbers times 100, so that a drawing shows which slot went where.
ColorTable numberedColours() {
    // Slot 0 stays 0.
    ColorTable c{};
    for (int i = 1; i < ColorSlots; ++i)
        c[i] = i * 100;
    return c;
}
// The slots the redraw reads, named by the numbers numberedColours gives them: 1 for the back, 2
// for text, 3 and 4 for Up and Down, 15 for the grid, and 7 to 11 for the indicator lines.
constexpr platform::Color Back = 100, Text = 200, Up = 300, Down = 400, Grid = 1500;
constexpr platform::Color Line1 = 700, Line2 = 800, Line3 = 900, Line4 = 1000, Line5 = 1100;
const ind::IndicatorColours Lines{Line1, Line2, Line3, Line4, Line5};

// Every period differs from the defaults and from the others, so a setting read in the wrong place draws
// something else.
SysSet numberedSettings() {
    SysSet s;
    s.KdjN = 3;
    s.RsiShort = 4;
    s.RsiLong = 14;
    s.MacdShort = 11;
    s.MacdLong = 25;
    s.MacdDea = 8;
    s.ExpmaShort = 12;
    s.ExpmaLong = 50;
    s.Ma1 = 5, s.Ma2 = 10, s.Ma3 = 20, s.Ma4 = 30, s.Ma5 = 60;
    s.Drawp1 = 7, s.Drawp2 = 8, s.Drawp3 = 9;
    return s;
}

// Daily bars from 2 January 2003 on a wave between 11 and 19 with volumes up to 5000; the view of 180
// with a margin of 2; prices 20 to 10, padded by 0.05 to 20.5 and 9.5. A flat series has every price and
// volume 0.
ChartState stateWith(int bars = 300, bool flat = false) {
    ChartState s;
    for (int i = 1; i <= bars; ++i) {
        KLineRec b;
        // Dates run one day apart from 2 January 2003 as yyyyMMdd numbers, so bar 1 is 20030102.
        b.DateNum = QDate(2003, 1, 1).addDays(i).toString("yyyyMMdd").toInt();
        if (!flat) {
            // The wave keeps the open within 12 to 18 and the close within 1 of it, so highs and
            // lows stay inside the state's 20 to 10.
            const float wave = float(std::sin(i / 7.0)) * 3;
            b.OpenPrice = 15 + wave;
            b.ClosePrice = 15 + wave + float(std::cos(i / 3.0));
            b.HighPrice = std::max(b.OpenPrice, b.ClosePrice) + 1;
            b.LowPrice = std::min(b.OpenPrice, b.ClosePrice) - 1;
            // Volumes run from 1000 to 4999: bar 1 has 1037, bar 108 has 4996 and bar 109 wraps to
            // 1033.
            b.Volume = float(1000 + (i * 37) % 4000);
        }
        s.Bars.append(b);
    }
    s.PriceTop = 20, s.PriceBottom = 10, s.VolMax = 5000;
    // A text ratio of 0.05 over the range of 10 pads each end by 0.5, giving the 20.5 and 9.5 that
    // the styles draw in.
    s.TextRatio1 = 0.05f;
    s.BarsShown = 180, s.BarsMargin = 2, s.ScrollPos = 0;
    // By default the state has candles, no overlay, the volume sub chart and axis mode 1; each
    // test changes only what it checks.
    s.KLineSel = "蜡烛线";
    s.MainSel = "主图不叠加";
    s.SubSel = "Vol--量线";
    s.AxisMode = 1;
    return s;
}

// The indicator routines' view of the same bars and slots, so reference drawings use the state's
// window.
ind::IndicatorView viewOf(const ChartState& s) {
    return ind::IndicatorView{s.Bars, s.BarCount(), s.BarsShown, s.ScrollPos, s.BarsMargin, 1};
}
chartdraw::KLineView styleViewOf(const ChartState& s) {
    return chartdraw::KLineView{s.BarsShown, s.ScrollPos, s.BarsMargin};
}
// Styles and overlays draw in the padded range, and the grids in the state's own range.
const ind::ValueRange Padded{20.5f, 9.5f}, Unpadded{20, 10};

// One line a primitive, with its layer, pen and user coordinates.
std::vector<std::string> drawn(const RecordingPicture& pic) {
    // One string per primitive, so a mismatch shows the first primitive that differs; nine
    // significant digits keep small float differences visible.
    std::vector<std::string> out;
    for (const platform::RecordedOp& op : pic.ops()) {
        out.push_back(QString("%1 %2 %3 %4 %5 r%6 c%7 s%8 w%9 %10 %11")
                          .arg(int(op.kind))
                          .arg(op.x1, 0, 'g', 9)
                          .arg(op.y1, 0, 'g', 9)
                          .arg(op.x2, 0, 'g', 9)
                          .arg(op.y2, 0, 'g', 9)
                          .arg(op.radius, 0, 'g', 9)
                          .arg(op.color)
                          .arg(op.style)
                          .arg(op.width)
                          .arg(op.persistent ? "persistent" : "transient")
                          .arg(op.text)
                          .toStdString());
    }
    return out;
}

// The same pictures drawn by calling the routines directly, each step checked to draw something. The
// pictures start in the window's colours, as the redraw has them before it draws.
struct Expected : Panes {
    Expected() {
        for (RecordingPicture* pic : {&pPic1, &pScale, &pPic2, &pScale2, &tScale}) {
            // The colours are set first, as the redraw sets them before drawing, so that
            // primitives taking the current colours match.
            pic->setBackColor(Back);
            pic->setForeColor(Text);
        }
    }
    void step(RecordingPicture& pic, const std::function<void()>& draw) {
        const size_t before = pic.ops().size();
        draw();
        // A reference step that drew nothing would let an empty redraw pass, so each step must add
        // a primitive.
        EXPECT_GT(pic.ops().size(), before) << "a reference step drew nothing";
    }
};

// A line on a picture already in the window's colours, to see whether the redraw leaves the picture as it
// was.
void markBeforeTheRedraw(RecordingPicture& pic) {
    pic.setBackColor(Back);
    // AutoRedraw keeps the line, so an op count of 1 after the redraw means the picture was left
    // alone, and 0 means it was cleared.
    pic.setAutoRedraw(true);
    pic.Line(1, 1, 2, 2);
}

} // namespace

TEST(DoResize, OnePaneDrawsStyleOverlayGridAndMonthLinesInThatOrder) {
    Panes panes;
    ChartState s = stateWith();
    s.TwoPanes = 0;
    s.SubSel = "Kdj--随机指标"; // not drawn: the sub pane is hidden
    s.MainSel = "Ma--平均价线";
    s.AxisMode = 2;
    // -1 turns both kinds of month line on; they are drawn last, over the grid.
    s.SolarLines = -1;
    s.LunarLines = -1;
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures);

    Expected e;
    const auto view = viewOf(s);
    e.step(e.pPic1, [&] { chartdraw::DrawCandles(s.Bars, 20.5, 9.5, styleViewOf(s), e.pPic1, Up, Down); });
    // Ma1 to Ma5 come from the settings, each drawn in the next line colour.
    for (const auto& ma : {std::pair{5, Line1}, {10, Line2}, {20, Line3}, {30, Line4}, {60, Line5}})
        e.step(e.pPic1, [&] { ind::DrawMa(e.pPic1, view, Padded, ma.first, ma.second); });
    // Axis mode 2 gives the percent grid over the unpadded 20 to 10, with its labels on pScale.
    e.step(e.pPic1, [&] { ind::DrawPercentGrid(e.pPic1, e.pScale, Unpadded, Grid); });
    e.step(e.pPic1, [&] { ind::DrawSolarMonthLines(e.pPic1, view, Unpadded); });
    e.step(e.pPic1, [&] { ind::DrawLunarMonthLines(e.pPic1, view, Unpadded, LunarCalendar::instance()); });
    EXPECT_EQ(drawn(panes.pPic1), drawn(e.pPic1));
    EXPECT_EQ(drawn(panes.pScale), drawn(e.pScale));
    EXPECT_FALSE(panes.pScale.ops().empty());
    // With one pane, the sub picture and its strip stay empty.
    EXPECT_TRUE(panes.pPic2.ops().empty());
    EXPECT_TRUE(panes.pScale2.ops().empty());
    EXPECT_EQ(panes.log, QStringList{"LayoutPanes 0"});
    // GannUnit is the unpadded price range per shown slot: (20 − 10) / 180.
    EXPECT_FLOAT_EQ(s.Tools.GannUnit, 10.f / 180);
}

TEST(DoResize, TwoPanesDrawTheSubChartAndItsGridOnTheSubPane) {
    Panes panes;
    ChartState s = stateWith();
    s.TwoPanes = 1;
    s.KLineSel = "江恩蜡烛线";
    s.MainSel = "买卖系统1";
    s.AxisMode = 3;
    // A negative scroll; the reference uses the same view, so the redraw's handling of it must
    // match.
    s.ScrollPos = -3;
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures);

    Expected e;
    const auto view = viewOf(s);
    QStringList captions;
    e.step(e.pPic1,
           [&] { chartdraw::DrawGannCandles(s.Bars, 20.5, 9.5, styleViewOf(s), e.pPic1, Up, Down); });
    // Volume bars span VolMax 5000 down to 0, with averages of 5 and 10 in the first two line
    // colours.
    e.step(e.pPic2, [&] { chartdraw::DrawVolumeBars(s.Bars, 5000, 0, styleViewOf(s), e.pPic2, Up, Down); });
    e.step(e.pPic2, [&] { ind::DrawVolMa(e.pPic2, view, {5000, 0}, 5, Line1); });
    e.step(e.pPic2, [&] { ind::DrawVolMa(e.pPic2, view, {5000, 0}, 10, Line2); });
    // Buy-sell system 1 takes 9 and reports one caption, which the redraw hands to the window as a
    // Command1 entry after the layout.
    e.step(e.pPic1, [&] { ind::DrawBuySell1(e.pPic1, view, 9, [&](const QString& c) { captions << c; }); });
    // Axis mode 3 gives a golden grid on each pane, the price one over the unpadded range.
    e.step(e.pPic1, [&] { ind::DrawGoldenGrid(e.pPic1, e.pScale, Unpadded, Grid); });
    e.step(e.pPic2, [&] { ind::DrawGoldenGrid(e.pPic2, e.pScale2, {5000, 0}, Grid); });
    // Each picture of the redraw is compared with its reference twin.
    for (RecordingPicture* pic : {&panes.pPic1, &panes.pScale, &panes.pPic2, &panes.pScale2}) {
        const RecordingPicture* expected = pic == &panes.pPic1    ? &e.pPic1
                                           : pic == &panes.pScale ? &e.pScale
                                           : pic == &panes.pPic2  ? &e.pPic2
                                                                  : &e.pScale2;
        EXPECT_EQ(drawn(*pic), drawn(*expected));
    }
    EXPECT_FALSE(panes.pScale2.ops().empty());
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(panes.log, (QStringList{"LayoutPanes 1", "Command1 " + captions[0]}));
}

TEST(DoResize, EachSubChartWithItsSettingsAndItsGridOverTheRangeItTook) {
    using Draw = std::function<std::optional<ind::ValueRange>(Expected&, const ChartState&)>;
    struct Case {
        QString key;
        Draw draw; // draws the sub chart on pPic2 and gives the grid's range; empty: the pane is untouched
        bool clears = false;
    };
    const SysSet set = numberedSettings();
    // Wraps a routine with a fixed range into a Draw that draws it on pPic2 and returns that
    // range.
    const auto fixed = [](float top, float bottom, auto procedure) -> Draw {
        return [=](Expected& e, const ChartState& s) {
            e.step(e.pPic2, [&] { procedure(e.pPic2, viewOf(s)); });
            return std::optional<ind::ValueRange>(ind::ValueRange{top, bottom});
        };
    };
    using Pic = platform::Picture;
    using View = ind::IndicatorView;
    const Case cases[] = {
        {"Vol--量线",
         [](Expected& e, const ChartState& s) {
             // Only the volume bars are required to draw something; the two averages are drawn as
             // the redraw draws them.
             e.step(e.pPic2,
                    [&] { chartdraw::DrawVolumeBars(s.Bars, 5000, 0, styleViewOf(s), e.pPic2, Up, Down); });
             ind::DrawVolMa(e.pPic2, viewOf(s), {5000, 0}, 5, Line1);
             ind::DrawVolMa(e.pPic2, viewOf(s), {5000, 0}, 10, Line2);
             return std::optional<ind::ValueRange>(ind::ValueRange{5000, 0});
         }},
        {"Kdj--随机指标", fixed(100, 0, [](Pic& p, const View& v) { ind::DrawKdj(p, v, 3, Lines); })},
        {"Rsi--相对强弱指标", fixed(100, 0,
                                    [](Pic& p, const View& v) {
                                        ind::DrawRsi(p, v, {4, 14}, Lines);
                                    })},
        {"Macd--指数平滑均线",
         [](Expected& e, const ChartState& s) {
             ind::MacdRange r;
             // The MACD range is whatever the routine scaled the pane to, read from its result.
             e.step(e.pPic2, [&] { r = ind::DrawMacd(e.pPic2, viewOf(s), {11, 25, 8}, Lines); });
             EXPECT_TRUE(r.scaled);
             return std::optional<ind::ValueRange>(ind::ValueRange{r.max, r.min});
         }},
        {"VekADD--指示灯",
         fixed(10, -5, [](Pic& p, const View& v) { ind::DrawIndicatorLamps(p, v, Lines); })},
        {"VekAD--信号灯", fixed(11, 1, [](Pic& p, const View& v) { ind::DrawSignalLamps(p, v, Lines); })},
        {"Bns--买卖指示", fixed(3, -3, [](Pic& p, const View& v) { ind::DrawBns(p, v, 200, Lines); })},
        {"Pbns--短期波动", fixed(100, 0, [](Pic& p, const View& v) { ind::DrawPbns(p, v, 3, Lines); })},
        {"Chadd--混沌加法震荡器", fixed(6, 2, [](Pic& p, const View& v) { ind::DrawChaosAdd(p, v); })},
        {"Chad--混沌加减震荡器", fixed(5, -2, [](Pic& p, const View& v) { ind::DrawChaosAddSub(p, v); })},
        {"不显示", nullptr, true},
        // No sub chart of their own: the pane keeps what it showed.
        {"乖离率", nullptr},
        {"中价线", nullptr},
        {"对比价线", nullptr},
        {"kdj--随机指标", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        Panes panes;
        // A line drawn beforehand shows whether a key with no sub chart clears the pane or leaves
        // it.
        if (!c.draw)
            markBeforeTheRedraw(panes.pPic2);
        ChartState s = stateWith();
        s.TwoPanes = 1;
        s.SubSel = c.key;
        // Axis mode 2, so the sub pane's percent grid must run over the range the sub chart took.
        s.AxisMode = 2;
        DoResize(s, set, numberedColours(), panes.pictures);

        if (!c.draw) {
            // "不显示" clears the pane, while the other keys leave the one marked line; the lowercase
            // "kdj" finds no sub chart, so keys match only as exact text.
            EXPECT_EQ(panes.pPic2.ops().size(), c.clears ? 0u : 1u);
            EXPECT_TRUE(panes.pScale2.ops().empty());
            continue;
        }
        Expected e;
        const std::optional<ind::ValueRange> range = c.draw(e, s);
        ASSERT_TRUE(range.has_value());
        e.step(e.pPic2, [&] { ind::DrawPercentGrid(e.pPic2, e.pScale2, *range, Grid); });
        EXPECT_EQ(drawn(panes.pPic2), drawn(e.pPic2));
        EXPECT_EQ(drawn(panes.pScale2), drawn(e.pScale2));
    }
}

TEST(DoResize, NoSubGridWhenTheSubScaleWasRefused) {
    // MACD of a series at 0 is 0 throughout; volume all zero in view gives a flat volume range.
    for (const QString& key : {QString("Macd--指数平滑均线"), QString("Vol--量线")}) {
        SCOPED_TRACE(key.toStdString());
        Panes panes;
        ChartState s = stateWith(300, true);
        s.TwoPanes = 1;
        s.SubSel = key;
        s.VolMax = 0;
        s.AxisMode = 3;
        DoResize(s, numberedSettings(), numberedColours(), panes.pictures);
        // A refused scale leaves the sub strip without grid labels.
        EXPECT_TRUE(panes.pScale2.ops().empty());
        EXPECT_FALSE(panes.pScale.ops().empty()) << "the price pane has its grid";
    }
}

TEST(DoResize, EachStyleKeyDrawsWithItsRoutine) {
    int styles = 0;
    // Each price pane key carries its own style routine, and each is compared with a direct call
    // in the padded range.
    for (const ChartKey& key : chartKeys()) {
        if (key.pane != ChartPane::Price)
            continue;
        ++styles;
        SCOPED_TRACE(key.key.toString().toStdString());
        Panes panes;
        ChartState s = stateWith();
        s.KLineSel = key.key.toString();
        DoResize(s, numberedSettings(), numberedColours(), panes.pictures);
        Expected e;
        e.step(e.pPic1, [&] { key.style(s.Bars, 20.5, 9.5, styleViewOf(s), e.pPic1, Up, Down); });
        EXPECT_EQ(drawn(panes.pPic1), drawn(e.pPic1));
    }
    EXPECT_EQ(styles, 7);
    // A key of no style leaves the price pane as it was.
    Panes panes;
    markBeforeTheRedraw(panes.pPic1);
    ChartState s = stateWith();
    s.KLineSel = "K线";
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures);
    EXPECT_EQ(panes.pPic1.ops().size(), 1u);
}

TEST(DoResize, EachOverlayKeyDrawsOverTheStyleInThePaddedRange) {
    using Draw = std::function<void(Expected&, const ind::IndicatorView&)>;
    // The channel of 5 and the bands of 13 are not taken from these settings; the EXPMA periods
    // and the three trend fits are.
    const std::pair<QString, Draw> overlays[] = {
        {"Vek--高低通道",
         [](Expected& e, const ind::IndicatorView& v) {
             e.step(e.pPic1, [&] { ind::DrawHighLowChannel(e.pPic1, v, Padded, 5, Lines); });
         }},
        {"VekP--Vek氏通道",
         [](Expected& e, const ind::IndicatorView& v) {
             e.step(e.pPic1, [&] { ind::DrawMidBands(e.pPic1, v, Padded, 13, Lines); });
         }},
        {"Expma--指数平均线",
         [](Expected& e, const ind::IndicatorView& v) {
             e.step(e.pPic1, [&] { ind::DrawExpma(e.pPic1, v, Padded, {12, 50}, Lines); });
         }},
        {"Drawp--趋势线",
         [](Expected& e, const ind::IndicatorView& v) {
             for (const auto& fit : {std::pair{7, Line1}, {8, Line2}, {9, Line3}})
                 e.step(e.pPic1, [&] { ind::DrawTrendFit(e.pPic1, v, Padded, fit.first, fit.second); });
         }},
        // No overlay: the candles alone.
        {"主图不叠加", nullptr},
        {"三合线", nullptr},
        {"zig", nullptr},
    };
    for (const auto& [key, overlay] : overlays) {
        SCOPED_TRACE(key.toStdString());
        Panes panes;
        ChartState s = stateWith();
        s.MainSel = key;
        DoResize(s, numberedSettings(), numberedColours(), panes.pictures);
        Expected e;
        // Each overlay draws after the candles, on the same picture.
        chartdraw::DrawCandles(s.Bars, 20.5, 9.5, styleViewOf(s), e.pPic1, Up, Down);
        if (overlay)
            overlay(e, viewOf(s));
        EXPECT_EQ(drawn(panes.pPic1), drawn(e.pPic1));
    }
}

TEST(DoResize, UpsideDownStillPadsOutsideAndGannUnitIsTheSame) {
    Panes panes;
    ChartState s = stateWith();
    // A price top of 10 and a bottom of 20 turn the axis upside down.
    std::swap(s.PriceTop, s.PriceBottom);
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures);
    // The padding still widens the range outward, 0.5 beyond each end, now with 9.5 as the scale's
    // top.
    EXPECT_DOUBLE_EQ(panes.pPic1.ScaleTop(), 9.5);
    EXPECT_DOUBLE_EQ(panes.pPic1.ScaleTop() + panes.pPic1.ScaleHeight(), 20.5);
    // GannUnit takes the range's size, so swapping the ends keeps 10 / 180.
    EXPECT_FLOAT_EQ(s.Tools.GannUnit, 10.f / 180);
}

TEST(DoResize, ZeroBarsShownKeepsGannUnit) {
    Panes panes;
    ChartState s = stateWith();
    // With no slots there is no unit per slot, and the earlier GannUnit stays.
    s.BarsShown = 0;
    s.Tools.GannUnit = 0.25f;
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures);
    EXPECT_FLOAT_EQ(s.Tools.GannUnit, 0.25f);
}

TEST(DoResize, PicturesTakeTheWindowColoursAndStripsAreCleared) {
    Panes panes;
    ChartState s = stateWith();
    panes.pScale.setBackColor(Back);
    panes.pScale.setAutoRedraw(true);
    panes.pScale.Line(0, 0, 1, 1);
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures);
    for (platform::Picture* pic :
         {static_cast<platform::Picture*>(&panes.pPic1), static_cast<platform::Picture*>(&panes.pPic2),
          static_cast<platform::Picture*>(&panes.pScale), static_cast<platform::Picture*>(&panes.pScale2),
          static_cast<platform::Picture*>(&panes.tScale)}) {
        // Colour slots 1 and 2 become every picture's back and fore colours.
        EXPECT_EQ(pic->BackColor(), Back);
        EXPECT_EQ(pic->ForeColor(), Text);
    }
    // With axis mode 1 the strip ends empty: the earlier line is cleared and nothing is drawn in
    // its place.
    EXPECT_TRUE(panes.pScale.ops().empty());
}

// ---- Whole redraws.

TEST(DoResizeReal, TwoPanesDrawIntoBothPanes) {
    Panes panes;
    ChartState s = stateWith();
    s.TwoPanes = 1;
    s.MainSel = "Ma--平均价线";
    s.AxisMode = 2;
    // Scales are set beforehand, so the checks show that the redraw replaced them.
    panes.pPic1.setScale(0, 0, 600, 300);
    panes.pPic2.setScale(0, 0, 600, 100);
    // Default settings here, not the numbered ones.
    DoResize(s, SysSet{}, numberedColours(), panes.pictures);
    // Candles: three primitives for each of bars 120 to 300, in the padded range.
    EXPECT_GE(panes.pPic1.persistentOps().size(), 181u * 3);
    EXPECT_DOUBLE_EQ(panes.pPic1.ScaleTop(), 20.5);
    EXPECT_DOUBLE_EQ(panes.pPic1.ScaleTop() + panes.pPic1.ScaleHeight(), 9.5);
    // The sub pane's scale starts at the volume maximum of 5000.
    EXPECT_DOUBLE_EQ(panes.pPic2.ScaleTop(), 5000);
    EXPECT_FALSE(panes.pPic2.ops().empty());
    EXPECT_FALSE(panes.pScale.ops().empty()); // grid labels
    EXPECT_FALSE(panes.pScale2.ops().empty());
}

TEST(DoResizeReal, EachSubChartSaysTheScaleItGaveItsPane) {
    // The sub-pane grid is drawn over the range a sub chart says it took: it must be the scale the pane
    // really has.
    int scaled = 0;
    for (const ChartKey& key : chartKeys()) {
        // Only sub keys with a procedure are tried; a chart that refuses its scale is skipped
        // below.
        if (key.pane != ChartPane::Sub || !subChartProcedure(key.subChart))
            continue;
        SCOPED_TRACE(key.key.toString().toStdString());
        Panes panes;
        ChartState s = stateWith();
        s.TwoPanes = 1;
        s.SubSel = key.key.toString();
        panes.pPic2.setScale(0, 0, 600, 100);
        // DrawSubChart is called on its own, not through DoResize, and returns the range it says
        // it set.
        const SubRange r = DrawSubChart(s, SysSet{}, numberedColours(), panes.pPic2);
        if (!r.valid)
            continue;
        ++scaled;
        EXPECT_DOUBLE_EQ(panes.pPic2.ScaleTop(), r.SubRangeTop);
        EXPECT_DOUBLE_EQ(panes.pPic2.ScaleTop() + panes.pPic2.ScaleHeight(), r.SubRangeBottom);
    }
    EXPECT_EQ(scaled, 10) << "every sub chart but \"不显示\" and \"乖离率\"";
}

TEST(DoResizeReal, EdgeViewsDrawWithoutFailing) {
    struct Case {
        const char* name;
        int bars, shown, margin, scroll;
        float top, bottom;
    };
    const Case cases[] = {
        {"empty series", 0, 180, 2, 0, 1, 0},
        {"short series", 20, 20, 2, 0, 20, 10},
        {"negative scroll", 300, 180, 2, -50, 20, 10},
        {"scrolled past the oldest bar", 300, 180, 2, 400, 20, 10},
        {"no slots", 300, 0, 0, 0, 20, 10},
        {"flat range", 300, 180, 2, 0, 15, 15},
        {"past the last slot", 20000, 180, 2, -32000, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& sub : {QString("Vol--量线"), QString("Kdj--随机指标"),
                                   QString("Macd--指数平滑均线"), QString("Chadd--混沌加法震荡器")}) {
            Panes panes;
            ChartState s = stateWith(c.bars);
            // The last case scrolls by -32000 across 20000 bars, near the limit of qint16.
            s.BarsShown = qint16(c.shown), s.BarsMargin = qint16(c.margin), s.ScrollPos = qint16(c.scroll);
            s.PriceTop = c.top, s.PriceBottom = c.bottom;
            s.TwoPanes = 1;
            s.SubSel = sub;
            s.MainSel = "Expma--指数平均线";
            s.AxisMode = 2;
            s.SolarLines = -1;
            s.LunarLines = -1;
            DoResize(s, SysSet{}, numberedColours(), panes.pictures);
            // Every price pane coordinate must be a finite number, whatever the view.
            for (const auto& op : panes.pPic1.ops())
                ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                            std::isfinite(op.y2));
            // With no bars there are no candle bodies, so no box of either kind appears.
            if (c.bars == 0) {
                const auto ops = panes.pPic1.ops();
                EXPECT_EQ(std::count_if(ops.begin(), ops.end(),
                                        [](const platform::RecordedOp& op) {
                                            return op.kind == platform::RecordedOp::Box ||
                                                   op.kind == platform::RecordedOp::FilledBox;
                                        }),
                          0);
            }
        }
    }
}
