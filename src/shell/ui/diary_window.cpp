// The diary window: its toolbar from the diary's button table, the box placed by the resize rule, the
// buttons' pressed states from the selection, and the commands over shell::Diary.
#include "shell/ui/diary_window.h"

#include <utility>

#include "platform/ui/print_image.h"
#include "shell/program_files.h"
#include "shell/ui/button_pictures.h"
#include "shell/ui/child_window.h"
#include "shell/ui/pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <QToolBar>

namespace shell {

namespace {

// The resize rule's twips in pixels (15 twips a pixel, rounded).
constexpr int BoxLeft = 7;     // 100 twips
constexpr int BoxMargins = 13; // 200 twips
constexpr int WrapInset = 27;  // 400 twips

// A diary up to this size is read at once (a tenth of a second); a larger one on a worker.
constexpr qint64 ReadAtOnceBytes = 256 << 10;
// So is a paste of RTF up to this size.
constexpr qint64 PasteInPlaceBytes = 64 << 10;
// The pieces of a text that go in at once: a few hundredths of a second.
constexpr int FillAtOncePieces = 4;

} // namespace

// ------------------------------------------------------------------------------------------ the box

DiaryTextBox::DiaryTextBox(frmtext& diary) : QTextEdit(&diary), diary_(diary) {}

bool DiaryTextBox::event(QEvent* event) {
    // Ctrl+X is the box's also while it is read-only (a diary being read), never the main menu's 退出.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cut)) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

QMimeData* DiaryTextBox::createMimeDataFromSelection() const {
    return selectionMimeData(textCursor());
}

bool DiaryTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && shell::canPaste(*source);
}

void DiaryTextBox::insertFromMimeData(const QMimeData* source) {
    if (source)
        diary_.paste(*source);
}

// --------------------------------------------------------------------------------------- the window

frmtext::frmtext(const QString& programFolder, QWidget* parent)
    : QWidget(parent), tbToolBar_(new QToolBar(this)), rtfText_(new DiaryTextBox(*this)),
      diary_(*rtfText_->document(), programFolder, *this),
      clock_([] { return QDateTime::currentDateTime(); }) {
    setObjectName(QStringLiteral("frmtext"));
    setWindowIcon(programIcon());
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar_->setIconSize(QSize(DiaryIconSize, DiaryIconSize));
    tbToolBar_->setMovable(false);
    rtfText_->setObjectName(QStringLiteral("rtfText"));
    // The rich-text box's own font: what text gets where no other font was chosen.
    rtfText_->setFont(QFont(QStringLiteral("宋体"), 9));
    rtfText_->setLineWrapMode(QTextEdit::FixedPixelWidth);

    alignGroup_ = new QActionGroup(this);
    alignGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const DiaryButton& b : diaryButtons()) {
        QAction* a = tbToolBar_->addAction(diaryButtonIcon(b.image), b.key);
        a->setObjectName(b.key);
        a->setToolTip(diaryButtonTip(b));
        // The key works wherever the focus is in this diary, and in no other window.
        a->setShortcut(QKeySequence(b.shortcut));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        const bool style = b.image == QLatin1String("Bold") || b.image == QLatin1String("Italic") ||
                           b.image == QLatin1String("Underline");
        const bool alignment = b.image == QLatin1String("Align Left") || b.image == QLatin1String("Center") ||
                               b.image == QLatin1String("Align Right");
        if (style || alignment)
            a->setCheckable(true);
        if (alignment)
            alignGroup_->addAction(a);
        buttons_.insert(b.key, a);
        connect(a, &QAction::triggered, this, [this, key = b.key] { ButtonClick(key); });
        if (b.separatorAfter)
            tbToolBar_->addSeparator();
    }

    connect(rtfText_, &QTextEdit::selectionChanged, this, &frmtext::rtfText_SelChange);
    connect(rtfText_, &QTextEdit::cursorPositionChanged, this, &frmtext::rtfText_SelChange);
    connect(rtfText_, &QTextEdit::currentCharFormatChanged, this, &frmtext::rtfText_SelChange);
    rtfText_->document()->setModified(false);
    Form_Resize();
    rtfText_SelChange();
}

frmtext::~frmtext() {
    stopReading();
    fill_.reset();
}

void frmtext::setCaption(const QString& caption) {
    diary_.setCaption(caption);
    setWindowTitle(caption);
}

bool frmtext::load(const QString& path) {
    return diary_.load(path);
}

// A file's text is read into a new document, outside the box: fed into the shown one, every step would be
// laid out. A large file is read on a worker thread, so that the window answers meanwhile; the box keeps
// what it showed. A message that a file did not open was said before, over the diary as it was.
void frmtext::readDocument(const QByteArray& rtf) {
    read(rtf, ReadAtOnceBytes, [this](std::unique_ptr<QTextDocument> text) {
        if (text && diary_.readFits(*text))
            showDocument(std::move(text));
        else
            endBusy();
    });
}

// The text is shown in a new document that it goes into a piece at a time, each laid out as it goes in (a
// new document's own layout takes steps of many short lines at once), the caret at the start as the Windows
// box puts it after a load. The old document is shown again if the text is given up.
void frmtext::showDocument(std::unique_ptr<QTextDocument> read) {
    auto* shown = new QTextDocument(rtfText_);
    shown->setDefaultFont(read->defaultFont());
    shown->setUndoRedoEnabled(false);
    QPointer<QTextDocument> old = rtfText_->document();
    // A document its control owns would be deleted when another is set: the box owns it instead.
    old->setParent(rtfText_);
    rtfText_->setDocument(shown);
    fillIn(
        std::make_unique<DiaryFill>(QTextCursor(shown), std::move(read)),
        [this, shown, old] {
            shown->setUndoRedoEnabled(true);
            diary_.documentRead(*shown);
            delete old.data();
            setWindowTitle(diary_.caption());
            // The caret as a document set in the box has it: typing takes its paragraph's format.
            QTextCursor start(shown);
            start.setCharFormat(shown->begin().charFormat());
            rtfText_->setTextCursor(start);
            rtfText_->ensureCursorVisible();
        },
        [this, shown, old] {
            if (old)
                rtfText_->setDocument(old);
            delete shown;
        });
}

// RTF up to `atOnceBytes` is read at once, a larger text on a worker thread while the window answers.
void frmtext::read(const QByteArray& rtf, qint64 atOnceBytes, ReadDone done) {
    stopReading();
    stopFilling();
    if (rtf.size() <= atOnceBytes) {
        done(readDiaryDocument(rtf, rtfText_->document()->defaultFont()));
        return;
    }
    setBusy(true);
    auto stop = std::make_shared<std::atomic_bool>(false);
    auto read = std::make_shared<std::unique_ptr<QTextDocument>>();
    reader_ = QThread::create([rtf, font = rtfText_->document()->defaultFont(), stop, read, home = thread()] {
        *read = readDiaryDocument(rtf, font, stop.get());
        // The window's thread takes the document over.
        if (*read)
            (*read)->moveToThread(home);
    });
    reader_->setParent(this);
    stopReader_ = stop;
    connect(reader_, &QThread::finished, this, [this, read, number = ++readNumber_, done = std::move(done)] {
        if (number != readNumber_ || !reader_)
            return;      // given up
        reader_->wait(); // it has sent finished and is ending
        delete std::exchange(reader_, nullptr);
        stopReader_.reset();
        done(std::move(*read));
    });
    reader_->start();
}

// A read under way is given up: the worker stops within a few milliseconds.
void frmtext::stopReading() {
    if (!reader_)
        return;
    ++readNumber_;
    stopReader_->store(true);
    reader_->wait();
    delete std::exchange(reader_, nullptr);
    stopReader_.reset();
    setBusy(false);
}

void frmtext::paste(const QMimeData& data) {
    const QTextCursor cursor = rtfText_->textCursor();
    PasteContent content = pasteContent(data);
    // The refusal of one too large is said over the text as it is.
    if (!pasteWithinBytes(content))
        return;
    const auto fill = [this](std::unique_ptr<DiaryFill> fill) {
        fillIn(
            std::move(fill),
            [this] {
                rtfText_->setTextCursor(fill_->cursor());
                rtfText_->ensureCursorVisible();
            },
            // The pieces in are one edit: undone, the text is as it was.
            [doc = QPointer<QTextDocument>(rtfText_->document())] {
                if (doc)
                    doc->undo();
            });
    };
    if (!content.rtf) {
        const QString text = content.text.value_or(QString());
        if (pasteFits(cursor, paragraphBreaks(text)))
            fill(std::make_unique<DiaryFill>(cursor, text));
        return;
    }
    read(*content.rtf, PasteInPlaceBytes, [this, cursor, fill](std::unique_ptr<QTextDocument> text) {
        if (text && pasteFits(cursor, text->blockCount() - 1))
            fill(std::make_unique<DiaryFill>(cursor, std::move(text)));
        else
            endBusy();
    });
}

// The first pieces go in at once (a diary of a few thousand paragraphs is in before the call returns, ready
// for the keys); the rest one at every turn of the events, the window answering between two of them.
void frmtext::fillIn(std::unique_ptr<DiaryFill> fill, std::function<void()> filled,
                     std::function<void()> givenUp) {
    stopFilling();
    fill_ = std::move(fill);
    filled_ = std::move(filled);
    givenUp_ = std::move(givenUp);
    const auto step = [this] {
        if (!fill_->step())
            return false;
        fillTimer_->stop();
        const auto filled = std::exchange(filled_, nullptr);
        givenUp_ = nullptr;
        filled();
        fill_.reset();
        rtfText_SelChange();
        endBusy();
        return true;
    };
    if (!fillTimer_) {
        fillTimer_ = new QTimer(this);
        fillTimer_->setInterval(0);
    }
    fillTimer_->disconnect();
    connect(fillTimer_, &QTimer::timeout, this, step);
    for (int i = 0; i < FillAtOncePieces; ++i) {
        if (step())
            return;
    }
    setBusy(true);
    fillTimer_->start();
}

// A text going in is given up: what of it is in goes.
void frmtext::stopFilling() {
    if (!fill_)
        return;
    fillTimer_->stop();
    filled_ = nullptr;
    if (const auto givenUp = std::exchange(givenUp_, nullptr))
        givenUp();
    fill_.reset();
    setBusy(false);
}

void frmtext::endBusy() {
    setBusy(false);
    emit ready();
}

void frmtext::setBusy(bool on) {
    for (QAction* a : std::as_const(buttons_))
        a->setEnabled(!on);
    rtfText_->setReadOnly(on);
    rtfText_->viewport()->setCursor(on ? Qt::BusyCursor : Qt::IBeamCursor);
}

void frmtext::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmtext::Form_Resize() {
    const QSize client = size();
    const int toolbarHeight = tbToolBar_->sizeHint().height();
    tbToolBar_->setGeometry(0, 0, client.width(), toolbarHeight);
    // The box keeps a margin at the left, the right and the bottom; lines wrap 400 twips before its right
    // edge. Too small a window (minimised) leaves the box as it is.
    const int width = client.width() - BoxMargins;
    const int height = client.height() - toolbarHeight - BoxLeft;
    if (width <= 0 || height <= 0)
        return;
    rtfText_->setGeometry(BoxLeft, toolbarHeight, width, height);
    if (width > WrapInset)
        rtfText_->setLineWrapColumnOrWidth(width - WrapInset);
}

void frmtext::rtfText_SelChange() {
    const DiarySelection state = selectionState(rtfText_->textCursor());
    const auto press = [this](const char* key, bool down) {
        if (QAction* a = buttons_.value(QString::fromUtf8(key)))
            a->setChecked(down);
    };
    press("粗体", state.bold == StyleState::All);
    press("斜体", state.italic == StyleState::All);
    press("下划线", state.underline == StyleState::All);
    press("左对齐", state.alignment == DiaryAlignment::Left);
    press("置中", state.alignment == DiaryAlignment::Center);
    press("右对齐", state.alignment == DiaryAlignment::Right);
}

void frmtext::ButtonClick(const QString& key) {
    const auto is = [&key](const char* k) { return key == QString::fromUtf8(k); };
    if (is("打开"))
        OpenTxt();
    else if (is("保存"))
        SaveTxt();
    else if (is("打印"))
        PrintText();
    else if (is("剪切"))
        CutText();
    else if (is("复制"))
        CopyText();
    else if (is("粘贴"))
        PasteText();
    else if (is("粗体"))
        toggle(DiaryStyle::Bold);
    else if (is("斜体"))
        toggle(DiaryStyle::Italic);
    else if (is("下划线"))
        toggle(DiaryStyle::Underline);
    else if (is("左对齐"))
        align(DiaryAlignment::Left);
    else if (is("置中"))
        align(DiaryAlignment::Center);
    else if (is("右对齐"))
        align(DiaryAlignment::Right);
    else if (is("输入日期"))
        insertText(dateInsertText(clock_().date()));
    else if (is("输入时间"))
        insertText(timeInsertText(clock_().time()));
}

void frmtext::toggle(DiaryStyle style) {
    QTextCursor cursor = rtfText_->textCursor();
    toggleStyle(cursor, style);
    rtfText_->setTextCursor(cursor);
    // With no selection the flipped format is the one the box types next.
    if (!cursor.hasSelection())
        rtfText_->setCurrentCharFormat(cursor.charFormat());
    rtfText_SelChange();
}

void frmtext::align(DiaryAlignment alignment) {
    QTextCursor cursor = rtfText_->textCursor();
    alignParagraphs(cursor, alignment);
    rtfText_->setTextCursor(cursor);
    rtfText_SelChange();
}

// The date or time takes the selection's place; the clipboard is not used.
void frmtext::insertText(const QString& text) {
    QTextCursor cursor = rtfText_->textCursor();
    cursor.insertText(text);
    rtfText_->setTextCursor(cursor);
}

void frmtext::OpenTxt() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("打开"), diaryFolderPath(diary_.programFolder()),
                                     QStringLiteral("Text (*.rtf)"));
    openChosen(path);
}

bool frmtext::openChosen(const QString& path) {
    return diary_.openChosen(path);
}

bool frmtext::SaveTxt() {
    return diary_.SaveTxt();
}

void frmtext::PrintText() {
    const bool selected = rtfText_->textCursor().hasSelection();
    if (!printFile_.isEmpty()) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile_);
        printer.setDocName(windowTitle());
        if (selected)
            printer.setPrintRange(QPrinter::Selection);
        rtfText_->print(&printer);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle()); // the job's name in the printer's queue
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    platform::offerNoPageRange(dialog);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selected);
    if (selected)
        printer.setPrintRange(QPrinter::Selection);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // QTextEdit prints only the selection when the dialog's range is the selection.
    rtfText_->print(&printer);
}

void frmtext::CutText() {
    rtfText_->cut();
}

void frmtext::CopyText() {
    rtfText_->copy();
}

void frmtext::PasteText() {
    rtfText_->paste();
}

bool frmtext::QueryUnload() {
    stopReading();
    stopFilling();
    return diary_.QueryUnload();
}

void frmtext::closeEvent(QCloseEvent* event) {
    if (std::exchange(unloadAgreed_, false) || QueryUnload())
        event->accept();
    else
        event->ignore();
}

// ------------------------------------------------------------------------------------------ opening

frmtext* openDiaryWindow(QMdiArea& area, const QString& programFolder, const QString& caption,
                         const QString& file) {
    auto* diary = new frmtext(programFolder);
    diary->setCaption(caption);
    if (!file.isEmpty())
        diary->load(file);
    showChildWindow(area, diary, frmtext::OpeningSize);
    return diary;
}

} // namespace shell
