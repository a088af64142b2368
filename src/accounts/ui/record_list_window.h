// frmZjin (the money records, statement 14) and frmCha (one code's trades, statement 10): one window, twin
// by kind. The grid filled at load by SeachA on the window's own connection, held until it closes; a right
// press opens the popup "文件" whose "删除" removes the current row's record and fills the list again.
#pragma once

#include "accounts/account_db.h"
#include "accounts/flex_grid_model.h"
#include "accounts/record_grid.h"
#include "accounts/ui/account_dialog.h"

#include <optional>

class QMenu;
class QAction;

namespace accounts {

class FlexGridView;

class RecordListWindow : public AccountDialog {
    Q_OBJECT
public:
    enum class Kind { Money, StockTrades };
    RecordListWindow(AccountMainWindow& main, Kind kind, QWidget* parent = nullptr);
    ~RecordListWindow() override;

    Kind kind() const { return kind_; }
    // frmCha's GetMame: the user, the rights and the code listed.
    void GetMame(const QString& name, const QString& power, const QString& code = {});
    const QString& Code1() const { return Code1_; }

    // Caption, connection, first fill.
    bool Form_Load() override;
    // The list query run into the grid (frmCha's stops at a failure with the engine's message).
    void SeachA();

    FlexGridModel& grid() { return grid_; }
    RecordGrid& records() { return records_; }

    // ---- Controls, by the names the window declares.
    FlexGridView* MSFlexGrid1 = nullptr;
    QMenu* mnufile = nullptr;  // "文件", only the grid's popup
    QAction* mnudel = nullptr; // "删除"

    // ---- Events.
    void MSFlexGrid1_MouseDown(Qt::MouseButton button, const QPoint& pos);
    void mnudel_Click();

private:
    Kind kind_;
    QString Code1_;
    FlexGridModel grid_;
    RecordGrid records_{grid_};
    std::optional<AccountDb> db_;
};

} // namespace accounts
