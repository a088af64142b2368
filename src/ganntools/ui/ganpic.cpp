// The Gann chart window's controls, placed as the window lays them out (positions in twips, 15 a pixel).
#include "ganntools/ui/ganpic.h"

#include "platform/twips.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/window_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace ganntools {

namespace {

// Drawn over the chart while the viewport has the focus, so that a keyboard user sees where the arrows go.
class FocusMark : public QWidget {
public:
    // The mark covers the viewport's area as it is when made. It lets mouse events through to the
    // picture underneath, so dragging still works.
    explicit FocusMark(QWidget* viewport) : QWidget(viewport) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(viewport->rect());
    }

protected:
    // The frame is drawn only while the viewport has the focus. The event filter repaints the mark
    // whenever focus comes or goes.
    void paintEvent(QPaintEvent*) override {
        if (!parentWidget()->hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

// The picture box is made without a parent and placed into Frame1 in buildControls.
ganpic::ganpic(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), programFolder_(programFolder), pictureBox_(new platform::PictureBox),
      controller_(*this) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog kind of window: the window manager keeps it above the window that owns it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    platform::enterPressesFocusedButton(*this);
    wheelTimer_ = new QTimer(this);
    // A zero interval fires whenever the event loop is idle, so the drawing job runs in steps
    // between user events.
    wheelTimer_->setInterval(0);
    connect(wheelTimer_, &QTimer::timeout, this, [this] { stepWheel(); });
    showState();
}

ganpic::~ganpic() {
    // Form_Unload is reached both from closing and from destruction.
    controller_.Form_Unload();
}

void ganpic::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The viewport and its bars on the left, the inputs in two frames on the right.
    Frame1 = new QFrame(central);
    // 9615 x 7215 twips is 641 x 481 pixels, starting 8 pixels below the top.
    Frame1->setGeometry(platform::twipRect(0, 120, 9615, 7215));
    Frame1->setAutoFillBackground(true);
    QPalette grey = Frame1->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    Frame1->setPalette(grey);
    // The picture sits at 0,0; showView later moves it to negative offsets to scroll it inside the
    // frame.
    Picture1 = pictureBox_;
    Picture1->setParent(Frame1);
    Picture1->setCursor(Qt::OpenHandCursor);
    Picture1->move(0, 0);
    // Being made after the picture, the mark is stacked above it.
    focusMark_ = new FocusMark(Frame1);
    // The frame takes the focus so that the event filter can turn arrow and page keys into
    // scrolling.
    Frame1->setFocusPolicy(Qt::StrongFocus);
    Frame1->installEventFilter(this);

    VScroll1 = new QScrollBar(Qt::Vertical, central);
    // The vertical bar, 15 pixels wide, runs along the frame's right edge; the horizontal bar, 17
    // pixels tall, runs along its bottom.
    VScroll1->setGeometry(Frame1->geometry().right() + 1, Frame1->y(), 15, Frame1->height());
    HScroll1 = new QScrollBar(Qt::Horizontal, central);
    HScroll1->setGeometry(0, Frame1->geometry().bottom() + 1, Frame1->width(), 17);

    Frame2 = new QGroupBox(central);
    Frame2->setGeometry(platform::twipRect(9840, 240, 1935, 3255));
    // The label is returned so that the step row's label can be kept in Label3.
    auto row = [this](int top, const QString& caption, QLineEdit*& box) {
        auto* label = new QLabel(caption, Frame2);
        label->setGeometry(5, top, 50, 22);
        box = new QLineEdit(Frame2);
        box->setGeometry(56, top, 68, 22);
        return label;
    };
    row(10, QStringLiteral("轮数"), Text1);
    row(36, QStringLiteral("基价"), Text2);
    Label3 = row(62, QStringLiteral("价差"), Text3);
    row(88, QStringLiteral("开始日期"), Text5);
    Command3 = new QPushButton(QStringLiteral("保存"), Frame2);
    // The save button is two rows tall, beside "自动价差" and "开始".
    Command3->setGeometry(6, 118, 42, 56);
    Command2 = new QPushButton(QStringLiteral("自动价差"), Frame2);
    Command2->setGeometry(52, 118, 71, 26);
    Command1 = new QPushButton(QStringLiteral("开始"), Frame2);
    Command1->setGeometry(52, 148, 71, 26);
    Option4 = new QRadioButton(QStringLiteral("阻力"), Frame2);
    Option4->setGeometry(8, 184, 56, 22);
    Option5 = new QRadioButton(QStringLiteral("支持"), Frame2);
    Option5->setGeometry(66, 184, 56, 22);

    Frame5 = new QGroupBox(central);
    Frame5->setGeometry(platform::twipRect(9840, 3600, 1935, 600));
    Option1 = new QRadioButton(QStringLiteral("价格"), Frame5);
    Option1->setGeometry(8, 10, 56, 22);
    Option2 = new QRadioButton(QStringLiteral("时间"), Frame5);
    Option2->setGeometry(66, 10, 56, 22);
    // The viewport comes first in the focus chain, so Tab reaches it after the last input and Shift+Tab
    // from the first box; the window still opens in that box.
    Text1->setFocus();

    mTux = menuBar()->addMenu(QStringLiteral("图形选择"));
    auto* kinds = new QActionGroup(this);
    kinds->setExclusive(true);
    // The chart kinds from SquareOfNine to Matrix index stx directly. The group makes their checks
    // exclusive.
    for (int i = SquareOfNine; i <= Matrix; ++i) {
        stx[size_t(i)] = mTux->addAction(GannChartKindName(qint16(i)));
        stx[size_t(i)]->setCheckable(true);
        kinds->addAction(stx[size_t(i)]);
        connect(stx[size_t(i)], &QAction::triggered, this, [this, i] { stx_Click(i); });
    }

    // The window is laid out for its controls: they keep their places when it is resized.
    central->setMinimumSize(HScroll1->width() + VScroll1->width(), 0);
    // The width reaches 2 pixels past Frame2; the height covers the horizontal bar plus the menu
    // bar.
    resize(Frame2->geometry().right() + 2,
           HScroll1->geometry().bottom() + 1 + menuBar()->sizeHint().height());

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // The controller takes the new value first, then showView moves the picture. showView blocks
    // the bars' signals, so this does not loop back.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        controller_.HScroll1_Change(v);
        showView();
    });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        controller_.VScroll1_Change(v);
        showView();
    });
    // Button 1 closes the hand; any release opens it again.
    connect(Picture1, &platform::PictureBox::mouseDown, this, [this](int button, int, double x, double y) {
        if (button == 1)
            Picture1->setCursor(Qt::ClosedHandCursor);
        controller_.Picture1_MouseDown(button, x, y);
    });
    connect(Picture1, &platform::PictureBox::mouseMove, this, [this](int button, int, double x, double y) {
        controller_.Picture1_MouseMove(button, x, y);
        showView();
    });
    connect(Picture1, &platform::PictureBox::mouseUp, this,
            [this](int, int, double, double) { Picture1->setCursor(Qt::OpenHandCursor); });
    // On a screen of another pixel ratio the chart it shows is drawn again there, where it was scrolled to.
    connect(Picture1, &platform::PictureBox::pixelRatioChanged, this, [this] {
        controller_.Redraw();
        showView();
    });

    connectInputs();
}

// These are the four boxes, each with the controller input it feeds.
std::array<ganpic::BoxInput, 4> ganpic::boxInputs() const {
    return {{{Text1, &GannChartInputs::rounds},
             {Text2, &GannChartInputs::basePrice},
             {Text3, &GannChartInputs::step},
             {Text5, &GannChartInputs::startDate}}};
}

// Each entry is the first option, the other option and the bool input that is true when the first
// is checked.
std::array<ganpic::ChoiceInput, 2> ganpic::choiceInputs() const {
    return {{{Option4, Option5, &GannChartInputs::resistance}, {Option1, Option2, &GannChartInputs::prices}}};
}

// textChanged also fires on setText, so setText2 and setText5 reach the controller too.
void ganpic::connectInputs() {
    // What the user types reaches the controller at once, so nothing shown afterwards can undo it.
    for (const auto& entry : boxInputs())
        connect(entry.box, &QLineEdit::textChanged, this,
                [this, input = entry.input](const QString& text) { controller_.inputs.*input = text; });
    // Each pair is exclusive: the first option's state is the choice.
    for (const auto& entry : choiceInputs())
        connect(entry.chosen, &QRadioButton::toggled, this,
                [this, input = entry.input](bool on) { controller_.inputs.*input = on; });
}

platform::Picture& ganpic::picture() {
    return pictureBox_->picture();
}

// The twips are turned into pixels. When a buffer that size cannot be made, a 1 x 1 picture takes
// the drawing and the box is hidden.
void ganpic::setSizeTwips(int width, int height) {
    QSize pixels = pixelsForTwips(width, height);
    // A picture too large to be made leaves the frame empty; the drawing goes on into a pixel.
    const bool made = pictureCanBeMade(pixels);
    if (!made)
        pixels = QSize(1, 1);
    platform::RasterPicture& pic = pictureBox_->picture();
    pictureBox_->resize(pixels);
    // A window not shown yet resizes its widgets later; the picture is needed now.
    pic.resize(pixels.width(), pixels.height());
    setTwipScale(pic);
    // The box also stays hidden while the picture's kept image is null.
    pictureBox_->setVisible(made && !pic.persistentImage().isNull());
}

void ganpic::showState() {
    const GanpicController& c = controller_;
    setWindowTitle(c.Caption);
    // Boxes that already match are left alone, keeping their cursor.
    for (const auto& [box, input] : boxInputs()) {
        if (box->text() != c.inputs.*input)
            box->setText(c.inputs.*input);
    }
    for (const auto& [chosen, other, input] : choiceInputs())
        (c.inputs.*input ? chosen : other)->setChecked(true);
    for (int i = SquareOfNine; i <= Matrix; ++i)
        stx[size_t(i)]->setChecked(c.F_TuXin == i);
    showView();
}

// The picture's offset is the bar value times its unit, in twips, turned into pixels. For example,
// Value 10 with a unit of 150 twips gives 1500 twips, so the picture moves to -100 pixels.
void ganpic::showView() {
    const GanpicController& c = controller_;
    Command1->setText(c.target.drawCaption);
    auto showBar = [](QScrollBar* bar, const ScrollBar& state) {
        const QSignalBlocker quiet(bar);
        bar->setRange(state.Min, state.Max);
        bar->setPageStep(state.LargeChange);
        bar->setSingleStep(state.SmallChange);
        bar->setValue(state.Value);
    };
    showBar(HScroll1, c.target.hScroll);
    showBar(VScroll1, c.target.vScroll);
    Picture1->move(-platform::twipsToPixels(double(c.target.hScroll.Value) * c.target.hScroll.unit),
                   -platform::twipsToPixels(double(c.target.vScroll.Value) * c.target.vScroll.unit));
}

void ganpic::setText2(const QString& text) {
    Text2->setText(text);
}

void ganpic::setText5(const QString& text) {
    Text5->setText(text);
}

void ganpic::Command1_Click() {
    // The timer is stopped first, so a job started earlier is not stepped again while the new
    // click is handled.
    wheelTimer_->stop();
    controller_.Command1_Click();
    showState();
    // The timer is started again only when the click left a job running.
    if (controller_.jobRunning())
        wheelTimer_->start();
}

void ganpic::stepWheel() {
    // The timer stops when stepJob returns false; the view is refreshed after each step.
    if (!controller_.stepJob())
        wheelTimer_->stop();
    showView();
}

void ganpic::Command2_Click() {
    controller_.Command2_Click();
    showState();
}

void ganpic::Command3_Click() {
    // The saved picture is its kept image.
    SaveTux(pictureBox_->picture().persistentImage(), programFolder_);
}

void ganpic::stx_Click(int index) {
    controller_.stx_Click(index);
    showState();
}

bool ganpic::Frame1_KeyDown(const QKeyEvent& event) {
    // Keys with any modifier other than the keypad one are not handled, so Tab and Shift+Tab keep
    // moving the focus.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QScrollBar* bar = VScroll1;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event.key()) {
    case Qt::Key_Left:
        bar = HScroll1;
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        bar = HScroll1;
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    default:
        return false;
    }
    // triggerAction changes the bar's value, whose valueChanged signal carries the scroll to the
    // controller. Returning true swallows the key.
    bar->triggerAction(action);
    return true;
}

bool ganpic::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame1) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (Frame1_KeyDown(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            focusMark_->update();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ganpic::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Centring happens only on the first show.
    if (placed_)
        return;
    placed_ = true;
    // Its owner's frame stands in for its own, which the window system has not made yet.
    platform::centreOnScreen(*this, parentWidget() ? *parentWidget()->window() : *this);
}

void ganpic::closeEvent(QCloseEvent* event) {
    // The timer is stopped before the unload, so no step runs afterwards.
    wheelTimer_->stop();
    controller_.Form_Unload();
    QMainWindow::closeEvent(event);
}

} // namespace ganntools
