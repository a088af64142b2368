// Trade details and realised profit and loss. Counters are 32-bit, money 64-bit whole cents or yuan.
#include "accounts/reports.h"

#include "platform/number_text.h"
#include "platform/rounding.h"

#include <QtNumeric>
#include <charconv>
#include <cmath>

namespace accounts {

namespace {

// showReport sets grid column 0 to this width after filling the cells, and leaves that column
// empty.
constexpr int FixedColWidth = 200; // twips
// Stands in for any value that could not be computed: an overflowing fee or amount, a zero
// divisor, or an empty wholeText value.
const QString None = QStringLiteral("--");

// The double nearest the value's 15-digit decimal text.
double decimal15(double value) {
    // Forty characters hold a 15-digit general form with its sign, point and exponent.
    char buf[40];
    // Printing to 15 significant digits drops the binary noise in the last digits. For example,
    // 2.4999999999999996 prints as "2.5", which wholeMoney then rounds half to even to 2.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return value;
    // d starts as the input, so if from_chars fails to parse, the value comes back unchanged.
    double d = value;
    std::from_chars(buf, end, d);
    return d;
}

// Divides by 100.0, so 12345 cents is formatted as the double 123.45.
QString moneyText(qint64 cents) {
    return platform::numText(double(cents) / 100.0, platform::NumberForm::LeadingZero);
}

// Goes through single precision before formatting, so a fee shows no more digits than a float
// keeps.
QString feeText(qint64 cents) {
    return platform::numText(float(double(cents) / 100.0), platform::NumberForm::LeadingZero);
}

QString doubleText(double v) {
    return platform::numText(v, platform::NumberForm::LeadingZero);
}

// An empty value is shown as "--".
QString wholeText(std::optional<qint64> v) {
    return v ? platform::numText(*v, platform::NumberForm::Plain) : None;
}

// The minimum of a code in cents: empty when the code has none; `unset` when it has one that is not set.
// Only the trade details apply the minimum fees. The holdings' cost and the realised results take each
// record's stored rate alone, in their statements (statements.cpp), as their rules say: a change of the
// minimum rule here changes the trade details alone.
std::optional<qint64> minimumCents(const QString& code, const FeeRates& fees, bool& unset) {
    // left(2) of a shorter code is the whole code, so an empty or one-character code matches no
    // prefix and has no minimum.
    const QStringView p = QStringView(code).left(2);
    std::optional<float> min;
    if (p == u"00" || p == u"40")
        min = fees.MinFeeSz;
    else if (p == u"60")
        min = fees.MinFeeSh;
    else
        return std::nullopt;
    // This is reached only for codes that have a minimum; the caller must start `unset` as false,
    // as tradeFee does.
    unset = !min;
    if (!min)
        return std::nullopt;
    // decimalRate turns a stored 1.2f into 1.2 rather than 1.2000000477, so the minimum becomes
    // exactly 120 cents.
    return wholeMoney(decimalRate(*min) * 100.0);
}

} // namespace

std::optional<qint64> wholeMoney(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Removing noise first makes a value meant as a half round as a half, not just below it.
    const double r = platform::roundHalfEven(decimal15(value));
    // 2^63 is exact as a double; every double below it converts.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        return std::nullopt;
    return qint64(r);
}

// A report with no rows gives one header row and headers + 1 columns.
void showHeaders(FlexGridModel& grid, const QStringList& headers) {
    showReport(grid, Report{headers, {}});
}

void showReport(FlexGridModel& grid, const Report& report) {
    // The extra column is column 0 and the extra row is the header row. Cells are laid out row by
    // row at r × cols + c: with 2 headers and 3 rows there are 3 columns, 4 rows and 12 texts, and
    // cell (2, 1) is at index 7.
    const int cols = int(report.headers.size()) + 1;
    const int rows = int(report.rows.size()) + 1;
    std::vector<QString> texts(std::size_t(rows) * std::size_t(cols));
    // texts[0], the corner cell, stays empty.
    for (int c = 1; c < cols; ++c)
        texts[std::size_t(c)] = report.headers[c - 1];
    for (int r = 1; r < rows; ++r) {
        const QStringList& cells = report.rows[std::size_t(r - 1)].cells;
        // A row with fewer cells than headers leaves its remaining cells empty; cells beyond the
        // last header are dropped.
        for (int c = 1; c < cols && c - 1 < cells.size(); ++c)
            texts[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = cells[c - 1];
    }
    // The colours are set after setCells because they address cells of the new grid.
    grid.Clear();
    grid.setCells(rows, cols, std::move(texts));
    grid.setColWidth(0, FixedColWidth);
    for (int r = 1; r < rows; ++r) {
        const QColor& color = report.rows[std::size_t(r - 1)].color;
        // Only columns 1 and on of data rows are coloured; the header row and column 0 keep the
        // grid's colour.
        if (color.isValid())
            for (int c = 1; c < cols; ++c)
                grid.setCellForeColor(r, c, color);
    }
}

// ---- Trade details.

const QStringList& tradeDetailHeaders() {
    // Built once on first call and returned by reference.
    static const QStringList h{QStringLiteral("成交日期"), QStringLiteral("股票代码"),
                               QStringLiteral("股票名称"), QStringLiteral("操作记录"),
                               QStringLiteral("成交价格"), QStringLiteral("成交数量"),
                               QStringLiteral("成交费用"), QStringLiteral("成交金额")};
    return h;
}

TradeFee tradeFee(double price, double shares, double ratePercent, const QString& code, bool sale,
                  const FeeRates& fees) {
    TradeFee f;
    // Worked example: price 10, 1000 shares and rate 0.3 give a value of 10000, 1000000 cents, and
    // a fee of 10000 × 0.3 = 3000 cents.
    const double value = price * shares;
    const std::optional<qint64> valueCents = wholeMoney(value * 100.0);
    std::optional<qint64> feeCents = wholeMoney(value * ratePercent);
    bool unset = false;
    const std::optional<qint64> min = minimumCents(code, fees, unset);
    // This is checked before overflow, so an unset minimum is reported even when the value would
    // overflow.
    if (unset) {
        f.status = TradeFee::Status::NoMinimum;
        return f;
    }
    if (!valueCents || !feeCents) {
        f.status = TradeFee::Status::Overflow;
        return f;
    }
    // With a 500-cent minimum, a fee of 300 becomes 500 and a fee of 3000 stays. An equal fee is
    // replaced by the same value.
    if (min && *feeCents <= *min)
        feeCents = min;
    // Codes without a minimum still add their fee to the amount; only the fee cell is blank.
    f.feeShown = min.has_value();
    f.feeCents = *feeCents;
    qint64 amount = 0;
    // A purchase adds, then negates: 1000000 + 3000 gives −1003000. A sale subtracts: 1000000 −
    // 3000 gives 997000. The || skips the negation when the addition overflowed.
    const bool overflow =
        sale ? qSubOverflow(*valueCents, *feeCents, &amount)
             : qAddOverflow(*valueCents, *feeCents, &amount) || qSubOverflow(qint64(0), amount, &amount);
    if (overflow)
        f.status = TradeFee::Status::Overflow;
    // The amount is stored even on overflow; ShowTradeDetails shows it only when the status is Ok.
    f.amountCents = amount;
    return f;
}

Result<Report> ShowTradeDetails(AccountDb& db, const QString& GuName, const FeeRates& fees) {
    // This is checked before any query runs.
    if (!fees.recordFound)
        return fail(NoFeeRecordMessage);
    Report report{tradeDetailHeaders(), {}};
    Result<RecordSet> codes = db.query(StatementId::TradeCodes, {GuName});
    if (!codes)
        return fail(codes.message());
    for (int i = 0; i < codes->rowCount(); ++i) {
        const QVariant code = codes->value(i, 0);
        // For each code there are two queries, purchases first and then sales, so a code's rows
        // are grouped by operation.
        for (const bool sale : {false, true}) {
            Result<RecordSet> trades =
                db.query(StatementId::CodeTradesByOp, {GuName, code, sale ? SellWord : BuyWord});
            if (!trades)
                return fail(trades.message());
            const RecordSet& t = *trades;
            for (int r = 0; r < t.rowCount(); ++r) {
                // Fields: date, code, name, operation, price, shares, rate.
                const TradeFee f = tradeFee(t.number(r, 4).value_or(0), t.number(r, 5).value_or(0),
                                            t.number(r, 6).value_or(0), t.text(r, 1), sale, fees);
                // An unset minimum ends the whole report and discards the rows built so far.
                if (f.status == TradeFee::Status::NoMinimum)
                    return fail(NoFeeRecordMessage);
                const bool ok = f.status == TradeFee::Status::Ok;
                ReportRow row;
                // The first six fields are shown as stored text; the rate, field 6, is used but
                // not shown.
                for (int c = 0; c < 6; ++c)
                    row.cells.append(t.cellText(r, c));
                // A failed status shows "--"; a code with a minimum shows its fee; a code without
                // one shows an empty cell.
                row.cells.append(!ok ? None : f.feeShown ? feeText(f.feeCents) : QString());
                row.cells.append(ok ? moneyText(f.amountCents) : None);
                row.color = sale ? SaleColor : PurchaseColor;
                report.rows.push_back(std::move(row));
            }
        }
    }
    return report;
}

// ---- Realised profit and loss.

const QStringList& profitLossHeaders() {
    static const QStringList h{QStringLiteral("成交日期"), QStringLiteral("股票代码"),
                               QStringLiteral("股票名称"), QStringLiteral("成交价格"),
                               QStringLiteral("成交数量"), QStringLiteral("成交金额"),
                               QStringLiteral("盈亏统计")};
    return h;
}

// Pairs are grouped by code and name, but statements 7 to 9 take the code alone, so a code sold
// under two names gives two rows with the same totals.
Result<Report> ShowProfitLoss(AccountDb& db, const QString& GuName) {
    Report report{profitLossHeaders(), {}};
    Result<RecordSet> pairs = db.query(StatementId::SoldPairs, {GuName});
    if (!pairs)
        return fail(pairs.message());
    for (int i = 0; i < pairs->rowCount(); ++i) {
        const QVariant code = pairs->value(i, 0);
        Result<RecordSet> sold = db.query(StatementId::SaleTotals, {GuName, code});
        if (!sold)
            return fail(sold.message());
        Result<RecordSet> bought = db.query(StatementId::BuyTotals, {GuName, code});
        if (!bought)
            return fail(bought.message());
        Result<RecordSet> dates = db.query(StatementId::SaleDates, {GuName, code});
        if (!dates)
            return fail(dates.message());

        // A sum over no rows or only Null values is Null, and number() is then empty.
        const std::optional<double> S = sold->number(0, 0);
        const double Q = sold->number(0, 1).value_or(0);
        const std::optional<double> C = bought->number(0, 0);
        const double N = bought->number(0, 1).value_or(0);

        // A missing sale sum counts as 0; a sum beyond 64 bits leaves P empty, and both P and the
        // result show "--".
        const std::optional<qint64> P = S ? wholeMoney(*S) : std::optional<qint64>(0);
        std::optional<qint64> B = 0;
        // Without purchases B is 0 and the result equals P. Example: C = 10100 over N = 1000 with
        // Q = 500 sold gives B = 5050; with S = 6000, P − B = 950.
        if (C)
            B = N != 0 ? wholeMoney(*C / N * Q) : std::nullopt;
        std::optional<qint64> result;
        // An overflowing subtraction leaves the result empty, shown as "--".
        if (qint64 d; P && B && !qSubOverflow(*P, *B, &d))
            result = d;
        QString average = None;
        // The average is S / Q rounded on cents, then shown in yuan: S = 6000 and Q = 500 give
        // 1200 cents, shown as 12.
        if (Q != 0)
            if (const std::optional<qint64> cents = wholeMoney(S.value_or(0) / Q * 100.0))
                average = doubleText(double(*cents) / 100.0);

        ReportRow row;
        // Statement 9 is ordered by date then entry, so its last row holds the latest sale date.
        // The cells are date, code, name, average, Q, P and result.
        row.cells << (dates->empty() ? None : dates->cellText(dates->rowCount() - 1, 0))
                  << pairs->cellText(i, 0) << pairs->cellText(i, 1) << average << doubleText(Q)
                  << wholeText(P) << wholeText(result);
        report.rows.push_back(std::move(row));
    }
    return report;
}

} // namespace accounts
