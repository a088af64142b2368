// The circles' controls, placed as the window lays them out (twips, 15 a pixel).
#include "ganntools/ui/circle_window.h"

#include "ganntools/tool_files.h"
#include "ganntools/ui/month_calendar.h"
#include "ganntools/ui/tool_file_dialog.h"
#include "marketdata/date_helpers.h"
#include "platform/twips.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/picture_box.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ganntools {

namespace {

// Behind the white disc.
constexpr platform::Color PictureBack = platform::rgbColor(224, 224, 224);

} // namespace

// The order matters here: the controls are built first, then the picture is set up, then the model
// draws on that picture, and last showState copies into the boxes and labels whatever texts the
// model filled in.
CircleWindow::CircleWindow(CircleKind kind, const QString& programFolder, QWidget* parent)
    : QWidget(parent), model_(kind), programFolder_(programFolder) {
    // The object name tells the two kinds apart; the caption comes from the model.
    setObjectName(kind == CircleKind::Time ? QStringLiteral("TimeCircle") : QStringLiteral("PriceCircle"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(model_.caption());
    buildControls();
    platform::enterPressesFocusedButton(*this);
    // The load: the disc on the kept drawing, the angle routine at the centre, the folder.
    platform::RasterPicture& picture = Picture1->picture();
    // The drawing buffer matches the widget in pixels, while the scale runs in twips from 0,0. A
    // time picture 241 pixels wide therefore spans 3615 twips, the units the model draws and reads
    // mouse positions in.
    picture.resize(Picture1->width(), Picture1->height());
    picture.setScale(0, 0, Picture1->width() * platform::TwipsPerPixel,
                     Picture1->height() * platform::TwipsPerPixel);
    picture.setBackColor(PictureBack);
    // The model gets the picture itself so that it can draw the disc and the figure for the
    // starting angle.
    model_.Form_Load(picture);
    // The folder exists before any open or save dialog is started in it.
    EnsureToolFolder(programFolder_, model_.folderName());
    showState();
}

void CircleWindow::buildControls() {
    const bool time = model_.kind() == CircleKind::Time;
    // The inner area of a 5880 x 3915 window below its caption, with room for the whole picture.
    setFixedSize(platform::twipSize(5760, 3600));
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Panel);
    Frame1->setFrameShadow(QFrame::Sunken);
    // The time circle's picture is larger: 3615 x 3495 twips, or 241 x 233 pixels. The price
    // circle's is 3495 x 3375 twips, or 233 x 225 pixels.
    const QSize pictureSize = time ? platform::twipSize(3615, 3495) : platform::twipSize(3495, 3375);
    // The frame is 4 pixels larger each way than the picture, leaving 2 pixels for the sunken
    // border on each side, and it is clipped to the window.
    Frame1->setGeometry(QRect(QPoint(2, 2), pictureSize + QSize(4, 4)).intersected(rect()));
    Picture1 = new platform::PictureBox(Frame1);
    Picture1->setGeometry(QRect(QPoint(2, 2), pictureSize));
    Picture1->setFixedSize(pictureSize);
    // The second integer the picture box sends is not passed on.
    connect(Picture1, &platform::PictureBox::mouseMove, this,
            [this](int button, int, double x, double y) { Picture1_MouseMove(button, x, y); });
    // On a screen of another pixel ratio: the disc and the figure at the angle drawn again, on a clear
    // picture.
    connect(Picture1, &platform::PictureBox::pixelRatioChanged, this, [this] {
        platform::RasterPicture& picture = Picture1->picture();
        // AutoRedraw is switched on just for the clear so that the kept drawing is wiped as well.
        // Its former setting is then put back before the model draws again.
        const bool kept = picture.AutoRedraw();
        picture.setAutoRedraw(true);
        picture.Cls();
        picture.setAutoRedraw(kept);
        model_.Form_Load(picture);
        showState();
    });

    // The right-hand column starts 8 pixels past the frame and stretches to 6 pixels short of the
    // window's edge.
    const int left = Frame1->geometry().right() + 8;
    const int boxWidth = width() - left - 6;
    Text1 = new QLineEdit(this);
    Text1->setGeometry(left, 6, boxWidth, 21);
    Text2 = new QLineEdit(this);
    Text2->setGeometry(left, 31, boxWidth, 21);
    for (QLineEdit* box : {Text1, Text2}) {
        // textEdited fires only for the user's own typing, so the setText calls in showState do
        // not feed back into the model.
        connect(box, &QLineEdit::textEdited, this, [this] { readControls(); });
        connect(box, &QLineEdit::returnPressed, this, [this] { Text_KeyEnter(); });
    }
    // Only Text1 is watched, for the double-click that opens the calendar.
    Text1->installEventFilter(this);

    // Seven rows 17 pixels apart, starting at y 58; the last row is at 160, which leaves room for
    // the "degree:" row at 180.
    const char* titles[] = {"0:", "90:", "120:", "180:", "240:", "270:", "360:"};
    for (int i = 0; i < 7; ++i) {
        auto* title = new QLabel(QString::fromLatin1(titles[i]), this);
        title->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        title->setGeometry(left, 58 + i * 17, 32, 16);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[size_t(i)] = new QLabel(this);
        Label1[size_t(i)]->setGeometry(left + 36, 58 + i * 17, boxWidth - 36, 16);
    }
    auto* degree = new QLabel(QStringLiteral("degree:"), this);
    degree->setObjectName(QStringLiteral("Label9"));
    degree->setGeometry(left, 180, 50, 16);
    Label10 = new QLabel(this);
    Label10->setGeometry(left + 52, 180, boxWidth - 52, 16);

    Command1 = new QPushButton(QStringLiteral("打开"), this);
    // The two buttons share the column with a 4-pixel gap. With boxWidth 100, each button is 48
    // wide and the second starts at left + 52.
    Command1->setGeometry(left, 204, (boxWidth - 4) / 2, 24);
    Command2 = new QPushButton(QStringLiteral("保存"), this);
    Command2->setGeometry(left + (boxWidth + 4) / 2, 204, (boxWidth - 4) / 2, 24);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // Only the time circle gets a calendar; for the price circle MonthView1 stays null, which the
    // date handlers check.
    if (time) {
        MonthView1 = new MonthCalendar(this);
        connect(MonthView1, &QCalendarWidget::clicked, this,
                [this](QDate date) { MonthView1_DateClick(date); });
    }
}

// This is called before every model call that reads the two texts.
void CircleWindow::readControls() {
    model_.startText = Text1->text();
    model_.rateText = Text2->text();
}

// Boxes whose text already matches are left alone, since setText would move the cursor to the end
// while the user is typing.
void CircleWindow::showState() {
    if (Text1->text() != model_.startText)
        Text1->setText(model_.startText);
    if (Text2->text() != model_.rateText)
        Text2->setText(model_.rateText);
    for (size_t i = 0; i < Label1.size(); ++i)
        Label1[i]->setText(model_.offsetTexts[i]);
    Label10->setText(model_.angleText);
}

// The boxes are read first, because the model works from them; the controls are refreshed only
// when the model reports a change.
void CircleWindow::Picture1_MouseMove(int button, double x, double y) {
    readControls();
    if (model_.Picture1_MouseMove(Picture1->picture(), button, x, y))
        showState();
}

void CircleWindow::Text_KeyEnter() {
    readControls();
    model_.recalculate(Picture1->picture());
    showState();
}

void CircleWindow::Text1_DblClick() {
    if (!MonthView1)
        return;
    // Text1 takes the calendar's current date before the calendar appears, and the model is given
    // that date.
    Text1->setText(marketdata::MonthDayYearText(MonthView1->selectedDate()));
    readControls();
    MonthView1->adjustSize();
    // At the window's right edge, directly below Text1.
    const QPoint at(width() - MonthView1->width(), Text1->geometry().bottom() + 1);
    MonthView1->move(mapToGlobal(at));
    MonthView1->show();
}

// Picking a date also recalculates at once, through the same path as Enter in a box.
void CircleWindow::MonthView1_DateClick(const QDate& date) {
    if (MonthView1)
        MonthView1->hide();
    Text1->setText(marketdata::MonthDayYearText(date));
    Text_KeyEnter();
}

bool CircleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::MouseButtonDblClick)
        Text1_DblClick();
    // The double-click is not swallowed: Text1 still receives it.
    return QWidget::eventFilter(watched, event);
}

QString CircleWindow::folder() const {
    return ToolFolder(programFolder_, model_.folderName());
}

void CircleWindow::Command1_Click() {
    openChosen(openToolFileName(this, folder()));
}

void CircleWindow::Command2_Click() {
    saveChosen(saveToolFileName(this, folder()));
}

// An empty path, or a file that fails to load, returns false without touching the controls.
bool CircleWindow::openChosen(const QString& path) {
    if (path.isEmpty() || !model_.LoadCircleFile(path))
        return false;
    showState();
    return true;
}

bool CircleWindow::saveChosen(const QString& path) {
    if (path.isEmpty())
        return false;
    // The boxes are read again so that the file holds exactly what is shown.
    readControls();
    return model_.SaveCircleFile(path);
}

} // namespace ganntools
