// View reset, default volatility rate, settings, the last-code file and the two loads of a chart window.
#include "chart/chart_state.h"

#include "chart/chart_commands.h"
#include "chart/chart_window_interface.h"
#include "chartdraw/chart_mapping.h"
#include "marketdata/quote_readers.h"
#include "platform/blanks.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/rounding.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cmath>

namespace chart {

QString periodWord(int period) {
    switch (period) {
    case 1:
        return QStringLiteral(" 日");
    case 2:
        return QStringLiteral(" 周");
    case 3:
        return QStringLiteral(" 月");
    default:
        return {};
    }
}

QString lastCodePath(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\gp.dat"));
}

QString ReadLastCode(const QString& programFolder) {
    if (auto reader = platform::ItemReader::fromFile(lastCodePath(programFolder)))
        return ReadLastCode(*reader);
    return FallbackCode;
}

QString ReadLastCode(platform::ItemReader& file) {
    if (const auto code = file.next(); code && platform::isValidCode(*code))
        return *code;
    return FallbackCode;
}

std::optional<QString> firstEntryContaining(const QStringList& entries, const QString& text) {
    for (const QString& entry : entries) {
        if (entry.contains(text, Qt::CaseSensitive))
            return entry;
    }
    return std::nullopt;
}

void ChartState::ApplySettings(const SysSet& settings) {
    KLineSel = settings.KLineType;
    SubSel = normalisedSubIndex(settings.SubIndex);
    BarsMargin = platform::clampInt16(settings.ReservedDays + 2LL);
    ScrollStep = settings.MoveDays;
    TwoPanes = settings.StartPics;
    MainSel = settings.MainIndex;
    AxisMode = platform::clampInt16(settings.AxisType + 1LL);
    if (KLineSel.isEmpty())
        KLineSel = DefaultKLineType;
    if (SubSel.isEmpty())
        SubSel = DefaultSubIndex;
}

void ChartState::InitialiseFromFiles(ChartShared& shared) {
    ReadSysSet(shared.programFolder, shared.settings);
    ApplySettings(shared.settings);
    Text1 = ReadLastCode(shared.programFolder);
    Text4 = firstEntryContaining(shared.stockList.entries(), Text1.trimmed()).value_or(Text1);
    // The window's own walk uses the code as it stands; it keeps Text4 when nothing matches.
    if (const auto entry = firstEntryContaining(shared.stockList.entries(), Text1))
        Text4 = *entry;
}

void ChartState::ResetView(qint16 period, const SysSet& settings, ChartWindow& window) {
    BarsShown = settings.ScreenDays < 1 ? qint16(180) : settings.ScreenDays;
    ScrollPos = 0;
    Period = period;
    DrawList.DrawCount = 1;
    if (KLineSel.isEmpty())
        KLineSel = DefaultKLineType;
    if (SubSel.isEmpty())
        SubSel = DefaultSubIndex;
    ToolOptions& t = Tools;
    for (qint16* kind : {&t.UpOrDown, &t.DrawAngleKind, &t.LouXuanKind, &t.Draw8_3Kind, &t.DrawPsKind,
                         &t.InputStrMode, &t.GannSetKind}) {
        if (*kind == 0)
            *kind = 1;
    }
    if (t.InputCyc < 1)
        t.InputCyc = 3;
    if (const auto unit = chartdraw::GannUnit(PriceTop, PriceBottom, BarsShown))
        t.GannUnit = *unit;
    // The load draws upright: the inversion and its button go together, so the next activation shows the
    // button up and the next press of it turns the chart over again.
    Inverted = 0;
    if (ChartMainWindow* main = window.MdiName())
        main->setButtonDown(ButtonInvert, false);
    t.GannCyc = 52;
    t.GannBo = 0.01f;
}

void ChartState::DefaultBoDong() {
    const float x = PriceTop;
    float rate;
    if (!(x >= 5)) // NaN too
        rate = 0.01f;
    else if (x <= 10)
        rate = 0.05f;
    else if (x <= 20)
        rate = 0.1f;
    else if (x <= 50)
        rate = 0.2f;
    else if (x <= 200)
        rate = 0.5f;
    else
        // Whole units from the price level, but never the zero step that would make the tools draw
        // nothing (every top from 200 to 500 rounds to 0).
        rate = std::max(0.5f, float(platform::roundHalfEven(double(x * 0.001f))));
    Tools.BoDong = rate;
    Tools.GannBo = rate;
    Text2 = platform::numText(rate, platform::NumberForm::LeadingZero);
}

void ChartState::SetCaption(int period) {
    Caption = Text4 + platform::numText(int(BarsShown)) + periodWord(period);
}

void ChartState::MeasureTextRatio(const platform::Picture& pPic1) {
    const double height = pPic1.ScaleHeight();
    const double ratio = height != 0 ? pPic1.TextHeight(QStringLiteral("A")) / height : NAN;
    if (std::isfinite(ratio))
        TextRatio1 = float(ratio);
}

void ChartState::ClearForLoad(ChartWindow& window) {
    Bars.clear();
    // DrawCls: the emptied list, redrawn.
    DrawList.clear();
    window.DoResize();
}

void ChartState::FitLoadedRange(int offset) {
    if (BarCount() == 0) {
        // An empty frame the right way up: nothing below divides by a zero range.
        PriceTop = 1;
        PriceBottom = 0;
        VolMax = 0;
        return;
    }
    const auto stats = marketdata::RangeStats(Bars, BarCount(), offset, BarsShown);
    PriceTop = stats.MaxHigh;
    PriceBottom = stats.MinLow;
    VolMax = stats.MaxVol;
}

namespace {

// BarsShown never exceeds the series and never falls below one slot.
qint16 clampedBarsShown(qint16 barsShown, int barCount) {
    int shown = barsShown > barCount ? barCount : barsShown;
    return qint16(std::max(shown, 1));
}

} // namespace

void ChartState::LoadStock(const ChartShared& shared, ChartWindow& window) {
    // A code takes printable characters only, whatever wrote the box.
    Text1 = platform::withoutControlCharacters(Text1);
    LoadedCode = Text1;
    ClearForLoad(window);
    ResetView(Period, shared.settings, window);
    if (shared.source.DataPath.isEmpty()) {
        marketdata::LoadSampleQuotes(shared.programFolder, Period, Bars);
        Text4 = NoDataPathMessage;
    } else {
        marketdata::LoadQuotes(shared.source, Text1.toUpper(), Period, Bars);
    }
    FitLoadedRange(ScrollPos);
    Frame1Visible = false;
    if (Period >= 1 && Period <= 3)
        SetCaption(Period);
    BarsShown = clampedBarsShown(BarsShown, BarCount());
    DefaultBoDong();
}

void ChartState::GetMain(const ChartShared& shared, qint16 zq, ChartWindow& window) {
    // The period keys show the chart's own stock: a search begun and not loaded (a stray key, a code typed
    // without Enter) is dropped with its frame, so the caption's head still names what is loaded.
    Text1 = LoadedCode;
    Frame1Visible = false;
    // The sample series' message heads the caption only while the sample is what a load shows.
    if (Text4 == NoDataPathMessage && !shared.source.DataPath.isEmpty())
        Text4 = firstEntryContaining(shared.stockList.entries(), LoadedCode).value_or(LoadedCode);
    ClearForLoad(window);
    ResetView(1, shared.settings, window);
    Period = zq < 1 ? qint16(1) : zq;
    marketdata::LoadQuotes(shared.source, LoadedCode.toUpper(), Period, Bars);
    FitLoadedRange(0);
    BarsShown = clampedBarsShown(BarsShown, BarCount());
    SetCaption(zq);
    DefaultBoDong();
}

bool ChartState::SaveLastCode(const QString& programFolder) const {
    if (Bars.at(1).DateNum == 0)
        return false;
    return platform::writeGbkLines(lastCodePath(programFolder), {Text1});
}

} // namespace chart
