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

// One form for every name of a file (relative, through links), so that a save finds the file a load named.
QString samePathForm(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

const std::vector<DiaryButton>& diaryButtons() {
    static const std::vector<DiaryButton> buttons = [] {
        const auto S = [](const char* text) { return QString::fromUtf8(text); };
        return std::vector<DiaryButton>{
            {S("打开"), S("打开"), S("Open"), false},
            {S("保存"), S("保存"), S("Save"), true},
            {S("打印"), S("打印"), S("Print"), true},
            {S("剪切"), S("剪切"), S("Cut"), false},
            {S("复制"), S("复制"), S("Copy"), false},
            {S("粘贴"), S("粘贴"), S("Paste"), true},
            {S("粗体"), S("粗体"), S("Bold"), false},
            {S("斜体"), S("斜体"), S("Italic"), false},
            {S("下划线"), S("下划线"), S("Underline"), true},
            {S("左对齐"), S("左对齐"), S("Align Left"), false},
            {S("置中"), S("置中"), S("Center"), false},
            {S("右对齐"), S("右对齐"), S("Align Right"), true},
            {S("输入日期"), S("输入当时日期"), S("dat"), false},
            {S("输入时间"), S("输入当时时间"), S("tim"), false},
        };
    }();
    return buttons;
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

void pasteMimeData(QTextCursor& cursor, const QMimeData& data) {
    if (data.hasFormat(RtfMimeType) && insertRtf(cursor, data.data(RtfMimeType)))
        return;
    if (data.hasText()) {
        const QString text = data.text();
        // Markup copied as text by programs that know no RTF clipboard format.
        if (text.trimmed().startsWith(QLatin1String("{\\rtf")) &&
            insertRtf(cursor, platform::encodeGbk(text)))
            return;
        cursor.insertText(text);
        return;
    }
    cursor.removeSelectedText();
}

std::optional<QString> diarySaveTarget(const QString& programFolder, const QString& caption) {
    if (caption.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        return caption;
    if (platform::isValidCode(caption))
        return platform::resolvePath(programFolder,
                                     QStringLiteral("\\txt\\") + caption + QStringLiteral(".rtf"));
    return std::nullopt;
}

QString diaryNoTargetMessage(const QString& caption) {
    return QStringLiteral("日记没有保存：窗口标题“%1”既不是股票代码，也不是 .rtf 文件。").arg(caption);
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

QString diaryUnreadTargetMessage(const QString& path) {
    return QStringLiteral("日记没有保存：\n%1\n这个文件未能读取，保存会替换其中的内容。").arg(path);
}

Diary::Diary(QTextDocument& document, QString programFolder, DiaryDisplay& display)
    : doc_(document), display_(display), programFolder_(std::move(programFolder)) {}

bool Diary::load(const QString& path) {
    const bool loaded = read(path);
    // Whatever is there and failed to load stays unread: a save of this diary must not replace it.
    if (loaded)
        unreadFiles_.remove(samePathForm(path));
    else if (QFileInfo::exists(path))
        unreadFiles_.insert(samePathForm(path));
    return loaded;
}

bool Diary::read(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        platform::messages().show(diaryReadFailedMessage(path, info.exists() ? QStringLiteral("不是文件")
                                                                             : QStringLiteral("文件不存在")));
        return false;
    }
    // Read whole or not at all: a diary cut short would be saved back without its end.
    QString error;
    const auto bytes = platform::readWholeFile(path, DiaryMaxBytes + 1, &error);
    if (!bytes) {
        platform::messages().show(diaryReadFailedMessage(path, error));
        return false;
    }
    if (bytes->size() > DiaryMaxBytes) {
        platform::messages().show(diaryReadFailedMessage(path, diaryTooLargeReason()));
        return false;
    }
    if (!looksLikeRtf(*bytes)) {
        platform::messages().show(diaryReadFailedMessage(path, QStringLiteral("不是 RTF 格式的文件")));
        return false;
    }
    display_.replacing([this, &bytes] { readRtf(doc_, *bytes); });
    doc_.setModified(false);
    return true;
}

bool Diary::openChosen(const QString& path) {
    if (path.isEmpty())
        return false;
    if (!load(path))
        return false;
    caption_ = QFileInfo(path).absoluteFilePath();
    return true;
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
    QString error;
    if (!platform::writeFileAtomically(*target, writeRtf(doc_), &error)) {
        platform::messages().show(diarySaveFailedMessage(*target, error));
        return false;
    }
    doc_.setModified(false);
    return true;
}

bool Diary::QueryUnload() {
    if (!doc_.isModified())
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
