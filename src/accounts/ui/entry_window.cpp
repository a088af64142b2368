// The entry windows' frame, buttons and write outcome.
#include "accounts/ui/entry_window.h"

#include "accounts/ui/date_box.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace accounts {

// The first caption is the date's; each later caption gets a box, so three captions give the
// picker, Text2 and Text3 on grid rows 0 to 2.
EntryWindow::EntryWindow(AccountMainWindow& main, const QString& title, const QStringList& captions,
                         QWidget* parent)
    : AccountDialog(main, title, parent) {
    // CustomizeWindowHint limits the frame to the hints listed: a title and a close button, at a
    // fixed size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    DTPicker1 = new DateBox(EntryStartDate, Frame1);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-M-d"));

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // fields[i] is the widget of caption i; each box is appended before its row is laid out, so
    // fields[i] always exists in the loop.
    QList<QWidget*> fields{DTPicker1};
    for (int i = 0; i < captions.size(); ++i) {
        auto* label = new QLabel(captions[i], Frame1);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Label.append(label);
        if (i > 0) {
            // The name is kept as bytes here because entryBox takes a const char*, and the array
            // outlives that call.
            const QByteArray name = QStringLiteral("Text%1").arg(i + 1).toLatin1();
            boxes_.append(entryBox(name.constData(), Frame1));
            fields.append(boxes_.back());
        }
        grid->addWidget(label, i, 0);
        grid->addWidget(fields[i], i, 1);
    }

    Command2 = new EntryButton(QStringLiteral("确认"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new EntryButton(QStringLiteral("取消"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    // The lambda calls the pure virtual Command2_Click at click time, which reaches the entry
    // window's own override.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &EntryWindow::Command3_Click);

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

    // Tab runs from the picker down the boxes in order, then to 确认 and 取消.
    QList<QWidget*> order = fields;
    order << Command2 << Command3;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Each field's keys reach eventFilter, which lets the picker be left by Tab and hands keys to
    // keyIn.
    for (QWidget* w : fields)
        w->installEventFilter(this);
    DTPicker1->setFocus();
}

void EntryWindow::Command3_Click() {
    reject();
}

// True only for a written row; every other outcome keeps the window open with what was typed.
bool EntryWindow::afterWrite(const EntryWrite& write, QLineEdit* atFault) {
    switch (write.outcome) {
    case EntryWrite::Outcome::Refused:
        message(write.message);
        if (atFault)
            focusSelected(atFault);
        return false;
    case EntryWrite::Outcome::Declined:
        if (atFault)
            focusSelected(atFault);
        return false;
    case EntryWrite::Outcome::OpenFailed: // a file held or gone for a while: the entry may be tried again
    case EntryWrite::Outcome::WriteFailed:
        message(write.message);
        return false;
    case EntryWrite::Outcome::Written:
        break;
    }
    // Only the boxes are emptied; the picker keeps its date, so several entries of one day need no
    // retyping.
    for (QLineEdit* b : boxes_)
        b->clear();
    DTPicker1->setFocus(Qt::OtherFocusReason);
    return true;
}

bool EntryWindow::eventFilter(QObject* watched, QEvent* event) {
    // Tab in the picker is handled first, so keyIn never sees a Tab that leaves it.
    if (watched == DTPicker1 && tabOut(event))
        return true;
    // A key taken by keyIn stops here; everything else goes on to AccountDialog's filter.
    if (event->type() == QEvent::KeyPress && keyIn(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return AccountDialog::eventFilter(watched, event);
}

} // namespace accounts
