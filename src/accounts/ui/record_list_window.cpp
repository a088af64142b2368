// The record lists: the grid over the whole client area, no buttons, the popup on a right press.
#include "accounts/ui/record_list_window.h"

#include "accounts/ui/flex_grid_view.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QVBoxLayout>

namespace accounts {

namespace {
constexpr int DataColWidth = 1200; // twips
} // namespace

RecordListWindow::RecordListWindow(AccountMainWindow& main, Kind kind, QWidget* parent)
    : AccountDialog(main, kind == Kind::Money ? QStringLiteral("资金记录") : QStringLiteral("个股详细记录"),
                    parent),
      kind_(kind) {
    setObjectName(kind == Kind::Money ? QStringLiteral("frmZjin") : QStringLiteral("frmCha"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    resize(560, 330);

    MSFlexGrid1 = new FlexGridView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setFont(QFont(QStringLiteral("宋体"), 9));
    MSFlexGrid1->setGrid(&grid_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(MSFlexGrid1);

    mnufile = new QMenu(QStringLiteral("文件"), this);
    mnufile->setObjectName(QStringLiteral("mnufile"));
    mnudel = mnufile->addAction(QStringLiteral("删除"));
    mnudel->setObjectName(QStringLiteral("mnudel"));
    connect(mnudel, &QAction::triggered, this, &RecordListWindow::mnudel_Click);
    connect(MSFlexGrid1, &FlexGridView::mouseDown, this, &RecordListWindow::MSFlexGrid1_MouseDown);
    // The Menu key and Shift+F10 open the menu as the right button does, for the current row.
    connect(MSFlexGrid1, &FlexGridView::menuKey, this,
            [this](const QPoint& pos) { MSFlexGrid1_MouseDown(Qt::RightButton, pos); });
}

RecordListWindow::~RecordListWindow() = default;

void RecordListWindow::GetMame(const QString& name, const QString& power, const QString& code) {
    AccountDialog::GetMame(name, power);
    Code1_ = code;
}

bool RecordListWindow::Form_Load() {
    AccountDialog::Form_Load();
    db_ = openDatabase();
    if (!db_)
        return false;
    SeachA();
    return true;
}

void RecordListWindow::SeachA() {
    if (!db_)
        return;
    Status filled = kind_ == Kind::Money ? records_.SeachA(*db_, StatementId::Funds, {GuName()})
                                         : records_.SeachA(*db_, StatementId::CodeTrades, {GuName(), Code1_},
                                                           RecordGrid::OnFailure::Stop);
    // Every amount and reason whole; a column is never narrower than a date or a name such as FundReason.
    MSFlexGrid1->fitColumnsToContents(DataColWidth);
    if (!filled && kind_ == Kind::StockTrades)
        message(filled.message());
}

void RecordListWindow::MSFlexGrid1_MouseDown(Qt::MouseButton button, const QPoint& pos) {
    if (button != Qt::RightButton)
        return;
    mnufile->popup(MSFlexGrid1->viewport()->mapToGlobal(pos));
}

void RecordListWindow::mnudel_Click() {
    if (!db_)
        return;
    if (Result<int> removed = records_.deleteCurrent(*db_, GuName()); !removed)
        message(removed.message());
}

} // namespace accounts
