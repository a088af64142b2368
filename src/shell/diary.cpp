// The trading diary's rules: selection state and toggles over a QTextCursor, the clipboard forms, the save
// target and the diary document's load, save and closing question.
#include "shell/diary.h"

#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shell/rtf.h"

#include <QFileInfo>
#include <QFont>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <utility>

namespace shell {

namespace {

bool hasStyle(const QTextCharFormat& f, DiaryStyle style) {
    switch (style) {
    case DiaryStyle::Bold:
        return f.fontWeight() >= QFont::DemiBold;
    case DiaryStyle::Italic:
        return f.fontItalic();
    case DiaryStyle::Underline:
        return f.fontUnderline();
    }
    return false;
}

DiaryAlignment alignmentOf(const QTextBlockFormat& f) {
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return DiaryAlignment::Center;
    if (a & Qt::AlignJustify)
        return DiaryAlignment::Justify;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return DiaryAlignment::Right;
    return DiaryAlignment::Left;
}

Qt::Alignment qtAlignment(DiaryAlignment a) {
    switch (a) {
    case DiaryAlignment::Left:
        return Qt::AlignLeft;
    case DiaryAlignment::Center:
        return Qt::AlignHCenter;
    case DiaryAlignment::Right:
        return Qt::AlignRight;
    case DiaryAlignment::Justify:
        return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

// Tallies one style over the characters of a selection.
struct Tally {
    bool any = false;
    bool all = true;
    void add(bool has) {
        any = any || has;
        all = all && has;
    }
    StyleState state() const { return all ? StyleState::All : any ? StyleState::Mixed : StyleState::None; }
};

StyleState stateOf(bool has) {
    return has ? StyleState::All : StyleState::None;
}

// The length of text in UTF-8 (a surrogate pair is four bytes).
qint64 utf8Size(QStringView text) {
    qint64 n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        n += u < 0x80 ? 1 : u < 0x800 || c.isSurrogate() ? 2 : 3;
    }
    return n;
}

// One form for every name of a file (relative, through links), so that a save finds the file a load named.
QString samePathForm(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

const std::vector<DiaryButton>& diaryButtons() {
    // The keys of a desktop word processor. The main menu's Ctrl+O, Ctrl+P and Ctrl+I (a new chart, the
    // print of the active window, the settings) stay the main menu's: open, print and italic take the word
    // processor's other keys for them. Cut, copy and paste are the box's own keys, which the box takes
    // before any menu.
    static const std::vector<DiaryButton> buttons = [] {
        const auto S = [](const char* text) { return QString::fromUtf8(text); };
        return std::vector<DiaryButton>{
            {S("打开"), S("打开"), S("Open"), false, S("Ctrl+F12")},
            {S("保存"), S("保存"), S("Save"), true, S("Ctrl+S")},
            {S("打印"), S("打印"), S("Print"), true, S("Ctrl+Shift+F12")},
            {S("剪切"), S("剪切"), S("Cut"), false, S("Ctrl+X")},
            {S("复制"), S("复制"), S("Copy"), false, S("Ctrl+C")},
            {S("粘贴"), S("粘贴"), S("Paste"), true, S("Ctrl+V")},
            {S("粗体"), S("粗体"), S("Bold"), false, S("Ctrl+B")},
            {S("斜体"), S("斜体"), S("Italic"), false, S("Ctrl+Shift+I")},
            {S("下划线"), S("下划线"), S("Underline"), true, S("Ctrl+U")},
            {S("左对齐"), S("左对齐"), S("Align Left"), false, S("Ctrl+L")},
            {S("置中"), S("置中"), S("Center"), false, S("Ctrl+E")},
            {S("右对齐"), S("右对齐"), S("Align Right"), true, S("Ctrl+R")},
            {S("输入日期"), S("输入当时日期"), S("dat"), false, S("Alt+Shift+D")},
            {S("输入时间"), S("输入当时时间"), S("tim"), false, S("Alt+Shift+T")},
        };
    }();
    return buttons;
}

QString diaryButtonTip(const DiaryButton& button) {
    return button.shortcut.isEmpty() ? button.tooltip
                                     : button.tooltip + QStringLiteral(" (%1)").arg(button.shortcut);
}

StyleState DiarySelection::style(DiaryStyle s) const {
    switch (s) {
    case DiaryStyle::Bold:
        return bold;
    case DiaryStyle::Italic:
        return italic;
    case DiaryStyle::Underline:
        return underline;
    }
    return StyleState::None;
}

DiarySelection selectionState(const QTextCursor& cursor) {
    DiarySelection out;
    const QTextDocument* doc = cursor.document();
    if (!doc)
        return out;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    Tally bold, italic, underline;
    bool seen = false;
    std::optional<DiaryAlignment> alignment;
    bool mixedAlignment = false;
    const QTextBlock last = doc->findBlock(end);
    for (QTextBlock b = doc->findBlock(start); b.isValid(); b = b.next()) {
        const DiaryAlignment a = alignmentOf(b.blockFormat());
        if (alignment && *alignment != a)
            mixedAlignment = true;
        alignment = a;
        if (cursor.hasSelection()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.position() + f.length() <= start || f.position() >= end)
                    continue;
                seen = true;
                const QTextCharFormat format = f.charFormat();
                bold.add(hasStyle(format, DiaryStyle::Bold));
                italic.add(hasStyle(format, DiaryStyle::Italic));
                underline.add(hasStyle(format, DiaryStyle::Underline));
            }
        }
        if (b == last)
            break;
    }
    if (seen) {
        out.bold = bold.state();
        out.italic = italic.state();
        out.underline = underline.state();
    } else {
        // No character selected: the format the next typed text gets.
        const QTextCharFormat format = cursor.charFormat();
        out.bold = stateOf(hasStyle(format, DiaryStyle::Bold));
        out.italic = stateOf(hasStyle(format, DiaryStyle::Italic));
        out.underline = stateOf(hasStyle(format, DiaryStyle::Underline));
    }
    if (!mixedAlignment)
        out.alignment = alignment;
    return out;
}

StyleState toggleStyle(QTextCursor& cursor, DiaryStyle style) {
    const StyleState now = selectionState(cursor).style(style);
    if (now == StyleState::Mixed)
        return now;
    const bool on = now == StyleState::None;
    QTextCharFormat change;
    switch (style) {
    case DiaryStyle::Bold:
        change.setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case DiaryStyle::Italic:
        change.setFontItalic(on);
        break;
    case DiaryStyle::Underline:
        change.setFontUnderline(on);
        break;
    }
    cursor.mergeCharFormat(change);
    return selectionState(cursor).style(style);
}

void alignParagraphs(QTextCursor& cursor, DiaryAlignment alignment) {
    QTextBlockFormat change;
    change.setAlignment(qtAlignment(alignment));
    cursor.mergeBlockFormat(change);
}

QString dateInsertText(const QDate& date) {
    return QLatin1Char(' ') + date.toString(QStringLiteral("yyyy-M-d")) + QLatin1Char(' ');
}

QString timeInsertText(const QTime& time) {
    return QLatin1Char(' ') + time.toString(QStringLiteral("H:mm")) + QLatin1Char(' ');
}

QMimeData* selectionMimeData(const QTextCursor& cursor) {
    auto* data = new QMimeData;
    QString text = cursor.selection().toPlainText();
    // Line breaks inside a paragraph are line ends to other programs too.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    data->setText(text);
    data->setData(RtfMimeType, writeRtfSelection(cursor));
    return data;
}

bool canPaste(const QMimeData& data) {
    return data.hasFormat(RtfMimeType) || data.hasText();
}

qint64 PasteContent::bytes() const {
    if (rtf)
        return rtf->size();
    return text ? utf8Size(*text) : 0;
}

PasteContent pasteContent(const QMimeData& data) {
    PasteContent content;
    if (data.hasFormat(RtfMimeType)) {
        QByteArray rtf = data.data(RtfMimeType);
        if (looksLikeRtf(rtf)) {
            content.rtf = std::move(rtf);
            return content;
        }
    }
    if (!data.hasText())
        return content;
    QString text = data.text();
    // Markup copied as text by programs that know no RTF clipboard format.
    if (text.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        QByteArray rtf = platform::encodeGbk(text);
        if (looksLikeRtf(rtf)) {
            content.rtf = std::move(rtf);
            return content;
        }
    }
    content.text = std::move(text);
    return content;
}

bool pasteWithinBytes(const PasteContent& content) {
    if (content.bytes() <= DiaryMaxBytes)
        return true;
    platform::messages().show(diaryPasteTooLargeMessage());
    return false;
}

namespace {

// Where QTextCursor::insertText starts a new paragraph: also at the two characters that mark a frame's
// start and end inside a document. A CR followed by LF is one break, at the LF.
bool breaksParagraph(QStringView text, qsizetype i) {
    switch (text[i].unicode()) {
    case u'\n':
    case QChar::ParagraphSeparator:
    case 0xfdd0:
    case 0xfdd1:
        return true;
    case u'\r':
        return i + 1 == text.size() || text[i + 1] != u'\n';
    default:
        return false;
    }
}

} // namespace

qint64 paragraphBreaks(QStringView text) {
    qint64 n = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        n += breaksParagraph(text, i) ? 1 : 0;
    return n;
}

bool pasteFits(const QTextCursor& at, qint64 breaks) {
    const QTextDocument* doc = at.document();
    if (!doc)
        return false;
    // The selection's paragraph ends go with it.
    const qint64 removed =
        doc->findBlock(at.selectionEnd()).blockNumber() - doc->findBlock(at.selectionStart()).blockNumber();
    if (doc->blockCount() - removed + breaks <= DiaryMaxParagraphs)
        return true;
    platform::messages().show(diaryPasteTooManyParagraphsMessage());
    return false;
}

DiaryFill::DiaryFill(const QTextCursor& at, std::unique_ptr<QTextDocument> text)
    : at_(at), document_(std::move(text)) {}

DiaryFill::DiaryFill(const QTextCursor& at, QString text) : at_(at), text_(std::move(text)) {
    // insertText(text) takes the format there before the selection goes: so does every piece.
    format_ = at_.charFormat();
    format_.clearProperty(QTextFormat::ObjectType);
}

DiaryFill::~DiaryFill() = default;

bool DiaryFill::step() {
    if (std::exchange(started_, true))
        at_.joinPreviousEditBlock();
    else
        at_.beginEditBlock();
    if (document_) {
        // A piece ends before a paragraph end, and the next begins with it: the paragraph it starts is
        // inserted with its own format, as a copy of the whole inserts it.
        const int end = document_->characterCount() - 1;
        QTextBlock last = document_->findBlock(int(next_));
        if (next_ > 0)
            last = last.next(); // the paragraph the piece's first paragraph end starts
        for (int n = 1; n < FillParagraphs && last.next().isValid() &&
                        last.position() + last.length() - next_ < FillChars;
             ++n)
            last = last.next();
        const int to = std::min(end, last.position() + last.length() - 1);
        QTextCursor piece(document_.get());
        piece.setPosition(int(next_));
        piece.setPosition(to, QTextCursor::KeepAnchor);
        if (piece.hasSelection())
            at_.insertFragment(QTextDocumentFragment(piece));
        else
            at_.removeSelectedText();
        next_ = to;
        at_.endEditBlock();
        return next_ >= end;
    }
    // Plain text: a piece ends after a paragraph break.
    qsizetype to = next_;
    for (int breaks = 0; to < text_.size();) {
        if (breaksParagraph(text_, to++) && (++breaks == FillParagraphs || to - next_ >= FillChars))
            break;
    }
    if (to > next_)
        at_.insertText(text_.mid(next_, to - next_), format_);
    else
        at_.removeSelectedText();
    next_ = to;
    at_.endEditBlock();
    return next_ >= text_.size();
}

std::optional<QString> diarySaveTarget(const QString& programFolder, const QString& caption) {
    // A caption of four characters or fewer names no diary: a stray search text ("x"), or ".rtf" alone.
    if (caption.size() <= 4)
        return std::nullopt;
    if (caption.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return caption;
    if (platform::isValidCode(caption))
        return platform::resolvePath(programFolder,
                                     QStringLiteral("\\txt\\") + caption + QStringLiteral(".rtf"));
    return std::nullopt;
}

QString diaryNoTargetMessage(const QString& caption) {
    return QStringLiteral(
               "日记没有保存：窗口标题“%1”既不是股票代码（5 到 8 个字母或数字），也不是 .rtf 文件。")
        .arg(caption);
}

QString diarySaveFailedMessage(const QString& path, const QString& error) {
    return QStringLiteral("日记保存失败：\n%1\n%2").arg(path, error);
}

QString diaryReadFailedMessage(const QString& path, const QString& error) {
    return QStringLiteral("日记读取失败：\n%1\n%2").arg(path, error);
}

QString diaryTooLargeReason() {
    return QStringLiteral("文件大于 %1 MB").arg(DiaryMaxBytes >> 20);
}

namespace {

// "10 万段": the paragraph bound in ten thousands.
QString paragraphBound() {
    return QStringLiteral("%1 万段").arg(DiaryMaxParagraphs / 10'000);
}

} // namespace

QString diaryTooManyParagraphsReason() {
    return QStringLiteral("文件多于 ") + paragraphBound();
}

QString diaryTooLargeToSaveReason() {
    return QStringLiteral("日记大于 %1 MB，保存后不能再打开；请删去一部分内容后再保存。")
        .arg(DiaryMaxBytes >> 20);
}

QString diaryTooManyParagraphsToSaveReason() {
    return QStringLiteral("日记多于 %1，保存后不能再打开；请删去一部分内容后再保存。").arg(paragraphBound());
}

QString diaryPasteTooLargeMessage() {
    return QStringLiteral("没有粘贴：剪贴板中的内容大于 %1 MB，超过日记的上限。").arg(DiaryMaxBytes >> 20);
}

QString diaryPasteTooManyParagraphsMessage() {
    return QStringLiteral("没有粘贴：粘贴后日记将多于 %1，超过日记的上限。").arg(paragraphBound());
}

std::unique_ptr<QTextDocument> readDiaryDocument(const QByteArray& rtf, const QFont& font,
                                                 const std::atomic_bool* stop) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(font);
    if (!readRtf(*doc, rtf, stop, DiaryMaxParagraphs))
        return nullptr;
    return doc;
}

QString diaryUnreadTargetMessage(const QString& path) {
    return QStringLiteral("日记没有保存：\n%1\n这个文件未能读取，保存会替换其中的内容。").arg(path);
}

Diary::Diary(QTextDocument& document, QString programFolder, DiaryDisplay& display)
    : doc_(&document), display_(display), programFolder_(std::move(programFolder)) {}

bool Diary::load(const QString& path) {
    return read(path, std::nullopt);
}

bool Diary::openChosen(const QString& path) {
    if (path.isEmpty())
        return false;
    return read(path, QFileInfo(path).absoluteFilePath());
}

namespace {

// The bytes of a diary file, read whole, when it is RTF within the bound; else the failure said.
std::optional<QByteArray> readDiaryFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        platform::messages().show(diaryReadFailedMessage(path, info.exists() ? QStringLiteral("不是文件")
                                                                             : QStringLiteral("文件不存在")));
        return std::nullopt;
    }
    // Read whole or not at all: a diary cut short would be saved back without its end.
    QString error;
    auto bytes = platform::readWholeFile(path, DiaryMaxBytes + 1, &error);
    if (!bytes) {
        platform::messages().show(diaryReadFailedMessage(path, error));
        return std::nullopt;
    }
    if (bytes->size() > DiaryMaxBytes) {
        platform::messages().show(diaryReadFailedMessage(path, diaryTooLargeReason()));
        return std::nullopt;
    }
    if (!looksLikeRtf(*bytes)) {
        platform::messages().show(diaryReadFailedMessage(path, QStringLiteral("不是 RTF 格式的文件")));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool Diary::read(const QString& path, const std::optional<QString>& caption) {
    const QString file = samePathForm(path);
    const std::optional<QByteArray> bytes = readDiaryFile(path);
    if (!bytes) {
        // Whatever is there and failed to load stays unread: a save of this diary must not replace it.
        if (QFileInfo::exists(path))
            unreadFiles_.insert(file);
        return false;
    }
    // Nor may a save replace the file while its text is not in yet.
    unreadFiles_.insert(file);
    reading_ = Reading{file, path, caption};
    display_.readDocument(*bytes);
    return true;
}

bool Diary::readFits(const QTextDocument& read) {
    if (!reading_ || read.blockCount() <= DiaryMaxParagraphs)
        return true;
    platform::messages().show(diaryReadFailedMessage(reading_->path, diaryTooManyParagraphsReason()));
    reading_.reset(); // the file stays unread
    return false;
}

void Diary::documentRead(QTextDocument& document) {
    doc_ = &document;
    doc_->setModified(false);
    if (!reading_)
        return;
    unreadFiles_.remove(reading_->file);
    if (reading_->caption)
        caption_ = *reading_->caption;
    reading_.reset();
}

bool Diary::SaveTxt() {
    const std::optional<QString> target = diarySaveTarget(programFolder_, caption_);
    if (!target) {
        platform::messages().show(diaryNoTargetMessage(caption_));
        return false;
    }
    if (unreadFiles_.contains(samePathForm(*target))) {
        platform::messages().show(diaryUnreadTargetMessage(*target));
        return false;
    }
    // A diary is read only up to the bounds: a larger file would never open again.
    if (doc_->blockCount() > DiaryMaxParagraphs) {
        platform::messages().show(diarySaveFailedMessage(*target, diaryTooManyParagraphsToSaveReason()));
        return false;
    }
    const QByteArray rtf = writeRtf(*doc_);
    if (rtf.size() > DiaryMaxBytes) {
        platform::messages().show(diarySaveFailedMessage(*target, diaryTooLargeToSaveReason()));
        return false;
    }
    QString error;
    if (!platform::writeFileAtomically(*target, rtf, &error)) {
        platform::messages().show(diarySaveFailedMessage(*target, error));
        return false;
    }
    doc_->setModified(false);
    return true;
}

bool Diary::QueryUnload() {
    if (!doc_->isModified())
        return true;
    switch (
        platform::messages().show(DiaryChangedQuestion, caption_, platform::MessageButtons::YesNoCancel)) {
    case platform::MessageAnswer::Yes:
        return SaveTxt();
    case platform::MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

} // namespace shell
