// Opening a diary of 1 MB of RTF (Chinese and Latin text in mixed styles, whole hundreds of paragraphs up to
// the first past 1 MB) in the diary window, as 操盘日记 and 打开 do: the file read, its RTF read into the
// window's editor, the window shown in the main window's area and its first page painted; and the same until
// the editor has laid out the whole text (which it otherwise finishes in steps while the window takes input).
// Floors: the same bytes read whole (the read alone), and the same characters given to a shown editor as
// plain text in one call and painted (Qt's own layout of the text, without formats).
#include "diary_text.h"
#include "gui_app.h"
#include "platform/text_file.h"
#include "shell/rtf.h"
#include "shell/ui/diary_window.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qint64 DiaryBytes = 1 << 20;

// Paragraphs of a trade diary until the RTF reaches DiaryBytes.
QByteArray diaryRtf() {
    QTextDocument doc;
    QByteArray rtf;
    // The RTF grows by about 120 bytes a paragraph: written out once every hundred.
    for (int first = 0; rtf.size() < DiaryBytes; first += 100) {
        appendDiaryParagraphs(doc, first, 100);
        rtf = shell::writeRtf(doc);
    }
    return rtf;
}

struct Fixture {
    QTemporaryDir dir;
    QString path;
    QByteArray rtf;
    QString plainText;

    Fixture() {
        ensureWidgetApp(); // before the first widget
        rtf = diaryRtf();
        path = dir.filePath(QStringLiteral("600000.rtf"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(rtf);
        f.close();
        QTextDocument doc;
        shell::readRtf(doc, rtf);
        plainText = doc.toPlainText();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The main window's area the windows open in (widgets live no longer than the benchmark).
struct Area {
    QMdiArea area;
    Area() {
        area.resize(900, 700);
        area.show();
    }
};

void openDiary(benchmark::State& st, bool wholeLayout) {
    Fixture& f = fixture();
    Area a;
    for (auto _ : st) {
        shell::frmtext* diary =
            shell::openDiaryWindow(a.area, f.dir.path(), QStringLiteral("600000"), f.path);
        diary->rtfText()->viewport()->repaint();
        if (wholeLayout)
            benchmark::DoNotOptimize(diary->rtfText()->document()->pageCount());
        st.PauseTiming();
        if (diary->rtfText()->document()->characterCount() != f.plainText.size() + 1)
            st.SkipWithError("the diary was not read whole");
        delete diary->parentWidget();
        st.ResumeTiming();
    }
    st.counters["bytes"] = double(f.rtf.size());
}

void BM_OpenDiary1MB(benchmark::State& st) {
    openDiary(st, false);
}
BENCHMARK(BM_OpenDiary1MB)->Unit(benchmark::kMillisecond);

void BM_OpenDiary1MBWholeLayout(benchmark::State& st) {
    openDiary(st, true);
}
BENCHMARK(BM_OpenDiary1MBWholeLayout)->Unit(benchmark::kMillisecond);

void BM_Floor_ReadTheBytes(benchmark::State& st) {
    Fixture& f = fixture();
    for (auto _ : st) {
        const auto bytes = platform::readWholeFile(f.path);
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_Floor_ReadTheBytes)->Unit(benchmark::kMillisecond);

void plainEditor(benchmark::State& st, bool wholeLayout) {
    Fixture& f = fixture();
    Area a;
    for (auto _ : st) {
        auto* editor = new QTextEdit;
        a.area.addSubWindow(editor)->show();
        editor->setPlainText(f.plainText);
        editor->viewport()->repaint();
        if (wholeLayout)
            benchmark::DoNotOptimize(editor->document()->pageCount());
        st.PauseTiming();
        delete editor->parentWidget();
        st.ResumeTiming();
    }
}

void BM_Floor_PlainTextInAnEditor(benchmark::State& st) {
    plainEditor(st, false);
}
BENCHMARK(BM_Floor_PlainTextInAnEditor)->Unit(benchmark::kMillisecond);

void BM_Floor_PlainTextInAnEditorWholeLayout(benchmark::State& st) {
    plainEditor(st, true);
}
BENCHMARK(BM_Floor_PlainTextInAnEditorWholeLayout)->Unit(benchmark::kMillisecond);

} // namespace
