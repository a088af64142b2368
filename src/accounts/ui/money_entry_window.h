// frmMoneyIn and frmMoneyOut: one window, twin by side. The date, the amount and the reason, 确认 writing
// one money record on a connection of its own (no refresh of the main window), 取消. Enter steps from the
// date to the amount and reason boxes and on to 确认.
#pragma once

#include "accounts/ui/entry_window.h"

namespace accounts {

class MoneyEntryWindow : public EntryWindow {
    Q_OBJECT
public:
    MoneyEntryWindow(AccountMainWindow& main, MoneySide side, QWidget* parent = nullptr);

    MoneySide side() const { return side_; }
    MoneyTexts texts() const;

    QLineEdit* Text2 = nullptr; // amount
    QLineEdit* Text3 = nullptr; // reason

    void Command2_Click() override;

protected:
    bool keyIn(QObject* field, const QKeyEvent& key) override;

private:
    MoneySide side_;
};

} // namespace accounts
