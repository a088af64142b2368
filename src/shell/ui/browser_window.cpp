// The web window: toolbar, address strip and page view placed by the resize rule; the address box's Enter
// and list choice and the toolbar go to the model, which sets the title and the list.
#include "shell/ui/browser_window.h"

#include "shell/ui/button_pictures.h"
#include "shell/ui/child_window.h"
#include "shell/ui/pictures.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QToolBar>
#include <algorithm>

namespace shell {

namespace {

// The resize rule's twips in pixels (15 twips a pixel, rounded).
constexpr int ToolbarHeight = 36; // 540 twips
constexpr int StripHeight = 45;   // 675 twips, the least: a taller font makes the strip taller
constexpr int Inset = 3;          // 50 twips: the left edge of the address box and the page
constexpr int BelowLabel = 1;     // 15 twips
constexpr int BelowBox = 1;       // the least room left under the box
constexpr int Narrower = 7;       // 100 twips

QKeySequence browserKey(const QString& button) {
    static const QHash<QString, QKeySequence> keys{
        {QStringLiteral("Back"), QKeySequence(Qt::ALT | Qt::Key_Left)},
        {QStringLiteral("Forward"), QKeySequence(Qt::ALT | Qt::Key_Right)},
        {QStringLiteral("Stop"), QKeySequence(Qt::Key_Escape)},
        {QStringLiteral("Refresh"), QKeySequence(Qt::Key_F5)},
        {QStringLiteral("Home"), QKeySequence(Qt::ALT | Qt::Key_Home)},
    };
    return keys.value(button);
}

} // namespace

frmBrowser::frmBrowser(std::unique_ptr<BrowserView> view, QWidget* parent)
    : QWidget(parent), view_(std::move(view)) {
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowIcon(programIcon());
    model_ = std::make_unique<BrowserModel>(*view_, *this);

    tbToolBar_ = new QToolBar(this);
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar_->setIconSize(QSize(BrowserIconSize, BrowserIconSize));
    tbToolBar_->setMovable(false);
    for (const QString& key : browserButtonKeys()) {
        QAction* a = tbToolBar_->addAction(browserButtonIcon(key), key);
        a->setObjectName(key);
        a->setToolTip(key);
        // A web browser's keys, while the focus is anywhere in this window (the page, the address box).
        if (const QKeySequence shortcut = browserKey(key); !shortcut.isEmpty()) {
            a->setShortcut(shortcut);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, [this, key] { model_->ButtonClick(key); });
    }

    picAddress_ = new QWidget(this);
    picAddress_->setObjectName(QStringLiteral("picAddress"));
    lblAddress_ = new QLabel(QStringLiteral("地址(&A):"), picAddress_);
    lblAddress_->setObjectName(QStringLiteral("lblAddress"));
    lblAddress_->move(Inset, 2);
    lblAddress_->adjustSize();
    cboAddress_ = new QComboBox(picAddress_);
    cboAddress_->setObjectName(QStringLiteral("cboAddress"));
    cboAddress_->setEditable(true);
    cboAddress_->setInsertPolicy(QComboBox::NoInsert);
    cboAddress_->setCompleter(nullptr);
    lblAddress_->setBuddy(cboAddress_);
    // Enter is taken before the box sees it: the box would also report a typed text that matches an entry
    // as a choice from the list. `activated` is then only a choice from the list.
    cboAddress_->installEventFilter(this);
    cboAddress_->lineEdit()->installEventFilter(this);
    connect(cboAddress_, &QComboBox::activated, this,
            [this](int index) { model_->addressEntered(cboAddress_->itemText(index)); });

    QWidget* page = view_->widget();
    page->setParent(this);
    page->setObjectName(QStringLiteral("brwWebBrowser"));
    Form_Resize();
}

frmBrowser::~frmBrowser() {
    // The model listens to the view: it goes first.
    model_.reset();
}

void frmBrowser::Form_Load() {
    Form_Resize();
    model_->Form_Load();
}

void frmBrowser::setTitle(const QString& title) {
    setWindowTitle(title);
}

void frmBrowser::showAddresses(const QStringList& list, const QString& text) {
    cboAddress_->clear();
    cboAddress_->addItems(list);
    const int index = int(list.indexOf(text));
    if (index >= 0)
        cboAddress_->setCurrentIndex(index);
    cboAddress_->setEditText(text);
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == cboAddress_ || watched == cboAddress_->lineEdit())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            model_->addressEntered(cboAddress_->currentText());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmBrowser::Form_Resize() {
    const QSize client = size();
    const int boxTop = lblAddress_->geometry().bottom() + 1 + BelowLabel;
    const int boxHeight = cboAddress_->sizeHint().height();
    // The box whole inside the strip in any font (a Chinese desktop's is taller than the form's), and the
    // page below it.
    const int stripHeight = std::max(StripHeight, boxTop + boxHeight + BelowBox);
    tbToolBar_->setGeometry(0, 0, client.width(), ToolbarHeight);
    picAddress_->setGeometry(0, ToolbarHeight, client.width(), stripHeight);
    const int width = client.width() - Narrower;
    const int pageTop = ToolbarHeight + stripHeight;
    const int height = client.height() - pageTop - Narrower;
    // A window too small for them (minimised) leaves the box and the page as they are.
    if (width <= 0)
        return;
    cboAddress_->setGeometry(Inset, boxTop, width, boxHeight);
    if (height > 0)
        view_->widget()->setGeometry(Inset, pageTop, width, height);
}

frmBrowser* openBrowserWindow(QMdiArea& area, std::unique_ptr<BrowserView> view,
                              const QString& StartingAddress) {
    auto* browser = new frmBrowser(std::move(view));
    browser->setStartingAddress(StartingAddress);
    showChildWindow(area, browser, frmBrowser::OpeningSize);
    browser->Form_Load();
    return browser;
}

} // namespace shell
