// Reading and writing a large diary as RTF: 5,000 paragraphs of Chinese and Latin text in mixed styles
// (about 600 KB of RTF), and the GBK escapes alone.
#include "shell/rtf.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

void fillDiary(QTextDocument& doc, int paragraphs) {
    doc.setDefaultFont(QFont(QStringLiteral("宋体"), 9));
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    for (int i = 0; i < paragraphs; ++i) {
        c.insertText(QStringLiteral("2003-6-%1 ").arg(i % 30 + 1), bold);
        c.insertText(QStringLiteral("买入 600000 浦发银行 1000 股，价格 10.5 元。"), QTextCharFormat());
        c.insertText(QStringLiteral("止损 9.8\t目标 12.6"), red);
        if (i + 1 < paragraphs)
            c.insertBlock();
    }
}

void WriteDiary(benchmark::State& state) {
    QTextDocument doc;
    fillDiary(doc, 5000);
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
    fillDiary(source, 5000);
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
