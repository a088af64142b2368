// ShowHoldings and GetLastClose. Share counts are 64-bit, each sum rounded half to even; money is reckoned
// in double and each shown value turned to single for its text. Every per-code value starts at 0, so
// nothing of one stock is carried into the next row.
#include "accounts/holdings.h"

#include "chartdraw/kline_styles.h"
#include "marketdata/quote_readers.h"
#include "platform/blanks.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/val.h"

#include <cmath>

namespace accounts {

namespace {

constexpr int FixedColWidth = 200; // twips
// The chart of the clicked stock: the newest 80 bars but the last, three empty slots on the right.
constexpr int ChartSpan = 80;
const chartdraw::KLineView ChartView{80, 1, 3};
constexpr platform::Color ChartUp = platform::rgbColor(255, 0, 0);
constexpr platform::Color ChartDown = platform::rgbColor(0, 0, 255);
// Share sums beyond this are no count of shares (and would not convert to 64 bits).
constexpr double MaxShares = 1e15;
const QString NoAverage = QStringLiteral("--");

// A sum of shares as a whole count; 0 for Null, a value beyond any count, or NaN.
qint64 shareCount(const std::optional<double>& sum) {
    if (!sum || !(std::fabs(*sum) <= MaxShares))
        return 0;
    return qint64(platform::roundHalfEven(*sum));
}

double money(const std::optional<double>& sum) {
    return sum && std::isfinite(*sum) ? *sum : 0.0;
}

// Statement 15 for one operation word; 0 for Null.
Result<double> fundSum(AccountDb& db, const QString& GuName, const QString& word) {
    Result<std::optional<double>> r = db.sum(StatementId::FundSum, {GuName, word});
    if (!r)
        return fail(r.message());
    return money(r.value());
}

} // namespace

const QStringList& HoldingHeaders() {
    static const QStringList headers{
        QStringLiteral("股票代码"), QStringLiteral("股票名称"), QStringLiteral("平均价格"),
        QStringLiteral("持有股数"), QStringLiteral("交易总价"), QStringLiteral("现在总价"),
        QStringLiteral("浮动赢亏"),
    };
    return headers;
}

int holdingColumnCount() {
    return int(HoldingHeaders().size()) + 1;
}

QString holdingText(double value) {
    const std::optional<float> single = platform::toSingle(value);
    if (!single || !std::isfinite(*single))
        return {};
    return platform::numText(*single, platform::NumberForm::LeadingZero);
}

QString resultPercentText(double marketValue, const QString& netDeposits) {
    if (marketValue == 0 || !std::isfinite(marketValue))
        return {};
    const double q = (marketValue - platform::Val(netDeposits)) / marketValue * 10000;
    if (!std::isfinite(q))
        return {};
    const double percent = platform::roundHalfEven(q) / 100 + 0.0; // -0 is written as 0
    return platform::numText(percent, platform::NumberForm::Standard) + QLatin1Char('%');
}

float GetLastClose(const DataSource& source, const QString& code, BarSeries& Bars, platform::Picture* chart) {
    // Emptied before every read: a stock without quotes must not show the previous stock's bars.
    Bars.clear();
    marketdata::LoadQuotes(source, platform::trimBlanks(code).toUpper(), marketdata::PeriodDay, Bars,
                           marketdata::ProgramVariant::Pennick);
    if (chart)
        DrawHoldingChart(Bars, *chart);
    return Bars.at(Bars.BarCount()).ClosePrice;
}

void DrawHoldingChart(const BarSeries& Bars, platform::Picture& chart) {
    const marketdata::RangeStatsResult range = marketdata::RangeStats(Bars, Bars.BarCount(), 0, ChartSpan);
    chartdraw::DrawCandles(Bars, range.MaxHigh, range.MinLow, ChartView, chart, ChartUp, ChartDown);
}

QString noQuotesMessage(const QStringList& codes, const QString& dataPath) {
    // A long list is cut so that the box stays on the screen.
    constexpr int MaxListed = 10;
    QString listed = codes.mid(0, MaxListed).join(QStringLiteral("、"));
    if (codes.size() > MaxListed)
        listed += QStringLiteral(" 等 %1 只").arg(codes.size());
    const QString folder = dataPath.isEmpty() ? QStringLiteral("（没有设置）") : dataPath;
    return QStringLiteral("读不到以下股票的行情：%1\n数据文件夹：%2\n这些股票的现在总价和浮动赢亏空着，"
                          "持股市值不含它们。")
        .arg(listed, folder);
}

Result<qint64> sharesHeld(AccountDb& db, const QString& GuName, const QString& code) {
    Result<std::optional<double>> bought = db.sum(StatementId::SharesSum, {GuName, code, BuyWord});
    if (!bought)
        return fail(bought.message());
    Result<std::optional<double>> sold = db.sum(StatementId::SharesSum, {GuName, code, SellWord});
    if (!sold)
        return fail(sold.message());
    return shareCount(bought.value()) - shareCount(sold.value());
}

Result<QStringList> ShowHoldings(AccountDb& db, const QString& GuName, const DataSource& source,
                                 BarSeries& Bars, FlexGridModel& grid, HoldingTotals& totals) {
    const int cols = holdingColumnCount();
    std::vector<QString> cells(static_cast<std::size_t>(cols));
    for (int c = 1; c < cols; ++c)
        cells[std::size_t(c)] = HoldingHeaders()[c - 1];

    // The codes in statement 2's order with statement 4's and 5's sums, read in one pass.
    Result<RecordSet> codes = db.query(StatementId::HoldingTotals, {GuName});
    if (!codes)
        return fail(codes.message());
    if (codes->empty()) {
        grid.setCells(1, cols, std::move(cells));
        grid.setColWidth(0, FixedColWidth);
        return QStringList();
    }
    const Result<double> deposits = fundSum(db, GuName, DepositWord);
    if (!deposits)
        return fail(deposits.message());
    const Result<double> withdrawals = fundSum(db, GuName, WithdrawWord);
    if (!withdrawals)
        return fail(withdrawals.message());

    QStringList noQuotes;
    double marketValue = 0;
    int rows = 1;
    for (int i = 0; i < codes->rowCount(); ++i) {
        const qint64 bought = shareCount(codes->number(i, 1));
        const qint64 sold = shareCount(codes->number(i, 2));
        const qint64 held = bought - sold;
        if (held <= 0)
            continue;
        const double cost = money(codes->number(i, 3));
        const QString code = codes->text(i, 0);
        const double close = GetLastClose(source, code, Bars);
        // Without quotes the stock has no price: 0 would show it as worth nothing.
        const bool quoted = Bars.BarCount() > 0;
        const double value = quoted ? close * double(held) : 0.0;
        if (!quoted)
            noQuotes.append(code);

        cells.resize(cells.size() + std::size_t(cols));
        QString* row = cells.data() + std::size_t(rows) * std::size_t(cols);
        row[1] = code;
        row[2] = QStringLiteral(" ");
        row[4] = platform::numText(held, platform::NumberForm::Plain);
        if (quoted)
            row[6] = holdingText(value);
        // Held shares with nothing bought (sales of negative counts): no average to show.
        if (bought != 0) {
            const double average = cost / double(bought);
            const double paid = average * double(held);
            row[3] = holdingText(average);
            row[5] = holdingText(paid);
            if (quoted)
                row[7] = holdingText(value - paid);
        } else {
            row[3] = row[5] = NoAverage;
            if (quoted)
                row[7] = NoAverage;
        }
        marketValue += value;
        ++rows;
    }
    grid.setCells(rows, cols, std::move(cells));
    grid.setColWidth(0, FixedColWidth);

    totals.marketValue = holdingText(marketValue);
    totals.netDeposits = holdingText(*deposits - *withdrawals);
    if (const QString percent = resultPercentText(marketValue, totals.netDeposits); !percent.isEmpty())
        totals.resultPercent = percent;
    return noQuotes;
}

} // namespace accounts
