// The stock list: one display text per stock of the current data source ("600000 浦发银行"), then the
// index entries; built from the name tables of each source's market program.
#pragma once

#include "marketdata/data_source.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace marketdata {

// Entries 0 to StockListLast; the last index never passes StockListMaxIndex.
class StockList {
public:
    static constexpr int StockListMaxIndex = 20000;

    int StockListLast() const { return static_cast<int>(entries_.size()) - 1; } // -1 when empty
    int count() const { return static_cast<int>(entries_.size()); }
    bool full() const { return StockListLast() >= StockListMaxIndex; }
    // The entry at `index`; empty outside 0..StockListLast.
    QString at(int index) const { return index >= 0 && index < count() ? entries_[index] : QString(); }
    const QStringList& entries() const { return entries_; }

    // Stores the entry at StockListLast + 1; false, storing nothing, when the list is full.
    bool append(const QString& entry);
    void clear() { entries_.clear(); }

private:
    QStringList entries_;
};

// The ten entries that close every Quillon list; Pennick's list ends with the first two.
const QStringList& IndexEntries();

// Rebuilds the list from index 0 for the data source: the name tables of source.DataKind under
// source.DataPath (the separated-text sources fall back to programFolder's GpSz and GpSh), then the
// index entries. Missing or unreadable tables add nothing; nothing is reported.
void LoadStockList(const DataSource& source, const QString& programFolder, StockList& list);

// Pennick's list: programFolder's GpSz, then GpSh, then the first two index entries.
void LoadGpStockList(const QString& programFolder, StockList& list);

// A separated-text name table (NAMETBL.SZN, NAMETBL.SHA, GpSz, GpSh): carriage returns and line feeds are
// dropped, the bytes are split on the byte 1 and each record decoded from code page 936 on its own; text
// after the last separator is no record. A record of more than 10 characters loses its first character;
// then characters 1 to 6 are the code and the rest the name.
void AppendNameTable(const QByteArray& table, StockList& list);
// A name table's records run to a few dozen bytes, and a full list holds 20,001 of them: a table is read up
// to this many bytes, which no real one comes near.
constexpr qint64 NameTableMaxBytes = qint64(16) << 20;

// The entry of one Shenglong record (Lonhs.dat, 512 bytes; the first 13 are read); empty for code 0, a
// negative code or a short record.
std::optional<QString> ShenglongEntry(QByteArrayView record);
// Stkinfo.dat of a Fenxijia store: 176-byte records from byte 1,956,200; code field (7 bytes) at 0, name
// field (6 bytes) at 10.
constexpr int FenxijiaRecordSize = 176;
constexpr qint64 FenxijiaFirstRecord = 1956200;
constexpr int FenxijiaNameOffset = 10;

// The entry of one Fenxijia record (Stkinfo.dat, 176 bytes); empty when its code field begins with 0 or the
// record is short.
std::optional<QString> FenxijiaEntry(QByteArrayView record);
// The entry of one futures record (LonNow.sha, 98 bytes); empty for a short record.
std::optional<QString> FuturesEntry(QByteArrayView record);

// Code page 936 bytes of one field to text; a two-byte character cut by the field's end is dropped.
QString decodeGbkField(QByteArrayView bytes);

} // namespace marketdata
