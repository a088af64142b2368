// Builders of text quote files for the chart tests.
#include "quote_files_fixture.h"

#include "chart/chart_state.h"
#include "platform/text_file.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <QStringListModel>
#include <gtest/gtest.h>

namespace chart_test {

// Dates come from QDate::addDays, so the run crosses month ends as real calendar days. With the
// defaults, bar 3 closes at 10 + 3 * 0.5 = 11.5, with open 11.25, high 12.5 and low 10.5.
std::vector<KLineRec> risingBars(int count, float firstClose, float step) {
    std::vector<KLineRec> bars;
    const QDate start(2003, 1, 2);
    for (int i = 0; i < count; ++i) {
        const QDate d = start.addDays(i);
        KLineRec bar;
        // Packs the date as YYYYMMDD: 2 January 2003 gives 20030102.
        bar.DateNum = d.year() * 10000 + d.month() * 100 + d.day();
        bar.ClosePrice = firstClose + float(i) * step;
        bar.OpenPrice = bar.ClosePrice - 0.25f;
        bar.HighPrice = bar.ClosePrice + 1;
        bar.LowPrice = bar.ClosePrice - 1;
        bar.Volume = float(1000 + i);
        bars.push_back(bar);
    }
    return bars;
}

void writeGetFile(const QString& folder, const QString& code, const std::vector<KLineRec>& bars) {
    QDir().mkpath(folder);
    QStringList lines{QStringLiteral("Date,Open,High,Low,Close,Volume,OpenInt")};
    for (const KLineRec& bar : bars) {
        // Unpacks YYYYMMDD: 20030102 gives y 2003, m 1, d 2. These are written as 01/02/2003, with
        // month and day padded to two digits.
        const int y = bar.DateNum / 10000, m = bar.DateNum / 100 % 100, d = bar.DateNum % 100;
        lines << QStringLiteral("%1/%2/%3,%4,%5,%6,%7,%8,0")
                     .arg(m, 2, 10, QLatin1Char('0'))
                     .arg(d, 2, 10, QLatin1Char('0'))
                     .arg(y)
                     .arg(double(bar.OpenPrice))
                     .arg(double(bar.HighPrice))
                     .arg(double(bar.LowPrice))
                     .arg(double(bar.ClosePrice))
                     .arg(double(bar.Volume));
    }
    // The file is named after the code with a .txt ending.
    writeLines(folder + QStringLiteral("/") + code + QStringLiteral(".txt"), lines);
}

void writeLines(const QString& path, const QStringList& lines) {
    // ASSERT_TRUE in a void helper returns only from this helper, so the caller keeps running
    // after a failed write; the failure is still reported with its path.
    ASSERT_TRUE(platform::writeGbkLines(path, lines)) << path.toStdString();
}

void useTextSource(chart::ChartShared& shared, const QString& root, const QString& code,
                   const std::vector<KLineRec>& bars, QStringListModel& model) {
    // The folders, the quote file and the last-code file all exist before LoadStockList reads the
    // source, and the model is then filled from the list it built.
    shared.programFolder = root + QStringLiteral("/program");
    QDir().mkpath(shared.programFolder);
    chart::ReadColorSet(shared.programFolder, shared.ColorSet);
    shared.source.DataKind = 12; // GET text
    shared.source.DataPath = root + QStringLiteral("/quotes");
    QDir().mkpath(shared.source.DataPath);
    writeGetFile(shared.source.DataPath, code, bars);
    writeLines(chart::lastCodePath(shared.programFolder), {code});
    marketdata::LoadStockList(shared.source, shared.programFolder, shared.stockList);
    model.setStringList(shared.stockList.entries());
}

} // namespace chart_test
