// frmBefor: the controls, the load in its fixed order, and the handlers.
#include "accounts/ui/main_window.h"

#include "accounts/db_password.h"
#include "accounts/login_check.h"
#include "accounts/main_load.h"
#include "accounts/ui/account_dialog.h"
#include "accounts/ui/flex_grid_view.h"
#include "platform/messages.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/picture_box.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace accounts {

namespace {

// The picture box of the chart: 7215 by 2415 twips.
constexpr int ChartWidthTwips = 7215;
constexpr int ChartHeightTwips = 2415;
// Columns 1 to 7 of the grid as the window lays it out; the fills keep them.
constexpr int GridColWidthTwips = 1200;

// The toolbar's buttons in their order. Each action carries its button as data, and a click dispatches on
// that, so a caption can change without changing what the button does.
enum class ToolButton { Settings, Details, Profit, Money, Raw, Quit };
struct ToolButtonText {
    ToolButton button;
    const char* caption;
};
constexpr ToolButtonText ToolButtons[] = {
    {ToolButton::Settings, "设置"},  {ToolButton::Details, "交易明细"}, {ToolButton::Profit, "赢亏记录"},
    {ToolButton::Money, "资金记录"}, {ToolButton::Raw, "原始记录"},     {ToolButton::Quit, "退出"},
};

} // namespace

const QStringList& TradingTips() {
    static const QStringList tips{
        QStringLiteral("    投资是一门艺术，需"),
        QStringLiteral("要不断地学习和实践。这"),
        QStringLiteral("里给大家一点提醒。"),
        QStringLiteral("  "),
        QStringLiteral("在操作的时候，请自问："),
        QStringLiteral("  "),
        QStringLiteral("1，您的操作是否有经"),
        QStringLiteral("   过分析？"),
        QStringLiteral("  "),
        QStringLiteral("2，您的操作是否出于"),
        QStringLiteral("   一时冲动？"),
        QStringLiteral("  "),
        QStringLiteral("3，您的操作是否是最"),
        QStringLiteral("   合理的？"),
    };
    return tips;
}

frmBefor::frmBefor(const QString& programFolder, QWidget* parent) : QMainWindow(parent) {
    context_.programFolder = programFolder;
    setWindowTitle(MessageTitle);
    buildControls();
    resize(920, 640);
}

frmBefor::~frmBefor() = default;

void frmBefor::buildControls() {
    grid_.setCols(holdingColumnCount()); // the window lays the grid out for the holdings
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Toolbar1->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu); // no menu to hide the toolbar
    for (const ToolButtonText& tool : ToolButtons) {
        QAction* action = Toolbar1->addAction(QString::fromUtf8(tool.caption));
        action->setData(int(tool.button));
        // Reached with Tab like the buttons below it (a toolbar's buttons take no focus), pressed with Space
        // or Enter; a click leaves the focus where it was.
        Toolbar1->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    platform::enterPressesFocusedButton(*this);
    connect(Toolbar1, &QToolBar::actionTriggered, this, &frmBefor::Toolbar1_ButtonClick);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);

    // The entry frame, the chart and the tips side by side.
    auto* top = new QHBoxLayout;
    auto* entry = new QGroupBox(central);
    auto* entryLayout = new QGridLayout(entry);
    Command1 = new EntryButton(QStringLiteral("买人股票"), entry);
    Command2 = new EntryButton(QStringLiteral("卖出股票"), entry);
    Command3 = new EntryButton(QStringLiteral("存入资金"), entry);
    Command4 = new EntryButton(QStringLiteral("提取资金"), entry);
    Label5 = new QLabel(QStringLiteral("Pennick   v0.99"), entry);
    Label2 = new QLabel(QStringLiteral("操作平台"), entry);
    Label6 = new QLabel(readAddress(programFolder()), entry);
    Label6->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont titleFont = Label2->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    Label2->setFont(titleFont);
    entryLayout->addWidget(Label5, 0, 0, 1, 2);
    entryLayout->addWidget(Label2, 1, 0, 1, 2, Qt::AlignHCenter);
    entryLayout->addWidget(Command1, 2, 0);
    entryLayout->addWidget(Command2, 2, 1);
    entryLayout->addWidget(Command3, 3, 0);
    entryLayout->addWidget(Command4, 3, 1);
    entryLayout->addWidget(Label6, 4, 0, 1, 2);
    entryLayout->setRowStretch(5, 1);
    top->addWidget(entry);

    auto* chartFrame = new QGroupBox(central);
    auto* chartLayout = new QVBoxLayout(chartFrame);
    pPic1 = new platform::PictureBox(chartFrame);
    pPic1->setFixedSize(ChartWidthTwips / TwipsPerPixel, ChartHeightTwips / TwipsPerPixel);
    // On a screen of another pixel ratio the stock's chart is drawn again there.
    connect(pPic1, &platform::PictureBox::pixelRatioChanged, this, [this] {
        if (chartBars_)
            DrawHoldingChart(*chartBars_, pPic1->picture());
    });
    chartLayout->addWidget(pPic1);
    top->addWidget(chartFrame);

    auto* tipsFrame = new QGroupBox(central);
    auto* tipsLayout = new QVBoxLayout(tipsFrame);
    List1 = new QListWidget(tipsFrame);
    List1->setFocusPolicy(Qt::NoFocus);
    List1->setSelectionMode(QAbstractItemView::NoSelection);
    tipsLayout->addWidget(List1);
    top->addWidget(tipsFrame, 1);
    outer->addLayout(top);

    // 持股列表 and the three totals in one row above the grid.
    auto* totalsFrame = new QGroupBox(central);
    auto* totalsLayout = new QHBoxLayout(totalsFrame);
    Command5 = new EntryButton(QStringLiteral("持股列表"), totalsFrame);
    totalsLayout->addWidget(Command5);
    auto addTotal = [&](const QString& caption) {
        auto* label = new QLabel(caption, totalsFrame);
        auto* box = new QLineEdit(totalsFrame);
        box->setReadOnly(true);
        label->setBuddy(box);
        totalsLayout->addSpacing(12);
        totalsLayout->addWidget(label);
        totalsLayout->addWidget(box, 1);
        return box;
    };
    Text1 = addTotal(QStringLiteral("总投入资金"));
    Text2 = addTotal(QStringLiteral("持股市值"));
    Text3 = addTotal(QStringLiteral("亏损"));
    outer->addWidget(totalsFrame);

    MSFlexGrid1 = new FlexGridView(central);
    holdingWidths();
    MSFlexGrid1->setGrid(&grid_);
    outer->addWidget(MSFlexGrid1, 1);
    setCentralWidget(central);

    mnuEdit = new QMenu(QStringLiteral("编辑"), this);
    mnuDel = mnuEdit->addAction(QStringLiteral("删除"));
    mnuModi = mnuEdit->addAction(QStringLiteral("修改")); // no action
    connect(mnuDel, &QAction::triggered, this, &frmBefor::mnudel_Click);

    connect(Command1, &QPushButton::clicked, this, [this] { openWindow(AccountWindow::Buy); });
    connect(Command2, &QPushButton::clicked, this, [this] { openWindow(AccountWindow::Sell); });
    connect(Command3, &QPushButton::clicked, this, [this] { openWindow(AccountWindow::MoneyIn); });
    connect(Command4, &QPushButton::clicked, this, [this] { openWindow(AccountWindow::MoneyOut); });
    connect(Command5, &QPushButton::clicked, this, &frmBefor::Command5_Click);
    connect(MSFlexGrid1, &FlexGridView::clicked, this, &frmBefor::MSFlexGrid1_Click);
    connect(MSFlexGrid1, &FlexGridView::doubleClicked, this, &frmBefor::MSFlexGrid1_DblClick);
    connect(MSFlexGrid1, &FlexGridView::mouseDown, this, &frmBefor::MSFlexGrid1_MouseDown);
    // Enter on a row is the double click, the Menu key and Shift+F10 the right button.
    connect(MSFlexGrid1, &FlexGridView::enterPressed, this, [this] {
        MSFlexGrid1_Click();
        MSFlexGrid1_DblClick();
    });
    connect(MSFlexGrid1, &FlexGridView::menuKey, this,
            [this](const QPoint& pos) { MSFlexGrid1_MouseDown(Qt::RightButton, pos); });

    // Tab goes down the window, then along the toolbar and round again: the window opens with the focus
    // on 买人股票, the first in that order, not on a toolbar command.
    QList<QWidget*> order{Command1, Command2, Command3, Command4, Command5, Text1, Text2, Text3, MSFlexGrid1};
    for (QAction* action : Toolbar1->actions())
        order.append(Toolbar1->widgetForAction(action));
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void frmBefor::GetMame(const QString& GuName, const QString& GuPower) {
    context_.GuName = GuName;
    context_.GuPower = GuPower;
}

bool frmBefor::Form_Load() {
    MainLoad load = LoadMainWindow(context_, bars_, grid_, totals_);
    for (const QString& text : load.messages)
        message(text);
    if (!load.db)
        return false;
    db_ = std::move(load.db);
    holdingWidths();
    showTotals();
    setWindowTitle(context_.GuName + QStringLiteral(" 的帐户管理"));
    List1->clear();
    List1->addItems(TradingTips());
    return true;
}

void frmBefor::ShowHoldings() {
    if (!db_)
        return;
    // A failed read (the file held by another program) keeps what the grid and the totals showed.
    const Result<QStringList> noQuotes =
        accounts::ShowHoldings(*db_, context_.GuName, context_.source, bars_, grid_, totals_);
    if (!noQuotes) {
        message(noQuotes.message());
        return;
    }
    RawShown_ = false;
    holdingWidths();
    showTotals();
    if (!noQuotes->isEmpty())
        message(noQuotesMessage(*noQuotes, context_.source.DataPath));
}

void frmBefor::holdingWidths() {
    // The laid-out width, or more where a figure or a code needs it: a large value is never cut.
    for (int c = 1; c < holdingColumnCount(); ++c)
        grid_.setColWidth(c, GridColWidthTwips);
    MSFlexGrid1->fitColumnsToContents(GridColWidthTwips);
}

void frmBefor::showTotals() {
    Text1->setText(totals_.netDeposits);
    Text2->setText(totals_.marketValue);
    Text3->setText(totals_.resultPercent);
}

void frmBefor::FrmRef() {
    if (!db_)
        return;
    // A failed read (the file held by another program) keeps what the grid showed, holdings or records.
    if (Status filled =
            records_.SeachA(*db_, StatementId::Trades, {context_.GuName}, RecordGrid::OnFailure::Stop);
        !filled) {
        message(filled.message());
        return;
    }
    RawShown_ = true;
    // As in the report grids: every field name and value whole ("TradeReason", not "TradeR…"). Without a
    // record the grid is only blanked, and its columns stay.
    if (const RecordSet* set = records_.keptSet(); set && !set->empty())
        MSFlexGrid1->fitColumnsToContents();
}

void frmBefor::Command5_Click() {
    ShowHoldings();
}

void frmBefor::Toolbar1_ButtonClick(QAction* button) {
    bool isButton = false;
    const int data = button->data().toInt(&isButton);
    if (!isButton)
        return;
    switch (ToolButton(data)) {
    case ToolButton::Settings:
        openWindow(AccountWindow::Settings);
        break;
    case ToolButton::Details:
        openWindow(AccountWindow::TradeDetails);
        break;
    case ToolButton::Profit:
        openWindow(AccountWindow::ProfitLoss);
        break;
    case ToolButton::Money:
        openWindow(AccountWindow::MoneyList);
        break;
    case ToolButton::Raw:
        FrmRef();
        break;
    case ToolButton::Quit:
        close();
        break;
    }
}

QString frmBefor::currentCode() const {
    return grid_.TextMatrix(grid_.Row(), 1);
}

void frmBefor::MSFlexGrid1_Click() {
    // The close found is not used: the click shows the stock's chart.
    GetLastClose(context_.source, currentCode(), chartBars_.emplace(), &pPic1->picture());
    pPic1->update();
}

void frmBefor::MSFlexGrid1_DblClick() {
    openWindow(AccountWindow::StockRecords, currentCode());
}

void frmBefor::MSFlexGrid1_MouseDown(Qt::MouseButton button, const QPoint& pos) {
    if (button == Qt::RightButton && RawShown_)
        mnuEdit->popup(MSFlexGrid1->viewport()->mapToGlobal(pos));
}

void frmBefor::mnudel_Click() {
    if (!db_)
        return;
    // Deletes by the kept set's RecId and the user: only this user's record shown on the current row.
    Result<int> removed = records_.deleteCurrent(*db_, context_.GuName);
    if (!removed)
        message(removed.message());
}

void frmBefor::openWindow(AccountWindow kind, const QString& code) {
    openAccountWindow(kind, *this, code);
}

void frmBefor::closeEvent(QCloseEvent* event) {
    db_.reset();
    event->accept();
    emit programEnds();
}

void frmBefor::message(const QString& text) {
    platform::messages().show(text, MessageTitle, platform::MessageButtons::Ok);
}

} // namespace accounts
