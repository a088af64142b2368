// The settings window: boxes 0 to 3 down the left column, 4 and 5 beside 0 and 1, buttons below.
#include "accounts/ui/settings_window.h"

#include "marketdata/ui/data_source_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace accounts {

namespace {

struct BoxText {
    const char* label;
    const char* unit;
};
// Entry i labels SetShui[i] and indexes the same slot of FeeBoxes, so the order must match what
// readFeeBoxes, ReadA and WriteA expect.
const BoxText BoxTexts[6] = {
    {"A 股交易费率", "%"},   {"基金交易费率", "%"},      {"深圳最低收费", "RMB"},
    {"上海最低收费", "RMB"}, {"上海 B 股交易费率", "%"}, {"深圳 B 股交易费率", "%"},
};

} // namespace

frmDataEnv::frmDataEnv(AccountMainWindow& main, QWidget* parent)
    : AccountDialog(main, QStringLiteral("设置"), parent) {
    setObjectName(QStringLiteral("frmDataEnv"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(470, 200);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < 6; ++i) {
        Label[i] = new QLabel(QString::fromUtf8(BoxTexts[i].label), Frame1);
        SetShui[i] = new QLineEdit(Frame1);
        SetShui[i]->setObjectName(QStringLiteral("SetShui%1").arg(i));
        SetShui[i]->setFixedWidth(64);
        // The filter lets eventFilter see Enter in each box before the line edit does.
        SetShui[i]->installEventFilter(this);
        Unit[i] = new QLabel(QString::fromUtf8(BoxTexts[i].unit), Frame1);
        // Boxes 0 to 3 fill rows 0 to 3 in columns 0 to 2. Boxes 4 and 5 reuse rows 0 and 1 in
        // columns 4 to 6. For example, i = 5 gives row 1, with its label in column 4, its box in
        // column 5 and its unit in column 6.
        const int row = i < 4 ? i : i - 4;
        const int col = i < 4 ? 0 : 4;
        grid->addWidget(Label[i], row, col);
        grid->addWidget(SetShui[i], row, col + 1);
        grid->addWidget(Unit[i], row, col + 2);
    }
    // Column 3 is left empty: a stretching gap of at least 18 pixels between the two column
    // groups.
    grid->setColumnMinimumWidth(3, 18);
    grid->setColumnStretch(3, 1);

    Command4 = new EntryButton(QStringLiteral("设置股票数据"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command1 = new EntryButton(QStringLiteral("修改"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = new EntryButton(QStringLiteral("取消"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command1, &QPushButton::clicked, this, &frmDataEnv::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmDataEnv::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmDataEnv::Command4_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addSpacing(12);
    buttons->addWidget(Command3);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->addWidget(Frame1);
    outer->addLayout(buttons);

    // Tab runs through the six boxes, then 修改 and 取消, and reaches 设置股票数据 last, even though that
    // button sits first in the button row.
    QWidget* order[9] = {SetShui[0], SetShui[1], SetShui[2], SetShui[3], SetShui[4],
                         SetShui[5], Command1,   Command3,   Command4};
    for (int i = 0; i + 1 < 9; ++i)
        setTabOrder(order[i], order[i + 1]);
    SetShui[0]->setFocus();
}

// AccountDialog::Form_Load is not called; the caption is set here instead. When the open fails,
// false is returned and the boxes keep their current text.
bool frmDataEnv::Form_Load() {
    setWindowTitle(QStringLiteral("设置"));
    std::optional<AccountDb> db = openDatabase();
    if (!db)
        return false;
    FeeBoxes b = boxes();
    // ReadA fills b in place, starting from what the boxes hold now; all six slots are then
    // written back.
    ReadA(*db, b);
    for (int i = 0; i < 6; ++i)
        SetShui[i]->setText(b[std::size_t(i)]);
    return true; // the connection closes here
}

FeeBoxes frmDataEnv::boxes() const {
    FeeBoxes b;
    for (int i = 0; i < 6; ++i)
        b[std::size_t(i)] = SetShui[i]->text();
    return b;
}

// Enter in box i (for i below 5) moves focus to box i + 1 with its text selected. Returning true
// keeps the line edit from handling the Enter itself. An Enter on any other watched object returns
// false, so it is left unhandled.
bool frmDataEnv::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnter(event))
        return AccountDialog::eventFilter(watched, event);
    for (int i = 0; i < 6; ++i) {
        if (watched != SetShui[i])
            continue;
        if (i < 5)
            focusSelected(SetShui[i + 1]);
        return true; // box 5: Enter does nothing
    }
    return false;
}

// On success nothing is shown and the window stays open. On a failed check no connection is
// opened, and focus goes to the box that readFeeBoxes reports as badBox.
void frmDataEnv::Command1_Click() {
    const FeeBoxes b = boxes();
    if (const int bad = readFeeBoxes(b).badBox; bad >= 0) {
        message(InvalidNumberMessage);
        focusSelected(SetShui[bad]);
        return;
    }
    // A file held by another program at the save is told; the window keeps the boxes.
    std::optional<AccountDb> db = openDatabase();
    if (!db)
        return;
    if (Status s = WriteA(*db, b); !s)
        message(s.message());
}

void frmDataEnv::Command3_Click() {
    reject();
}

// reject() runs first, so the fee boxes are dropped unsaved. The data-source dialog is parented to
// the main window, is modeless, and deletes itself when closed.
void frmDataEnv::Command4_Click() {
    reject();
    AccountContext& context = main_.context();
    auto* dialog = new marketdata::DataSet(marketdata::ProgramVariant::Pennick, context.programFolder,
                                           context.source, main_.widget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

} // namespace accounts
