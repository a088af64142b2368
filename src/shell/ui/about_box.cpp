// The about box at its design places; the links open through the shell and leave the box open.
#include "shell/ui/about_box.h"

#include "platform/shell_services.h"
#include "shell/product_links.h"
#include "shell/program_files.h"
#include "shell/ui/pictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace shell {

namespace {

// 5175 by 4320 twips.
constexpr QSize BoxSize{345, 288};

QFont songti(double points, bool bold = false) {
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The label is owned by `parent` through Qt's parent-child deletion, so it goes away with the
// dialog. There is no layout: `place` is an absolute pixel rectangle.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

// A link is a 12-point underlined label drawn in pure red with a pointing-hand cursor. A QLabel
// sends no click signal, so the dialog's event filter supplies the click.
QLabel* makeLink(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    QFont font = songti(12);
    font.setUnderline(true);
    QLabel* link = makeLabel(parent, name, text, font, place);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

} // namespace

// Every child sits at a fixed pixel rectangle inside a box fixed at 345 by 288, so nothing moves
// and the dialog cannot be resized.
AbouMme::AbouMme(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AbouMme"));
    setWindowTitle(QStringLiteral("关于"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(BoxSize);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 12, 54, 54);
    Image1->setFrameShape(QFrame::Box);
    Image1->setLineWidth(1);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(programIcon().pixmap(QSize(52, 52)));

    Label5 = makeLabel(this, "Label5", QStringLiteral("Quillon 2003"), songti(12), QRect(78, 16, 130, 22));
    Label11 = makeLabel(this, "Label11", BuildLabel(), songti(7.5), QRect(78, 44, 160, 16));
    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(256, 12, 76, 28);
    // As the default button, it also answers Enter, which closes the box through accept.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    Label2 =
        makeLabel(this, "Label2", QStringLiteral("网  站："), songti(10.5, true), QRect(16, 150, 74, 24));
    Label1 = makeLink(this, "Label1", ProductSite, QRect(92, 148, 240, 26));
    Label3 = makeLabel(this, "Label3", QStringLiteral("E-Mail:"), songti(10.5, true), QRect(16, 196, 74, 24));
    Label4 = makeLink(this, "Label4", MakerMail, QRect(92, 194, 240, 26));
    // Sends the two links' events through eventFilter, which turns a qualifying release into
    // Label1_Click or Label4_Click.
    Label1->installEventFilter(this);
    Label4->installEventFilter(this);
}

AbouMme::~AbouMme() = default;

void AbouMme::Label1_Click() {
    // Nothing is reported when no browser is registered.
    platform::openAddress(ProductSite);
}

void AbouMme::Label4_Click() {
    // The mailto scheme in front of the address makes the desktop treat it as a mail address
    // rather than a web page.
    platform::openAddress(QStringLiteral("mailto:") + MakerMail);
}

bool AbouMme::eventFilter(QObject* watched, QEvent* event) {
    // A click: the left button released over the link it went down on.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label1 || watched == Label4)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* link = static_cast<QLabel*>(watched);
        // The release goes to the label that took the press, even after the mouse has been dragged
        // away. So a release at (250, 10) on a 240 by 26 link lies outside its rect and is passed
        // on without opening anything.
        if (mouse->button() == Qt::LeftButton && link->rect().contains(mouse->position().toPoint())) {
            watched == Label1 ? Label1_Click() : Label4_Click();
            // Consuming the release stops it reaching the label after the link has been opened.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
