// Fuzz entry: any bytes as a separated-text name table, and as Shenglong, Fenxijia and futures records.
#include "fuzz_entry.h"
#include "marketdata/stock_list.h"

#include <QByteArray>

QUILLON_FUZZ_ENTRY(StockListFuzz) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    marketdata::StockList list;
    marketdata::AppendNameTable(bytes, list);
    if (list.StockListLast() > marketdata::StockList::StockListMaxIndex)
        __builtin_trap();
    for (const QString& entry : list.entries())
        (void)entry.size();

    // The record parsers take whatever length they are given; short records give no entry.
    const QByteArrayView view(bytes);
    for (qsizetype length : {qsizetype(13), qsizetype(18), qsizetype(98), qsizetype(176), qsizetype(512)}) {
        const QByteArrayView record = view.first(std::min(length, view.size()));
        (void)marketdata::ShenglongEntry(record);
        (void)marketdata::FenxijiaEntry(record);
        (void)marketdata::FuturesEntry(record);
    }
    (void)marketdata::decodeGbkField(view);
    return 0;
}
