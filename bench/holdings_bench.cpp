// Pennick's holdings: ShowHoldings for 200 codes over 20,000 trade records, each valued at the last close
// of its daily file of 5,000 bars, against the floor of reading those 200 files alone. For comparison, the
// sums read code by code through statements 2, 4 and 5 instead of the one-pass statement.
#include "accounts/account_db.h"
#include "accounts/account_setup.h"
#include "accounts/holdings.h"
#include "accounts/passwords.h"
#include "marketdata/quote_readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

using namespace accounts;

namespace {

// The one account the fixture creates the database for, and the name every trade, query and
// ShowHoldings call below is made under.
const QString Wang = QStringLiteral("WANG");
// Codes run 600000 to 600199 through codeOf, and ShowHoldings200Codes expects one grid row more
// than this count.
constexpr int CodeCount = 200;
// Records are spread by i % CodeCount, so each code gets exactly 100 of them.
constexpr int TradeCount = 20000;
// Each file is BarsPerFile x 40 = 200,000 bytes, the size the constructor checks every write
// against.
constexpr int BarsPerFile = 5000;

// The same string names both a code's daily file and its trades: 0 gives 600000 and 199 gives
// 600199.
QString codeOf(int i) {
    return QString::number(600000 + i);
}

// A daily file of the Qianlong layout: 40-byte records, prices in thousandths.
QByteArray dailyFile(int seed) {
    QByteArray out;
    // Reserving the exact 200,000 bytes up front keeps the appends from reallocating.
    out.reserve(BarsPerFile * 40);
    qint32 date = 19900101;
    for (int b = 0; b < BarsPerFile; ++b) {
        // Closes stay within 5000 to 7999; for seed 3 at bar 0 the close is 5000 + 33 = 5033, that
        // is 5.033.
        const qint32 close = 5000 + (b * 37 + seed * 11) % 3000;
        // Seven 32-bit fields, the date first and the close fifth, make 28 bytes of each record.
        const qint32 fields[] = {date + b, close - 50, close + 100, close - 120, close, 500000, 10000 + b};
        for (qint32 v : fields) {
            char bytes[4];
            qToLittleEndian(v, bytes);
            out.append(bytes, 4);
        }
        // Twelve zero bytes pad the 28 bytes to the 40 the layout needs.
        out.append(12, '\0');
    }
    return out;
}

// Built once through fixture(): a temporary folder holding a program folder for the account
// database and a quotes folder that source points at.
struct Fixture {
    QTemporaryDir dir;
    DataSource source;
    std::unique_ptr<AccountDb> db;

    Fixture() {
        setPasswordCost(PasswordCost::Minimum);
        const QString program = dir.path() + QStringLiteral("/program");
        const QString data = dir.path() + QStringLiteral("/quotes");
        QDir().mkpath(program);
        QDir().mkpath(data + QStringLiteral("/data/shase/day"));
        for (int i = 0; i < CodeCount; ++i) {
            QFile f(data + QStringLiteral("/data/shase/day/") + codeOf(i) + QStringLiteral(".day"));
            // A failed open or a short write aborts, so no benchmark runs with fewer than 200
            // files.
            if (!f.open(QIODevice::WriteOnly) || f.write(dailyFile(i)) != BarsPerFile * 40)
                std::abort();
        }
        source.DataKind = 0;
        source.DataPath = data;

        // The database is created in the program folder before AccountDb::open reads it there, and
        // a failure at either step aborts the run.
        if (!createAccountDatabase(program, Wang, QStringLiteral("pw")))
            std::abort();
        Result<AccountDb> opened = AccountDb::open(program);
        if (!opened)
            std::abort();
        db = std::make_unique<AccountDb>(std::move(opened).value());
        // All 20,000 inserts share this one transaction, which is committed once after the loop.
        Result<AccountDb::Transaction> tx = db->transaction();
        // Record i goes to code i % 200, dated i % 700 days after 2002-01-01; i = 40 gives 600040,
        // dated 2002-02-10, 10.53 x 600, a buy.
        for (int i = 0; i < TradeCount; ++i) {
            // Two purchases to each sale: every code is still held.
            const TradeRec rec{Wang,
                               codeOf(i % CodeCount),
                               QStringLiteral("股票"),
                               QDate(2002, 1, 1).addDays(i % 700),
                               10.5 + (i % 37) * 0.01,
                               double(100 * (1 + i % 7)),
                               0.35,
                               i % 3 == 2 ? SellWord : BuyWord,
                               QString()};
            // Any rejected insert aborts, so every benchmark sees all 20,000 records.
            if (!db->insertTrade(rec))
                std::abort();
        }
        if (!tx->commit())
            std::abort();
    }
};

// The static local builds the fixture on the first call, which each benchmark makes before its
// timed loop, so the files and inserts are never timed and all four benchmarks share them.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// The floor: the 200 daily files read, as the close lookups read them.
void ReadQuoteFilesAlone(benchmark::State& state) {
    Fixture& f = fixture();
    BarSeries bars;
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < CodeCount; ++i) {
            // Cleared before each load so every file's bars start from empty.
            bars.clear();
            marketdata::LoadQuotes(f.source, codeOf(i), marketdata::PeriodDay, bars,
                                   marketdata::ProgramVariant::Pennick);
            // Adding each file's close at index BarCount() keeps the loads from being optimised
            // away.
            sum += bars.at(bars.BarCount()).ClosePrice;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ReadQuoteFilesAlone)->Unit(benchmark::kMillisecond);

void ShowHoldings200Codes(benchmark::State& state) {
    Fixture& f = fixture();
    BarSeries bars;
    // The grid and totals are reused, and each call is given the same objects.
    FlexGridModel grid;
    HoldingTotals totals;
    for (auto _ : state) {
        ShowHoldings(*f.db, Wang, f.source, bars, grid, totals);
        benchmark::DoNotOptimize(grid.Rows());
    }
    // Checked once after timing, on the grid the last call left.
    if (grid.Rows() != CodeCount + 1)
        state.SkipWithError("not every code was listed");
}
BENCHMARK(ShowHoldings200Codes)->Unit(benchmark::kMillisecond);

// The sums as statements 2, 4 and 5 give them, code by code: what the one-pass statement replaces.
void HoldingSumsByStatement(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        double total = 0;
        // One query for the codes, then three sums per code: 1 + 3 x 200 = 601 statements an
        // iteration.
        Result<RecordSet> codes = f.db->query(StatementId::TradeCodes, {Wang});
        for (int r = 0; r < codes->rowCount(); ++r) {
            const QString code = codes->text(r, 0);
            // value_or(0) counts an empty sum as zero.
            total += f.db->sum(StatementId::SharesSum, {Wang, code, BuyWord})->value_or(0);
            total += f.db->sum(StatementId::SharesSum, {Wang, code, SellWord})->value_or(0);
            total += f.db->sum(StatementId::BuyCost, {Wang, code})->value_or(0);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(HoldingSumsByStatement)->Unit(benchmark::kMillisecond);

void HoldingSumsOnePass(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // One statement an iteration returns all the totals together.
        Result<RecordSet> sums = f.db->query(StatementId::HoldingTotals, {Wang});
        benchmark::DoNotOptimize(sums->rowCount());
    }
}
BENCHMARK(HoldingSumsOnePass)->Unit(benchmark::kMillisecond);

} // namespace
