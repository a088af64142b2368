// The quote readers of every supported layout, the partial bar of a weekly or monthly series, the range
// statistics of a window of bars, and the one load that picks the reader by the source index.
#pragma once

#include "marketdata/data_source.h"
#include "marketdata/kline.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace marketdata {

// Periods as the chart window numbers them; a reader takes any other value as daily.
constexpr qint16 PeriodDay = 1;
constexpr qint16 PeriodWeek = 2;
constexpr qint16 PeriodMonth = 3;

// The two programs differ in a few path rules of the Qianlong reader and in the text reader's line window.
enum class ProgramVariant { Quillon, Pennick };

// What a reader did. NoFile: no path for the code, no such file, or too short a file; the caller's series
// (bars and count) is left exactly as it was. Read: the series now holds what was stored (perhaps nothing).
// Readers never show anything to the user.
enum class ReadStatus { NoFile, Read };

// Every reader: Path is the data folder (empty: no file), Code the stock code as the caller passes it
// (callers pass upper case), Period 1 day, 2 week, 3 month, DateFrom/DateTo the dates kept (0 means 1 and
// 60000000). On Read the series is replaced by the bars read, from slot 1; at most MaxBars are kept, the
// last ones when a file holds more.

// Qianlong layout (sources 0 and 3 to 10): 40-byte records under \data\shase and \data\sznse. Weekly and
// monthly loads end with the partial bar of the days after the last stored bar.
ReadStatus ReadQianlongQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                              qint32 DateTo, BarSeries& Bars,
                              ProgramVariant variant = ProgramVariant::Quillon);

// The same reading of a file held in memory; `daily` holds the daily file of the same market and code (empty
// when there is none). Fuzzing and tests read through here without writing files.
ReadStatus ReadQianlongBytes(QByteArrayView file, QByteArrayView daily, qint16 Period, qint32 DateFrom,
                             qint32 DateTo, BarSeries& Bars);

// Shenglong layout (source 1): 40-byte records under \data\sh and \data\sz, every value taken absolute.
ReadStatus ReadShenglongQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                               qint32 DateTo, BarSeries& Bars);

// The same reading of a file held in memory.
ReadStatus ReadShenglongBytes(QByteArrayView file, qint32 DateFrom, qint32 DateTo, BarSeries& Bars);

// Fenxijia store (source 2): the daily store \DATA\SH\day.dat or \DATA\SZ\day.dat; weeks and months are
// built from the daily bars.
ReadStatus ReadFenxijiaQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                              qint32 DateTo, BarSeries& Bars);

// The same reading of a store held in memory.
ReadStatus ReadFenxijiaBytes(QByteArrayView store, const QString& Code, qint16 Period, qint32 DateFrom,
                             qint32 DateTo, BarSeries& Bars);

// Text layouts (sources 11 to 14): Format "CSV", "GET", "METATEXT" or "TT2" (or all small letters); the
// file is Path\Code plus ".txt" when AddTxt is 1, else Code is the whole (listed) file name. The date
// window is not applied. Quillon keeps the last 20,000 lines; Pennick always adds ".txt" and reads every
// line, keeping the last MaxBars bars.
ReadStatus ReadTextQuotes(const QString& Path, const QString& Code, qint16 Period, qint32 DateFrom,
                          qint32 DateTo, const QString& Format, qint16 AddTxt, BarSeries& Bars,
                          ProgramVariant variant = ProgramVariant::Quillon);

// The same reading of a file held in memory.
ReadStatus ReadTextBytes(QByteArrayView text, qint16 Period, const QString& Format, BarSeries& Bars,
                         ProgramVariant variant = ProgramVariant::Quillon);

// One bar from the daily records dated after LastDate: open of the first such day, close and date of the
// file's last day, extremes and sums of those days. Only Source "钱龙" locates a daily file (by the
// Qianlong reader's path rules under Path). True when the daily file runs on after LastDate. The reader
// itself takes the days from the daily file of the market its weekly or monthly file lies in.
bool BuildPartialBar(const QString& Path, qint32 LastDate, const QString& Code, const QString& Source,
                     KLineRec& Bar, ProgramVariant variant = ProgramVariant::Quillon);

struct RangeStatsResult {
    float MaxHigh = 0;
    float MinLow = 10000;
    float MaxVol = -1000000000.0f;
};
// Highest high, lowest positive low (10000 when the window holds no positive low) and largest volume of
// the bars Last - Span - Offset (at least 1) to Last - Offset (at most MaxBars).
RangeStatsResult RangeStats(const BarSeries& Bars, int Last, int Offset, int Span);

// Loads one stock for a period through the reader of source.DataKind, as the chart window and Pennick's
// price lookup do: Qianlong-layout sources get Code as given, text sources the trimmed Code with AddTxt 1.
// A source index with no reader reads nothing (NoFile). An empty DataPath reads nothing.
ReadStatus LoadQuotes(const DataSource& source, const QString& Code, qint16 Period, BarSeries& Bars,
                      ProgramVariant variant = ProgramVariant::Quillon);

// The sample series shown when no data folder is set: 000001 in the GET layout, in the program folder's
// "data" folder.
QString sampleDataFolder(const QString& programFolder);
ReadStatus LoadSampleQuotes(const QString& programFolder, qint16 Period, BarSeries& Bars);

} // namespace marketdata
