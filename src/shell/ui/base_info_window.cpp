// The base-information viewer: a fixed frame with the read-only text box, following the active chart.
#include "shell/ui/base_info_window.h"

#include "chart/ui/chart_window.h"
#include "shell/base_info.h"
#include "shell/ui/main_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QTextEdit>

namespace shell {

namespace {

// 7575 by 5445 twips; the box 120 and 240 twips into the frame, 7335 by 5055.
constexpr QSize WindowSize{505, 363};
constexpr QRect BoxPlace{8, 16, 489, 337};

} // namespace

// Having `main` as parent with the Qt::Window flag makes this a separate top-level window that is
// deleted with `main`. WA_DeleteOnClose deletes it when the user closes it.
ReadTxt::ReadTxt(frmMain& main) : QWidget(&main, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("ReadTxt"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(WindowSize);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(QRect(QPoint(0, 0), WindowSize));
    RichTextBox1 = new QTextEdit(Frame1);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(BoxPlace);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->setFont(QFont(QStringLiteral("宋体"), 9));
    // This text stays in place until a lookup succeeds: with no active chart, or with a failed
    // lookup, it is what the viewer shows.
    RichTextBox1->setPlainText(NoBaseInfoText);
    setFocusProxy(RichTextBox1);

    followActiveChart();
}

ReadTxt::~ReadTxt() = default;

void ReadTxt::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange is sent on deactivation as well, so the isActiveWindow test makes the
    // viewer re-read only when it gains focus. For example, after switching to another chart and
    // coming back, the viewer shows the new stock.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followActiveChart();
}

void ReadTxt::followActiveChart() {
    const chart::frmDrawPic* chartWindow = main_.activeChart();
    if (!chartWindow)
        return;
    BaseCode = chartWindow->state().Text1;
    ShowBaseInfo();
}

void ReadTxt::ShowBaseInfo() {
    // An empty result returns early, leaving the caption and text of the previous code in place,
    // so a failed lookup never blanks the viewer.
    const auto shown = shell::ShowBaseInfo(main_.shared().source, BaseCode);
    if (!shown)
        return;
    Frame1->setTitle(shown->caption);
    RichTextBox1->setPlainText(shown->text);
}

} // namespace shell
