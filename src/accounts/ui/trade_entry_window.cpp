// The buy and sell windows: the date and five boxes in 300 x 262 pixels.
#include "accounts/ui/trade_entry_window.h"

#include "platform/messages.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace accounts {

namespace {

QString wordOf(TradeSide side) {
    return side == TradeSide::Buy ? QStringLiteral("买入") : QStringLiteral("卖出");
}

// The order matches the widgets: the date first, then boxes()[0] to [4], which become Text2 to
// Text6. For the buy side, the captions read 买入日期, 股票代码, 股票名称, 买入价格, 买入数量, 买入原因.
QStringList captionsOf(TradeSide side) {
    const QString word = wordOf(side);
    return {word + QStringLiteral("日期"), QStringLiteral("股票代码"),    QStringLiteral("股票名称"),
            word + QStringLiteral("价格"), word + QStringLiteral("数量"), word + QStringLiteral("原因")};
}

bool isEnterKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

TradeEntryWindow::TradeEntryWindow(AccountMainWindow& main, TradeSide side, QWidget* parent)
    : EntryWindow(main, wordOf(side), captionsOf(side), parent), side_(side) {
    setObjectName(side == TradeSide::Buy ? QStringLiteral("frmBuy") : QStringLiteral("frmShell"));
    setFixedSize(300, 262);
    Text2 = boxes()[0];
    Text3 = boxes()[1];
    Text4 = boxes()[2];
    Text5 = boxes()[3];
    Text6 = boxes()[4];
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

// Returns true when the key is consumed. In the code box every key is passed to Text2_KeyPress,
// but only Enter is consumed, so typed characters still reach the box. Other fields consume only
// Enter, stepping focus forward. From the date, the sell side also selects the code text.
bool TradeEntryWindow::keyIn(QObject* field, const QKeyEvent& key) {
    if (field == Text2) {
        Text2_KeyPress(key);
        return isEnterKey(key);
    }
    if (!isEnterKey(key))
        return false;
    if (field == DTPicker1) {
        Text2->setFocus(Qt::OtherFocusReason);
        if (side_ == TradeSide::Sell)
            Text2->selectAll();
    } else if (field == Text3) {
        focusSelected(Text4);
    } else if (field == Text4) {
        focusSelected(Text5);
    } else if (field == Text5) {
        focusSelected(Text6);
    } else if (field == Text6) {
        Command2->setFocus(Qt::OtherFocusReason);
    } else {
        return false;
    }
    return true;
}

// The sell side does no lookup: Enter only moves on to the name box. On the buy side, typing "6"
// clears the name. Pressing Enter clears it as well, fills it from the stock list by the code's
// text, and then focuses it.
void TradeEntryWindow::Text2_KeyPress(const QKeyEvent& key) {
    const bool enter = isEnterKey(key);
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

// buildTradeRecord may set atFault while checking the texts. writeTrade calls beyondHolding only
// for a sale beyond the holding. That callback marks Quantity before asking, whatever the answer.
void TradeEntryWindow::Command2_Click() {
    const AccountContext& context = main_.context();
    TradeBox atFault = TradeBox::None;
    const Result<TradeRec> rec = buildTradeRecord(texts(), side_, GuName(), context.fees, &atFault);
    // A sale of more than is held asks first, 否 the default: the holding would vanish from 持股列表.
    const auto beyondHolding = [&atFault](const TradeRec& sale, qint64 held) {
        atFault = TradeBox::Quantity;
        return platform::messages().show(sellBeyondHoldingQuestion(sale, held), MessageTitle,
                                         platform::MessageButtons::YesNoDefaultNo) ==
               platform::MessageAnswer::Yes;
    };
    const EntryWrite w = writeTrade(context.programFolder, rec, beyondHolding);
    // Any other atFault value gives no box, so afterWrite receives nullptr. A true result from
    // afterWrite makes the main window refresh.
    QLineEdit* box = atFault == TradeBox::Code       ? Text2
                     : atFault == TradeBox::Price    ? Text4
                     : atFault == TradeBox::Quantity ? Text5
                                                     : nullptr;
    if (afterWrite(w, box))
        main_.FrmRef();
}

} // namespace accounts
