// Reading and writing a large diary as RTF: 5,000 paragraphs of Chinese and Latin text in mixed styles
// (about 600 KB of RTF), and the GBK escapes alone.
#include "diary_text.h"
#include "shell/rtf.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

void WriteDiary(benchmark::State& state) {
    QTextDocument doc;
    appendDiaryParagraphs(doc, 0, 5000);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = shell::writeRtf(doc);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(WriteDiary)->Unit(benchmark::kMillisecond);

void ReadDiary(benchmark::State& state) {
    QTextDocument source;
    appendDiaryParagraphs(source, 0, 5000);
    const QByteArray rtf = shell::writeRtf(source);
    for (auto _ : state) {
        QTextDocument doc;
        shell::readRtf(doc, rtf);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(ReadDiary)->Unit(benchmark::kMillisecond);

} // namespace
