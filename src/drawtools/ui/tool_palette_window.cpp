// The palette window: the button arrays, their events, and the load that lays them out and places it.
#include "drawtools/ui/tool_palette_window.h"

#include "drawtools/tool_table.h"
#include "drawtools/ui/palette_pictures.h"
#include "platform/picture.h"
#include "platform/screen_room.h"
#include "platform/twips.h"
#include "platform/ui/window_frame.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace drawtools {

PaletteButton::PaletteButton(const QPixmap& picture, const QString& toolTip, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setToolTip(toolTip);
    setFixedSize(picture_.size());
}

QSize PaletteButton::sizeHint() const {
    return picture_.size();
}

void PaletteButton::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, picture_);
}

void PaletteButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}

void PaletteButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseUp();
}

Tool::Tool(qint16& CurDrawTool, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(CurDrawTool), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Tool"));
    setWindowTitle(QStringLiteral("画图工具"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);
    const ToolTable& tools = standardTools();
    for (int i = 0; i < PaletteButtons; ++i) {
        const QString tip = QString::fromUtf16(tools[size_t(i + 1)].toolTip);
        Up[size_t(i)] = new PaletteButton(palettePicture(i, false), tip, this);
        Up[size_t(i)]->setObjectName(QStringLiteral("Up%1").arg(i));
        dwn[size_t(i)] = new PaletteButton(palettePicture(i, true), tip, this);
        dwn[size_t(i)]->setObjectName(QStringLiteral("dwn%1").arg(i));
        connect(Up[size_t(i)], &PaletteButton::mouseDown, this, [this, i] { Up_MouseDown(i); });
        connect(dwn[size_t(i)], &PaletteButton::mouseUp, this, [this, i] { dwn_MouseUp(i); });
    }
}

Tool::~Tool() = default;

void Tool::Form_Load() {
    const int twips = PalettePictureSize * platform::TwipsPerPixel;
    const PaletteLayout layout = LayoutPalette(twips, twips, twips, twips);
    QRect buttons;
    for (int i = 0; i < PaletteButtons; ++i) {
        const QPoint at(platform::twipsToPixels(layout.Up[size_t(i)].x()),
                        platform::twipsToPixels(layout.Up[size_t(i)].y()));
        Up[size_t(i)]->move(at);
        dwn[size_t(i)]->move(at);
        buttons |= Up[size_t(i)]->geometry();
    }
    // The outer size the layout gives, less what the window system adds around it; never so small that a
    // larger frame than the layout allows for hides the last buttons. Before its first showing the palette
    // has no frame yet: the main window's stands in for it until the window system frames the palette
    // (event), so that the place is its frame's and every opening has the one size.
    outer_ = platform::twipSize(layout.window.width(), layout.window.height());
    least_ = QSize(buttons.right() + 2, buttons.bottom() + 2);
    const QSize frame = mainWindow_ ? platform::frameOf(*this, *mainWindow_).extra
                                    : frameGeometry().size() - geometry().size();
    setFixedSize(PaletteInnerSize(outer_, frame, least_));
    if (mainWindow_) {
        const QSize mainTwips = mainWindow_->frameGeometry().size() * platform::TwipsPerPixel;
        platform::moveFrameTo(*this, clearOfMainTitle(PalettePlace(mainTwips, layout.window), size() + frame),
                              *mainWindow_);
    }
    state_.Form_Load();
    loaded_ = true;
    showState();
}

QPoint Tool::clearOfMainTitle(QPoint at, QSize outer) const {
    // The strip of the main window above its client area: its title with its buttons, its menus and its
    // toolbar. At the main window's default size the layout's place lies over it.
    const QRect mainFrame = mainWindow_->frameGeometry();
    const auto* main = qobject_cast<const QMainWindow*>(mainWindow_);
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : mainWindow_;
    const int clientTop = client->mapToGlobal(QPoint(0, 0)).y();
    const QRect strip(mainFrame.left(), mainFrame.top(), mainFrame.width(), clientTop - mainFrame.top());
    if (QRect(at, outer).intersects(strip))
        at.setY(clientTop);
    if (const QScreen* screen = mainWindow_->screen())
        return platform::keptInRoom(at, outer, screen->availableGeometry());
    return at;
}

void Tool::Up_MouseDown(int Index) {
    state_.Up_MouseDown(Index);
    showState();
}

void Tool::dwn_MouseUp(int Index) {
    state_.dwn_MouseUp(Index);
    showState();
}

void Tool::show_dwn() {
    state_.show_dwn();
    showState();
}

void Tool::Form_Unload() {
    state_.Form_Unload();
    loaded_ = false;
    emit unloaded();
}

void Tool::showState() {
    for (int i = 0; i < PaletteButtons; ++i) {
        Up[size_t(i)]->setVisible(state_.UpVisible(i));
        dwn[size_t(i)]->setVisible(state_.dwnVisible(i));
    }
}

void Tool::showEvent(QShowEvent* event) {
    if (!loaded_)
        Form_Load();
    QWidget::showEvent(event);
}

bool Tool::event(QEvent* event) {
    // The window system frames the palette as it first shows it; the first paint or move after that finds
    // the frame, and the size follows it (later, not while a paint is under way).
    if ((event->type() == QEvent::Paint || event->type() == QEvent::Move) && loaded_ &&
        ownFrameSize() != size())
        QMetaObject::invokeMethod(this, &Tool::fitOwnFrame, Qt::QueuedConnection);
    return QWidget::event(event);
}

QSize Tool::ownFrameSize() const {
    // Unframed, the palette keeps the size the stand-in frame gave it.
    const QSize frame = frameGeometry().size() - size();
    return frame.isNull() ? size() : PaletteInnerSize(outer_, frame, least_);
}

void Tool::fitOwnFrame() {
    if (loaded_ && ownFrameSize() != size())
        setFixedSize(ownFrameSize());
}

void Tool::closeEvent(QCloseEvent* event) {
    // Closing the palette is always allowed.
    event->accept();
    Form_Unload();
}

} // namespace drawtools
