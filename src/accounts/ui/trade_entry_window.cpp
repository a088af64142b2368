// The buy and sell windows: labels left of the date and the five boxes, 确认 and 取消 below.
#include "accounts/ui/trade_entry_window.h"

#include "accounts/entry_records.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace accounts {

namespace {

QLineEdit* box(const char* name, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TradeEntryWindow::TradeEntryWindow(AccountMainWindow& main, TradeSide side, QWidget* parent)
    : AccountDialog(main, side == TradeSide::Buy ? QStringLiteral("买入") : QStringLiteral("卖出"), parent),
      side_(side) {
    const bool buy = side == TradeSide::Buy;
    setObjectName(buy ? QStringLiteral("frmBuy") : QStringLiteral("frmShell"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(300, 262);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);

    const QString word = buy ? QStringLiteral("买入") : QStringLiteral("卖出");
    const QString captions[6] = {word + QStringLiteral("日期"), QStringLiteral("股票代码"),
                                 QStringLiteral("股票名称"),    word + QStringLiteral("价格"),
                                 word + QStringLiteral("数量"), word + QStringLiteral("原因")};
    for (int i = 0; i < 6; ++i) {
        Label[i] = new QLabel(captions[i], Frame1);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    DTPicker1 = new QDateEdit(EntryStartDate, Frame1);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-M-d"));
    Text2 = box("Text2", Frame1);
    Text3 = box("Text3", Frame1);
    Text4 = box("Text4", Frame1);
    Text5 = box("Text5", Frame1);
    Text6 = box("Text6", Frame1);

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    QWidget* fields[6] = {DTPicker1, Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(Label[i], i, 0);
        grid->addWidget(fields[i], i, 1);
    }

    Command2 = new EntryButton(QStringLiteral("确认"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new EntryButton(QStringLiteral("取消"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command2, &QPushButton::clicked, this, &TradeEntryWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TradeEntryWindow::Command3_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addSpacing(16);
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addWidget(Frame1);
    outer->addLayout(buttons);

    QWidget* order[8] = {DTPicker1, Text2, Text3, Text4, Text5, Text6, Command2, Command3};
    for (int i = 0; i + 1 < 8; ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : fields)
        w->installEventFilter(this);
    DTPicker1->setFocus();
}

TradeTexts TradeEntryWindow::texts() const {
    TradeTexts t;
    t.date = DTPicker1->date();
    t.code = Text2->text();
    t.name = Text3->text();
    t.price = Text4->text();
    t.quantity = Text5->text();
    t.reason = Text6->text();
    return t;
}

bool TradeEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DTPicker1 && tabOut(event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return AccountDialog::eventFilter(watched, event);
    if (watched == Text2) {
        Text2_KeyPress(*static_cast<QKeyEvent*>(event));
        return isEnter(event);
    }
    if (!isEnter(event))
        return false;
    if (watched == DTPicker1) {
        Text2->setFocus(Qt::OtherFocusReason);
        if (side_ == TradeSide::Sell)
            Text2->selectAll();
    } else if (watched == Text3) {
        focusSelected(Text4);
    } else if (watched == Text4) {
        focusSelected(Text5);
    } else if (watched == Text5) {
        focusSelected(Text6);
    } else if (watched == Text6) {
        Command2->setFocus(Qt::OtherFocusReason);
    } else {
        return false;
    }
    return true;
}

void TradeEntryWindow::Text2_KeyPress(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (side_ == TradeSide::Sell) {
        if (enter)
            focusSelected(Text3);
        return;
    }
    // Every character that reaches the code box (Backspace and Enter too) empties the name box first.
    if (enter || key.key() == Qt::Key_Backspace || !key.text().isEmpty())
        Text3->clear();
    if (!enter)
        return;
    Text3->setText(lookUpStockName(Text2->text(), main_.context().stockList));
    focusSelected(Text3);
}

void TradeEntryWindow::Command2_Click() {
    const AccountContext& context = main_.context();
    const EntryWrite w =
        writeTrade(context.programFolder, buildTradeRecord(texts(), side_, GuName(), context.fees));
    switch (w.outcome) {
    case EntryWrite::Outcome::Refused:
    case EntryWrite::Outcome::WriteFailed:
        message(w.message);
        return;
    case EntryWrite::Outcome::OpenFailed:
        failedOpen(w.message);
        return;
    case EntryWrite::Outcome::Written:
        break;
    }
    main_.FrmRef();
    for (QLineEdit* b : {Text2, Text3, Text4, Text5, Text6})
        b->clear();
    DTPicker1->setFocus(Qt::OtherFocusReason);
}

void TradeEntryWindow::Command3_Click() {
    reject();
}

} // namespace accounts
