// Converting a whole data source: 4,000 Qianlong-layout stocks of 3,000 daily bars (480 MB) into CSV text
// files (790 MB), beside its floor: every input read with plain read() into one buffer a thread reuses, and
// the engine's bytes written to the same files as the engine writes them (replaceFile), on as many threads.
// Into an emptied folder, synced before each run so that none pays for an earlier one's write-back; and
// apart from that over the files of an earlier run, where the file system flushes each replaced file.
// Compare in one interleaved run: --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true.
#include "marketdata/conversion.h"
#include "marketdata/text_quote_writer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace marketdata;

namespace {

constexpr int Stocks = 4000;
constexpr int Bars = 3000;

QByteArray records(int n, int seed) {
    QByteArray out(qsizetype(n) * 40, '\0');
    QDate d(1992, 1, 1);
    for (int i = 0; i < n; d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        char* r = out.data() + qsizetype(i) * 40;
        const qint32 p = 3000 + (i * 37 + seed * 101) % 40000;
        qToLittleEndian(qint32(d.year() * 10000 + d.month() * 100 + d.day()), r);
        qToLittleEndian(p, r + 4);
        qToLittleEndian(p + 250, r + 8);
        qToLittleEndian(p - 130, r + 12);
        qToLittleEndian(p + 70, r + 16);
        qToLittleEndian(qint32(15000000 + 7919 * i + seed), r + 20); // amount
        qToLittleEndian(qint32(120000 + 331 * i), r + 24);           // volume
        ++i;
    }
    return out;
}

struct Source {
    QTemporaryDir dir;
    QTemporaryDir target;
    ConversionPlan plan;
    std::vector<QString> inputs;
    std::vector<QString> outputs;
    std::vector<QByteArray> outputBytes; // what the engine writes, for the floor
    qint64 outputSize = 0;

    Source() {
        const QString sz = dir.path() + "/DATA/SZNSE/DAY";
        const QString sh = dir.path() + "/DATA/SHASE/DAY";
        QDir().mkpath(sz);
        QDir().mkpath(sh);
        for (int i = 0; i < Stocks; ++i) {
            const bool shanghai = i % 2 == 1;
            const QString code =
                QStringLiteral("%1").arg((shanghai ? 600000 : 1) + i, 6, 10, QLatin1Char('0'));
            const QString path = (shanghai ? sh : sz) + "/" + code + ".DAY";
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(records(Bars, i));
        }
        plan = planConversion(dir.path(), 0, 1);
        BarSeries bars;
        for (const ConversionItem& item : plan.items) {
            bars.clear();
            ReadQianlongQuotes(dir.path(), item.read, 1, 0, 0, bars);
            if (bars.empty())
                continue;
            QByteArray bytes;
            appendTextQuoteLines(bars, 0, bytes);
            outputSize += bytes.size();
            outputs.push_back(target.path() + "/" + item.output + ".txt");
            outputBytes.push_back(std::move(bytes));
        }
        for (const QString& folder : {sz, sh}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                inputs.push_back(folder + "/" + name);
        }
        // No run pays for the write-back of the source.
        ::sync();
    }
    void emptyTarget() const {
        for (const QString& name : QDir(target.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(target.path() + "/" + name);
        ::sync();
    }
};

Source& source() {
    static Source s;
    return s;
}

// CPU seconds of the whole process (every thread, user and system): on a busy machine a steadier measure
// of the work than the wall clock.
double processCpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

void report(benchmark::State& state, const Source& s, double cpuSeconds) {
    state.counters["MB_out"] = double(s.outputSize) / 1e6;
    state.counters["cores"] = double(std::thread::hardware_concurrency());
    state.counters["cpu_s"] = cpuSeconds / double(state.iterations());
}

// Times `run` (a whole source on `threads` threads) into the emptied target, each iteration.
template <typename Run> void intoEmptiedFolder(benchmark::State& state, Run run) {
    Source& s = source();
    const int threads = int(state.range(0));
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.emptyTarget();
        const double before = processCpuSeconds();
        state.ResumeTiming();
        run(s, threads);
        cpu += processCpuSeconds() - before;
    }
    report(state, s, cpu);
}

void BM_ConvertIntoEmptiedFolder(benchmark::State& state) {
    intoEmptiedFolder(state, [&state](Source& s, int threads) {
        std::atomic<bool> cancel{false};
        const ConversionCounts counts = runConversion(s.plan, 0, s.target.path(), threads, cancel);
        if (counts.written != int(s.outputs.size()))
            state.SkipWithError("not every file was written");
    });
}

// The floor: each input read with plain read() into one buffer a thread reuses, and the engine's bytes
// written as the engine writes them (replaceFile).
void BM_FloorIntoEmptiedFolder(benchmark::State& state) {
    intoEmptiedFolder(state, [](Source& s, int threads) {
        std::atomic<size_t> next{0};
        const auto work = [&s, &next] {
            std::vector<char> buffer(size_t(Bars) * 40 + 4096);
            for (size_t i; (i = next.fetch_add(1)) < s.inputs.size();) {
                const int fd = ::open(QFile::encodeName(s.inputs[i]).constData(), O_RDONLY | O_CLOEXEC);
                if (fd >= 0) {
                    while (::read(fd, buffer.data(), buffer.size()) > 0) {
                    }
                    ::close(fd);
                }
                benchmark::DoNotOptimize(buffer.data());
                if (i < s.outputs.size())
                    replaceFile(s.outputs[i], s.outputBytes[i]);
            }
        };
        std::vector<std::thread> others;
        for (int t = 1; t < threads; ++t)
            others.emplace_back(work);
        work();
        for (std::thread& t : others)
            t.join();
    });
}

void BM_ConvertOverExistingFiles(benchmark::State& state) {
    Source& s = source();
    const int threads = int(state.range(0));
    std::atomic<bool> cancel{false};
    runConversion(s.plan, 0, s.target.path(), threads, cancel);
    const double before = processCpuSeconds();
    for (auto _ : state)
        runConversion(s.plan, 0, s.target.path(), threads, cancel);
    report(state, s, processCpuSeconds() - before);
}

// The number text of one stock's lines, without any file.
void BM_TextQuoteLines(benchmark::State& state) {
    BarSeries bars;
    const QByteArray bytes = records(Bars, 3);
    for (int i = 0; i < Bars; ++i) {
        const char* r = bytes.constData() + i * 40;
        bars.append(KLineRec{qFromLittleEndian<qint32>(r), float(qFromLittleEndian<qint32>(r + 4) / 1000.0),
                             float(qFromLittleEndian<qint32>(r + 16) / 1000.0),
                             float(qFromLittleEndian<qint32>(r + 8) / 1000.0),
                             float(qFromLittleEndian<qint32>(r + 12) / 1000.0),
                             float(qFromLittleEndian<qint32>(r + 24)),
                             float(qFromLittleEndian<qint32>(r + 20))});
    }
    QByteArray out;
    for (auto _ : state) {
        out.clear();
        appendTextQuoteLines(bars, 0, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * Bars);
}

const int Cores = int(std::max(1u, std::thread::hardware_concurrency()));

} // namespace

BENCHMARK(BM_TextQuoteLines);
BENCHMARK(BM_FloorIntoEmptiedFolder)
    ->Arg(1)
    ->Arg(Cores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_ConvertIntoEmptiedFolder)
    ->Arg(1)
    ->Arg(Cores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_ConvertOverExistingFiles)
    ->Arg(Cores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
