// The cursor read-out on the price strip, the time strip and the status bar.
#include "chart/interaction/cursor_readout.h"

#include "chart/chart_commands.h"
#include "chart/chart_state.h"
#include "chart/chart_window_interface.h"
#include "chartdraw/chart_mapping.h"
#include "marketdata/date_helpers.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

#include <QDate>
#include <cmath>

namespace chart {

namespace {

constexpr int MaxSlot = 20000;

bool inSeriesArray(int bar) {
    return bar >= 1 && bar <= MaxSlot;
}

QString plain(float value) {
    return platform::numText(value, platform::NumberForm::Plain);
}

// The price strip: 0 to 2 across, the unpadded range from top to bottom edge; the label kept one text line
// above the strip's bottom edge on the screen, upright or upside down.
void priceLabel(const ChartState& s, platform::Color ColorText, platform::Picture& pScale, float y) {
    pScale.setForeColor(ColorText);
    // A flat range is refused by the picture: the strip keeps the scale it had.
    pScale.setScale(0, s.PriceTop, 2, double(s.PriceBottom) - s.PriceTop);
    const double h = pScale.TextHeight(QStringLiteral("A"));
    pScale.setAutoRedraw(false);
    pScale.Cls();
    pScale.setCurrentX(0);
    pScale.setCurrentY(y);
    const double lowest = double(s.PriceBottom) - h;
    if ((s.PriceTop > s.PriceBottom && y <= lowest) || (s.PriceTop <= s.PriceBottom && y > lowest))
        pScale.setCurrentY(lowest);
    pScale.Print(PriceLabelText(y));
    pScale.setAutoRedraw(true);
}

// The time strip: its own width in twips across, 3 to 0 from top to bottom edge. The pointer's x is taken
// from the price pane's scale to the strip's, so that the label stands under the bar it names at any size.
void timeLabel(const ChartState& s, platform::Color ColorText, platform::Picture& tScale,
               const platform::Picture& pPic1, int bar, int count, float x) {
    tScale.setForeColor(ColorText);
    const double width = double(tScale.pixelWidth()) * platform::TwipsPerPixel;
    tScale.setScale(0, 3, width, -3);
    tScale.setAutoRedraw(false);
    tScale.Cls();
    const double at = chartdraw::XAcross(x, pPic1.ScaleWidth(), width);
    tScale.setCurrentX(std::isfinite(at) ? at : 0.0);
    tScale.setCurrentY(std::fabs(tScale.TextHeight(QStringLiteral("A"))));
    const QString text = TimeLabelText(s.Bars, bar, count);
    if (!text.isEmpty()) {
        const double textWidth = tScale.TextWidth(text);
        if (width - textWidth <= tScale.CurrentX())
            tScale.setCurrentX(width - textWidth);
        tScale.Print(text);
    }
    tScale.setAutoRedraw(true);
}

} // namespace

QString PriceLabelText(float y) {
    const double rounded = platform::roundHalfEven(double(y) * 1000) / 1000;
    return platform::numText(rounded);
}

QString TimeLabelText(const BarSeries& Bars, int bar, int count) {
    if (!inSeriesArray(bar))
        return {};
    const qint32 date = Bars.at(bar).DateNum;
    if (date != 0)
        return platform::numText(int(date));
    // An empty slot: the slots ahead of the newest bar, and that many calendar days after its date.
    const int ahead = bar - count;
    const qint32 newest = Bars.at(count).DateNum;
    const QDate base(newest / 10000, newest / 100 % 100, newest % 100);
    const auto projected = marketdata::AddDays(base, ahead);
    if (newest <= 0 || !projected)
        return {};
    return QStringLiteral("交:") + platform::numText(ahead, platform::NumberForm::Plain) +
           QStringLiteral(" 自:") + *projected;
}

QString StatusLineText(const KLineRec& bar, const LunarCalendar& calendar) {
    return QStringLiteral("  日期：") + platform::numText(int(bar.DateNum), platform::NumberForm::Plain) +
           QStringLiteral("  阴历：") + marketdata::SolarToLunarText(calendar, bar.DateNum) +
           QStringLiteral("  开：") + plain(bar.OpenPrice) + QStringLiteral("  高：") + plain(bar.HighPrice) +
           QStringLiteral("  低：") + plain(bar.LowPrice) + QStringLiteral("  收：") + plain(bar.ClosePrice) +
           QStringLiteral("  量：") + plain(bar.Volume) + QStringLiteral("  金：") + plain(bar.Amount);
}

void ShowCursorInfo(const ChartState& state, platform::Color ColorText, ChartWindow& window, int bar,
                    int count, float x, float y) {
    priceLabel(state, ColorText, window.picture(ChartPicture::pScale), y);
    timeLabel(state, ColorText, window.picture(ChartPicture::tScale), window.picture(ChartPicture::pPic1),
              bar, count, x);
    if (ChartMainWindow* main = window.MdiName())
        main->setStatusText(inSeriesArray(bar) ? StatusLineText(state.Bars.at(bar), window.CalendarX1())
                                               : QString());
}

} // namespace chart
