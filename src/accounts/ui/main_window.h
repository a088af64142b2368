// frmBefor, Pennick's main window: the holdings or the raw trade records in one grid, the three totals,
// the small chart of the clicked stock, the tips, the entry buttons and the toolbar of report windows.
// Closing it ends the program.
#pragma once

#include "accounts/account_db.h"
#include "accounts/flex_grid_model.h"
#include "accounts/holdings.h"
#include "accounts/record_grid.h"
#include "accounts/ui/account_windows.h"
#include "marketdata/kline.h"

#include <QMainWindow>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolBar;

namespace platform {
class PictureBox;
}

namespace accounts {

class FlexGridView;

// The fourteen tips of List1.
const QStringList& TradingTips();

class frmBefor : public QMainWindow, public AccountMainWindow {
    Q_OBJECT
public:
    explicit frmBefor(const QString& programFolder, QWidget* parent = nullptr);
    ~frmBefor() override;

    // Stores the user; nothing else. Called before Form_Load.
    void GetMame(const QString& GuName, const QString& GuPower);
    // The load (LoadMainWindow), its messages shown in order, then the totals, caption and tips. False when
    // the connection could not be opened (its message shown): the program ends.
    bool Form_Load();

    // ---- AccountMainWindow.
    AccountContext& context() override { return context_; }
    QWidget* widget() override { return this; }
    // The raw records of the user (statement 1) in the grid, columns fitted to their texts; the popup menu is
    // offered from now on. A failed read is told, and the grid keeps what it showed.
    void FrmRef() override;

    bool RawShown() const { return RawShown_; }
    const HoldingTotals& totals() const { return totals_; }
    FlexGridModel& grid() { return grid_; }

    // ---- Controls, by the names the window declares.
    QToolBar* Toolbar1 = nullptr;
    QPushButton* Command1 = nullptr; // 买人股票
    QPushButton* Command2 = nullptr; // 卖出股票
    QPushButton* Command3 = nullptr; // 存入资金
    QPushButton* Command4 = nullptr; // 提取资金
    QPushButton* Command5 = nullptr; // 持股列表
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text1 = nullptr; // 总投入资金
    QLineEdit* Text2 = nullptr; // 持股市值
    QLineEdit* Text3 = nullptr; // 亏损
    FlexGridView* MSFlexGrid1 = nullptr;
    platform::PictureBox* pPic1 = nullptr;
    QListWidget* List1 = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuDel = nullptr;
    QAction* mnuModi = nullptr;

    // ---- Events.
    void Toolbar1_ButtonClick(QAction* button);
    void Command5_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_DblClick();
    void MSFlexGrid1_MouseDown(Qt::MouseButton button, const QPoint& pos);
    void mnudel_Click();

signals:
    // The window has closed: every connection is closed and the program ends.
    void programEnds();

protected:
    // Opens an entry, report or settings window modally (the factory); tests watch it.
    virtual void openWindow(AccountWindow kind, const QString& code = {});
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void ShowHoldings();
    // Columns 1 to 7 of the holdings: as the window lays them out, wider where a text needs it (the raw
    // records fit their texts).
    void holdingWidths();
    void showTotals();
    void message(const QString& text);
    QString currentCode() const;
    const QString& programFolder() const { return context_.programFolder; }

    AccountContext context_;
    std::optional<AccountDb> db_;
    FlexGridModel grid_;
    RecordGrid records_{grid_};
    HoldingTotals totals_;
    BarSeries bars_;                     // the quotes ShowHoldings reads each close from
    std::optional<BarSeries> chartBars_; // the stock the chart shows, once a row was clicked
    bool RawShown_ = false;
};

} // namespace accounts
