// Where each layout keeps a stock's file: the path rules of the Qianlong, Shenglong, Fenxijia and text
// layouts, with the code check that comes before any code becomes part of a path.
#pragma once

#include "marketdata/quote_readers.h"

#include <QString>

namespace marketdata {

// The Shanghai number read in place of an index code ("1A0001" -> "000001"); empty for other codes.
QString indexCodeNumber(const QString& code);

// A Qianlong-layout file found under a data folder: its path, the market folder it lies in ("shase" or
// "sznse") and the name it is stored under (an index code's number, or the code).
struct QianlongBook {
    QString file; // empty when there is none
    const char* market = "";
    QString name;
};

// The existing Qianlong-layout file of a stock and period under `path`, by the variant's rules.
QianlongBook qianlongBook(const QString& path, const QString& code, qint16 period, ProgramVariant variant);
QString qianlongFile(const QString& path, const QString& code, qint16 period, ProgramVariant variant);
// The existing daily file of the same market and name as a book of another period (the partial bar's days
// come from there, never from the other market's file of a 4-character code). Empty when there is none.
QString qianlongDailyOf(const QString& path, const QianlongBook& book);

// The existing Shenglong-layout file; empty when there is none.
QString shenglongFile(const QString& path, const QString& code, qint16 period);

// The existing Fenxijia daily store of the stock's market; empty when there is none.
QString fenxijiaStore(const QString& path, const QString& code);

// The existing text quote file: Code plus ".txt" (a checked code) when addTxt, else Code as one listed
// file name (a checked path component). Empty when there is none.
QString textQuoteFile(const QString& path, const QString& code, bool addTxt);

} // namespace marketdata
