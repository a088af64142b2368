// frmMoneyIn and frmMoneyOut: one window, twin by side. The date, the amount and the reason, 确认 writing
// one money record on a connection of its own (no refresh of the main window), 取消. Enter steps from the
// date to the amount and reason boxes and on to 确认.
#pragma once

#include "accounts/entry_records.h"
#include "accounts/ui/account_dialog.h"

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;

namespace accounts {

class MoneyEntryWindow : public AccountDialog {
    Q_OBJECT
public:
    MoneyEntryWindow(AccountMainWindow& main, MoneySide side, QWidget* parent = nullptr);

    MoneySide side() const { return side_; }
    MoneyTexts texts() const;

    // ---- Controls, by the names the window declares.
    QFrame* Frame1 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QLineEdit* Text2 = nullptr;      // amount
    QLineEdit* Text3 = nullptr;      // reason
    QLabel* Label[3] = {};           // Label1 .. Label3
    EntryButton* Command2 = nullptr; // 确认
    EntryButton* Command3 = nullptr; // 取消

    // ---- Events.
    void Command2_Click();
    void Command3_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MoneySide side_;
};

} // namespace accounts
