// Small builders of text quote files for the chart tests: daily bars in the "GET" layout.
#pragma once

#include "marketdata/kline.h"

#include <QStringList>

#include <QString>
#include <vector>

class QStringListModel;

namespace chart {
struct ChartShared;
}

namespace chart_test {

// `count` daily bars from 2 January 2003 on, one a day, rising from `firstClose`: bar i has close
// firstClose + i * step, high close + 1, low close - 1, volume 1000 + i.
std::vector<KLineRec> risingBars(int count, float firstClose = 10, float step = 0.5f);

// Writes folder/<code>.txt in the GET layout (MM/DD/YYYY,open,high,low,close,volume,openint), CR LF.
void writeGetFile(const QString& folder, const QString& code, const std::vector<KLineRec>& bars);

// Writes a file with the given text lines (code page 936, CR LF).
void writeLines(const QString& path, const QStringList& lines);

// Points `shared` at a program folder root/program (colour table read) and a GET text source root/quotes
// holding `code` with `bars`, kept as the last code; loads the stock list and shows it in `model`.
void useTextSource(chart::ChartShared& shared, const QString& root, const QString& code,
                   const std::vector<KLineRec>& bars, QStringListModel& model);

} // namespace chart_test
