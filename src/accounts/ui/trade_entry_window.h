// frmBuy and frmShell: one window, twin by side. The date and five boxes, 确认 writing one trade record on
// a connection of its own and asking the main window to refresh (FrmRef), 取消. Enter steps from the date
// to the code, name, price, quantity and reason boxes and on to 确认; in frmBuy, Enter in the code box
// looks the name up in the stock list and any key typed there empties the name box.
#pragma once

#include "accounts/ui/entry_window.h"

namespace accounts {

class TradeEntryWindow : public EntryWindow {
    Q_OBJECT
public:
    TradeEntryWindow(AccountMainWindow& main, TradeSide side, QWidget* parent = nullptr);

    TradeSide side() const { return side_; }
    // The boxes as 确认 reads them.
    TradeTexts texts() const;

    QLineEdit* Text2 = nullptr; // code
    QLineEdit* Text3 = nullptr; // name
    QLineEdit* Text4 = nullptr; // price
    QLineEdit* Text5 = nullptr; // quantity
    QLineEdit* Text6 = nullptr; // reason

    void Command2_Click() override;

protected:
    bool keyIn(QObject* field, const QKeyEvent& key) override;

private:
    void Text2_KeyPress(const QKeyEvent& key);

    TradeSide side_;
};

} // namespace accounts
