// Small builders of quote files for the reader tests: 40-byte Qianlong and Shenglong records, Fenxijia
// stores, text quote files, all written into a temporary data folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <vector>

namespace quotefixture {

// One record of the 40-byte layouts, prices in thousandths of a yuan.
struct Rec40 {
    qint32 date = 0;
    qint32 open = 0;
    qint32 high = 0;
    qint32 low = 0;
    qint32 close = 0;
    qint32 amount = 0;
    qint32 volume = 0;
};

QByteArray qianlongBytes(const std::vector<Rec40>& records);
QByteArray shenglongBytes(const std::vector<Rec40>& records); // open, close, high, low order

// A daily record for a date with prices derived from one base price (thousandths).
Rec40 dayRec(qint32 date, qint32 base, qint32 volume = 1000, qint32 amount = 50000);

// Fenxijia store: header, index entries and blocks of 32-byte records.
struct FxRecord {
    qint32 seconds = 0;
    float open = 0, high = 0, low = 0, close = 0, volume = 0, amount = 0;
};
struct FxEntry {
    QByteArray code;            // up to 10 bytes
    qint16 count = 0;           // C
    std::vector<qint16> blocks; // written as given, padded with -1 to 25
};
struct FxStore {
    qint32 b = 9;          // data area at (b - 8) * 512
    qint32 lastEntry = -1; // E; -1: entries.size() - 1
    std::vector<FxEntry> entries;
    // Blocks by number: records written from the block's start.
    std::vector<std::pair<int, std::vector<FxRecord>>> blocks;
};
QByteArray fenxijiaBytes(const FxStore& store);
qint32 secondsOf(int year, int month, int day); // midnight UTC of a date

// A temporary data folder.
class DataFolder {
public:
    DataFolder();
    QString path() const { return dir_.path(); }
    // Writes bytes to a relative name ("data/shase/day/600000.day"), creating its folders.
    QString write(const QString& relative, const QByteArray& bytes) const;
    QString mkdir(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

// Consecutive weekdays from a date (YYYYMMDD), n of them.
std::vector<qint32> weekdays(qint32 from, int n);

} // namespace quotefixture
