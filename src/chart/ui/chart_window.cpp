// The chart window: controls at their design places, the load sequence, the redraw path and the unload.
#include "chart/ui/chart_window.h"

#include "chart/full_redraw.h"
#include "chart/interaction/auto_fans.h"
#include "chart/interaction/cycle_toolbar.h"
#include "chart/interaction/pane_mouse.h"
#include "chart/interaction/quick_search.h"
#include "chart/interaction/rate_box.h"
#include "chart/redraw/do_resize.h"
#include "chart/stored_drawings.h"
#include "chart/ui/cycle_toolbar_icons.h"
#include "drawtools/engine.h"
#include "marketdata/lunar.h"
#include "platform/blanks.h"
#include "platform/number_text.h"
#include "platform/ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace chart {

namespace {

// 15 twips to a pixel.
constexpr QSize WindowSize{577, 361};
constexpr QSize Frame1Size{129, 89};

platform::PictureBox* makePicture(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new platform::PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    // The picture has its size before the window is first shown: the load measures text in it.
    box->picture().resize(place.width(), place.height());
    return box;
}

} // namespace

frmDrawPic::frmDrawPic(ChartShared& shared, ChartMainWindow* main, QAbstractItemModel* stockListModel,
                       QWidget* parent)
    : QWidget(parent), shared_(shared), main_(main), rects_(InitialPaneRects()) {
    setObjectName(QStringLiteral("frmDrawPic"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(WindowSize);
    buildControls(stockListModel);

    // The first initialisation reads the settings, the last code and its list entry. The text line of the
    // price pane is measured by every layout, so the first redraw measures it at the size it shows.
    state_.InitialiseFromFiles(shared_);
    ResetView(1);
    LoadStock();
    showState();
    SyncMainMenus();
}

frmDrawPic::~frmDrawPic() {
    Form_Unload();
}

QSize frmDrawPic::sizeHint() const {
    return WindowSize;
}

void frmDrawPic::buildControls(QAbstractItemModel* stockListModel) {
    pScale = makePicture(this, "pScale", rects_.pScale);
    pPic1 = makePicture(this, "pPic1", rects_.pPic1);
    pScale2 = makePicture(this, "pScale2", rects_.pScale2);
    pPic2 = makePicture(this, "pPic2", rects_.pPic2);
    tScale = makePicture(this, "tScale", rects_.tScale);
    pPic1->setFocusPolicy(Qt::StrongFocus);
    // A click gives a picture the focus; the four chart pictures take typed characters.
    for (platform::PictureBox* box : {pScale, pPic2, pScale2})
        box->setFocusPolicy(Qt::ClickFocus);
    for (platform::PictureBox* box : {pPic1, pPic2, pScale, pScale2})
        box->installEventFilter(this);
    pPic1->picture().setAutoRedraw(false);
    for (platform::PictureBox* box : {pScale, pPic2, pScale2})
        box->picture().setAutoRedraw(true);
    for (platform::PictureBox* strip : {pScale, pScale2}) {
        strip->picture().setFontName(QStringLiteral("宋体"));
        strip->picture().setFontSize(ScaleStripFontSize);
    }
    pPic2->hide();
    pScale2->hide();
    // On a screen of another pixel ratio every pane draws again at it; the panes all take the ratio from the
    // one screen change, so the price pane's signal stands for them.
    connect(pPic1, &platform::PictureBox::pixelRatioChanged, this, &frmDrawPic::Form_Resize);

    Command1 = new QPushButton(QStringLiteral("开始"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(rects_.Command1);
    Command1->setFont(QFont(QStringLiteral("宋体"), 10));
    Command1->setFocusPolicy(Qt::NoFocus);
    connect(Command1, &QPushButton::clicked, this, &frmDrawPic::Command1_Click);

    // The two panels keep the window system's own colours over the chart's, whatever the colour table.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(rects_.Picture1);
    Picture1->setAutoFillBackground(true);
    Label1 = new QLabel(QStringLiteral("波动率"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(2, 0, 40, rects_.Picture1.height());
    Text2 = new QLineEdit(Picture1);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Only a click puts the keyboard in the rate box: typing on the chart is for the quick search.
    Text2->setFocusPolicy(Qt::ClickFocus);
    Text2->setGeometry(42, 0, 50, rects_.Picture1.height());
    UpDown1 = new QWidget(Picture1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(93, 0, 18, rects_.Picture1.height());
    const int half = rects_.Picture1.height() / 2;
    UpDown1Up = new QToolButton(UpDown1);
    UpDown1Up->setArrowType(Qt::UpArrow);
    UpDown1Up->setGeometry(0, 0, 18, half);
    UpDown1Down = new QToolButton(UpDown1);
    UpDown1Down->setArrowType(Qt::DownArrow);
    UpDown1Down->setGeometry(0, half, 18, rects_.Picture1.height() - half);
    for (QToolButton* button : {UpDown1Up, UpDown1Down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(UpDown1Up, &QToolButton::clicked, this, &frmDrawPic::UpDown1_UpClick);
    connect(UpDown1Down, &QToolButton::clicked, this, &frmDrawPic::UpDown1_DownClick);
    // Typing and the program's own writes alike set the rate.
    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& text) { Text2_Change(state_, text); });
    Picture1->hide();

    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(rects_.Picture3);
    Picture3->setAutoFillBackground(true);
    Toolbar1 = new QToolBar(Picture3);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setGeometry(QRect(QPoint(0, 0), rects_.Picture3.size()));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    // Eleven buttons share the panel's height, none left to an overflow menu.
    Toolbar1->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"));
    const int buttonHeight = rects_.Picture3.height() / int(CycleButtons.size());
    for (size_t i = 0; i < CycleButtons.size(); ++i) {
        QAction* action = Toolbar1->addAction(imgTool(int(i) + 1), CycleButtons[i].key.toString());
        action->setData(CycleButtons[i].key.toString());
        action->setToolTip(CycleButtons[i].toolTip.toString());
        Toolbar1->widgetForAction(action)->setFixedSize(rects_.Picture3.width() - 2, buttonHeight);
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this, &frmDrawPic::Toolbar1_ButtonClick);
    Picture3->hide();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->resize(Frame1Size);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(2, 2, Frame1Size.width() - 4, 20);
    List1 = new QListView(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(2, 24, Frame1Size.width() - 4, Frame1Size.height() - 26);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true); // the shared list holds up to 20,001 entries
    if (stockListModel)
        List1->setModel(stockListModel);
    Frame1->hide();
    // The code box is the one every load reads.
    connect(Text1, &QLineEdit::textChanged, this, &frmDrawPic::Text1_Change);
    connect(Text1, &QLineEdit::returnPressed, this, &frmDrawPic::Text1_Enter);
    connectMouse();
}

void frmDrawPic::connectMouse() {
    using Handler = void (PaneMouse::*)(int, float, float);
    auto route = [this](platform::PictureBox* box, Handler down, Handler move, Handler up) {
        auto call = [this](Handler handler) {
            return [this, handler](int button, int, double x, double y) {
                PaneMouse mouse(state_, shared_, *this);
                (mouse.*handler)(button, float(x), float(y));
            };
        };
        connect(box, &platform::PictureBox::mouseDown, this, call(down));
        connect(box, &platform::PictureBox::mouseMove, this, call(move));
        connect(box, &platform::PictureBox::mouseUp, this, call(up));
    };
    route(pPic1, &PaneMouse::pPic1_MouseDown, &PaneMouse::pPic1_MouseMove, &PaneMouse::pPic1_MouseUp);
    route(pPic2, &PaneMouse::pPic2_MouseDown, &PaneMouse::pPic2_MouseMove, &PaneMouse::pPic2_MouseUp);
}

bool frmDrawPic::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only the price pane has the view keys; all four pictures open the search.
    if (watched == pPic1)
        pPic1_KeyDown(state_, shared_, *this, key->key());
    if (OpensQuickSearch(key->text()))
        StartQuickSearch(key->text());
    return true;
}

QStringList frmDrawPic::listEntries() const {
    const QAbstractItemModel* model = List1->model();
    if (!model)
        return {};
    if (const auto* strings = qobject_cast<const QStringListModel*>(model))
        return strings->stringList();
    QStringList entries;
    for (int row = 0; row < model->rowCount(); ++row)
        entries << model->index(row, 0).data().toString();
    return entries;
}

void frmDrawPic::Text1_Change(const QString& text) {
    // A pasted tab or line end does not stay in the box.
    if (const QString printable = platform::withoutControlCharacters(text); printable != text) {
        Text1->setText(printable);
        return;
    }
    state_.Text1 = text;
    const QAbstractItemModel* model = List1->model();
    if (!model)
        return;
    // No match keeps the selection as it was.
    if (const auto row = QuickSearchMatch(listEntries(), text)) {
        const QModelIndex index = model->index(*row, 0);
        List1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        List1->scrollTo(index);
    }
}

void frmDrawPic::placeFrame1() {
    Frame1->move(width() - Frame1->width(), height() - Frame1->height());
}

void frmDrawPic::StartQuickSearch(const QString& typed) {
    placeFrame1();
    Frame1->raise();
    chart::StartQuickSearch(state_, typed);
    showState();
    Text1->setCursorPosition(1);
    Text1->setFocus();
}

void frmDrawPic::Text1_Enter() {
    Text1->setFocus();
    std::optional<QString> selected;
    if (const QItemSelectionModel* selection = List1->selectionModel()) {
        const QModelIndexList rows = selection->selectedIndexes();
        if (rows.size() == 1)
            selected = rows.first().data().toString();
    }
    LoadSearchedStock(state_, shared_, *this, selected);
    pPic1->setFocus();
}

void frmDrawPic::UpDown1_UpClick() {
    UpDown1_Click(state_, 1);
    showState();
}

void frmDrawPic::UpDown1_DownClick() {
    UpDown1_Click(state_, -1);
    showState();
}

void frmDrawPic::showState() {
    setWindowTitle(state_.Caption);
    if (Text1->text() != state_.Text1)
        Text1->setText(state_.Text1);
    if (Text2->text() != state_.Text2)
        Text2->setText(state_.Text2);
    Frame1->setVisible(state_.Frame1Visible);
}

void frmDrawPic::iniAllVal() {
    ReadSysSet(shared_.programFolder, shared_.settings);
    state_.ApplySettings(shared_.settings);
}

void frmDrawPic::ResetView(qint16 Period) {
    state_.ResetView(Period, shared_.settings, *this);
}

void frmDrawPic::DefaultBoDong() {
    state_.DefaultBoDong();
    showState();
}

void frmDrawPic::DrawCls() {
    state_.DrawList.clear();
    DoResize();
}

void frmDrawPic::LoadStock() {
    state_.LoadStock(shared_, *this);
    showState();
}

void frmDrawPic::GetMain(qint16 Zq) {
    // The search the load closes had the keyboard: the arrow keys work on the new chart at once.
    const bool searching = !Frame1->isHidden();
    state_.GetMain(shared_, Zq, *this);
    Form_Resize();
    if (searching)
        pPic1->setFocus();
}

platform::PictureBox* frmDrawPic::boxOf(ChartPicture which) const {
    switch (which) {
    case ChartPicture::pScale:
        return pScale;
    case ChartPicture::pPic2:
        return pPic2;
    case ChartPicture::pScale2:
        return pScale2;
    case ChartPicture::tScale:
        return tScale;
    case ChartPicture::pPic1:
        break;
    }
    return pPic1;
}

platform::Picture& frmDrawPic::picture(ChartPicture which) {
    return boxOf(which)->picture();
}

QRect frmDrawPic::coveredByToolbar(ChartPicture which) const {
    if (Picture3->isHidden())
        return {};
    const platform::PictureBox* box = boxOf(which);
    return Picture3->geometry().intersected(box->geometry()).translated(-box->pos());
}

const LunarCalendar& frmDrawPic::CalendarX1() const {
    return LunarCalendar::instance();
}

void frmDrawPic::setCommand1Caption(const QString& caption) {
    Command1->setText(caption);
    // A caption longer than the design width holds ("买卖系统-1") widens the button to the right, over the
    // start of the time strip; the rate box hangs on its right side.
    QStyleOptionButton option;
    option.initFrom(Command1);
    option.text = caption;
    const int margins =
        Command1->width() -
        Command1->style()->subElementRect(QStyle::SE_PushButtonContents, &option, Command1).width();
    rects_.Command1.setWidth(
        std::max(Command1Size.width(), Command1->fontMetrics().horizontalAdvance(caption) + margins));
    rects_.Picture1.moveLeft(rects_.Command1.left() + rects_.Command1.width());
    Command1->setGeometry(rects_.Command1);
    Picture1->move(rects_.Picture1.left(), Picture1->y());
}

void frmDrawPic::LayoutPanes(int PaneMode) {
    rects_.Picture3 = Picture3->geometry();
    rects_.Picture3Visible = !Picture3->isHidden();
    rects_ = chart::LayoutPanes(size(), PaneMode, rects_);
    // A widget that is not shown yet gets its resize event later; its picture takes the size now, so that
    // the redraw that follows the layout draws at the size the pane will show.
    auto place = [](platform::PictureBox* box, const QRect& r) {
        box->setGeometry(r);
        box->picture().resize(std::max(1, r.width()), std::max(1, r.height()));
    };
    place(pScale, rects_.pScale);
    place(pPic1, rects_.pPic1);
    place(pScale2, rects_.pScale2);
    place(pPic2, rects_.pPic2);
    place(tScale, rects_.tScale);
    Command1->setGeometry(rects_.Command1);
    Picture1->setGeometry(rects_.Picture1);
    Picture3->setGeometry(rects_.Picture3);
    pPic2->setVisible(rects_.pPic2Visible);
    pScale2->setVisible(rects_.pPic2Visible);
    // The padding of the price range and the grid labels take one text line of the pane as it now is.
    state_.MeasureTextRatio(pPic1->picture());
}

void frmDrawPic::DoResize() {
    chart::DoResize(state_, shared_.settings, shared_.ColorSet, *this);
}

void frmDrawPic::rDrawLine() {
    chart::rDrawLine(state_, *this);
}

void frmDrawPic::DrawMyLine(const DrawMyLineArgs& args, platform::Picture& FrmNameObj) {
    drawtools::DrawMyLine(args, FrmNameObj, state_, main_);
}

void frmDrawPic::MouseFun(const MouseFunArgs& args, platform::Picture& FrmNameObj) {
    drawtools::MouseFun(args, FrmNameObj, state_, shared_.CurDrawTool, main_);
}

void frmDrawPic::LowFan() {
    chart::LowFan(state_, shared_.ColorSet[ColorText], *this);
}

void frmDrawPic::HighFan() {
    chart::HighFan(state_, shared_.ColorSet[ColorText], *this);
}

void frmDrawPic::Toolbar1_ButtonClick(QAction* Button) {
    pPic1->setFocus();
    chart::Toolbar1_ButtonClick(Button->data().toString(), state_, shared_, *this);
}

void frmDrawPic::SyncMainMenus() {
    commands().SyncMainMenus();
}

ChartCommands frmDrawPic::commands() {
    return ChartCommands(state_, shared_, *this);
}

void frmDrawPic::Form_Resize() {
    FullRedraw(state_, *this);
}

void frmDrawPic::Form_Activate() {
    SyncMainMenus();
    // The price pane takes the keyboard, unless the click that activated the window put it in a part.
    if (!isAncestorOf(QApplication::focusWidget()))
        pPic1->setFocus();
}

bool frmDrawPic::SaveLastCode() {
    return state_.SaveLastCode(shared_.programFolder);
}

void frmDrawPic::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    // A program folder that cannot be written keeps the old file; the window still closes.
    SaveLastCode();
}

void frmDrawPic::Command1_Click() {
    pPic1->setFocus();
    const QRect button = Command1->geometry();
    Picture1->move(button.left() + button.width(), button.top());
    Picture3->move(pScale->geometry().left(), button.top() - Picture3->height());
    Picture1->setVisible(Picture1->isHidden());
    Picture3->setVisible(Picture3->isHidden());
    if (!Picture1->isHidden()) {
        state_.Text2 = platform::numText(state_.Tools.BoDong, platform::NumberForm::LeadingZero);
        showState();
    }
}

void frmDrawPic::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The search frame keeps to the corner, clear of the candles, at any size.
    placeFrame1();
    Form_Resize();
}

void frmDrawPic::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        pPic1->setFocus();
    }
}

void frmDrawPic::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

} // namespace chart
