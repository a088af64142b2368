// Quillon's start beside a bare Qt Widgets window, each in a fresh process, run in turn: the time from
// starting the process to the first paint (Quillon: of its first chart's price pane, the splash ticking at
// 0 ms) and the peak memory by then (VmHWM). The floor is bare_window_probe, a label in a window; Quillon
// is quillon_start_probe --first-paint, which starts as the program does. Run under the platform to be
// measured (QT_QPA_PLATFORM=offscreen, or an X display); the counters are medians of the iterations.
#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

struct Figures {
    double ms = -1;
    double kb = -1;
};

QString besideThisProgram(const QString& name) {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2) +
           QLatin1Char('/') + name;
}

// Runs a probe once; its first line is "first_paint_ms=<ms> vmhwm_kb=<kb> ...".
Figures runProbe(const QString& program, QStringList arguments) {
    const qint64 t0 = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count();
    arguments << QStringLiteral("--t0") << QString::number(t0);
    QProcess probe;
    probe.start(program, arguments);
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    Figures f;
    for (const QByteArray& field : probe.readAllStandardOutput().split('\n').value(0).split(' ')) {
        if (field.startsWith("first_paint_ms="))
            f.ms = field.mid(15).toDouble();
        else if (field.startsWith("vmhwm_kb="))
            f.kb = field.mid(9).toDouble();
    }
    return f;
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartToFirstPaint(benchmark::State& state) {
    const QString bare = besideThisProgram(QStringLiteral("bare_window_probe"));
    const QString quillon = besideThisProgram(QStringLiteral("quillon_start_probe"));
    QTemporaryDir folder;
    const QStringList quillonArguments{QStringLiteral("--first-paint"), folder.path()};
    // Once each before timing: the program folder's files are written and the caches filled.
    runProbe(bare, {});
    runProbe(quillon, quillonArguments);
    std::vector<double> bareMs, quillonMs, bareKb, quillonKb;
    for (auto _ : state) {
        const Figures b = runProbe(bare, {});
        const Figures q = runProbe(quillon, quillonArguments);
        if (b.ms < 0 || q.ms < 0) {
            state.SkipWithError("a probe failed");
            return;
        }
        bareMs.push_back(b.ms);
        quillonMs.push_back(q.ms);
        bareKb.push_back(b.kb);
        quillonKb.push_back(q.kb);
        state.SetIterationTime(q.ms / 1000);
    }
    state.counters["bare_ms"] = median(bareMs);
    state.counters["quillon_ms"] = median(quillonMs);
    state.counters["ratio"] = median(quillonMs) / median(bareMs);
    state.counters["bare_MiB"] = median(bareKb) / 1024;
    state.counters["quillon_MiB"] = median(quillonKb) / 1024;
}

} // namespace

BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
