// Opening a chart on a stock of 5,000 daily bars (view reset, read, range, caption), and start-up from the
// main window's load to the first chart window shown with a 5,000-entry stock list.
#include "bench_chart_window.h"
#include "chart/chart_state.h"
#include "chart/ui/chart_window.h"
#include "gui_app.h"
#include "marketdata/data_source.h"
#include "marketdata/stock_list.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "shell/ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both benchmarks check the bar count against this, so the file written and the count expected
// change together.
constexpr int BarsInFile = 5000;
constexpr int ListEntries = 5000;

// Writes the four bytes of `value` little-endian at `at`; the caller keeps four bytes of room
// there.
void putInt(char* at, qint32 value) {
    qToLittleEndian(value, at);
}

// A Qianlong-layout daily file of BarsInFile 40-byte records for 600000 under dataPath.
void writeDayFile(const QString& dataPath) {
    const QString folder = dataPath + QStringLiteral("/data/shase/day");
    QDir().mkpath(folder);
    // Record i starts at byte i * 40 (record 2 at byte 80); only the first 28 bytes of each are
    // written, so bytes 28 to 39 stay zero.
    QByteArray bytes(BarsInFile * 40, '\0');
    QDate day(1990, 12, 19);
    // Days step by one calendar day, weekends included, so 5,000 bars run from 1990-12-19 about
    // 13.7 years on.
    for (int i = 0; i < BarsInFile; ++i, day = day.addDays(1)) {
        char* r = bytes.data() + i * 40;
        // Close stays within 10000..11999: for i = 60, 2220 % 2000 = 220 gives 10220, with open
        // 10170, high 10420 and low 10020, so low <= open, close <= high.
        const qint32 close = 10000 + (i * 37 % 2000);
        // The date goes in as yyyymmdd, e.g. 19901219 for the first record.
        putInt(r, day.year() * 10000 + day.month() * 100 + day.day());
        putInt(r + 4, close - 50);
        putInt(r + 8, close + 200);
        putInt(r + 12, close - 200);
        putInt(r + 16, close);
        putInt(r + 20, 5000000 + i);
        putInt(r + 24, 100000 + i);
    }
    QFile f(folder + QStringLiteral("/600000.day"));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// The program folder's Shenzhen name table with ListEntries records (the fallback of source 0).
void writeNameTable(const QString& programFolder) {
    QByteArray table;
    for (int i = 0; i < ListEntries; ++i) {
        // Each entry is the index padded to six digits, 股票 and the index modulo 100, in GBK and
        // ended by byte 0x01: i = 7 gives 000007股票7.
        table += platform::encodeGbk(QStringLiteral("%1股票%2").arg(i, 6, 10, QLatin1Char('0')).arg(i % 100));
        table += '\x01';
    }
    QFile f(programFolder + QStringLiteral("/GpSz"));
    f.open(QIODevice::WriteOnly);
    f.write(table);
}

// One temporary tree per benchmark: a program folder holding the name table, the source setting
// and gp.dat, and a quotes folder holding the day file; it is removed when the fixture goes.
struct Fixture {
    QTemporaryDir dir;
    QString programFolder = dir.path() + QStringLiteral("/program");
    QString dataPath = dir.path() + QStringLiteral("/quotes");
    Fixture() {
        QDir().mkpath(programFolder);
        writeDayFile(dataPath);
        writeNameTable(programFolder);
        marketdata::SaveDateSet(programFolder, DataSource{0, dataPath});
        platform::writeGbkLines(programFolder + QStringLiteral("/gp.dat"), {QStringLiteral("600000")});
    }
};

// A fresh ChartState each iteration, so no bars or view carry over; ResetView runs before
// LoadStock.
void BM_OpenChart5000Bars(benchmark::State& st) {
    Fixture f;
    chart::ChartShared shared;
    shared.programFolder = f.programFolder;
    shared.source = DataSource{0, f.dataPath};
    BenchChartWindow window; // draws nothing: the redraw is timed apart
    for (auto _ : st) {
        chart::ChartState state;
        state.Text1 = QStringLiteral("600000");
        state.Text4 = QStringLiteral("600000 浦发银行");
        state.ResetView(1, shared.settings, window);
        state.LoadStock(shared, window);
        benchmark::DoNotOptimize(state.Caption);
        // A read that failed or stopped short shows here as a bar count other than 5,000.
        if (state.BarCount() != BarsInFile)
            st.SkipWithError("the file was not read");
    }
}
BENCHMARK(BM_OpenChart5000Bars)->Unit(benchmark::kMillisecond);

// The start measured opens no web window.
std::unique_ptr<shell::BrowserView> noBrowserView() {
    return {};
}

void BM_StartupToFirstChart(benchmark::State& st) {
    ensureWidgetApp();
    Fixture f;
    platform::SettingsStore store(f.dir.filePath(QStringLiteral("settings.ini")));
    // Each iteration builds a new ChartShared and main window, so the stock list is loaded anew
    // every time.
    for (auto _ : st) {
        auto shared = std::make_unique<chart::ChartShared>();
        shared->programFolder = f.programFolder;
        auto w = std::make_unique<shell::frmMain>(*shared, store, noBrowserView);
        w->MDIForm_Load();
        w->show();
        // The checks and the teardown are left out of the time.
        st.PauseTiming();
        // Passes only with 5,010 list entries and a chart holding all 5,000 bars.
        if (shared->stockList.count() != ListEntries + 10 || !w->activeChart() ||
            w->activeChart()->state().BarCount() != BarsInFile)
            st.SkipWithError("the start did not load the list or the stock");
        // The window was given *shared, so it goes before shared does.
        w.reset();
        shared.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstChart)->Unit(benchmark::kMillisecond);

} // namespace
