// The trading diary's rules without its window: the selection's styles and alignment and their toggles,
// the clipboard forms, the inserted date and time, the file a save goes to, and the diary document with its
// caption, loading, saving and the question before closing unsaved changes.
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

class QMimeData;
class QTextCursor;
class QTextDocument;

namespace shell {

// The toolbar tbToolBar, left to right: key (by which a click is dispatched), tooltip, picture, and whether a
// separator follows.
struct DiaryButton {
    QString key;
    QString tooltip;
    QString image;
    bool separatorAfter = false;
};
const std::vector<DiaryButton>& diaryButtons();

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
void pasteMimeData(QTextCursor& cursor, const QMimeData& data);

// The file "保存" writes: a caption ending in ".rtf" (any case) is that path; a stock code is the file of the
// code in the program folder's txt folder; anything else (empty included) has no file.
std::optional<QString> diarySaveTarget(const QString& programFolder, const QString& caption);

// The messages the diary gives.
inline const QString DiaryChangedQuestion = QStringLiteral("日记已修改，是否保存？");
QString diaryNoTargetMessage(const QString& caption);
QString diarySaveFailedMessage(const QString& path, const QString& error);
QString diaryReadFailedMessage(const QString& path, const QString& error);
// A diary larger than this is refused whole, never read in part (a part would be saved back without the
// rest). A real diary is a few hundred kilobytes; one of 8 MB takes about a second to open.
inline constexpr qint64 DiaryMaxBytes = qint64(8) << 20;
QString diaryTooLargeReason();
QString diaryUnreadTargetMessage(const QString& path);

// What shows a diary's document. A load that has read a file whole and found RTF in it replaces the text
// inside replacing(), which calls `replaceText` once: a window lays the new text out once, rather than at
// every step, and nothing else of a load (a message saying why a file did not open) happens in there.
class DiaryDisplay {
public:
    virtual void replacing(const std::function<void()>& replaceText) = 0;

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
    QTextDocument& document() { return doc_; }

    // Replaces the text with the RTF file's; false (text kept, the failure reported) when it cannot be
    // read, is larger than DiaryMaxBytes or holds no RTF. A successful load leaves the diary unchanged (not
    // modified).
    bool load(const QString& path);
    // "打开" after its dialog: an empty choice does nothing; a loaded file's full path becomes the caption.
    bool openChosen(const QString& path);
    // "保存": the whole text, written whole, to diarySaveTarget. False, and said, when there is no target,
    // the target is a file this diary failed to load (its content would be lost), or the file cannot be
    // written; the text and the old file are kept.
    bool SaveTxt();
    // Before closing: true when nothing changed, or the user saves (successfully) or gives the changes
    // up; false when the user cancels or the save fails.
    bool QueryUnload();

private:
    bool read(const QString& path);

    QTextDocument& doc_;
    DiaryDisplay& display_;
    QString programFolder_;
    QString caption_;
    QSet<QString> unreadFiles_; // files failed loads left unread, which a save must not replace
};

} // namespace shell
