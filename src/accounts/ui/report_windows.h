// frmJyrec (交易明细) and frmYkui (盈亏记录): a grid built once at load from the window's own connection,
// held until the window closes. The details window is sizable (no maximise) with its grid kept in place;
// the profit and loss window is fixed.
#pragma once

#include "accounts/account_db.h"
#include "accounts/flex_grid_model.h"
#include "accounts/reports.h"
#include "accounts/ui/account_dialog.h"

#include <optional>

namespace accounts {

class FlexGridView;

class ReportWindow : public AccountDialog {
    Q_OBJECT
public:
    ~ReportWindow() override;
    bool Form_Load() override;

    FlexGridModel& grid() { return grid_; }
    FlexGridView* MSFlexGrid1 = nullptr;

protected:
    // Client size and grid rectangle in twips.
    ReportWindow(AccountMainWindow& main, const QString& title, const QRect& gridTwips,
                 const QSize& clientTwips, QWidget* parent);
    // Builds the list; the grid has been reset to its headers.
    virtual Result<Report> build(AccountDb& db) = 0;
    virtual const QStringList& headers() const = 0;

private:
    FlexGridModel grid_;
    std::optional<AccountDb> db_;
};

class frmJyrec : public ReportWindow {
    Q_OBJECT
public:
    explicit frmJyrec(AccountMainWindow& main, QWidget* parent = nullptr);

protected:
    Result<Report> build(AccountDb& db) override;
    const QStringList& headers() const override;
};

class frmYkui : public ReportWindow {
    Q_OBJECT
public:
    explicit frmYkui(AccountMainWindow& main, QWidget* parent = nullptr);

protected:
    Result<Report> build(AccountDb& db) override;
    const QStringList& headers() const override;
};

} // namespace accounts
