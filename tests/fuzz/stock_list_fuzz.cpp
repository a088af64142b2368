// Fuzz entry: the first byte picks the reader, the rest is its input: a separated-text name table, or
// Shenglong, Fenxijia and futures records of every length up to a whole one.
#include "fuzz_entry.h"
#include "marketdata/stock_list.h"

#include <QByteArray>
#include <algorithm>

// A longer table only has more records of the same kinds; each costs a decode and an entry.
constexpr size_t MaxFuzzTableBytes = 256;

QUILLON_FUZZ_ENTRY(StockListFuzz) {
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        const QByteArray table(reinterpret_cast<const char*>(data + 1),
                               static_cast<qsizetype>(std::min(size - 1, MaxFuzzTableBytes)));
        marketdata::StockList list;
        marketdata::AppendNameTable(table, list);
        if (list.StockListLast() > marketdata::StockList::StockListMaxIndex)
            __builtin_trap();
        for (const QString& entry : list.entries())
            (void)entry.size();
        return 0;
    }
    // The record parsers take whatever length they are given; short records give no entry.
    const QByteArrayView view(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    for (qsizetype length : {qsizetype(13), qsizetype(18), qsizetype(98), qsizetype(176), qsizetype(512)}) {
        const QByteArrayView record = view.first(std::min(length, view.size()));
        (void)marketdata::ShenglongEntry(record);
        (void)marketdata::FenxijiaEntry(record);
        (void)marketdata::FuturesEntry(record);
    }
    (void)marketdata::decodeGbkField(view);
    return 0;
}
