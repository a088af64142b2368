// Building the stock list from name tables of 5,000 entries: separated text (two markets), Shenglong
// records, and the parse alone.
#include "marketdata/stock_list.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Each entry is a code (firstCode plus its index) followed by the same name, GBK-encoded and ended
// by a 0x01 byte; firstCode 600000 with count 2500 gives codes 600000 to 602499.
QByteArray separatedTable(int count, int firstCode) {
    QByteArray table;
    for (int i = 0; i < count; ++i)
        table += platform::encodeGbk(QString::number(firstCode + i) + QStringLiteral("股票名称")) + '\x01';
    return table;
}

// Builds count zero-filled 512-byte records, each with its code, 600000 plus its index, stored
// little-endian in bytes 3 to 6 and the encoded name written from byte 7.
QByteArray shenglongTable(int count) {
    QByteArray table;
    for (int i = 0; i < count; ++i) {
        QByteArray record(512, '\0');
        const quint32 code = 600000 + i;
        for (int b = 0; b < 4; ++b)
            record[3 + b] = static_cast<char>((code >> (8 * b)) & 0xFF);
        record.replace(7, 6, platform::encodeGbk(QStringLiteral("浦发银")));
        table += record;
    }
    return table;
}

void write(const QString& path, const QByteArray& bytes) {
    // Creates the file's parent folders first; when the open fails, nothing is written and no
    // error is reported.
    QDir().mkpath(path.section('/', 0, -2));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void LoadSeparatedTables(benchmark::State& state) {
    QTemporaryDir data, program;
    // Two tables of 2,500 entries, one per market folder, so each load reads 5,000 entries, which
    // the items counter below assumes.
    write(data.path() + "/data/sznse/NAMETBL.SZN", separatedTable(2500, 100000));
    write(data.path() + "/data/shase/NAMETBL.SHA", separatedTable(2500, 600000));
    marketdata::StockList list;
    // The same list object is handed to every load.
    for (auto _ : state) {
        marketdata::LoadStockList(DataSource{0, data.path()}, program.path(), list);
        benchmark::DoNotOptimize(list.StockListLast());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(LoadSeparatedTables)->Unit(benchmark::kMicrosecond);

void LoadShenglongTable(benchmark::State& state) {
    QTemporaryDir data, program;
    write(data.path() + "/data/Lonhs.dat", shenglongTable(5000));
    marketdata::StockList list;
    for (auto _ : state) {
        marketdata::LoadStockList(DataSource{1, data.path()}, program.path(), list);
        benchmark::DoNotOptimize(list.StockListLast());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(LoadShenglongTable)->Unit(benchmark::kMicrosecond);

// Times the parse from memory alone, without files, into a fresh list on each iteration.
void ParseSeparatedTable(benchmark::State& state) {
    const QByteArray table = separatedTable(5000, 600000);
    for (auto _ : state) {
        marketdata::StockList list;
        marketdata::AppendNameTable(table, list);
        benchmark::DoNotOptimize(list.StockListLast());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(ParseSeparatedTable)->Unit(benchmark::kMicrosecond);

} // namespace
