// Opening and pasting a large diary in the diary window, 1 MB and 8 MB of RTF (Chinese and Latin text in
// mixed styles, as many paragraphs as the size holds), as 操盘日记 / 打开 and 粘贴 do: from the call until
// the whole text is in the box and its first page is painted. Beside the time, two counters: laid_ms, the
// time until the editor has laid out the whole text (which it may finish in steps while the window
// answers), and held_ms, the longest stretch until then in which the window's thread ran no event (no
// repaint, no close: what the user feels as a frozen window).
// Floors: the same bytes read whole (the read alone), and plain text of the same size in bytes given to a
// shown Qt editor, opened (setPlainText) and pasted (Qt's own paste), measured the same way; and the same
// plain text pasted into the diary.
#include "diary_text.h"
#include "gui_app.h"
#include "platform/text_file.h"
#include "shell/rtf.h"
#include "shell/ui/diary_window.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>

namespace {

// The most paragraphs of a trade diary, to a hundredth, whose RTF is not larger than `size` bytes (a diary
// larger than 8 MB does not open).
QByteArray diaryRtf(qint64 size) {
    QTextDocument probe;
    appendDiaryParagraphs(probe, 0, 1000);
    const double perParagraph = double(shell::writeRtf(probe).size()) / 1000;
    for (int n = int(double(size) / perParagraph);; n -= std::max(1, n / 100)) {
        QTextDocument doc;
        appendDiaryParagraphs(doc, 0, n);
        QByteArray rtf = shell::writeRtf(doc);
        if (rtf.size() <= size)
            return rtf;
    }
}

// The diary's plain text repeated until its UTF-8 form has `size` bytes.
QString plainTextOfSize(const QString& text, qint64 size) {
    QString out;
    qint64 bytes = 0;
    const qint64 chunk = text.toUtf8().size();
    while (bytes + chunk <= size) {
        out += text;
        bytes += chunk;
    }
    for (qsizetype i = 0; bytes < size && i < text.size(); ++i) {
        out += text[i];
        bytes += QString(text[i]).toUtf8().size();
    }
    return out;
}

struct Sample {
    QByteArray rtf;
    QString path;
    QString rtfText;   // the RTF's text as the diary holds it
    QString plainText; // plain text of the RTF's size in bytes
};

struct Fixture {
    QTemporaryDir dir;
    std::map<qint64, Sample> samples;

    Fixture() { ensureWidgetApp(); } // before the first widget

    const Sample& sample(qint64 size) {
        auto it = samples.find(size);
        if (it != samples.end())
            return it->second;
        Sample s;
        s.rtf = diaryRtf(size);
        s.path = dir.filePath(QStringLiteral("%1.rtf").arg(size));
        QFile f(s.path);
        f.open(QIODevice::WriteOnly);
        f.write(s.rtf);
        f.close();
        QTextDocument doc;
        shell::readRtf(doc, s.rtf);
        s.rtfText = doc.toPlainText();
        s.plainText = plainTextOfSize(s.rtfText, s.rtf.size());
        return samples.emplace(size, std::move(s)).first->second;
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

// The longest stretch in which the thread's event loop ran no timer: a timer of 0 ms fires at every turn of
// the loop, and the longest gap between two firings is the longest the window could not answer.
class BusyWatch {
public:
    BusyWatch() {
        beat_.setInterval(0);
        QObject::connect(&beat_, &QTimer::timeout, [this] { lap(); });
        beat_.start();
        since_.start();
    }
    // Runs the events until `done` holds (checked between events); false when it does not within minutes.
    bool runUntil(const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 300'000)
                return false;
            QCoreApplication::processEvents();
        }
        lap();
        return true;
    }
    void lap() {
        longest_ = std::max(longest_, since_.nsecsElapsed());
        since_.start();
    }
    double longestMs() const { return double(longest_) / 1e6; }

private:
    QTimer beat_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

// Times one opening or paste: `prepare` (untimed) sets it up, `start` begins it and returns the editor, `in`
// says when the whole text is in. The time ends once the text is in and the first page painted; laid_ms
// once the editor has laid out the whole text (as it does in steps while the events run), and held_ms is
// the longest the window did not answer until then.
void measure(benchmark::State& st, const std::function<void()>& prepare,
             const std::function<QTextEdit*()>& start, const std::function<bool(QTextEdit*)>& in,
             const std::function<void(QTextEdit*)>& close) {
    double held = 0, laid = 0;
    for (auto _ : st) {
        st.PauseTiming();
        prepare();
        st.ResumeTiming();
        QElapsedTimer total;
        total.start();
        QTextEdit* editor = nullptr;
        {
            BusyWatch watch;
            editor = start();
            watch.lap();
            if (!watch.runUntil([&] { return in(editor); })) {
                st.SkipWithError("the text did not come in");
                break;
            }
            editor->viewport()->repaint();
            watch.lap();
            st.PauseTiming();
            // The layout goes from the start on: the last paragraph is the last laid out.
            if (!watch.runUntil([&] { return editor->document()->lastBlock().layout()->lineCount() > 0; })) {
                st.SkipWithError("the text was not laid out");
                break;
            }
            held += watch.longestMs();
        }
        laid += double(total.nsecsElapsed()) / 1e6;
        close(editor);
        st.ResumeTiming();
    }
    st.counters["held_ms"] = benchmark::Counter(held, benchmark::Counter::kAvgIterations);
    st.counters["laid_ms"] = benchmark::Counter(laid, benchmark::Counter::kAvgIterations);
}

qint64 megabytes(const benchmark::State& st) {
    return qint64(st.range(0)) << 20;
}

void closeSubWindow(QTextEdit* editor) {
    delete editor->parentWidget();
}

void BM_OpenDiary(benchmark::State& st) {
    const Sample& s = fixture().sample(megabytes(st));
    Area a;
    shell::frmtext* diary = nullptr;
    measure(
        st, [] {},
        [&]() -> QTextEdit* {
            diary = shell::openDiaryWindow(a.area, fixture().dir.path(), QStringLiteral("600000"), s.path);
            return diary->rtfText();
        },
        [&](QTextEdit* e) { return e->document()->characterCount() == s.rtfText.size() + 1; },
        [&](QTextEdit*) {
            diary->rtfText()->document()->setModified(false);
            delete diary->parentWidget();
        });
}
BENCHMARK(BM_OpenDiary)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A paste into an empty diary of the clipboard `data`, whose text the diary then holds as `text`.
void pasteIntoDiary(benchmark::State& st, const std::function<QMimeData*()>& data, const QString& text) {
    Area a;
    shell::frmtext* diary = nullptr;
    measure(
        st,
        [&] {
            diary = shell::openDiaryWindow(a.area, fixture().dir.path(), QStringLiteral("600000"), QString());
            QApplication::clipboard()->setMimeData(data());
        },
        [&]() -> QTextEdit* {
            diary->rtfText()->paste();
            return diary->rtfText();
        },
        [&](QTextEdit* e) { return e->document()->characterCount() == text.size() + 1; },
        [&](QTextEdit*) {
            diary->rtfText()->document()->setModified(false);
            delete diary->parentWidget();
        });
}

void BM_PasteRtfIntoDiary(benchmark::State& st) {
    const Sample& s = fixture().sample(megabytes(st));
    pasteIntoDiary(
        st,
        [&] {
            auto* data = new QMimeData;
            data->setData(shell::RtfMimeType, s.rtf);
            return data;
        },
        s.rtfText);
}
BENCHMARK(BM_PasteRtfIntoDiary)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PastePlainTextIntoDiary(benchmark::State& st) {
    const Sample& s = fixture().sample(megabytes(st));
    pasteIntoDiary(
        st,
        [&] {
            auto* data = new QMimeData;
            data->setText(s.plainText);
            return data;
        },
        s.plainText);
}
BENCHMARK(BM_PastePlainTextIntoDiary)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_ReadTheBytes(benchmark::State& st) {
    const Sample& s = fixture().sample(megabytes(st));
    for (auto _ : st) {
        const auto bytes = platform::readWholeFile(s.path, qint64(1) << 30);
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_Floor_ReadTheBytes)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_Floor_OpenPlainTextInAnEditor(benchmark::State& st) {
    const Sample& s = fixture().sample(megabytes(st));
    Area a;
    measure(
        st, [] {},
        [&]() -> QTextEdit* {
            auto* editor = new QTextEdit;
            a.area.addSubWindow(editor)->show();
            editor->setPlainText(s.plainText);
            return editor;
        },
        [&](QTextEdit* e) { return e->document()->characterCount() == s.plainText.size() + 1; },
        closeSubWindow);
}
BENCHMARK(BM_Floor_OpenPlainTextInAnEditor)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Floor_PastePlainTextInAnEditor(benchmark::State& st) {
    const Sample& s = fixture().sample(megabytes(st));
    Area a;
    QTextEdit* editor = nullptr;
    measure(
        st,
        [&] {
            editor = new QTextEdit;
            a.area.addSubWindow(editor)->show();
            auto* data = new QMimeData;
            data->setText(s.plainText);
            QApplication::clipboard()->setMimeData(data);
        },
        [&]() -> QTextEdit* {
            editor->paste();
            return editor;
        },
        [&](QTextEdit* e) { return e->document()->characterCount() == s.plainText.size() + 1; },
        closeSubWindow);
}
BENCHMARK(BM_Floor_PastePlainTextInAnEditor)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
