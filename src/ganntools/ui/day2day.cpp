// The time calculator's controls, two frames side by side with their results (positions in pixels).
#include "ganntools/ui/day2day.h"

#include "ganntools/tool_files.h"
#include "ganntools/ui/month_calendar.h"
#include "ganntools/ui/tool_file_dialog.h"
#include "marketdata/date_helpers.h"
#include "platform/twips.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/picture_box.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

namespace ganntools {

namespace {

// The folder is given relative to the program folder, with a leading backslash.
const QString Folder = QStringLiteral("\\dlout");

// The spinners: their box (Text number) and range top.
struct SpinnerBox {
    int box;
    int top;
};
// Entry n-1 belongs to UpDown n. For example, UpDown1 steps Text2, an hour with top 23, and
// UpDown5 steps Text1, a minute with top 59. These pairs must agree with the spinner numbers given
// to row() in buildControls.
constexpr SpinnerBox Spinners[6] = {{2, 23}, {3, 59}, {5, 23}, {6, 59}, {1, 59}, {4, 23}};

} // namespace

// The up arrow emits arrow(false) and the down arrow arrow(true). Both buttons refuse focus, so
// Tab never stops on them.
UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    upper = new QToolButton(this);
    upper->setArrowType(Qt::UpArrow);
    lower = new QToolButton(this);
    lower->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {upper, lower}) {
        // With Expanding on both, the two arrows split the spinner's height between them.
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(upper, &QToolButton::clicked, this, [this] { emit arrow(false); });
    connect(lower, &QToolButton::clicked, this, [this] { emit arrow(true); });
}

Day2Day::Day2Day(const QString& programFolder, QWidget* parent)
    : QWidget(parent), programFolder_(programFolder) {
    setObjectName(QStringLiteral("Day2Day"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("时间计算器"));
    buildControls();
    platform::enterPressesFocusedButton(*this);
    // The boxes start from the default TimeCalcBoxes.
    showBoxes();
    EnsureToolFolder(programFolder_, Folder);
}

void Day2Day::buildControls() {
    // The inner area of a 6570 x 3375 window below its caption.
    setFixedSize(platform::twipSize(6450, 2970));
    const auto frame = [this](const QRect& r) {
        auto* f = new QGroupBox(this);
        f->setGeometry(r);
        return f;
    };
    // Two group boxes, each 98 pixels tall, sit one above the other.
    Frame1 = frame(QRect(4, 0, 262, 98));
    Frame2 = frame(QRect(4, 98, 262, 98));
    for (int i = 0; i < 10; ++i) {
        // Text10, the result box, belongs to the window itself. The others start in Frame1 and are
        // moved into their frame by row().
        Text[size_t(i)] = new QLineEdit(i == 9 ? static_cast<QWidget*>(this) : Frame1);
        Text[size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    }
    // One row: a date box, an hour box and a minute box, each after its label, the two boxes with their
    // spinners; or the three duration boxes.
    const auto label = [](QWidget* parent, const QString& caption, int x, int y, int w) {
        auto* l = new QLabel(caption, parent);
        l->setGeometry(x, y, w, 21);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    // A spinner number of 0 means no spinner. In that case the box is widened by 14 pixels to fill
    // the spinner's place: a box at 132 of width 30 ends at 161, a spinner would cover 162 to 174,
    // and the widened box ends at 175.
    const auto row = [&](QGroupBox* parent, int y, QLineEdit* first, int hourBox, int minuteBox, int hourSpin,
                         int minuteSpin) {
        label(parent, QStringLiteral("日"), 2, y, 14);
        first->setParent(parent);
        first->setGeometry(18, y, 84, 21);
        label(parent, QStringLiteral("小时"), 102, y, 28);
        text(hourBox)->setParent(parent);
        text(hourBox)->setGeometry(132, y, 30, 21);
        label(parent, QStringLiteral("分"), 178, y, 16);
        text(minuteBox)->setParent(parent);
        text(minuteBox)->setGeometry(196, y, 30, 21);
        for (auto [spin, box] :
             {std::pair(hourSpin, text(hourBox)), std::pair(minuteSpin, text(minuteBox))}) {
            if (spin == 0) {
                box->setGeometry(box->geometry().adjusted(0, 0, 14, 0));
                continue;
            }
            auto* u = new UpDown(parent);
            u->setObjectName(QStringLiteral("UpDown%1").arg(spin));
            u->setGeometry(box->geometry().right() + 1, y, 13, 21);
            // Each spinner is stored at its number minus one, and its number is captured for
            // UpDown_Click.
            UpDowns[size_t(spin - 1)] = u;
            connect(u, &UpDown::arrow, this,
                    [this, n = spin](bool lowerArrow) { UpDown_Click(n, lowerArrow); });
        }
    };
    // The date boxes are made before the rows that place them, and each is watched for a
    // double-click.
    for (int i = 0; i < 3; ++i) {
        dayText[size_t(i)] = new QLineEdit(this);
        dayText[size_t(i)]->setObjectName(QStringLiteral("dayText%1").arg(i));
        dayText[size_t(i)]->installEventFilter(this);
    }
    const auto sign = [](QGroupBox* parent, const QString& s) {
        auto* l = new QLabel(s, parent);
        QFont f = l->font();
        f.setPointSize(16);
        f.setBold(true);
        l->setFont(f);
        // The sign sits between the two rows of its frame.
        l->setGeometry(40, 36, 30, 26);
    };
    // The upper frame holds the first date-time and the second date-time it is subtracted from.
    // The lower frame holds the base date-time with Text4 as its hour and Text1 as its minute.
    row(Frame1, 14, dayText[1], 2, 3, 1, 2);
    sign(Frame1, QStringLiteral("-"));
    row(Frame1, 66, dayText[2], 5, 6, 3, 4);
    row(Frame2, 14, dayText[0], 4, 1, 6, 5);
    sign(Frame2, QStringLiteral("+"));
    // The duration: days, hours, minutes.
    row(Frame2, 66, text(7), 8, 9, 0, 0);

    Command1 = new QPushButton(QStringLiteral("="), this);
    Command1->setGeometry(272, 36, 30, 26);
    Picture1 = new platform::PictureBox(this);
    // The picture fills the space from the "=" column to 4 pixels short of the window's right
    // edge.
    Picture1->setGeometry(308, 6, width() - 312, 88);
    Command2 = new QPushButton(QStringLiteral("="), this);
    Command2->setGeometry(272, 134, 30, 26);
    text(10)->setGeometry(308, 136, width() - 312, 22);
    text(10)->setReadOnly(true);
    Command3 = new QPushButton(QStringLiteral("打开"), this);
    // The two file buttons share the width below the result box, with a 4-pixel gap between them.
    Command3->setGeometry(308, 168, (width() - 316) / 2, 24);
    Command4 = new QPushButton(QStringLiteral("保存"), this);
    Command4->setGeometry(Command3->geometry().right() + 4, 168, (width() - 316) / 2, 24);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // The buffer is sized at once, before the window is ever shown.
    Picture1->picture().resize(Picture1->width(), Picture1->height());
    // On a screen of another pixel ratio the difference it shows is printed again there.
    connect(Picture1, &platform::PictureBox::pixelRatioChanged, this, [this] {
        // Nothing is printed before the first upper "=". The reprint uses the saved copy, so edits
        // made since then do not change it.
        if (printed_)
            PrintDifference(Picture1->picture(), *printed_);
    });

    MonthView1 = new MonthCalendar(this);
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate date) { MonthView1_DateClick(date); });

    // Reading order, whatever the order of making: the upper calculator's boxes and its "=", the lower
    // one's with its result, then the file buttons. The chain now starts at the first date box, where the
    // window opens.
    QWidget* const order[] = {dayText[1], text(2),    text(3),  dayText[2], text(5), text(6),
                              Command1,   dayText[0], text(4),  text(1),    text(7), text(8),
                              text(9),    Command2,   text(10), Command3,   Command4};
    // Each widget is linked to the next: 17 widgets, 16 links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// readControls and showBoxes both use this table, so adding a box means adding one entry here.
std::array<Day2Day::BoxField, 12> Day2Day::boxFields() const {
    return {{{dayText[1], &TimeCalcBoxes::firstDate},
             {text(2), &TimeCalcBoxes::firstHour},
             {text(3), &TimeCalcBoxes::firstMinute},
             {dayText[2], &TimeCalcBoxes::secondDate},
             {text(5), &TimeCalcBoxes::secondHour},
             {text(6), &TimeCalcBoxes::secondMinute},
             {dayText[0], &TimeCalcBoxes::baseDate},
             {text(4), &TimeCalcBoxes::baseHour},
             {text(1), &TimeCalcBoxes::baseMinute},
             {text(7), &TimeCalcBoxes::addDays},
             {text(8), &TimeCalcBoxes::addHours},
             {text(9), &TimeCalcBoxes::addMinutes}}};
}

void Day2Day::readControls() {
    for (const auto& [box, field] : boxFields())
        boxes_.*field = box->text();
}

void Day2Day::showBoxes() {
    for (const auto& [box, field] : boxFields())
        box->setText(boxes_.*field);
}

void Day2Day::Command1_Click() {
    readControls();
    // The boxes are copied before printing, so a later reprint shows this same difference.
    printed_ = boxes_;
    PrintDifference(Picture1->picture(), *printed_);
}

void Day2Day::Command2_Click() {
    readControls();
    text(10)->setText(SumText(boxes_));
}

// Indexes outside 1 to 6 are ignored. Otherwise Spin gets the box's text, its top and the
// direction; for example, UpDown3's lower arrow steps Text5 within 0 to 23.
void Day2Day::UpDown_Click(int index, bool lowerArrow) {
    if (index < 1 || index > 6)
        return;
    const SpinnerBox& s = Spinners[index - 1];
    text(s.box)->setText(Spin(text(s.box)->text(), s.top, lowerArrow));
}

void Day2Day::dayText_DblClick(int index) {
    if (index < 0 || index > 2)
        return;
    // The picked box is remembered so that the date click knows where to write.
    pickedBox_ = index;
    QLineEdit* box = dayText[size_t(index)];
    // The calendar keeps its previous date when the box does not hold a readable date.
    if (const auto date = marketdata::DateFromText(box->text()))
        MonthView1->setSelectedDate(*date);
    MonthView1->adjustSize();
    // The calendar opens just below the box, at its left edge.
    MonthView1->move(box->mapToGlobal(QPoint(0, box->height())));
    MonthView1->show();
}

void Day2Day::MonthView1_DateClick(const QDate& date) {
    // Whichever box was picked, focus then moves to the upper "=".
    dayText[size_t(pickedBox_)]->setText(marketdata::MonthDayYearText(date));
    MonthView1->hide();
    Command1->setFocus();
}

bool Day2Day::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The double-click is passed on, not swallowed.
        for (int i = 0; i < 3; ++i) {
            if (watched == dayText[size_t(i)])
                dayText_DblClick(i);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Day2Day::Command3_Click() {
    openChosen(openToolFileName(this, ToolFolder(programFolder_, Folder)));
}

void Day2Day::Command4_Click() {
    saveChosen(saveToolFileName(this, ToolFolder(programFolder_, Folder)));
}

bool Day2Day::openChosen(const QString& path) {
    // Only a successful load is shown in the boxes.
    if (path.isEmpty() || !LoadTimeCalcFile(path, boxes_))
        return false;
    showBoxes();
    return true;
}

bool Day2Day::saveChosen(const QString& path) {
    if (path.isEmpty())
        return false;
    // The boxes are read first, so the file holds what is on screen.
    readControls();
    return SaveTimeCalcFile(path, boxes_);
}

} // namespace ganntools
