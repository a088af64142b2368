// Opening and pasting a large diary in the diary window, 1 MB and 8 MB of RTF (Chinese and Latin text in
// mixed styles, as many paragraphs as the size holds), as 操盘日记 / 打开 and 粘贴 do: from the call until
// the whole text is in the box and its first page is painted. Beside the time, two counters: laid_ms, the
// time until the editor has laid out the whole text (which it may finish in steps while the window
// answers), and held_ms, the longest stretch until then in which the window's thread ran no event (no
// repaint, no close: what the user feels as a frozen window).
// The shapes that cost most a byte, many short lines: a column of numbers ("12.34" a line) and bare line
// ends pasted as text, and RTF of empty paragraphs ("\par" after "\par") opened and pasted.
// Floors: the same bytes read whole (the read alone), and plain text of the same size in bytes given to a
// shown Qt editor, opened (setPlainText) and pasted (Qt's own paste), measured the same way; and the same
// plain text pasted into the diary.
// The wait between events sleeps: the reader's worker thread needs a core of its own, and the output's
// context says how many the run had.
#include "diary_text.h"
#include "gui_app.h"
#include "platform/messages.h"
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
#include <sched.h>
#include <string>

namespace {

// The cores this process may run on, in the output's context: with one, the reader's worker and the window
// share it.
const bool coresSaid = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    benchmark::AddCustomContext("cores", cores > 0 ? std::to_string(cores) : std::string("unknown"));
    return true;
}();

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

// RTF of `paragraphs` empty paragraphs.
QByteArray emptyParagraphsRtf(qint64 paragraphs) {
    return "{\\rtf1 " + QByteArray("\\par").repeated(paragraphs) + '}';
}

struct Sample {
    QByteArray rtf;
    QString path;
    QString rtfText;   // the RTF's text as the diary holds it
    QString plainText; // plain text of the RTF's size in bytes
};

enum class Shape { Diary, EmptyParagraphs };

struct Fixture {
    QTemporaryDir dir;
    std::map<std::pair<Shape, qint64>, Sample> samples;
    std::map<std::pair<QString, qint64>, QString> lines;

    // A refusal is said here, not in a message box.
    platform::RecordingMessageSink said;

    Fixture() {
        ensureWidgetApp(); // before the first widget
        platform::setMessageSink(&said);
    }

    // A diary of `size` bytes, or one of `size` empty paragraphs.
    const Sample& sample(qint64 size, Shape shape = Shape::Diary) {
        auto it = samples.find({shape, size});
        if (it != samples.end())
            return it->second;
        Sample s;
        s.rtf = shape == Shape::Diary ? diaryRtf(size) : emptyParagraphsRtf(size);
        s.path = dir.filePath(QStringLiteral("%1-%2.rtf").arg(int(shape)).arg(size));
        QFile f(s.path);
        f.open(QIODevice::WriteOnly);
        f.write(s.rtf);
        f.close();
        QTextDocument doc;
        shell::readRtf(doc, s.rtf);
        s.rtfText = doc.toPlainText();
        if (shape == Shape::Diary)
            s.plainText = plainTextOfSize(s.rtfText, s.rtf.size());
        return samples.emplace(std::pair(shape, size), std::move(s)).first->second;
    }

    // `line` and a line end, `count` times.
    const QString& column(const QString& line, qint64 count) {
        QString& text = lines[{line, count}];
        if (text.isEmpty())
            text = (line + QLatin1Char('\n')).repeated(count);
        return text;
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

// The longest stretch in which the thread's event loop ran no timer: a timer of a millisecond fires at the
// first turn of the loop after each millisecond, and the longest gap between two firings, less that
// millisecond, is the longest the window could not answer. Between events the thread sleeps, leaving the
// cores to the reader.
class BusyWatch {
public:
    BusyWatch() {
        beat_.setTimerType(Qt::PreciseTimer);
        beat_.setInterval(1);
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
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        lap();
        return true;
    }
    void lap() {
        longest_ = std::max(longest_, since_.nsecsElapsed());
        since_.start();
    }
    double longestMs() const { return std::max(0.0, double(longest_) / 1e6 - 1); }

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

// Whether the diary refused the text (said it), since the last look.
bool refused() {
    const bool said = !fixture().said.texts.isEmpty();
    fixture().said.texts.clear();
    return said;
}

void closeSubWindow(QTextEdit* editor) {
    delete editor->parentWidget();
}

void openDiary(benchmark::State& st, const Sample& s) {
    Area a;
    shell::frmtext* diary = nullptr;
    measure(
        st, [] {},
        [&]() -> QTextEdit* {
            diary = shell::openDiaryWindow(a.area, fixture().dir.path(), QStringLiteral("600000"), s.path);
            return diary->rtfText();
        },
        [&](QTextEdit* e) { return e->document()->characterCount() == s.rtfText.size() + 1 || refused(); },
        [&](QTextEdit*) {
            diary->rtfText()->document()->setModified(false);
            delete diary->parentWidget();
        });
}

void BM_OpenDiary(benchmark::State& st) {
    openDiary(st, fixture().sample(megabytes(st)));
}
BENCHMARK(BM_OpenDiary)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The most empty paragraphs a diary takes, and 8 MB of them.
constexpr qint64 ParagraphsAtTheBound = shell::DiaryMaxParagraphs;
constexpr qint64 EightMegabytesOfPar = (qint64(8) << 20) / 4 - 2;

void BM_OpenDiaryOfEmptyParagraphs(benchmark::State& st) {
    openDiary(st, fixture().sample(st.range(0), Shape::EmptyParagraphs));
}
BENCHMARK(BM_OpenDiaryOfEmptyParagraphs)
    ->Arg(ParagraphsAtTheBound)
    ->Arg(EightMegabytesOfPar)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
        [&](QTextEdit* e) { return e->document()->characterCount() == text.size() + 1 || refused(); },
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

void BM_PasteRtfOfEmptyParagraphsIntoDiary(benchmark::State& st) {
    const Sample& s = fixture().sample(st.range(0), Shape::EmptyParagraphs);
    pasteIntoDiary(
        st,
        [&] {
            auto* data = new QMimeData;
            data->setData(shell::RtfMimeType, s.rtf);
            return data;
        },
        s.rtfText);
}
BENCHMARK(BM_PasteRtfOfEmptyParagraphsIntoDiary)
    ->Arg(ParagraphsAtTheBound)
    ->Arg(EightMegabytesOfPar)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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

// The most lines a paste into an empty diary may hold.
constexpr qint64 LinesAtTheBound = shell::DiaryMaxParagraphs - 1;

void pasteLinesIntoDiary(benchmark::State& st, const QString& line) {
    const QString& text = fixture().column(line, st.range(0));
    pasteIntoDiary(
        st,
        [&] {
            auto* data = new QMimeData;
            data->setText(text);
            return data;
        },
        text);
}

void BM_PasteColumnOfNumbersIntoDiary(benchmark::State& st) {
    pasteLinesIntoDiary(st, QStringLiteral("12.34"));
}
// 2 and 4 MB of them.
BENCHMARK(BM_PasteColumnOfNumbersIntoDiary)
    ->Arg(LinesAtTheBound)
    ->Arg(349'525)
    ->Arg(699'050)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PasteLineEndsIntoDiary(benchmark::State& st) {
    pasteLinesIntoDiary(st, QString());
}
// 8 MB of them.
BENCHMARK(BM_PasteLineEndsIntoDiary)
    ->Arg(LinesAtTheBound)
    ->Arg(qint64(8) << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
