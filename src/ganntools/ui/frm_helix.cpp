// The spiral projection's controls: the inputs framed on the left, the two lists on the right.
#include "ganntools/ui/frm_helix.h"

#include "ganntools/tool_files.h"
#include "ganntools/ui/tool_file_dialog.h"
#include "platform/ui/button_keys.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace ganntools {

namespace {

// The folder is given relative to the program folder, with a leading backslash.
const QString Folder = QStringLiteral("\\lout");

} // namespace

FrmHelix::FrmHelix(CycleMode& mode, const QString& programFolder, QWidget* parent)
    : QWidget(parent), mode_(mode), programFolder_(programFolder) {
    setObjectName(QStringLiteral("FrmHelix"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog kind of window: the window manager keeps it above the window that owns it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("历法推导"));
    buildControls();
    platform::enterPressesFocusedButton(*this);
    // The mode it is loaded in; an activation outside 1 to 4 hides it.
    setCaptions(mode_.CycleCalcKind());
    EnsureToolFolder(programFolder_, Folder);
}

void FrmHelix::buildControls() {
    // The size is fixed and given in pixels, unlike the twip-based windows.
    setFixedSize(600, 330);
    auto* inputs = new QGroupBox(QStringLiteral("输入日历"), this);
    inputs->setGeometry(6, 4, 200, 320);
    // Seven rows 27 pixels apart. The first five are the start dates in Text1; the sixth is Text6,
    // starting at "6"; the seventh is Text2, starting at "2".
    const char* titles[] = {"起始日一", "起始日二", "起始日三", "起始日四",
                            "起始日五", "统计日数", "投影日差"};
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString::fromUtf8(titles[i]), inputs);
        label->setGeometry(8, 20 + i * 27, 64, 22);
        auto* box = new QLineEdit(inputs);
        box->setGeometry(74, 20 + i * 27, 116, 22);
        if (i < 5) {
            box->setObjectName(QStringLiteral("Text1_%1").arg(i + 1));
            Text1[size_t(i)] = box;
        } else if (i == 5) {
            box->setObjectName(QStringLiteral("Text6"));
            box->setText(QStringLiteral("6"));
            Text6 = box;
        } else {
            box->setObjectName(QStringLiteral("Text2"));
            box->setText(QStringLiteral("2"));
            Text2 = box;
        }
    }
    Option1 = new QRadioButton(inputs);
    Option1->setGeometry(8, 212, 90, 22);
    Option2 = new QRadioButton(inputs);
    Option2->setGeometry(100, 212, 90, 22);
    // Option1 starts checked, and inputs() reads its state as the forward direction.
    Option1->setChecked(true);
    const auto button = [inputs](const QString& caption, int x, int y) {
        auto* b = new QPushButton(caption, inputs);
        b->setGeometry(x, y, 88, 26);
        return b;
    };
    Command1 = button(QStringLiteral(" 开始"), 8, 244);
    Command2 = button(QStringLiteral("清空日期"), 102, 244);
    Command3 = button(QStringLiteral("打开"), 8, 280);
    Command4 = button(QStringLiteral("另存为"), 102, 280);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* shown = new QGroupBox(QStringLiteral("显示窗体"), this);
    shown->setGeometry(212, 4, 382, 320);
    // Rows padded to columns: a fixed-pitch font keeps them under one another.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    List1 = new QListWidget(shown);
    List1->setGeometry(8, 20, 366, 150);
    List2 = new QListWidget(shown);
    List2->setGeometry(8, 176, 366, 136);
    for (QListWidget* list : {List1, List2}) {
        list->setFont(fixed);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

// When HelixCaptions gives nothing for the mode, the options keep their current captions.
void FrmHelix::setCaptions(int mode) {
    if (const auto captions = HelixCaptions(mode)) {
        Option1->setText(captions->first);
        Option2->setText(captions->second);
    }
}

// An index outside 1 to 5 is ignored.
void FrmHelix::setText1(int index, const QString& text) {
    if (index >= 1 && index <= 5)
        Text1[size_t(index - 1)]->setText(text);
}

// The boxes are read again on each call; nothing is cached.
HelixInputs FrmHelix::inputs() const {
    HelixInputs in;
    for (size_t i = 0; i < 5; ++i)
        in.startDates[i] = Text1[i]->text();
    in.lastIndex = Text6->text();
    in.tolerance = Text2->text();
    in.forward = Option1->isChecked();
    return in;
}

// The activation is passed on to QWidget after it is handled.
bool FrmHelix::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void FrmHelix::Form_Activate() {
    const qint16 mode = mode_.CycleCalcKind();
    // A mode outside 1 to 4 is reset to 0 and the window hides itself.
    if (mode < 1 || mode > 4) {
        mode_.setCycleCalcKind(0);
        hide();
        return;
    }
    setCaptions(mode);
}

void FrmHelix::Command1_Click() {
    // Both lists are emptied first, so an empty result leaves them empty.
    List1->clear();
    List2->clear();
    const HelixResult r = HelixProjection(inputs(), mode_.CycleCalcKind());
    List1->addItems(r.rows);
    List2->addItems(r.closePairs);
}

// Only the five start dates are cleared; the count and the tolerance keep their values.
void FrmHelix::Command2_Click() {
    for (QLineEdit* box : Text1)
        box->clear();
}

void FrmHelix::Command3_Click() {
    openChosen(openToolFileName(this, ToolFolder(programFolder_, Folder)));
}

void FrmHelix::Command4_Click() {
    saveChosen(saveToolFileName(this, ToolFolder(programFolder_, Folder)));
}

bool FrmHelix::openChosen(const QString& path) {
    // The structure filled by the load starts from the current boxes. The direction option is not
    // set from the file.
    HelixInputs in = inputs();
    if (path.isEmpty() || !LoadHelixFile(path, in))
        return false;
    for (size_t i = 0; i < 5; ++i)
        Text1[i]->setText(in.startDates[i]);
    Text6->setText(in.lastIndex);
    Text2->setText(in.tolerance);
    return true;
}

bool FrmHelix::saveChosen(const QString& path) {
    // An empty path returns false without saving.
    return !path.isEmpty() && SaveHelixFile(path, inputs());
}

} // namespace ganntools
