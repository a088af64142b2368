// Where each layout keeps a stock's file: the path rules of the Qianlong, Shenglong, Fenxijia and text
// layouts, with the code check that comes before any code becomes part of a path.
#pragma once

#include "marketdata/quote_readers.h"

#include <QString>

namespace marketdata {

// The Shanghai number read in place of an index code ("1A0001" -> "000001"); empty for other codes.
QString indexCodeNumber(const QString& code);

// The existing Qianlong-layout file of a stock and period under `path`, by the variant's rules (the
// daily file of the partial bar is found by the same rules with period 1). Empty when there is none.
QString qianlongFile(const QString& path, const QString& code, qint16 period, ProgramVariant variant);

// The existing Shenglong-layout file; empty when there is none.
QString shenglongFile(const QString& path, const QString& code, qint16 period);

// The existing Fenxijia daily store of the stock's market; empty when there is none.
QString fenxijiaStore(const QString& path, const QString& code);

// The existing text quote file: Code plus ".txt" (a checked code) when addTxt, else Code as one listed
// file name (a checked path component). Empty when there is none.
QString textQuoteFile(const QString& path, const QString& code, bool addTxt);

} // namespace marketdata
