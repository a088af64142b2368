// frmDataEnv "设置": the six fee boxes SetShui(0) to (5) with their labels and units in two columns, 修改
// saving them, 取消, and 设置股票数据, which closes the window unsaved and shows Pennick's data-source dialog
// beside the main window. The window's connection is open only while it reads or saves.
#pragma once

#include "accounts/fee_settings.h"
#include "accounts/ui/account_dialog.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace accounts {

class frmDataEnv : public AccountDialog {
    Q_OBJECT
public:
    explicit frmDataEnv(AccountMainWindow& main, QWidget* parent = nullptr);

    // Caption "设置", then the fee record into the boxes.
    bool Form_Load() override;
    FeeBoxes boxes() const;

    // ---- Controls, by the names the window declares.
    QFrame* Frame1 = nullptr;
    std::array<QLineEdit*, 6> SetShui{};
    std::array<QLabel*, 6> Label{};  // the label before each box
    std::array<QLabel*, 6> Unit{};   // the unit after it
    EntryButton* Command4 = nullptr; // 设置股票数据
    EntryButton* Command1 = nullptr; // 修改
    EntryButton* Command3 = nullptr; // 取消

    // ---- Events.
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace accounts
