// The redraw's call order and arguments (through a logging table of the procedures), its sub-chart ranges
// and grids, GannUnit, and whole redraws with the real procedures on recording pictures.
#include "chart/redraw/do_resize.h"

#include "chart/chart_keys.h"
#include "chart/chart_mapping.h"
#include "chart/chart_window_fixture.h"
#include "platform/recording_picture.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

using namespace chart;
using platform::RecordingPicture;

namespace {

QString n(double v) {
    return QString::number(v);
}

struct Panes {
    RecordingPicture pPic1{600, 300}, pScale{49, 300}, pPic2{600, 100}, pScale2{49, 100}, tScale{600, 25};
    QStringList log;
    chart_test::FakeChartWindow pictures{pPic1, pScale, pPic2, pScale2, tScale, log};

    QString name(const platform::Picture& p) const {
        const std::map<const platform::Picture*, QString> names{{&pPic1, "pPic1"},
                                                                {&pScale, "pScale"},
                                                                {&pPic2, "pPic2"},
                                                                {&pScale2, "pScale2"},
                                                                {&tScale, "tScale"}};
        const auto it = names.find(&p);
        return it == names.end() ? "?" : it->second;
    }
};

QString viewText(const indicators::IndicatorView& v) {
    return QString("view %1/%2/%3/%4/%5")
        .arg(v.BarCount)
        .arg(v.BarsShown)
        .arg(v.ScrollPos)
        .arg(v.BarsMargin)
        .arg(v.DrawFlag);
}
QString rangeText(const indicators::ValueRange& r) {
    return n(r.TopValue) + ".." + n(r.BottomValue);
}
QString coloursText(const indicators::IndicatorColours& c) {
    return QString("c%1,%2,%3,%4,%5")
        .arg(c.Colour1)
        .arg(c.Colour2)
        .arg(c.Colour3)
        .arg(c.Colour4)
        .arg(c.Colour5);
}

// Every procedure writes one line: its name, picture and arguments.
RedrawProcedures loggingProcedures(Panes& panes, indicators::MacdRange macd = {}) {
    RedrawProcedures p;
    QStringList& log = panes.log;
    auto style = [&log, &panes](const char* name) {
        return [&log, &panes, name](const BarSeries& bars, float top, float bottom, const KLineView& v,
                                    platform::Picture& pic, platform::Color up, platform::Color down) {
            log << QString("%1 %2 %3..%4 bars %5 view %6/%7/%8 c%9,%10")
                       .arg(name, panes.name(pic), n(top), n(bottom))
                       .arg(bars.BarCount())
                       .arg(v.BarsShown)
                       .arg(v.ScrollPos)
                       .arg(v.BarsMargin)
                       .arg(up)
                       .arg(down);
        };
    };
    p.DrawCandles = style("DrawCandles");
    p.DrawCloseLine = style("DrawCloseLine");
    p.DrawUsBars = style("DrawUsBars");
    p.DrawGannColumns = style("DrawGannColumns");
    p.DrawChaosBars = style("DrawChaosBars");
    p.DrawHighLowBars = style("DrawHighLowBars");
    p.DrawGannCandles = style("DrawGannCandles");
    p.DrawVolumeBars = style("DrawVolumeBars");
    using Pic = platform::Picture;
    using View = indicators::IndicatorView;
    using Range = indicators::ValueRange;
    using Colours = indicators::IndicatorColours;
    p.DrawKdj = [&](Pic& pic, const View& v, int period, const Colours& c) {
        log << "DrawKdj " + panes.name(pic) + " " + viewText(v) + " " + n(period) + " " + coloursText(c);
    };
    p.DrawRsi = [&](Pic& pic, const View& v, const indicators::RsiPeriods& r, const Colours& c) {
        log << "DrawRsi " + panes.name(pic) + " " + viewText(v) + " " + n(r.N1) + "," + n(r.N2) + " " +
                   coloursText(c);
    };
    p.DrawMacd = [&, macd](Pic& pic, const View& v, const indicators::MacdPeriods& m, const Colours& c) {
        log << "DrawMacd " + panes.name(pic) + " " + viewText(v) + " " + n(m.ShortN) + "," + n(m.LongN) +
                   "," + n(m.DeaN) + " " + coloursText(c);
        return macd;
    };
    p.DrawExpma = [&](Pic& pic, const View& v, const Range& r, const indicators::ExpmaPeriods& e,
                      const Colours& c) {
        log << "DrawExpma " + panes.name(pic) + " " + viewText(v) + " " + rangeText(r) + " " + n(e.ShortN) +
                   "," + n(e.LongN) + " " + coloursText(c);
    };
    auto periodAndColour = [&](const char* name) {
        return [&, name](Pic& pic, const View& v, const Range& r, int period, platform::Color c) {
            log << QString(name) + " " + panes.name(pic) + " " + viewText(v) + " " + rangeText(r) + " " +
                       n(period) + " c" + n(c);
        };
    };
    p.DrawMa = periodAndColour("DrawMa");
    p.DrawVolMa = periodAndColour("DrawVolMa");
    p.DrawTrendFit = periodAndColour("DrawTrendFit");
    auto periodAndColours = [&](const char* name) {
        return [&, name](Pic& pic, const View& v, const Range& r, int period, const Colours& c) {
            log << QString(name) + " " + panes.name(pic) + " " + viewText(v) + " " + rangeText(r) + " " +
                       n(period) + " " + coloursText(c);
        };
    };
    p.DrawHighLowChannel = periodAndColours("DrawHighLowChannel");
    p.DrawMidBands = periodAndColours("DrawMidBands");
    auto signal = [&](const char* name) {
        return [&, name](Pic& pic, const View& v, int period, const Colours& c) {
            log << QString(name) + " " + panes.name(pic) + " " + viewText(v) + " " + n(period) + " " +
                       coloursText(c);
        };
    };
    p.DrawPbns = signal("DrawPbns");
    p.DrawBns = signal("DrawBns");
    p.DrawChaosAdd = [&](Pic& pic, const View& v) {
        log << "DrawChaosAdd " + panes.name(pic) + " " + viewText(v);
    };
    p.DrawChaosAddSub = [&](Pic& pic, const View& v) {
        log << "DrawChaosAddSub " + panes.name(pic) + " " + viewText(v);
    };
    p.DrawSignalLamps = [&](Pic& pic, const View& v, const Colours& c) {
        log << "DrawSignalLamps " + panes.name(pic) + " " + viewText(v) + " " + coloursText(c);
    };
    p.DrawIndicatorLamps = [&](Pic& pic, const View& v, const Colours& c) {
        log << "DrawIndicatorLamps " + panes.name(pic) + " " + viewText(v) + " " + coloursText(c);
    };
    auto grid = [&](const char* name) {
        return [&, name](Pic& pic, Pic& strip, const Range& r, platform::Color c) {
            log << QString(name) + " " + panes.name(pic) + " " + panes.name(strip) + " " + rangeText(r) +
                       " c" + n(c);
        };
    };
    p.DrawPercentGrid = grid("DrawPercentGrid");
    p.DrawGoldenGrid = grid("DrawGoldenGrid");
    p.DrawSolarMonthLines = [&](Pic& pic, const View& v, const Range& r) {
        log << "DrawSolarMonthLines " + panes.name(pic) + " " + viewText(v) + " " + rangeText(r);
    };
    p.DrawLunarMonthLines = [&](Pic& pic, const View& v, const Range& r, const LunarCalendar&) {
        log << "DrawLunarMonthLines " + panes.name(pic) + " " + viewText(v) + " " + rangeText(r);
    };
    p.DrawBuySell1 = [&](Pic& pic, const View& v, int period,
                         const std::function<void(const QString&)>& caption) {
        log << "DrawBuySell1 " + panes.name(pic) + " " + viewText(v) + " " + n(period);
        caption("买卖系统-1");
    };
    return p;
}

// Colours 1..15 are their slot numbers times 100, so that a log shows which slot went where.
ColorTable numberedColours() {
    ColorTable c{};
    for (int i = 1; i < ColorSlots; ++i)
        c[i] = i * 100;
    return c;
}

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

// 300 bars; the view of 180 with a margin of 2; prices 20 to 10 padded by 0.05 to 20.5 and 9.5.
ChartState stateWith(int bars = 300) {
    ChartState s;
    for (int i = 1; i <= bars; ++i) {
        KLineRec b;
        b.DateNum = 20030101 + i;
        b.OpenPrice = 12, b.ClosePrice = 13, b.HighPrice = 14, b.LowPrice = 11, b.Volume = 1000;
        s.Bars.append(b);
    }
    s.PriceTop = 20, s.PriceBottom = 10, s.VolMax = 5000;
    s.TextRatio1 = 0.05f;
    s.BarsShown = 180, s.BarsMargin = 2, s.ScrollPos = 0;
    s.KLineSel = "蜡烛线";
    s.MainSel = "主图不叠加";
    s.SubSel = "Vol--量线";
    s.AxisMode = 1;
    return s;
}

const QString View = "view 300/180/0/2/1";

} // namespace

TEST(DoResize, OnePaneOrderAndArguments) {
    Panes panes;
    ChartState s = stateWith();
    s.TwoPanes = 0;
    s.SubSel = "Kdj--随机指标"; // not drawn: the sub pane is hidden
    s.MainSel = "Ma--平均价线";
    s.AxisMode = 2;
    s.SolarLines = -1;
    s.LunarLines = -1;
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures, loggingProcedures(panes));
    EXPECT_EQ(panes.log, (QStringList{
                             "LayoutPanes 0",
                             "DrawCandles pPic1 20.5..9.5 bars 300 view 180/0/2 c300,400",
                             "DrawMa pPic1 " + View + " 20.5..9.5 5 c700",
                             "DrawMa pPic1 " + View + " 20.5..9.5 10 c800",
                             "DrawMa pPic1 " + View + " 20.5..9.5 20 c900",
                             "DrawMa pPic1 " + View + " 20.5..9.5 30 c1000",
                             "DrawMa pPic1 " + View + " 20.5..9.5 60 c1100",
                             "DrawPercentGrid pPic1 pScale 20..10 c1500",
                             "DrawSolarMonthLines pPic1 " + View + " 20..10",
                             "DrawLunarMonthLines pPic1 " + View + " 20..10",
                         }));
    EXPECT_FLOAT_EQ(s.Tools.GannUnit, 10.f / 180);
}

TEST(DoResize, TwoPaneOrderAndArguments) {
    Panes panes;
    ChartState s = stateWith();
    s.TwoPanes = 1;
    s.KLineSel = "江恩蜡烛线";
    s.MainSel = "买卖系统1";
    s.AxisMode = 3;
    s.ScrollPos = -3;
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures, loggingProcedures(panes));
    const QString view = "view 300/180/-3/2/1";
    EXPECT_EQ(panes.log, (QStringList{
                             "LayoutPanes 1",
                             "DrawGannCandles pPic1 20.5..9.5 bars 300 view 180/-3/2 c300,400",
                             "DrawVolumeBars pPic2 5000..0 bars 300 view 180/-3/2 c300,400",
                             "DrawVolMa pPic2 " + view + " 5000..0 5 c700",
                             "DrawVolMa pPic2 " + view + " 5000..0 10 c800",
                             "DrawBuySell1 pPic1 " + view + " 9",
                             "Command1 买卖系统-1",
                             "DrawGoldenGrid pPic1 pScale 20..10 c1500",
                             "DrawGoldenGrid pPic2 pScale2 5000..0 c1500",
                         }));
}

TEST(DoResize, SubChartTableWithItsGridRange) {
    struct Case {
        QString key;
        QStringList calls; // after the layout and the style
        QString grid;      // the sub-pane grid's range, empty for none
    };
    const QString c3 = " c700,800,900,1000,1100";
    const Case cases[] = {
        {"Kdj--随机指标", {"DrawKdj pPic2 " + View + " 3" + c3}, "100..0"},
        {"Rsi--相对强弱指标", {"DrawRsi pPic2 " + View + " 4,14" + c3}, "100..0"},
        {"Macd--指数平滑均线", {"DrawMacd pPic2 " + View + " 11,25,8" + c3}, "0.75..-0.25"},
        {"VekADD--指示灯", {"DrawIndicatorLamps pPic2 " + View + c3}, "10..-5"},
        {"VekAD--信号灯", {"DrawSignalLamps pPic2 " + View + c3}, "11..1"},
        {"Bns--买卖指示", {"DrawBns pPic2 " + View + " 200" + c3}, "3..-3"},
        {"Pbns--短期波动", {"DrawPbns pPic2 " + View + " 3" + c3}, "100..0"},
        {"Chadd--混沌加法震荡器", {"DrawChaosAdd pPic2 " + View}, "6..2"},
        {"Chad--混沌加减震荡器", {"DrawChaosAddSub pPic2 " + View}, "5..-2"},
        {"不显示", {}, ""},
        {"中价线", {}, ""},
        {"乖离率", {}, ""},
        {"对比价线", {}, ""},
        {"kdj--随机指标", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        Panes panes;
        ChartState s = stateWith();
        s.TwoPanes = 1;
        s.SubSel = c.key;
        s.AxisMode = 2;
        DoResize(s, numberedSettings(), numberedColours(), panes.pictures,
                 loggingProcedures(panes, indicators::MacdRange{0.75f, -0.25f, true}));
        QStringList expected{"LayoutPanes 1", "DrawCandles pPic1 20.5..9.5 bars 300 view 180/0/2 c300,400"};
        expected << c.calls << "DrawPercentGrid pPic1 pScale 20..10 c1500";
        if (!c.grid.isEmpty())
            expected << "DrawPercentGrid pPic2 pScale2 " + c.grid + " c1500";
        EXPECT_EQ(panes.log, expected);
    }
}

TEST(DoResize, NoSubGridWhenTheSubScaleWasRefused) {
    for (const QString& key : {QString("Macd--指数平滑均线"), QString("Vol--量线")}) {
        Panes panes;
        ChartState s = stateWith();
        s.TwoPanes = 1;
        s.SubSel = key;
        s.VolMax = 0; // all volume zero in view: a flat volume range
        s.AxisMode = 3;
        DoResize(s, numberedSettings(), numberedColours(), panes.pictures,
                 loggingProcedures(panes, indicators::MacdRange{0, 0, false}));
        EXPECT_EQ(panes.log.filter("pPic2 pScale2").size(), 0) << panes.log.join('\n').toStdString();
        EXPECT_EQ(panes.log.filter("DrawGoldenGrid pPic1").size(), 1);
    }
}

TEST(DoResize, StyleAndOverlayTables) {
    const std::pair<QString, QString> styles[] = {
        {"蜡烛线", "DrawCandles"},         {"价格线", "DrawCloseLine"},
        {"美国线", "DrawUsBars"},          {"江恩柱", "DrawGannColumns"},
        {"混沌K线", "DrawChaosBars"},      {"高低价线", "DrawHighLowBars"},
        {"江恩蜡烛线", "DrawGannCandles"}, {"K线", ""},
    };
    for (const auto& [key, routine] : styles) {
        Panes panes;
        ChartState s = stateWith();
        s.KLineSel = key;
        DoResize(s, numberedSettings(), numberedColours(), panes.pictures, loggingProcedures(panes));
        const QStringList expected =
            routine.isEmpty()
                ? QStringList{"LayoutPanes 0"}
                : QStringList{"LayoutPanes 0", routine + " pPic1 20.5..9.5 bars 300 view 180/0/2 c300,400"};
        EXPECT_EQ(panes.log, expected) << key.toStdString();
    }

    const QString c5 = " c700,800,900,1000,1100";
    const std::pair<QString, QStringList> overlays[] = {
        {"Vek--高低通道", {"DrawHighLowChannel pPic1 " + View + " 20.5..9.5 5" + c5}},
        {"VekP--Vek氏通道", {"DrawMidBands pPic1 " + View + " 20.5..9.5 13" + c5}},
        {"Expma--指数平均线", {"DrawExpma pPic1 " + View + " 20.5..9.5 12,50" + c5}},
        {"Drawp--趋势线",
         {"DrawTrendFit pPic1 " + View + " 20.5..9.5 7 c700",
          "DrawTrendFit pPic1 " + View + " 20.5..9.5 8 c800",
          "DrawTrendFit pPic1 " + View + " 20.5..9.5 9 c900"}},
        {"主图不叠加", {}},
        {"三合线", {}},
        {"zig", {}},
    };
    for (const auto& [key, calls] : overlays) {
        Panes panes;
        ChartState s = stateWith();
        s.MainSel = key;
        DoResize(s, numberedSettings(), numberedColours(), panes.pictures, loggingProcedures(panes));
        EXPECT_EQ(panes.log.mid(2), calls) << key.toStdString();
    }
}

TEST(DoResize, UpsideDownStillPadsOutsideAndGannUnitIsTheSame) {
    Panes panes;
    ChartState s = stateWith();
    std::swap(s.PriceTop, s.PriceBottom);
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures, loggingProcedures(panes));
    EXPECT_EQ(panes.log.value(1), "DrawCandles pPic1 9.5..20.5 bars 300 view 180/0/2 c300,400");
    EXPECT_FLOAT_EQ(s.Tools.GannUnit, 10.f / 180);
}

TEST(DoResize, ZeroBarsShownKeepsGannUnit) {
    Panes panes;
    ChartState s = stateWith();
    s.BarsShown = 0;
    s.Tools.GannUnit = 0.25f;
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures, loggingProcedures(panes));
    EXPECT_FLOAT_EQ(s.Tools.GannUnit, 0.25f);
}

TEST(DoResize, PicturesTakeTheWindowColoursAndStripsAreCleared) {
    Panes panes;
    ChartState s = stateWith();
    panes.pScale.setAutoRedraw(true);
    panes.pScale.Line(0, 0, 1, 1);
    DoResize(s, numberedSettings(), numberedColours(), panes.pictures, loggingProcedures(panes));
    for (platform::Picture* pic :
         {static_cast<platform::Picture*>(&panes.pPic1), static_cast<platform::Picture*>(&panes.pPic2),
          static_cast<platform::Picture*>(&panes.pScale), static_cast<platform::Picture*>(&panes.pScale2),
          static_cast<platform::Picture*>(&panes.tScale)}) {
        EXPECT_EQ(pic->BackColor(), 100);
        EXPECT_EQ(pic->ForeColor(), 200);
    }
    EXPECT_TRUE(panes.pScale.ops().empty());
}

// ---- Whole redraws with the real procedures.

TEST(DoResizeReal, TwoPanesDrawIntoBothPanes) {
    Panes panes;
    ChartState s = stateWith();
    s.TwoPanes = 1;
    s.MainSel = "Ma--平均价线";
    s.AxisMode = 2;
    panes.pPic1.setScale(0, 0, 600, 300);
    panes.pPic2.setScale(0, 0, 600, 100);
    DoResize(s, SysSet{}, numberedColours(), panes.pictures);
    // Candles: three primitives for each of bars 120 to 300, in the padded range.
    EXPECT_GE(panes.pPic1.persistentOps().size(), 181u * 3);
    EXPECT_DOUBLE_EQ(panes.pPic1.ScaleTop(), 20.5);
    EXPECT_DOUBLE_EQ(panes.pPic1.ScaleTop() + panes.pPic1.ScaleHeight(), 9.5);
    EXPECT_DOUBLE_EQ(panes.pPic2.ScaleTop(), 5000);
    EXPECT_FALSE(panes.pPic2.ops().empty());
    EXPECT_FALSE(panes.pScale.ops().empty()); // grid labels
    EXPECT_FALSE(panes.pScale2.ops().empty());
}

TEST(DoResizeReal, CatalogueRangesAreTheScalesTheProceduresSet) {
    // The sub-pane grid is drawn over the catalogue's fixed range: it must be the scale the real procedure
    // gives its pane.
    int fixed = 0;
    for (const ChartKey& key : chartKeys()) {
        if (!key.fixedRange)
            continue;
        SCOPED_TRACE(key.key.toString().toStdString());
        ++fixed;
        EXPECT_EQ(key.pane, ChartPane::Sub);
        Panes panes;
        ChartState s = stateWith();
        s.TwoPanes = 1;
        s.SubSel = key.key.toString();
        panes.pPic2.setScale(0, 0, 600, 100);
        const SubRange r =
            DrawSubChart(s, SysSet{}, numberedColours(), panes.pPic2, RedrawProcedures::standard());
        EXPECT_TRUE(r.valid);
        EXPECT_DOUBLE_EQ(panes.pPic2.ScaleTop(), key.rangeTop);
        EXPECT_DOUBLE_EQ(panes.pPic2.ScaleTop() + panes.pPic2.ScaleHeight(), key.rangeBottom);
        EXPECT_EQ(r.SubRangeTop, key.rangeTop);
        EXPECT_EQ(r.SubRangeBottom, key.rangeBottom);
    }
    EXPECT_EQ(fixed, 8);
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
            s.BarsShown = qint16(c.shown), s.BarsMargin = qint16(c.margin), s.ScrollPos = qint16(c.scroll);
            s.PriceTop = c.top, s.PriceBottom = c.bottom;
            s.TwoPanes = 1;
            s.SubSel = sub;
            s.MainSel = "Expma--指数平均线";
            s.AxisMode = 2;
            s.SolarLines = -1;
            s.LunarLines = -1;
            DoResize(s, SysSet{}, numberedColours(), panes.pictures);
            for (const auto& op : panes.pPic1.ops())
                ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                            std::isfinite(op.y2));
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
