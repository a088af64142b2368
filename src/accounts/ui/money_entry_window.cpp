// The deposit and withdrawal windows: labels left of the date and the two boxes, 确认 and 取消 below.
#include "accounts/ui/money_entry_window.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace accounts {

MoneyEntryWindow::MoneyEntryWindow(AccountMainWindow& main, MoneySide side, QWidget* parent)
    : AccountDialog(main, side == MoneySide::In ? QStringLiteral("存入资金") : QStringLiteral("提取资金"),
                    parent),
      side_(side) {
    const bool in = side == MoneySide::In;
    setObjectName(in ? QStringLiteral("frmMoneyIn") : QStringLiteral("frmMoneyOut"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(320, 176);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    const QString word = in ? QStringLiteral("存入资金") : QStringLiteral("提取资金");
    const QString captions[3] = {word + QStringLiteral("日期"), word + QStringLiteral("数量"),
                                 word + QStringLiteral("原因")};
    for (int i = 0; i < 3; ++i) {
        Label[i] = new QLabel(captions[i], Frame1);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    DTPicker1 = new QDateEdit(EntryStartDate, Frame1);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-M-d"));
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text3 = new QLineEdit(Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    QWidget* fields[3] = {DTPicker1, Text2, Text3};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(Label[i], i, 0);
        grid->addWidget(fields[i], i, 1);
    }

    Command2 = new EntryButton(QStringLiteral("确认"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new EntryButton(QStringLiteral("取消"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command2, &QPushButton::clicked, this, &MoneyEntryWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &MoneyEntryWindow::Command3_Click);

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

    setTabOrder(DTPicker1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command2);
    setTabOrder(Command2, Command3);
    for (QWidget* w : fields)
        w->installEventFilter(this);
    DTPicker1->setFocus();
}

MoneyTexts MoneyEntryWindow::texts() const {
    MoneyTexts t;
    t.date = DTPicker1->date();
    t.amount = Text2->text();
    t.reason = Text3->text();
    return t;
}

bool MoneyEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DTPicker1 && tabOut(event))
        return true;
    if (!isEnter(event))
        return AccountDialog::eventFilter(watched, event);
    if (watched == DTPicker1)
        focusSelected(Text2);
    else if (watched == Text2)
        focusSelected(Text3);
    else if (watched == Text3)
        Command2->setFocus(Qt::OtherFocusReason);
    else
        return false;
    return true;
}

void MoneyEntryWindow::Command2_Click() {
    const EntryWrite w = writeFund(main_.context().programFolder, buildFundRecord(texts(), side_, GuName()));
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
    Text2->clear();
    Text3->clear();
    DTPicker1->setFocus(Qt::OtherFocusReason);
}

void MoneyEntryWindow::Command3_Click() {
    reject();
}

} // namespace accounts
