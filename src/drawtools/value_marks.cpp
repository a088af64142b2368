// Tools 19 "标数值", 20 "价格距离" and 21 "时间距离": a number written at the release point, a vertical
// line between two prices with their difference at mid-height, and a horizontal line between two times
// with the bar slots between them at its middle (in the preview with the calendar days as well).
#include "drawtools/tool_table.h"
#include "marketdata/civil_date.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rounding.h"
#include "platform/val.h"

#include <cmath>
#include <optional>

namespace drawtools {

namespace {

using platform::NumberForm;
using platform::numText;

// v to thousandths, halves to even; empty when its thousandfold leaves 32 bits (it is then not printed).
std::optional<double> thousandths(double v) {
    const auto whole = platform::toInt32(v * 1000);
    return whole ? std::optional(double(*whole) / 1000) : std::nullopt;
}

void printAt(platform::Picture& pane, double x, double y, const QString& text) {
    pane.setCurrentX(x);
    pane.setCurrentY(y);
    pane.Print(text);
}

// Tool 19: the text's number to thousandths, its top-left corner at the point. A text that is not one
// finite decimal number (a word, an empty text) prints nothing.
void valueMark(platform::Picture& pane, float NowX, float NowY, const QString& text) {
    const auto value = platform::WholeNumber(text);
    if (!value)
        return;
    if (const auto r = thousandths(*value))
        printAt(pane, NowX, NowY, numText(*r, NumberForm::Pane));
}

void previewValueMark(Preview& p) {
    valueMark(p.pane, p.a.NowX, p.a.NowY, p.window.Tools.InputStr1);
}

void finalValueMark(Final& f) {
    valueMark(f.pane, f.a.NowX, f.a.NowY, f.a.Tools.InputStr1);
}

// Tool 20.
void priceDistance(platform::Picture& pane, float StarX, float StarY, float NowY) {
    pane.Line(StarX, StarY, StarX, NowY);
    if (const auto r = thousandths(double(std::fabs(StarY - NowY))))
        printAt(pane, StarX, double(NowY + (StarY - NowY) / 2), numText(*r, NumberForm::Pane));
}

void previewPriceDistance(Preview& p) {
    priceDistance(p.pane, p.a.StarX, p.a.StarY, p.a.NowY);
}

void finalPriceDistance(Final& f) {
    priceDistance(f.pane, f.a.StarX, f.a.StarY, f.a.NowY);
}

// Tool 21: the line, and the slots between its ends, rounded before the absolute value; empty without a
// slot width (the count is then not printed).
std::optional<qint64> timeDistance(platform::Picture& pane, float StarX, float StarY, float NowX, float w) {
    pane.Line(StarX, StarY, NowX, StarY);
    pane.setCurrentX(double(NowX + (StarX - NowX) / 2));
    pane.setCurrentY(StarY);
    const auto count = platform::toInt32(double((StarX - NowX) / w));
    if (!count)
        return std::nullopt;
    return std::llabs(qint64(*count));
}

// The calendar days from the press bar's date to the cursor bar's; empty when either bar lies outside the
// series or has no 8-digit calendar date.
std::optional<qint64> daysBetween(const BarSeries& bars, int from, int to) {
    const auto a = marketdata::daysOfDateNum(bars.at(from).DateNum);
    const auto b = marketdata::daysOfDateNum(bars.at(to).DateNum);
    if (!a || !b)
        return std::nullopt;
    return *b - *a;
}

void previewTimeDistance(Preview& p) {
    const MouseFunArgs& a = p.a;
    const auto N = timeDistance(p.pane, a.StarX, a.StarY, a.NowX, p.slot);
    if (!N)
        return;
    QString text = QStringLiteral("交 ") + numText(*N) + QStringLiteral("  自");
    if (const auto D = daysBetween(p.window.Bars, p.window.Mouse.DownBar, a.NowCur))
        text += numText(*D, NumberForm::Plain);
    p.pane.Print(text);
}

void finalTimeDistance(Final& f) {
    const DrawMyLineArgs& a = f.a;
    if (const auto N = timeDistance(f.pane, a.StarX, a.StarY, a.NowX, f.slot))
        f.pane.Print(numText(*N, NumberForm::Pane));
}

} // namespace

const ToolBlocks ValueMarkBlocks{previewValueMark, nullptr, finalValueMark, nullptr};
const ToolBlocks PriceDistanceBlocks{previewPriceDistance, nullptr, finalPriceDistance, nullptr};
const ToolBlocks TimeDistanceBlocks{previewTimeDistance, nullptr, finalTimeDistance, nullptr};

} // namespace drawtools
