// The trading diary's rules without its window: the selection's styles and alignment and their toggles,
// the clipboard forms, the inserted date and time, the file a save goes to, and the diary document with its
// caption, loading, saving and the question before closing unsaved changes.
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QtGlobal>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QFont;
class QMimeData;
class QTextDocument;

namespace shell {

// The toolbar tbToolBar, left to right: key (by which a click is dispatched), tooltip, picture, whether a
// separator follows, and the keyboard key that presses the button.
struct DiaryButton {
    QString key;
    QString tooltip;
    QString image;
    bool separatorAfter = false;
    QString shortcut; // "Ctrl+S"; a desktop editor's key, another where the main menu owns that one
};
const std::vector<DiaryButton>& diaryButtons();
// The tooltip with the button's key: "保存 (Ctrl+S)".
QString diaryButtonTip(const DiaryButton& button);

// Whether the whole, none or a part of the selection has a style.
enum class StyleState { All, None, Mixed };
enum class DiaryStyle { Bold, Italic, Underline };
enum class DiaryAlignment { Left, Center, Right, Justify };

struct DiarySelection {
    StyleState bold = StyleState::None;
    StyleState italic = StyleState::None;
    StyleState underline = StyleState::None;
    // The alignment of every paragraph the selection touches; empty when they differ.
    std::optional<DiaryAlignment> alignment;
    StyleState style(DiaryStyle s) const;
};

// With no selection the styles are those of the text typed next.
DiarySelection selectionState(const QTextCursor& cursor);
// A wholly styled selection loses the style, an unstyled one gets it, a mixed one is left as it is; with no
// selection the text typed next flips. Returns the state afterwards.
StyleState toggleStyle(QTextCursor& cursor, DiaryStyle style);
void alignParagraphs(QTextCursor& cursor, DiaryAlignment alignment);

// " 2003-6-21 " and " 9:05 ": a blank, the date or time, a blank.
QString dateInsertText(const QDate& date);
QString timeInsertText(const QTime& time);

// The clipboard: the selection as text/plain and text/rtf; a paste takes text/rtf, then plain text that is
// RTF markup (read as RTF), then plain text; with neither it only removes the selection.
inline const QString RtfMimeType = QStringLiteral("text/rtf");
QMimeData* selectionMimeData(const QTextCursor& cursor); // the caller owns it
bool canPaste(const QMimeData& data);
// What a paste takes: the RTF (text/rtf, or markup given as text), else the text; neither when the clipboard
// holds no text.
struct PasteContent {
    std::optional<QByteArray> rtf;
    std::optional<QString> text;
    // The RTF's bytes, else the text's in UTF-8.
    qint64 bytes() const;
};
PasteContent pasteContent(const QMimeData& data);
// A paste larger than a diary may be (DiaryMaxBytes) is refused whole, before it is read: false, and said.
bool pasteWithinBytes(const PasteContent& content);
// The paragraph breaks plain text puts in: line ends (CR LF one), paragraph separators.
qint64 paragraphBreaks(QStringView text);
// Whether a paste of `breaks` paragraph breaks at the cursor, in place of its selection, leaves the diary
// within DiaryMaxParagraphs; if not, said.
bool pasteFits(const QTextCursor& at, qint64 breaks);

// Text put in at a cursor a piece at a time: an editor showing the document lays out each piece as it goes
// in, and a piece is at most FillParagraphs paragraphs or, ended at the first paragraph end past it,
// FillChars characters, so that no step takes long whatever the text's shape (many short lines cost most a
// byte). The pieces are one edit, one step to undo, and give the text that one insertion of the whole
// would: of a document read from RTF (as a paste of it), or plain text in the cursor's character format.
class DiaryFill {
public:
    static constexpr int FillParagraphs = 1000;
    static constexpr int FillChars = 16 << 10;

    DiaryFill(const QTextCursor& at, std::unique_ptr<QTextDocument> text);
    DiaryFill(const QTextCursor& at, QString text);
    ~DiaryFill();

    // Puts the next piece in (the first removes the selection); true once the whole text is in.
    bool step();
    // After the text put in so far.
    const QTextCursor& cursor() const { return at_; }

private:
    QTextCursor at_;
    std::unique_ptr<QTextDocument> document_;
    QString text_;
    QTextCharFormat format_;
    qsizetype next_ = 0; // where the next piece starts, in the document or the text
    bool started_ = false;
};

// The file "保存" writes: a caption of four characters or fewer has none; one ending in ".rtf" (any case) is
// that path; a stock code is the file of the code in the program folder's txt folder; anything else has no
// file.
std::optional<QString> diarySaveTarget(const QString& programFolder, const QString& caption);

// The messages the diary gives.
inline const QString DiaryChangedQuestion = QStringLiteral("日记已修改，是否保存？");
QString diaryNoTargetMessage(const QString& caption);
QString diarySaveFailedMessage(const QString& path, const QString& error);
QString diaryReadFailedMessage(const QString& path, const QString& error);
// A diary larger than this is refused whole, never read in part (a part would be saved back without the
// rest), and so is a paste larger than this. A real diary is a few hundred kilobytes; one of 8 MB takes
// seconds to read.
inline constexpr qint64 DiaryMaxBytes = qint64(8) << 20;
// So is a diary of more paragraphs than this, and a paste that would give it more: each paragraph costs its
// layout and its memory whatever its length, and a megabyte of short lines is hundreds of thousands. 8 MB of
// trade notes (a date, a few words, a line of targets) is about 70,000.
inline constexpr int DiaryMaxParagraphs = 100'000;
QString diaryTooLargeReason();
QString diaryTooManyParagraphsReason();
QString diaryTooLargeToSaveReason();
QString diaryTooManyParagraphsToSaveReason();
QString diaryPasteTooLargeMessage();
QString diaryPasteTooManyParagraphsMessage();
QString diaryUnreadTargetMessage(const QString& path);

// A new document holding the text of `rtf` (RTF), with `font` as its default font (the box's). Null when
// `stop` was set while it was read. A text of more than DiaryMaxParagraphs paragraphs is read only until it
// has one more. It may be read on a worker thread; the caller then moves it to the thread that shows it.
std::unique_ptr<QTextDocument> readDiaryDocument(const QByteArray& rtf, const QFont& font,
                                                 const std::atomic_bool* stop = nullptr);

// What shows a diary's document. A load that has read a file whole and found RTF in it asks the display to
// read the RTF (readDiaryDocument), to hand the read text to Diary::readFits, and if it fits to show that
// text in place of the old one, calling Diary::documentRead with the document that shows it. A window reads
// a large diary on a worker thread and shows it a piece at a time, answering meanwhile.
class DiaryDisplay {
public:
    virtual void readDocument(const QByteArray& rtf) = 0;

protected:
    ~DiaryDisplay() = default;
};

// One diary: its document and its caption, which names the file (a code or a full path). Failures are
// reported through platform::messages().
class Diary {
public:
    Diary(QTextDocument& document, QString programFolder, DiaryDisplay& display);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    const QString& programFolder() const { return programFolder_; }
    QTextDocument& document() { return *doc_; }

    // Replaces the text with the RTF file's; false (text kept, the failure reported) when it cannot be
    // read, is larger than DiaryMaxBytes or holds no RTF. True once the file is read whole and found to be
    // RTF: its text is in when the display has read it (at once, or later when it reads on a worker). A
    // loaded diary is unchanged (not modified).
    bool load(const QString& path);
    // "打开" after its dialog: an empty choice does nothing; a loaded file's full path becomes the caption
    // with its text.
    bool openChosen(const QString& path);
    // The text read for the load under way. False, and said, when it has more paragraphs than a diary may:
    // the load ends there, the file left unread and the text as it was.
    bool readFits(const QTextDocument& read);
    // The display's new document, holding the text of the load under way: it becomes the diary's. The old
    // one is the display's to delete afterwards.
    void documentRead(QTextDocument& document);
    // "保存": the whole text, written whole, to diarySaveTarget. False, and said, when there is no target,
    // the target is a file this diary failed to load (its content would be lost), the text is larger or of
    // more paragraphs than a diary may be (the file would not open again), or the file cannot be written;
    // the text and the old file are kept.
    bool SaveTxt();
    // Before closing: true when nothing changed, or the user saves (successfully) or gives the changes
    // up; false when the user cancels or the save fails.
    bool QueryUnload();

private:
    bool read(const QString& path, const std::optional<QString>& caption);

    struct Reading {
        QString file;                   // in its one path form
        QString path;                   // as it was given, for messages
        std::optional<QString> caption; // the caption the diary takes with the text
    };

    QTextDocument* doc_;
    DiaryDisplay& display_;
    QString programFolder_;
    QString caption_;
    // Files failed loads left unread, and the file being read: a save must not replace them.
    QSet<QString> unreadFiles_;
    std::optional<Reading> reading_;
};

} // namespace shell
