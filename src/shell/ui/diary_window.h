// The trading diary frmtext: a child window of the main window with a rich-text box under a toolbar of
// file, clipboard, style, alignment and date/time buttons; a thin layer over shell::Diary.
#pragma once

#include "shell/diary.h"
#include "shell/unload_query.h"

#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QMdiArea;
class QThread;
class QTimer;
class QToolBar;

namespace shell {

class frmtext;

// The diary's rich-text box. Its own copy, cut, paste and drops use the diary's clipboard forms; a paste or
// drop goes to its diary window.
class DiaryTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit DiaryTextBox(frmtext& diary);

protected:
    bool event(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    frmtext& diary_;
};

class frmtext : public QWidget, public UnloadQuery, private DiaryDisplay {
    Q_OBJECT
public:
    // The size the window opens with, frame included (6870 x 4740 twips).
    static constexpr QSize OpeningSize{458, 316};

    explicit frmtext(const QString& programFolder, QWidget* parent = nullptr);
    ~frmtext() override;

    Diary& diary() { return diary_; }
    // Sets the caption, the diary's identity (a stock code or a file's full path).
    void setCaption(const QString& caption);
    // Fills the box from an RTF file; false (and said) when it cannot be read.
    bool load(const QString& path);
    // Replaces the selection with a paste; one larger than a diary may be is refused and said.
    // A large file opened, or a large paste, is read on a worker thread and put in a piece at a time, each
    // laid out as it goes in: the window answers meanwhile (repaints, scrolls, closes), its box read-only and
    // its buttons and keys off, until the whole text is in, or is refused; then ready().
    void paste(const QMimeData& data);

    DiaryTextBox* rtfText() const { return rtfText_; }
    QToolBar* tbToolBar() const { return tbToolBar_; }
    // The toolbar button of a key; nullptr for none.
    QAction* button(const QString& key) const { return buttons_.value(key); }

    // A toolbar button's command by its key; a key not on the toolbar does nothing.
    void ButtonClick(const QString& key);
    void OpenTxt();
    // "打开" once a file is chosen (empty: cancelled).
    bool openChosen(const QString& path);
    bool SaveTxt();
    void PrintText();
    void CutText();
    void CopyText();
    void PasteText();
    // A text going in is given up first: an opened file's stays unread, a paste is taken back.
    bool QueryUnload() override;
    void UnloadAgreed() override { unloadAgreed_ = true; }

    // The clock of "输入日期" and "输入时间" (tests set their own).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    // With a file set, "打印" prints into that PDF file without the print dialog.
    void setPrintFile(const QString& pdfPath) { printFile_ = pdfPath; }

signals:
    void ready();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool unloadAgreed_ = false;

    void readDocument(const QByteArray& rtf) override;
    void showDocument(std::unique_ptr<QTextDocument> read);
    using ReadDone = std::function<void(std::unique_ptr<QTextDocument>)>;
    void read(const QByteArray& rtf, qint64 atOnceBytes, ReadDone done);
    void stopReading();
    void fillIn(std::unique_ptr<DiaryFill> fill, std::function<void()> filled, std::function<void()> givenUp);
    void stopFilling();
    void setBusy(bool on);
    void endBusy();
    void Form_Resize();
    void rtfText_SelChange();
    void toggle(DiaryStyle style);
    void align(DiaryAlignment alignment);
    void insertText(const QString& text);

    QToolBar* tbToolBar_ = nullptr;
    DiaryTextBox* rtfText_ = nullptr;
    QHash<QString, QAction*> buttons_;
    QActionGroup* alignGroup_ = nullptr;
    Diary diary_;
    std::function<QDateTime()> clock_;
    QString printFile_;
    // The worker reading a large text, the flag that stops it, and the number of the latest read (a read
    // given up is not shown).
    QThread* reader_ = nullptr;
    std::shared_ptr<std::atomic_bool> stopReader_;
    int readNumber_ = 0;
    // The text going in a piece at every turn of the events, what follows once it is in, and what undoes it
    // when it is given up.
    std::unique_ptr<DiaryFill> fill_;
    std::function<void()> filled_;
    std::function<void()> givenUp_;
    QTimer* fillTimer_ = nullptr;
};

// LoadTxtForm's window: a new diary in the area with this caption, filled from `file` unless it is empty,
// then shown and made active.
frmtext* openDiaryWindow(QMdiArea& area, const QString& programFolder, const QString& caption,
                         const QString& file);

} // namespace shell
