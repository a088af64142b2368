// The deposit and withdrawal windows: the date and two boxes in 320 x 176 pixels.
#include "accounts/ui/money_entry_window.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace accounts {

namespace {

// Gives 存入资金 for MoneySide::In and 提取资金 for any other side; it is also the prefix of the three
// field captions, for example 存入资金日期.
QString titleOf(MoneySide side) {
    return side == MoneySide::In ? QStringLiteral("存入资金") : QStringLiteral("提取资金");
}

} // namespace

MoneyEntryWindow::MoneyEntryWindow(AccountMainWindow& main, MoneySide side, QWidget* parent)
    : EntryWindow(main, titleOf(side),
                  {titleOf(side) + QStringLiteral("日期"), titleOf(side) + QStringLiteral("数量"),
                   titleOf(side) + QStringLiteral("原因")},
                  parent),
      side_(side) {
    setObjectName(side == MoneySide::In ? QStringLiteral("frmMoneyIn") : QStringLiteral("frmMoneyOut"));
    setFixedSize(320, 176);
    // The base's boxes in order: 0 is the amount and 1 is the reason, while the date is DTPicker1.
    Text2 = boxes()[0];
    Text3 = boxes()[1];
}

MoneyTexts MoneyEntryWindow::texts() const {
    MoneyTexts t;
    t.date = DTPicker1->date();
    t.amount = Text2->text();
    t.reason = Text3->text();
    return t;
}

// Only Return or Enter is handled. It moves from the date to the amount, then to the reason, then
// to 确认. Any other key or field returns false so the base handles it.
bool MoneyEntryWindow::keyIn(QObject* field, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (field == DTPicker1)
        focusSelected(Text2);
    else if (field == Text2)
        focusSelected(Text3);
    else if (field == Text3)
        Command2->setFocus(Qt::OtherFocusReason);
    else
        return false;
    return true;
}

void MoneyEntryWindow::Command2_Click() {
    // The amount is the one box a refusal can point at.
    afterWrite(writeFund(main_.context().programFolder, buildFundRecord(texts(), side_, GuName())), Text2);
}

} // namespace accounts
