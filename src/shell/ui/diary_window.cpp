// The diary window: its toolbar from the diary's button table, the box placed by the resize rule, the
// buttons' pressed states from the selection, and the commands over shell::Diary.
#include "shell/ui/diary_window.h"

#include <utility>

#include "shell/program_files.h"
#include "shell/ui/button_pictures.h"
#include "shell/ui/child_window.h"
#include "shell/ui/pictures.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>

namespace shell {

namespace {

// The resize rule's twips in pixels (15 twips a pixel, rounded).
constexpr int BoxLeft = 7;     // 100 twips
constexpr int BoxMargins = 13; // 200 twips
constexpr int WrapInset = 27;  // 400 twips

} // namespace

// ------------------------------------------------------------------------------------------ the box

QMimeData* DiaryTextBox::createMimeDataFromSelection() const {
    return selectionMimeData(textCursor());
}

bool DiaryTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source && shell::canPaste(*source);
}

void DiaryTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source)
        return;
    QTextCursor cursor = textCursor();
    pasteMimeData(cursor, *source);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// --------------------------------------------------------------------------------------- the window

frmtext::frmtext(const QString& programFolder, QWidget* parent)
    : QWidget(parent), tbToolBar_(new QToolBar(this)), rtfText_(new DiaryTextBox(this)),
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
        a->setToolTip(b.tooltip);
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

void frmtext::setCaption(const QString& caption) {
    diary_.setCaption(caption);
    setWindowTitle(caption);
}

bool frmtext::load(const QString& path) {
    const bool loaded = diary_.load(path);
    rtfText_SelChange();
    return loaded;
}

// The box lays its document out at every change and carries its caret along: fed in place, a load would
// leave the caret at the end, and showing it there, or moving it back, lays out the whole text at once.
// Put aside, the document takes the text as it would outside any window, and given back it is laid out as a
// new document is: the first page at once, the rest in steps while the box takes input, the caret at the
// start as the Windows box puts it after a load. Only the replacement itself is done aside: a message that
// a file did not open shows over the diary as it was.
void frmtext::replacing(const std::function<void()>& replaceText) {
    QTextDocument& doc = *rtfText_->document();
    // A document its control owns would be deleted when another is set: the box owns it instead.
    doc.setParent(rtfText_);
    QTextDocument aside;
    rtfText_->setDocument(&aside);
    replaceText();
    rtfText_->setDocument(&doc);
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
    if (!diary_.openChosen(path))
        return false;
    setWindowTitle(diary_.caption());
    rtfText_SelChange();
    return true;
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
        if (selected)
            printer.setPrintRange(QPrinter::Selection);
        rtfText_->print(&printer);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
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
