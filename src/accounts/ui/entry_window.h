// What the trade and money entry windows share: a frame of labels left of the date picker and the boxes,
// 确认 and 取消 below, the focus order down the fields to the buttons, Tab leaving the picker, and the
// outcome of 确认's write.
#pragma once

#include "accounts/entry_records.h"
#include "accounts/ui/account_dialog.h"

#include <QList>

class QDateEdit;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace accounts {

class EntryWindow : public AccountDialog {
    Q_OBJECT
public:
    // ---- Controls, by the names the windows declare.
    QFrame* Frame1 = nullptr;
    QDateEdit* DTPicker1 = nullptr;  // a DateBox: starts on EntryStartDate, shown yyyy-M-d, with a calendar
    QList<QLabel*> Label;            // Label1 .. : the captions of the date and the boxes
    EntryButton* Command2 = nullptr; // 确认
    EntryButton* Command3 = nullptr; // 取消

    // ---- Events.
    virtual void Command2_Click() = 0;
    void Command3_Click();

protected:
    // Captions for the date and each box; the boxes named Text2 .. in order.
    EntryWindow(AccountMainWindow& main, const QString& title, const QStringList& captions, QWidget* parent);
    const QList<QLineEdit*>& boxes() const { return boxes_; }
    // 确认's write: a refusal, a failed open or a failed write shows its message and is false, the window
    // and what was typed kept; after a refusal, or a write the user declined, the focus is in `atFault`
    // with its text selected, for the box to be mended. A written row empties the boxes, puts the focus on
    // the picker (its date kept) and is true.
    bool afterWrite(const EntryWrite& write, QLineEdit* atFault = nullptr);
    // Tab out of the picker; the windows' own key handling of their fields.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key pressed in the picker or a box; true when it is taken.
    virtual bool keyIn(QObject* field, const QKeyEvent& key) = 0;

private:
    QList<QLineEdit*> boxes_;
};

} // namespace accounts
