// The stock list: the name tables of every source, the index entries and the 20,000 cap.
#include "marketdata/stock_list.h"

#include "marketdata/record_file.h"
#include "platform/blanks.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace marketdata {

namespace {

constexpr int ShenglongRecordSize = 512;
constexpr int FuturesRecordSize = 98;

// Entries longer than 10 characters carry one leading character before the code.
QString separatedEntry(QStringView record) {
    const qsizetype skip = record.size() > 10 ? 1 : 0;
    const QStringView rest = record.sliced(std::min(skip, record.size()));
    const QStringView code = rest.first(std::min<qsizetype>(6, rest.size()));
    const QStringView name = rest.sliced(code.size());
    QString entry;
    entry.reserve(code.size() + 1 + name.size());
    entry.append(code).append(QLatin1Char(' ')).append(name);
    return entry;
}

QString tablePath(const QString& folder, const QString& relative) {
    // An empty folder names no table (it would otherwise resolve against the working folder).
    if (folder.isEmpty())
        return {};
    const QString path = platform::resolvePath(folder, relative);
    return platform::fileExists(path) ? path : QString();
}

// One market of a separated-text source: the data folder's table, else the program folder's.
void appendSeparatedTable(const QString& dataPath, const QString& dataTable, const QString& programFolder,
                          const QString& programTable, StockList& list) {
    QString path = tablePath(dataPath, dataTable);
    if (path.isEmpty())
        path = tablePath(programFolder, programTable);
    if (path.isEmpty())
        return;
    if (const auto bytes = platform::readWholeFile(path, NameTableMaxBytes))
        AppendNameTable(*bytes, list);
}

// Whole fixed-size records from `base` on, until the list is full.
template <typename EntryOf>
void appendRecords(const QString& path, int recordSize, qint64 base, EntryOf entryOf, StockList& list) {
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= base)
        return;
    RecordWalker walker(file, recordSize, (file.size() - base) / recordSize, base);
    while (!list.full()) {
        const char* record = walker.next();
        if (!record)
            break;
        if (const auto entry = entryOf(QByteArrayView(record, recordSize)))
            list.append(*entry);
    }
}

} // namespace

bool StockList::append(const QString& entry) {
    if (full())
        return false;
    entries_.append(entry);
    return true;
}

const QStringList& IndexEntries() {
    static const QStringList entries{
        QStringLiteral("1a0001 上证指数"), QStringLiteral("1a0002 Ａ股指数"),
        QStringLiteral("1a0003 Ｂ股指数"), QStringLiteral("1b0001 工业指数"),
        QStringLiteral("1b0002 商业指数"), QStringLiteral("1b0003 地产指数"),
        QStringLiteral("1b0004 公用指数"), QStringLiteral("1b0005 综合指数"),
        QStringLiteral("1b0007 上证180"),  QStringLiteral("1b0008 基金指数"),
    };
    return entries;
}

QString decodeGbkField(QByteArrayView bytes) {
    // Walk the characters from the start: a lead byte (0x81 to 0xFE) takes the next byte with it, so only
    // a lead byte in the last place is a cut character.
    qsizetype end = 0;
    while (end < bytes.size()) {
        const auto byte = static_cast<quint8>(bytes[end]);
        if (byte >= 0x81 && byte <= 0xFE) {
            if (end + 1 >= bytes.size())
                break;
            end += 2;
        } else {
            end += 1;
        }
    }
    // Opening a converter costs about a microsecond, more than decoding a name: one per thread, stateless, so
    // each field decodes on its own as platform::decodeGbk would.
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return platform::decodeGbk(bytes.first(end).toByteArray());
    return decoder.decode(bytes.first(end));
}

void AppendNameTable(const QByteArray& table, StockList& list) {
    QByteArray bytes = table;
    bytes.removeIf([](char c) { return c == '\r' || c == '\n'; });
    // Code page 936 never uses the bytes 1, 10 and 13 inside a two-byte character, so the split on bytes
    // cannot cut one.
    QByteArrayView rest(bytes);
    // An empty table has no storage at all: memchr must not see its null pointer.
    while (!rest.isEmpty() && !list.full()) {
        const auto* separator =
            static_cast<const char*>(std::memchr(rest.data(), '\x01', size_t(rest.size())));
        if (!separator)
            break; // text after the last separator is no record
        const qsizetype length = separator - rest.data();
        list.append(separatedEntry(decodeGbkField(rest.first(length))));
        rest = rest.sliced(length + 1);
    }
}

std::optional<QString> ShenglongEntry(QByteArrayView record) {
    if (record.size() < 13)
        return std::nullopt;
    const qint32 code = int32At(record.data(), 3);
    // A negative code has no digits to list (and could not name a file).
    if (code <= 0)
        return std::nullopt;
    // The name field starts at the code's high byte (offset 6), which is skipped.
    // Blanks only, as the name fields are padded; other white space and NULs stay.
    const QString name = platform::trimBlanks(decodeGbkField(record.sliced(7, 6)));
    if (code < 1000)
        return QStringLiteral("%1   %2").arg(code, 4, 10, QLatin1Char('0')).arg(name);
    return QString::number(code) + QLatin1Char(' ') + name;
}

std::optional<QString> FenxijiaEntry(QByteArrayView record) {
    if (record.size() < 16 || record[0] == '\0')
        return std::nullopt;
    return decodeGbkField(record.first(7)).left(6) + QLatin1Char(' ') +
           decodeGbkField(record.sliced(FenxijiaNameOffset, 6));
}

std::optional<QString> FuturesEntry(QByteArrayView record) {
    if (record.size() < 18)
        return std::nullopt;
    return decodeGbkField(record.sliced(10, 8)).left(5) + QLatin1Char(' ') +
           decodeGbkField(record.first(6)).mid(1, 5);
}

void LoadStockList(const DataSource& source, const QString& programFolder, StockList& list) {
    list.clear();
    const QString& dataPath = source.DataPath;
    switch (source.DataKind) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        appendSeparatedTable(dataPath, QStringLiteral("\\data\\sznse\\NAMETBL.SZN"), programFolder,
                             QStringLiteral("\\GpSz"), list);
        appendSeparatedTable(dataPath, QStringLiteral("\\data\\shase\\NAMETBL.SHA"), programFolder,
                             QStringLiteral("\\GpSh"), list);
        break;
    case 1:
        appendRecords(tablePath(dataPath, QStringLiteral("\\data\\Lonhs.dat")), ShenglongRecordSize, 0,
                      ShenglongEntry, list);
        break;
    case 2:
        appendRecords(tablePath(dataPath, QStringLiteral("\\DATA\\SH\\Stkinfo.dat")), FenxijiaRecordSize,
                      FenxijiaFirstRecord, FenxijiaEntry, list);
        appendRecords(tablePath(dataPath, QStringLiteral("\\DATA\\SZ\\Stkinfo.dat")), FenxijiaRecordSize,
                      FenxijiaFirstRecord, FenxijiaEntry, list);
        break;
    case 9:
    case 10:
        appendRecords(tablePath(dataPath, QStringLiteral("\\LOND\\DAT\\LonNow.sha")), FuturesRecordSize, 0,
                      FuturesEntry, list);
        break;
    default: // the text sources have no name table
        break;
    }
    for (const QString& entry : IndexEntries())
        list.append(entry);
}

void LoadGpStockList(const QString& programFolder, StockList& list) {
    list.clear();
    for (const auto* table : {"\\GpSz", "\\GpSh"}) {
        const QString path = tablePath(programFolder, QString::fromLatin1(table));
        if (path.isEmpty())
            continue;
        if (const auto bytes = platform::readWholeFile(path, NameTableMaxBytes))
            AppendNameTable(*bytes, list);
    }
    list.append(IndexEntries()[0]);
    list.append(IndexEntries()[1]);
}

} // namespace marketdata
