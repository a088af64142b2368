// The trading diary frmtext: a child window of the main window with a rich-text box under a toolbar of
// file, clipboard, style, alignment and date/time buttons; a thin layer over shell::Diary.
#pragma once

#include "shell/diary.h"
#include "shell/unload_query.h"

#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QTextEdit>
#include <QWidget>
#include <functional>

class QAction;
class QActionGroup;
class QMdiArea;
class QToolBar;

namespace shell {

// The diary's rich-text box. Its own copy, cut, paste and drops use the diary's clipboard forms.
class DiaryTextBox : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class frmtext : public QWidget, public UnloadQuery, private DiaryDisplay {
    Q_OBJECT
public:
    // The size the window opens with, frame included (6870 x 4740 twips).
    static constexpr QSize OpeningSize{458, 316};

    explicit frmtext(const QString& programFolder, QWidget* parent = nullptr);

    Diary& diary() { return diary_; }
    // Sets the caption, the diary's identity (a stock code or a file's full path).
    void setCaption(const QString& caption);
    // Fills the box from an RTF file; false (and said) when it cannot be read.
    bool load(const QString& path);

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
    bool QueryUnload() override;
    void UnloadAgreed() override { unloadAgreed_ = true; }

    // The clock of "输入日期" and "输入时间" (tests set their own).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    // With a file set, "打印" prints into that PDF file without the print dialog.
    void setPrintFile(const QString& pdfPath) { printFile_ = pdfPath; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool unloadAgreed_ = false;

    // The load's replacement of the text, done with the box's document put aside.
    void replacing(const std::function<void()>& replaceText) override;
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
};

// LoadTxtForm's window: a new diary in the area with this caption, filled from `file` unless it is empty,
// then shown and made active.
frmtext* openDiaryWindow(QMdiArea& area, const QString& programFolder, const QString& caption,
                         const QString& file);

} // namespace shell
