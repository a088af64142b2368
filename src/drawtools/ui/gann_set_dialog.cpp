// GannSet: its controls at their design places and its events.
#include "drawtools/ui/gann_set_dialog.h"

#include "drawtools/ui/dialog_placement.h"
#include "platform/number_text.h"
#include "platform/val.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace drawtools {

namespace {

// 3090 x 3390 twips.
constexpr QSize DialogSize{206, 226};

} // namespace

GannSet::GannSet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GannSet"));
    setWindowTitle(QStringLiteral("选择周期"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(DialogSize);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(6, 6, DialogSize.width() - 12, 184);
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("周期"));

    // Two columns: 52, 90, 360 on the left; 144, 180 and the typed cycle on the right.
    const std::array<const char16_t*, 6> captions{u"52周期",  u"144周期", u"90周期",
                                                  u"180周期", u"360周期", u"自定义周期"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(captions[size_t(i)]), page);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setGeometry(i % 2 == 0 ? 10 : 100, 8 + (i / 2) * 24, 88, 20);
        group->addButton(option, i);
        Option1[size_t(i)] = option;
    }
    connect(group, &QButtonGroup::idClicked, this, &GannSet::Option1_Click);

    Label1 = new QLabel(QStringLiteral("自定义周期数"), page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 84, 86, 20);
    Text1 = new QLineEdit(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(100, 84, 80, 20);

    Line1 = new QFrame(page);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(6, 112, 180, 4);

    Label2 = new QLabel(QStringLiteral("波动率"), page);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(QFont(QStringLiteral("宋体"), 12));
    Label2->setGeometry(10, 124, 86, 22);
    Text2 = new QLineEdit(page);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(100, 124, 80, 22);
    connect(Text2, &QLineEdit::textChanged, this, &GannSet::Text2_Change);

    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(DialogSize.width() - 84, 196, 76, 24);
    Command1->setAutoDefault(false);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &GannSet::Command1_Click);
}

void GannSet::Form_Load() {
    // The design texts: option 0 on, both boxes empty.
    Option1[0]->setChecked(true);
    Text1->clear();
    Text2->clear();
    values_.CycleChoice = 0;
    for (int i = 0; i < 6; ++i)
        if (Option1[size_t(i)]->isChecked())
            values_.CycleChoice = qint16(i);
    values_.CycleBars = CycleBarsOf(values_.CycleChoice, Text1->text()).value_or(values_.CycleBars);
    values_.CycleRate = RateOf(Text2->text());
    Option1[size_t(values_.CycleChoice)]->setChecked(true);
    // Tab reaches the options by the one that is on, as after a click or an arrow; a choice made with the
    // keys at the last opening would otherwise stay the only Tab stop of the group.
    for (QRadioButton* option : Option1)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus
                                                   : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
    Text2->setText(platform::numText(values_.CycleRate, platform::NumberForm::LeadingZero));
    Text1->setText(platform::numText(int(values_.CycleBars), platform::NumberForm::LeadingZero));
    Label1->setEnabled(values_.CycleChoice == CustomCycle);
    Text1->setEnabled(values_.CycleChoice == CustomCycle);
}

void GannSet::Option1_Click(int Index) {
    values_.CycleChoice = qint16(Index);
    Label1->setEnabled(Index == CustomCycle);
    Text1->setEnabled(Index == CustomCycle);
}

void GannSet::Text2_Change() {
    values_.CycleRate = RateOf(Text2->text());
}

void GannSet::Command1_Click() {
    const auto bars = CycleBarsOf(values_.CycleChoice, Text1->text());
    if (!bars) {
        // A cycle the chart cannot keep: nothing is sent, the dialog stays for a correction.
        QApplication::beep();
        Text1->setFocus();
        return;
    }
    values_.CycleBars = *bars;
    values_.CycleRate = RateOf(Text2->text());
    emit confirmed(values_.CycleRate, values_.CycleBars);
    accept();
}

void GannSet::showEvent(QShowEvent* event) {
    Form_Load();
    // The keys start from the option that is on: an arrow then chooses its neighbour. The option focused
    // when the dialog last closed may be one that this opening has turned off.
    Option1[size_t(values_.CycleChoice)]->setFocus();
    QDialog::showEvent(event);
    centreOnParent(*this);
}

} // namespace drawtools
