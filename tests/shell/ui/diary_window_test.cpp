// The diary window offscreen, in a main window: opening from a chart window, saving, the clipboard
// buttons and keys, the style and alignment buttons, the date, printing, closing and the update command.
#include "chart/ui/chart_window.h"
#include "common/pdf_facts.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/ui/picture_box.h"
#include "shell/rich_text_fixture.h"
#include "shell/rtf.h"
#include "shell/ui/diary_window.h"
#include "shell/ui/main_commands_ui.h"
#include "shell/ui/main_window.h"
#include "shell/ui/no_browser_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <memory>

namespace {

using shell::frmtext;
using testing_rich_text::dump;

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

struct DiaryWindow : ::testing::Test {
    QTemporaryDir dir;
    chart::ChartShared shared;
    std::unique_ptr<platform::SettingsStore> store;
    std::unique_ptr<shell::frmMain> main;
    platform::RecordingMessageSink sink;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("txt"));
        shared.programFolder = dir.path();
        store = std::make_unique<platform::SettingsStore>(dir.filePath("placement.ini"));
        main = std::make_unique<shell::frmMain>(shared, *store, shell::noBrowserView);
        main->resize(900, 700);
        main->show();
        platform::setMessageSink(&sink);
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        platform::setMessageSink(nullptr);
        main.reset();
    }

    frmtext* open(const QString& caption, const QString& file = {}) {
        return shell::openDiaryWindow(*main->mdiArea(), dir.path(), caption, file);
    }
    frmtext* activeDiary() { return qobject_cast<frmtext*>(main->ActiveForm()); }
    QString diaryPath(const char* code) { return dir.filePath(QStringLiteral("txt/") + code + ".rtf"); }
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void click(frmtext* d, const char* key) {
        QAction* a = d->button(S(key));
        ASSERT_NE(a, nullptr) << key;
        a->trigger();
    }
    static void select(frmtext* d, int from, int to) {
        QTextCursor c = d->rtfText()->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        d->rtfText()->setTextCursor(c);
    }
    static void type(frmtext* d, const QString& text) { QTest::keyClicks(d->rtfText(), text); }
    // While a text is read or goes in: the box read-only, the buttons off.
    static bool busy(frmtext* d) { return d->rtfText()->isReadOnly() && !d->button(S("保存"))->isEnabled(); }
};

TEST_F(DiaryWindow, OpensFromTheChartWindowsCode) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    chartWindow->state().Text1 = QStringLiteral("600000");
    chartWindow->LoadStock();
    main->toolbarAction(16)->trigger(); // 操盘日记
    frmtext* d = activeDiary();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("600000"));
    EXPECT_TRUE(d->rtfText()->document()->isEmpty());
    EXPECT_FALSE(QFile::exists(diaryPath("600000"))); // nothing written until a save
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_EQ(d->parentWidget()->size(), frmtext::OpeningSize);

    // A second diary of the same code opens beside it, filled from the file.
    writeFile(diaryPath("600000"), "{\\rtf1 {\\b old} notes}");
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(chartWindow->parentWidget()));
    main->toolbarAction(16)->trigger();
    frmtext* second = activeDiary();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, d);
    EXPECT_EQ(second->rtfText()->toPlainText(), QStringLiteral("old notes"));
    EXPECT_FALSE(second->rtfText()->document()->isModified());
}

TEST_F(DiaryWindow, AnExistingFileThatCannotBeReadIsSaid) {
    writeFile(diaryPath("600000"), "plain words, no rich text");
    frmtext* d = open(QStringLiteral("600000"), diaryPath("600000"));
    ASSERT_EQ(sink.texts.size(), 1);
    EXPECT_TRUE(sink.texts[0].contains(diaryPath("600000")));
    EXPECT_TRUE(d->rtfText()->document()->isEmpty());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("600000"));
}

// A stray key on a chart opens the quick search with the key in the code box; the chart still shows its
// stock, and 操盘日记 opens that stock's diary, which Ctrl+S saves where the next diary of the stock finds
// it.
TEST_F(DiaryWindow, AChartsDiaryIsItsStocksAfterAStrayKey) {
    chart::frmDrawPic* chartWindow = main->NewChartWindow();
    QApplication::setActiveWindow(main.get());
    const QString code = chartWindow->state().Text1;
    ASSERT_EQ(code, QStringLiteral("1a0001")); // no last code kept
    QTest::keyClick(chartWindow->pPic1, Qt::Key_X);
    ASSERT_EQ(chartWindow->Text1->text(), QStringLiteral("x"));
    main->toolbarAction(16)->trigger(); // 操盘日记
    frmtext* d = activeDiary();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), code);
    EXPECT_EQ(QApplication::focusWidget(), d->rtfText()); // the keys go to the diary
    type(d, QStringLiteral("watch the gap"));
    QTest::keyClick(d->rtfText(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(sink.texts.isEmpty()) << sink.texts.value(0).toStdString();
    EXPECT_EQ(QDir(dir.filePath("txt")).entryList(QDir::Files), QStringList{code + ".rtf"});

    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(chartWindow->parentWidget()));
    main->toolbarAction(16)->trigger();
    frmtext* again = activeDiary();
    ASSERT_NE(again, d);
    EXPECT_EQ(again->rtfText()->toPlainText(), QStringLiteral("watch the gap"));
}

// A caption of four characters or fewer names no file: Ctrl+S says so and writes nothing; nor does a caption
// that is no code and no .rtf path.
TEST_F(DiaryWindow, ACaptionOfFourCharactersOrFewerIsNotSaved) {
    QApplication::setActiveWindow(main.get());
    for (const char* caption : {"0007", "x", "../x"}) {
        SCOPED_TRACE(caption);
        sink.texts.clear();
        frmtext* d = open(QString::fromUtf8(caption));
        d->rtfText()->setFocus();
        type(d, QStringLiteral("lost?"));
        QTest::keyClick(d->rtfText(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(sink.texts, QStringList{shell::diaryNoTargetMessage(QString::fromUtf8(caption))});
        EXPECT_TRUE(d->rtfText()->document()->isModified());
    }
    EXPECT_TRUE(QDir(dir.filePath("txt")).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("x.rtf")));

    // The box's own font, 宋体 of 9 points, is a saved file's first font.
    frmtext* d = open(QStringLiteral("60000"));
    d->rtfText()->setFocus();
    type(d, QStringLiteral("notes"));
    QTest::keyClick(d->rtfText(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = fileBytes(diaryPath("60000"));
    EXPECT_TRUE(saved.contains("{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}")) << saved.constData();
    EXPECT_TRUE(saved.contains("\\f0\\fs18 notes"));
}

// Every button has a desktop editor's key, shown in its tip, working wherever the focus is in that diary.
TEST_F(DiaryWindow, TheButtonsAnswerTheirKeys) {
    QApplication::setActiveWindow(main.get());
    frmtext* d = open(QStringLiteral("600000"));
    d->setClock([] { return QDateTime(QDate(2003, 6, 21), QTime(9, 5)); });
    d->rtfText()->setFocus();
    const auto key = [d](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(d->rtfText(), k, m);
    };
    const auto selectWord = [&] {
        key(Qt::Key_Home, Qt::NoModifier);
        key(Qt::Key_End, Qt::ShiftModifier);
    };
    type(d, QStringLiteral("gap"));
    selectWord();
    key(Qt::Key_B);
    EXPECT_TRUE(d->button(S("粗体"))->isChecked());
    key(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_U);
    EXPECT_EQ(dump(*d->rtfText()->document()), QStringLiteral("L:{b,i,u}gap"));
    key(Qt::Key_B);
    EXPECT_EQ(dump(*d->rtfText()->document()), QStringLiteral("L:{i,u}gap"));
    key(Qt::Key_E);
    EXPECT_TRUE(dump(*d->rtfText()->document()).startsWith(QStringLiteral("C:")));
    key(Qt::Key_R);
    EXPECT_TRUE(d->button(S("右对齐"))->isChecked());
    key(Qt::Key_L);
    EXPECT_TRUE(d->button(S("左对齐"))->isChecked());

    key(Qt::Key_End, Qt::NoModifier);
    key(Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_T, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral("gap 2003-6-21  9:05 "));

    key(Qt::Key_S);
    EXPECT_TRUE(sink.texts.isEmpty());
    QTextDocument back;
    ASSERT_TRUE(shell::readRtf(back, fileBytes(diaryPath("600000"))));
    EXPECT_EQ(back.toPlainText(), d->rtfText()->toPlainText());

    const QString pdf = dir.filePath("diary.pdf");
    d->setPrintFile(pdf);
    key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));

    // Cut and paste are the box's keys (Ctrl+X not the main menu's 退出); Tab types a tab.
    selectWord();
    key(Qt::Key_X);
    EXPECT_TRUE(d->rtfText()->toPlainText().isEmpty());
    key(Qt::Key_V);
    key(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral("gap 2003-6-21  9:05 \t"));
    EXPECT_TRUE(sink.texts.isEmpty()); // no closing question

    for (const shell::DiaryButton& b : shell::diaryButtons()) {
        EXPECT_EQ(d->button(b.key)->toolTip(), b.tooltip + " (" + b.shortcut + ")");
        EXPECT_EQ(d->button(b.key)->shortcut(), QKeySequence(b.shortcut));
    }
    EXPECT_EQ(d->button(S("保存"))->toolTip(), S("保存 (Ctrl+S)"));

    // Ctrl+F12: 打开's dialog, cancelled.
    QString dialogTitle;
    QTimer::singleShot(0, [&dialogTitle] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogTitle = dialog->windowTitle();
            dialog->close();
        }
    });
    key(Qt::Key_F12);
    EXPECT_EQ(dialogTitle, S("打开"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("600000"));
}

// The keys are each diary's own: with two diaries open, Ctrl+S saves the one that has the focus.
TEST_F(DiaryWindow, TheKeysAreTheFocusedDiarys) {
    QApplication::setActiveWindow(main.get());
    frmtext* first = open(QStringLiteral("600000"));
    type(first, QStringLiteral("first"));
    frmtext* second = open(QStringLiteral("600001"));
    ASSERT_EQ(QApplication::focusWidget(), second->rtfText());
    type(second, QStringLiteral("second"));
    QTest::keyClick(second->rtfText(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_FALSE(QFile::exists(diaryPath("600000")));
    QTextDocument back;
    ASSERT_TRUE(shell::readRtf(back, fileBytes(diaryPath("600001"))));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("second"));
}

TEST_F(DiaryWindow, AFileOpenedElsewhereSavesBackThere) {
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath("plan.rtf");
    writeFile(path, "{\\rtf1 plan}");
    frmtext* d = open(QStringLiteral("600000"));
    ASSERT_TRUE(d->openChosen(path));
    EXPECT_EQ(d->windowTitle(), path);
    EXPECT_EQ(d->parentWidget()->windowTitle(), path);
    d->rtfText()->moveCursor(QTextCursor::End);
    type(d, QStringLiteral(" B"));
    click(d, "保存");
    QTextDocument back;
    ASSERT_TRUE(shell::readRtf(back, fileBytes(path)));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("plan B"));
    EXPECT_FALSE(QFile::exists(diaryPath("600000")));
}

// A long diary opens at its start, as the Windows box shows a loaded file, both from the chart window's code
// and by 打开; the text is the box's own afterwards (typed into, saved, asked about).
TEST_F(DiaryWindow, ALongDiaryOpensAtItsStart) {
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 3000; ++i)
        rtf += "entry " + QByteArray::number(i) + "\\par ";
    rtf += "last}";
    writeFile(diaryPath("600000"), rtf);
    writeFile(dir.filePath("other.rtf"), rtf);
    frmtext* d = open(QStringLiteral("600000"), diaryPath("600000"));
    const auto atStart = [](frmtext* w) {
        EXPECT_EQ(w->rtfText()->document(), &w->diary().document());
        EXPECT_EQ(w->rtfText()->document()->blockCount(), 3001);
        EXPECT_EQ(w->rtfText()->textCursor().position(), 0);
        EXPECT_FALSE(w->rtfText()->textCursor().hasSelection());
        EXPECT_EQ(w->rtfText()->verticalScrollBar()->value(), 0);
    };
    atStart(d);
    ASSERT_TRUE(d->openChosen(dir.filePath("other.rtf")));
    atStart(d);
    EXPECT_TRUE(sink.texts.isEmpty());

    type(d, QStringLiteral("new "));
    EXPECT_TRUE(d->rtfText()->toPlainText().startsWith(QStringLiteral("new entry 0\n")));
    EXPECT_TRUE(d->diary().document().isModified());
    click(d, "保存");
    QTextDocument back;
    ASSERT_TRUE(shell::readRtf(back, fileBytes(dir.filePath("other.rtf"))));
    EXPECT_EQ(back.toPlainText(), d->rtfText()->toPlainText());
    EXPECT_TRUE(back.toPlainText().endsWith(QStringLiteral("\nlast")));
}

// A message box runs its own event loop over the window, in which the box repaints whatever it is exposed:
// while the message says why a file did not open, the box shows the diary as it was, and afterwards the
// caret, the view and the changes are where the user left them.
TEST_F(DiaryWindow, AFileThatDoesNotOpenLeavesTheDiaryAsItWasShown) {
    struct ModalSink : platform::RecordingMessageSink {
        frmtext* window = nullptr;
        QTextDocument* shownDocument = nullptr;
        QString shownText;
        platform::MessageAnswer show(const QString& text, const QString& title,
                                     platform::MessageButtons buttons) override {
            shownDocument = window->rtfText()->document();
            shownText = shownDocument->toPlainText();
            return RecordingMessageSink::show(text, title, buttons);
        }
    } modal;

    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < 400; ++i)
        rtf += "entry " + QByteArray::number(i) + "\\par ";
    rtf += "last}";
    writeFile(diaryPath("600000"), rtf);
    writeFile(dir.filePath("plain.rtf"), "plain words, no rich text");
    // One byte over the bound, and quick to lay out: a wrong bound fails here at once.
    writeFile(dir.filePath("huge.rtf"), testing_rich_text::rtfOfSize(shell::DiaryMaxBytes + 1));
    frmtext* d = open(QStringLiteral("600000"), diaryPath("600000"));
    type(d, QStringLiteral("new "));
    QTextCursor c = d->rtfText()->textCursor();
    c.setPosition(2000);
    d->rtfText()->setTextCursor(c);
    const int scrolled = d->rtfText()->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    const QString before = d->rtfText()->toPlainText();

    modal.window = d;
    platform::setMessageSink(&modal);
    for (const char* file : {"plain.rtf", "huge.rtf", "missing.rtf"}) {
        SCOPED_TRACE(file);
        modal.texts.clear();
        EXPECT_FALSE(d->openChosen(dir.filePath(file)));
        ASSERT_EQ(modal.texts.size(), 1);
        EXPECT_EQ(modal.shownDocument, &d->diary().document()) << "the box showed another document";
        EXPECT_EQ(modal.shownText, before);
        EXPECT_EQ(d->rtfText()->document(), &d->diary().document());
        EXPECT_EQ(d->rtfText()->toPlainText(), before);
        EXPECT_EQ(d->rtfText()->textCursor().position(), 2000);
        EXPECT_EQ(d->rtfText()->verticalScrollBar()->value(), scrolled);
        EXPECT_TRUE(d->diary().document().isModified());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("600000"));
    }
}

// RTF of `lines` paragraphs "entry N", the first `bold` of them bold.
QByteArray entriesRtf(int lines, int bold = 0) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936 ";
    for (int i = 0; i < lines; ++i)
        rtf += (i < bold ? "{\\b entry " : "{entry ") + QByteArray::number(i) + "}\\par ";
    rtf += "last}";
    return rtf;
}

// A large diary is read on a worker: the window opens at once and answers (the read can be given up by
// closing it); until the text is in, nothing can be typed or saved over the file.
TEST_F(DiaryWindow, ALargeDiaryIsReadWhileTheWindowAnswers) {
    QApplication::setActiveWindow(main.get());
    const QByteArray rtf = entriesRtf(30000, 10);
    ASSERT_GT(rtf.size(), 300 << 10);
    writeFile(diaryPath("600000"), rtf);
    frmtext* d = open(QStringLiteral("600000"), diaryPath("600000"));
    QSignalSpy ready(d, &frmtext::ready);
    EXPECT_TRUE(busy(d));
    EXPECT_TRUE(d->rtfText()->isReadOnly());
    EXPECT_TRUE(d->rtfText()->document()->isEmpty());
    d->rtfText()->setFocus();
    type(d, QStringLiteral("typed"));
    QTest::keyClick(d->rtfText(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(d->button(S("保存"))->isEnabled());
    EXPECT_TRUE(fileBytes(diaryPath("600000")) == rtf);
    // Ctrl+X stays the box's, read-only as it is: not the main menu's 退出.
    QSignalSpy ended(main.get(), &shell::frmMain::programEnd);
    QTest::keyClick(d->rtfText(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(main->isVisible());
    d->rtfText()->viewport()->repaint();

    ASSERT_TRUE(ready.wait(60000));
    EXPECT_FALSE(busy(d));
    EXPECT_EQ(d->rtfText()->document()->blockCount(), 30001);
    EXPECT_TRUE(d->rtfText()->toPlainText().startsWith(QStringLiteral("entry 0\nentry 1\n")));
    EXPECT_EQ(d->rtfText()->textCursor().position(), 0);
    EXPECT_EQ(d->rtfText()->document(), &d->diary().document());
    EXPECT_FALSE(d->diary().document().isModified());
    EXPECT_TRUE(d->button(S("保存"))->isEnabled());
    EXPECT_TRUE(sink.texts.isEmpty());
    // The box's font stays the text's default.
    type(d, QStringLiteral("new "));
    QTest::keyClick(d->rtfText(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = fileBytes(diaryPath("600000"));
    EXPECT_TRUE(saved.contains("{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"))
        << saved.left(200).constData();
    EXPECT_TRUE(saved.contains("\\f0\\fs18 new ")) << saved.left(300).constData();

    // Closed while it reads: it closes at once, asking nothing, and the file stays.
    QPointer<frmtext> closing = open(QStringLiteral("600000"), diaryPath("600000"));
    ASSERT_TRUE(busy(closing));
    closing->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_TRUE(fileBytes(diaryPath("600000")) == saved);
}

// Closing a diary while it is read stops the reader: the close takes a small part of the time a whole read
// of the same file takes, timed here.
TEST_F(DiaryWindow, ClosingADiaryWhileItIsReadStopsTheReader) {
    // Near the bound in bytes, within it in paragraphs.
    const QByteArray paragraph =
        "{\\b 2003-6-21} \\'c2\\'f2\\'c8\\'eb 600000 \\'c6\\'d6\\'b7\\'a2\\'d2\\'f8"
        "\\'d0\\'d0 1000 \\'b9\\'c9\\'a3\\'ac 10.5 {\\cf1 \\'d6\\'b9\\'cb\\'f0 9.8}\\par\r\n";
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936{\\colortbl ;\\red255\\green0\\blue0;}" +
                           paragraph.repeated((shell::DiaryMaxBytes - 100) / paragraph.size()) + "}";
    ASSERT_GT(rtf.size(), shell::DiaryMaxBytes - 200);
    ASSERT_LT(rtf.size() / paragraph.size(), shell::DiaryMaxParagraphs);
    writeFile(diaryPath("600000"), rtf);

    QPointer<frmtext> closing = open(QStringLiteral("600000"), diaryPath("600000"));
    ASSERT_TRUE(busy(closing));
    QElapsedTimer timer;
    timer.start();
    closing->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 closed = timer.nsecsElapsed();
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(sink.texts.isEmpty());

    timer.restart();
    const auto whole = shell::readDiaryDocument(rtf, QFont(QStringLiteral("宋体"), 9));
    const qint64 read = timer.nsecsElapsed();
    ASSERT_NE(whole, nullptr);
    EXPECT_LT(closed * 5, read) << "closed in " << closed / 1'000'000 << " ms, read in " << read / 1'000'000
                                << " ms";
}

// The pieces of a text that go in at once, before the window's events run.
constexpr int FillAtOncePieces = 4;

// How text goes into a diary's box: each change's new paragraphs, whether each change was laid out as it
// went in, and whether the window's events ran between two changes (a timer of 0 ms fires at every turn).
struct PieceWatch {
    QTimer beat;
    int beats = 0;
    int lastBeat = -1;
    int lastBlocks = 0;
    int changes = 0;
    int mostParagraphs = 0;
    int notLaidOut = 0;
    bool eventsBetween = true;
    explicit PieceWatch(QTextEdit* box) : lastBlocks(box->document()->blockCount()) {
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [this] { ++beats; });
        beat.start();
        QObject::connect(box, &QTextEdit::textChanged, &beat, [this, box] {
            QTextDocument* doc = box->document();
            if (doc->isEmpty()) // a new document set
                return;
            mostParagraphs = std::max(mostParagraphs, doc->blockCount() - lastBlocks);
            lastBlocks = doc->blockCount();
            const QTextBlock end = doc->findBlock(box->textCursor().position());
            notLaidOut += end.layout() && end.layout()->lineCount() > 0 ? 0 : 1;
            eventsBetween = eventsBetween && (changes < FillAtOncePieces || beats > lastBeat);
            lastBeat = beats;
            ++changes;
        });
    }
};

// Many short lines go in a piece at a time, whatever the way: an open of empty paragraphs, and pastes of a
// column of numbers, of bare line ends and of empty RTF paragraphs. Each piece is laid out as it goes in and
// the window answers between two of them; the text is whole at the end, the caret after it.
TEST_F(DiaryWindow, ManyShortLinesGoInAPieceAtATime) {
    QApplication::setActiveWindow(main.get());
    const int lines = 30'000;
    struct Case {
        const char* what;
        std::function<void(frmtext*)> start;
        int blocks;
        int caret;
    };
    const QByteArray pars = "{\\rtf1 " + QByteArray("\\par").repeated(lines) + "}";
    writeFile(diaryPath("600000"), pars);
    const auto paste = [](QMimeData* data) {
        return [data](frmtext* d) {
            QApplication::clipboard()->setMimeData(data);
            QTest::keyClick(d->rtfText(), Qt::Key_V, Qt::ControlModifier);
        };
    };
    auto* rtf = new QMimeData;
    rtf->setData(shell::RtfMimeType, pars);
    auto* column = new QMimeData;
    column->setText(QStringLiteral("12.34\n").repeated(lines));
    auto* ends = new QMimeData;
    ends->setText(QStringLiteral("\n").repeated(lines));
    const Case cases[] = {
        {"open", [this](frmtext* d) { d->load(diaryPath("600000")); }, lines, 0},
        {"column", paste(column), lines + 1, 6 * lines},
        {"line ends", paste(ends), lines + 1, lines},
        {"RTF", paste(rtf), lines, lines - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmtext* d = open(QStringLiteral("600000"));
        d->rtfText()->setFocus();
        QSignalSpy ready(d, &frmtext::ready);
        PieceWatch watch(d->rtfText());
        c.start(d);
        EXPECT_TRUE(busy(d));
        ASSERT_TRUE(ready.wait(60000));
        EXPECT_FALSE(busy(d));
        EXPECT_EQ(d->rtfText()->document()->blockCount(), c.blocks);
        EXPECT_EQ(d->rtfText()->document(), &d->diary().document());
        EXPECT_EQ(d->rtfText()->textCursor().position(), c.caret);
        EXPECT_GE(watch.changes, lines / shell::DiaryFill::FillParagraphs);
        EXPECT_LE(watch.mostParagraphs, shell::DiaryFill::FillParagraphs);
        // The pieces into an empty text that go in at once are laid out as a new text is, in steps.
        EXPECT_LE(watch.notLaidOut, FillAtOncePieces) << "pieces not laid out as they went in";
        EXPECT_TRUE(watch.eventsBetween) << "two pieces went in without the window's events between";
        EXPECT_TRUE(sink.texts.isEmpty());
    }
}

// A paste larger than a diary may be is refused and said; a large one goes in a piece at a time into the text
// shown: the window answers until it is in, the caret is at its end, and it is one step to undo. Closed
// while it goes in, the window takes it back.
TEST_F(DiaryWindow, ALargePasteGoesInAPieceAtATime) {
    QApplication::setActiveWindow(main.get());
    frmtext* d = open(QStringLiteral("600000"));
    QString old;
    for (int i = 0; i < 20000; ++i)
        old += QStringLiteral("old line %1\n").arg(i);
    d->rtfText()->setPlainText(old);
    (void)d->rtfText()->document()->pageCount(); // all laid out
    d->rtfText()->setFocus();
    d->rtfText()->moveCursor(QTextCursor::Start);
    const auto pasteKey = [d] { QTest::keyClick(d->rtfText(), Qt::Key_V, Qt::ControlModifier); };

    auto* tooLarge = new QMimeData;
    tooLarge->setData(shell::RtfMimeType, "{\\rtf1 " + QByteArray(shell::DiaryMaxBytes, 'x') + "}");
    QApplication::clipboard()->setMimeData(tooLarge);
    pasteKey();
    ASSERT_EQ(sink.texts, QStringList{shell::diaryPasteTooLargeMessage()});
    ASSERT_FALSE(busy(d));
    EXPECT_EQ(d->rtfText()->toPlainText(), old);

    auto* large = new QMimeData;
    const QByteArray rtf = entriesRtf(8000, 3);
    ASSERT_GT(rtf.size(), 64 << 10);
    large->setData(shell::RtfMimeType, rtf);
    QApplication::clipboard()->setMimeData(large);
    QSignalSpy ready(d, &frmtext::ready);
    PieceWatch watch(d->rtfText());
    pasteKey();
    EXPECT_TRUE(busy(d));
    EXPECT_EQ(d->rtfText()->toPlainText(), old);
    ASSERT_TRUE(ready.wait(60000));
    EXPECT_FALSE(busy(d));
    EXPECT_GE(watch.changes, 8);
    EXPECT_EQ(watch.notLaidOut, 0);
    EXPECT_TRUE(watch.eventsBetween);
    const QString pasted = d->rtfText()->toPlainText();
    EXPECT_TRUE(pasted.startsWith(QStringLiteral("entry 0\nentry 1\n")));
    EXPECT_TRUE(pasted.endsWith(QStringLiteral("\nlastold line 0\nold line 1\n") + old.mid(22)));
    EXPECT_TRUE(dump(*d->rtfText()->document()).startsWith(QStringLiteral("L:{b}entry 0")));
    EXPECT_EQ(d->rtfText()->textCursor().position(), pasted.indexOf(QStringLiteral("lastold")) + 4);
    EXPECT_TRUE(d->diary().document().isModified());
    QTest::keyClick(d->rtfText(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d->rtfText()->toPlainText(), old);

    // Plain text as large goes in the same way, in the format at the caret.
    const QString words = QStringLiteral("买入 600000\n").repeated(8000);
    QApplication::clipboard()->setText(words);
    d->rtfText()->moveCursor(QTextCursor::Start);
    pasteKey();
    EXPECT_TRUE(busy(d));
    ASSERT_TRUE(ready.wait(60000));
    EXPECT_EQ(d->rtfText()->toPlainText(), words + old);
    EXPECT_EQ(d->rtfText()->textCursor().position(), words.size());
    EXPECT_EQ(sink.texts.size(), 1);

    // Closed while a paste goes in: the paste is taken back; the text otherwise unchanged since it was
    // saved, the window closes without a question.
    QTest::keyClick(d->rtfText(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(d->diary().document().isModified());
    QApplication::clipboard()->setText(words);
    pasteKey();
    ASSERT_TRUE(busy(d));
    EXPECT_NE(d->rtfText()->toPlainText(), words + old);
    sink.texts.clear();
    QPointer<frmtext> closing = d;
    EXPECT_TRUE(d->QueryUnload());
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_FALSE(busy(d));
    EXPECT_EQ(d->rtfText()->toPlainText(), words + old);
    d->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

// A diary holds at most DiaryMaxParagraphs paragraphs: a file of more is refused as one too large is (read on
// a worker, then said), and so is a paste that would give the diary more; the text shown stays.
TEST_F(DiaryWindow, TheParagraphBound) {
    QApplication::setActiveWindow(main.get());
    const int bound = shell::DiaryMaxParagraphs;
    writeFile(diaryPath("600000"), "{\\rtf1 " + QByteArray("\\par ").repeated(bound) + "end}");
    frmtext* d = open(QStringLiteral("600000"));
    type(d, QStringLiteral("one"));
    QTest::keyClick(d->rtfText(), Qt::Key_Return);
    type(d, QStringLiteral("two"));
    QSignalSpy ready(d, &frmtext::ready);
    ASSERT_TRUE(d->load(diaryPath("600000")));
    EXPECT_TRUE(busy(d));
    ASSERT_TRUE(ready.wait(60000));
    EXPECT_FALSE(busy(d));
    EXPECT_EQ(sink.texts, QStringList{shell::diaryReadFailedMessage(diaryPath("600000"),
                                                                    shell::diaryTooManyParagraphsReason())});
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(d->rtfText()->document(), &d->diary().document());

    // Two paragraphs and a paste: one paragraph end too many, then one fewer.
    sink.texts.clear();
    QApplication::clipboard()->setText(QStringLiteral("\n").repeated(bound - 1));
    QTest::keyClick(d->rtfText(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sink.texts, QStringList{shell::diaryPasteTooManyParagraphsMessage()});
    EXPECT_FALSE(busy(d));
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral("one\ntwo"));
    sink.texts.clear();
    QApplication::clipboard()->setText(QStringLiteral("\n").repeated(bound - 2));
    QTest::keyClick(d->rtfText(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(!busy(d) || ready.wait(60000));
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_EQ(d->rtfText()->document()->blockCount(), bound);
}

TEST_F(DiaryWindow, CopyAndPasteKeepBoldAndGiveOtherProgramsPlainText) {
    frmtext* d = open(QStringLiteral("600000"));
    writeFile(dir.filePath("in.rtf"), "{\\rtf1 buy {\\b now} here}");
    ASSERT_TRUE(d->load(dir.filePath("in.rtf")));
    select(d, 4, 7);
    click(d, "复制");
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->text(), QStringLiteral("now"));
    EXPECT_TRUE(clip->data(shell::RtfMimeType).contains("\\b"));

    d->rtfText()->moveCursor(QTextCursor::End);
    click(d, "粘贴");
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral("buy now herenow"));
    EXPECT_TRUE(dump(*d->rtfText()->document()).endsWith(QStringLiteral("{b}now")));

    // The box's own keys use the same forms.
    select(d, 0, 3);
    QTest::keyClick(d->rtfText(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->mimeData()->text(), QStringLiteral("buy"));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(shell::RtfMimeType));
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml());

    // Markup another program gave as plain text reads as RTF.
    QApplication::clipboard()->setText(QStringLiteral("{\\rtf1 {\\i tilt}}"));
    d->rtfText()->moveCursor(QTextCursor::Start);
    QTest::keyClick(d->rtfText(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(d->rtfText()->toPlainText().startsWith(QStringLiteral("tilt")));
    EXPECT_TRUE(dump(*d->rtfText()->document()).startsWith(QStringLiteral("L:{i}tilt")));
}

TEST_F(DiaryWindow, StyleButtonsFollowTheSelectionAndLeaveMixedOnes) {
    frmtext* d = open(QStringLiteral("600000"));
    writeFile(dir.filePath("in.rtf"), "{\\rtf1 {\\b bold} plain\\par\\qc centre}");
    ASSERT_TRUE(d->load(dir.filePath("in.rtf")));
    select(d, 0, 4);
    EXPECT_TRUE(d->button(S("粗体"))->isChecked());
    EXPECT_TRUE(d->button(S("左对齐"))->isChecked());
    select(d, 2, 7); // half bold
    EXPECT_FALSE(d->button(S("粗体"))->isChecked());
    const QString before = dump(*d->rtfText()->document());
    click(d, "粗体");
    EXPECT_EQ(dump(*d->rtfText()->document()), before);
    EXPECT_FALSE(d->button(S("粗体"))->isChecked());

    select(d, 5, 10); // "plain"
    click(d, "斜体");
    EXPECT_TRUE(d->button(S("斜体"))->isChecked());
    click(d, "下划线");
    EXPECT_TRUE(dump(*d->rtfText()->document()).contains(QStringLiteral("{i,u}plain")));

    // Across two alignments: no alignment button down; then both centred.
    select(d, 6, 13);
    EXPECT_FALSE(d->button(S("左对齐"))->isChecked());
    EXPECT_FALSE(d->button(S("置中"))->isChecked());
    click(d, "置中");
    EXPECT_TRUE(d->button(S("置中"))->isChecked());
    EXPECT_FALSE(d->button(S("右对齐"))->isChecked());
    EXPECT_TRUE(dump(*d->rtfText()->document()).startsWith(QStringLiteral("C:")));

    // No selection: the next typed text.
    d->rtfText()->moveCursor(QTextCursor::End);
    click(d, "粗体");
    EXPECT_TRUE(d->button(S("粗体"))->isChecked());
    type(d, QStringLiteral("X"));
    EXPECT_TRUE(dump(*d->rtfText()->document()).endsWith(QStringLiteral("{b}X")));
}

TEST_F(DiaryWindow, DateAndTimeReplaceTheSelectionAndLeaveTheClipboard) {
    frmtext* d = open(QStringLiteral("600000"));
    d->setClock([] { return QDateTime(QDate(2003, 6, 21), QTime(9, 5)); });
    type(d, QStringLiteral("on WORD at"));
    QApplication::clipboard()->setText(QStringLiteral("keep me"));
    select(d, 3, 7);
    click(d, "输入日期");
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral("on  2003-6-21  at"));
    d->rtfText()->moveCursor(QTextCursor::End);
    click(d, "输入时间");
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral("on  2003-6-21  at 9:05 "));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("keep me"));
}

TEST_F(DiaryWindow, ClosingAsksOnlyWhenChanged) {
    frmtext* quiet = open(QStringLiteral("600000"));
    QPointer<QWidget> quietFrame = quiet->parentWidget();
    quietFrame->close();
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_TRUE(quietFrame.isNull() || quietFrame->isHidden());

    frmtext* d = open(QStringLiteral("600000"));
    type(d, QStringLiteral("changed"));
    sink.answer = platform::MessageAnswer::Cancel;
    d->parentWidget()->close();
    EXPECT_EQ(sink.texts, QStringList{shell::DiaryChangedQuestion});
    EXPECT_TRUE(d->parentWidget()->isVisible());

    // The main window's close is refused as well.
    QSignalSpy ended(main.get(), &shell::frmMain::programEnd);
    main->close();
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(main->isVisible());

    sink.answer = platform::MessageAnswer::Yes;
    QPointer<QWidget> frame = d->parentWidget();
    frame->close();
    EXPECT_TRUE(frame.isNull() || frame->isHidden());
    EXPECT_TRUE(QFile::exists(diaryPath("600000")));
}

TEST_F(DiaryWindow, CtrlXCutsAndQuillonStaysOpen) {
    frmtext* d = open(QStringLiteral("600000"));
    QApplication::setActiveWindow(main.get());
    d->rtfText()->setFocus();
    type(d, QStringLiteral("cut this"));
    select(d, 0, 3);
    QSignalSpy ended(main.get(), &shell::frmMain::programEnd);
    QTest::keyClick(d->rtfText(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(sink.texts.isEmpty()); // no closing question: "退出" did not run
    EXPECT_EQ(d->rtfText()->toPlainText(), QStringLiteral(" this"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("cut"));
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(d->isVisible());
}

// The number of pages of a PDF file that Qt wrote.
int pdfPages(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) +
           int(pdf.count("/Type /Page ")) + int(pdf.count("/Type /Page/"));
}

TEST_F(DiaryWindow, PrintsTheSelectionOrTheWholeDiary) {
    frmtext* d = open(QStringLiteral("600000"));
    QString text;
    for (int i = 1; i <= 300; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    d->rtfText()->setPlainText(text);
    const QString whole = dir.filePath("whole.pdf");
    d->setPrintFile(whole);
    click(d, "打印");
    const QString part = dir.filePath("part.pdf");
    d->setPrintFile(part);
    select(d, 0, 6);
    click(d, "打印");
    const QByteArray wholePdf = fileBytes(whole);
    const QByteArray partPdf = fileBytes(part);
    ASSERT_TRUE(wholePdf.startsWith("%PDF"));
    ASSERT_TRUE(partPdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(partPdf), 1);
    EXPECT_GT(pdfPages(wholePdf), 2);
    // Each job named after the window's caption.
    EXPECT_EQ(testpdf::title(wholePdf).toStdString(), "600000");
    EXPECT_EQ(testpdf::title(partPdf).toStdString(), "600000");
}

// 打印's dialog offers no page range, with a selection or without: the whole diary or the selection.
TEST_F(DiaryWindow, ThePrintDialogOffersNoPageRange) {
    frmtext* d = open(QStringLiteral("600000"));
    d->rtfText()->setPlainText(QStringLiteral("line 1\nline 2\n"));
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        if (selected)
            select(d, 0, 4);
        QStringList offered;
        QTimer::singleShot(0, [&offered] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            for (const char* name : {"printAll", "printSelection", "printRange", "pagesRadioButton"}) {
                const auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(name));
                if (button && !button->isHidden() && button->isEnabled())
                    offered << QLatin1String(name) + (button->isChecked() ? QStringLiteral("*") : QString());
            }
            dialog->close();
        });
        click(d, "打印");
        EXPECT_EQ(offered.join(QLatin1Char(' ')).toStdString(),
                  selected ? "printAll printSelection*" : "printAll*");
    }
}

TEST_F(DiaryWindow, ToolbarAndLayout) {
    frmtext* d = open(QStringLiteral("600000"));
    QStringList keys, tips;
    int separators = 0;
    QStringList afterSeparator;
    QString previous;
    for (QAction* a : d->tbToolBar()->actions()) {
        if (a->isSeparator()) {
            ++separators;
            afterSeparator << previous;
            continue;
        }
        keys << a->text();
        tips << a->toolTip();
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
        previous = a->text();
    }
    EXPECT_EQ(keys.size(), 14);
    EXPECT_EQ(keys.first(), S("打开"));
    EXPECT_EQ(tips.at(12), S("输入当时日期 (Alt+Shift+D)"));
    EXPECT_EQ(separators, 5);
    EXPECT_EQ(afterSeparator, (QStringList{S("保存"), S("打印"), S("粘贴"), S("下划线"), S("右对齐")}));
    EXPECT_EQ(d->button(S("置中"))->actionGroup()->exclusionPolicy(),
              QActionGroup::ExclusionPolicy::ExclusiveOptional);

    const QRect box = d->rtfText()->geometry();
    EXPECT_EQ(box.left(), 7);
    EXPECT_EQ(box.top(), d->tbToolBar()->height());
    EXPECT_EQ(box.width(), d->width() - 13);
    EXPECT_EQ(box.bottom() + 1, d->height() - 7);
    EXPECT_EQ(d->rtfText()->lineWrapColumnOrWidth(), box.width() - 27);
    d->parentWidget()->resize(700, 500);
    EXPECT_EQ(d->rtfText()->width(), d->width() - 13);
    EXPECT_EQ(d->rtfText()->lineWrapColumnOrWidth(), d->rtfText()->width() - 27);
    // An unknown key does nothing.
    const QString before = d->rtfText()->toPlainText();
    d->ButtonClick(QStringLiteral("New"));
    EXPECT_EQ(d->rtfText()->toPlainText(), before);
}

TEST_F(DiaryWindow, ClosingQuillonAsksAChangedDiaryBeforeAnyWindowCloses) {
    main->NewChartWindow();
    frmtext* d = open(QStringLiteral("600000"));
    type(d, QStringLiteral("unsaved"));
    const int windows = int(main->mdiArea()->subWindowList().size());

    // Cancel: nothing closes, the charts included.
    sink.answer = platform::MessageAnswer::Cancel;
    EXPECT_FALSE(main->close());
    EXPECT_EQ(sink.texts, QStringList{shell::DiaryChangedQuestion});
    EXPECT_EQ(int(main->mdiArea()->subWindowList().size()), windows);
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        EXPECT_FALSE(sub->isHidden());

    // No: the diary is given up and everything closes, asking only once.
    sink.texts.clear();
    sink.answer = platform::MessageAnswer::No;
    EXPECT_TRUE(main->close());
    EXPECT_EQ(sink.texts, QStringList{shell::DiaryChangedQuestion});
    EXPECT_FALSE(QFile::exists(diaryPath("600000")));
}

struct UpdateCommand : DiaryWindow {
    QStringList started;
    int ends = 0;
    bool startWorks = true;
    void SetUp() override {
        DiaryWindow::SetUp();
        shell::MainCommands* commands = &main->commands();
        QDir(dir.path()).mkpath("programs");
        commands->setProgramFolder(dir.filePath("programs"));
        writeFile(dir.filePath("programs/nuvrel"), "#!/bin/sh\n");
        commands->setProgramStarter([this](const QString& path) {
            started << path;
            return startWorks;
        });
        commands->setImmediateEnd([this] { ++ends; });
    }
    void update() { main->action(QStringLiteral("mnuNetNuvrel"))->trigger(); }
};

TEST_F(UpdateCommand, AsksAChangedDiaryFirst) {
    main->NewChartWindow();
    frmtext* d = open(QStringLiteral("600000"));
    type(d, QStringLiteral("unsaved"));

    sink.answer = platform::MessageAnswer::Cancel;
    update();
    EXPECT_EQ(sink.texts, QStringList{shell::DiaryChangedQuestion});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(ends, 0);

    // The start fails: Quillon and the diary stay, unsaved.
    sink.answer = platform::MessageAnswer::No;
    startWorks = false;
    update();
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->rtfText()->document()->isModified());

    startWorks = true;
    update();
    EXPECT_EQ(started.size(), 2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(QFile::exists(diaryPath("600000")));
}

TEST_F(UpdateCommand, SavesWhenTheUserSaysYes) {
    frmtext* d = open(QStringLiteral("600000"));
    type(d, QStringLiteral("keep"));
    sink.answer = platform::MessageAnswer::Yes;
    update();
    EXPECT_EQ(ends, 1);
    QTextDocument back;
    ASSERT_TRUE(shell::readRtf(back, fileBytes(diaryPath("600000"))));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("keep"));

    // An unchanged diary asks nothing.
    sink.texts.clear();
    update();
    EXPECT_TRUE(sink.texts.isEmpty());
    EXPECT_EQ(ends, 2);
}

} // namespace
