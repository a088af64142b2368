// Pennick's data core: opening user2.mdb (open, key and probe: mostly the key derivation), and filling the
// record grid with 20,000 trade records against the floors of stepping the statement alone and of copying
// its result set.
#include "accounts/account_db.h"
#include "accounts/account_setup.h"
#include "accounts/db_password.h"
#include "accounts/passwords.h"
#include "accounts/record_grid.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

using namespace accounts;

namespace {

const QString Wang = QStringLiteral("WANG");
// A second user whose every price, share count, date, name and reason differs from the others': the fill
// cannot share a single text.
const QString Zhao = QStringLiteral("ZHAO");
constexpr int TradeCount = 20000;

// One folder for the whole run, its file holding 20,000 trades of one user (and some of another).
QString folder() {
    static std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>();
        setPasswordCost(PasswordCost::Minimum);
        if (!createAccountDatabase(d->path(), Wang, QStringLiteral("pw")))
            std::abort();
        Result<AccountDb> db = AccountDb::open(d->path());
        Result<AccountDb::Transaction> tx = db->transaction();
        for (int i = 0; i < TradeCount + 2000; ++i) {
            const bool other = i % 11 == 10;
            TradeRec rec{other ? QStringLiteral("LI") : Wang,
                         QString::number(600000 + i % 200),
                         QStringLiteral("浦发银行"),
                         QDate(2002, 1, 1).addDays(i % 700),
                         10.5 + (i % 37) * 0.01,
                         double(100 * (1 + i % 30)),
                         0.35,
                         i % 3 ? BuyWord : SellWord,
                         i % 5 ? QStringLiteral("突破") : QString()};
            if (!db->insertTrade(rec))
                std::abort();
        }
        for (int i = 0; i < TradeCount; ++i) {
            TradeRec rec{Zhao,
                         QString::number(100000 + i),
                         QStringLiteral("股票%1").arg(i),
                         QDate(1990, 1, 1).addDays(i),
                         1 + i * 0.001,
                         double(100 + i),
                         0.35,
                         i % 2 ? BuyWord : SellWord,
                         QStringLiteral("理由 %1").arg(i)};
            if (!db->insertTrade(rec))
                std::abort();
        }
        if (!tx->commit())
            std::abort();
        return d;
    }();
    return dir->path();
}

void OpenKeyProbe(benchmark::State& state) {
    const QString path = folder();
    for (auto _ : state) {
        Result<AccountDb> db = AccountDb::open(path);
        benchmark::DoNotOptimize(db.ok());
    }
}
BENCHMARK(OpenKeyProbe)->Unit(benchmark::kMillisecond);

// The floor: statement 1 stepped through on a raw connection, each value read once.
void StepTradesAlone(benchmark::State& state, const QString& user) {
    const QString path = folder();
    Result<AccountDb> keep = AccountDb::open(path); // the same page cache warmth as the others
    sqlite3* db = nullptr;
    sqlite3_open_v2(databasePath(path).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = readDbPassword(path).toUtf8();
    sqlite3_key(db, key.constData(), int(key.size()));
    const QByteArray userId = user.toUtf8();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, statementFor(StatementId::Trades)->sql, -1, &st, nullptr);
        sqlite3_bind_text(st, 1, userId.constData(), int(userId.size()), SQLITE_STATIC);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 10; ++c)
                benchmark::DoNotOptimize(sqlite3_column_type(st, c) == SQLITE_TEXT
                                             ? sqlite3_column_bytes(st, c)
                                             : sqlite3_column_int(st, c));
            ++rows;
        }
        sqlite3_finalize(st);
    }
    state.counters["rows"] = rows;
    sqlite3_close(db);
}
BENCHMARK_CAPTURE(StepTradesAlone, shared, Wang)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepTradesAlone, distinct, Zhao)->Unit(benchmark::kMillisecond);

// The statement run and copied into memory (AccountDb::query).
void QueryTrades(benchmark::State& state, const QString& user) {
    Result<AccountDb> db = AccountDb::open(folder());
    for (auto _ : state) {
        Result<RecordSet> set = db->query(StatementId::Trades, {user});
        benchmark::DoNotOptimize(set->rowCount());
    }
}
BENCHMARK_CAPTURE(QueryTrades, shared, Wang)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QueryTrades, distinct, Zhao)->Unit(benchmark::kMillisecond);

// The whole fill: query, copy and the model; with every text read, also what showing the whole list
// would cost.
void SeachATrades(benchmark::State& state, const QString& user, bool everyText) {
    Result<AccountDb> db = AccountDb::open(folder());
    FlexGridModel grid;
    RecordGrid records(grid);
    for (auto _ : state) {
        Status s = records.SeachA(*db, StatementId::Trades, {user});
        benchmark::DoNotOptimize(s.ok());
        qsizetype chars = 0;
        for (int r = 0; everyText && r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c)
                chars += grid.TextMatrix(r, c).size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["rows"] = grid.Rows() - 1;
}
BENCHMARK_CAPTURE(SeachATrades, shared, Wang, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeachATrades, distinct, Zhao, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeachATrades, shared_every_text, Wang, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SeachATrades, distinct_every_text, Zhao, true)->Unit(benchmark::kMillisecond);

} // namespace
