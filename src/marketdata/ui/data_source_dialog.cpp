// The data-source dialog's controls, laid out top to bottom in 305 x 290 pixels, or more where the folder
// list's rows and the hint need it at the dialog's font.
#include "marketdata/ui/data_source_dialog.h"

#include "marketdata/ui/dialog_room.h"
#include "marketdata/ui/folder_picker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace marketdata {

// The window flags are the same as the conversion window's: fixed size, with only a title and a
// close box.
DataSet::DataSet(ProgramVariant variant, const QString& programFolder, DataSource& source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      form_(variant, programFolder, source) {
    setObjectName(QStringLiteral("DataSet"));
    setWindowTitle(QStringLiteral("数据路径"));
    // Only Quillon's dialog is modal; Pennick's lets the program go on while it is open.
    setModal(variant == ProgramVariant::Quillon);

    Frame1 = new QGroupBox(QStringLiteral("数据路径设置"), this);
    Label1 = new QLabel(QStringLiteral("数据格式："), Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems(form_.controls().entries);
    // The hint of a text source, on as many lines as it takes; hidden with no hint, its room is the folder
    // list's.
    Label5 = new QLabel(Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("数据路径："), Frame1);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Dir1 = new FolderPicker(Frame1);
    Drive1 = Dir1->drives();
    Label3 = new QLabel(QStringLiteral("上海路径"), Frame1);
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Label4 = new QLabel(QStringLiteral("深圳路径"), Frame1);
    Text3 = new QLineEdit(Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Enter in any field presses 确定, except in the folder list, which takes Enter itself to open
    // the folder.
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("取消"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Label5, 1, 0, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(Text1, 2, 1);
    grid->addWidget(Dir1, 3, 0, 1, 2);
    grid->addWidget(Label3, 4, 0);
    grid->addWidget(Text2, 4, 1);
    grid->addWidget(Label4, 5, 0);
    grid->addWidget(Text3, 5, 1);
    // The folder picker's row takes the extra height, including the room Label5 leaves when it is
    // hidden.
    grid->setRowStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);
    outer->addWidget(Frame1, 1);
    outer->addLayout(buttons);
    // Sized with the longest hint shown, so that the folder list keeps its rows when a hint shows.
    for (const SourceInfo& info : sourceTable()) {
        const QString hint = QString::fromUtf8(info.FormatHint);
        if (hint.size() > Label5->text().size())
            Label5->setText(hint);
    }
    // This is called before refresh, while Label5 is still shown with the longest hint, so the
    // size covers it. refresh may then hide the hint.
    fixSizeAtLeast(*this, QSize(305, 290));

    // Form_Load: the list is filled with nothing selected (a filled combo box selects its first entry),
    // then GetDateSet.
    form_.Form_Load();
    refresh();
    // Marking the stored folder emits no folderChosen, so Dir1_Change does not run.
    Dir1->showFolder(form_.controls().dataFolder);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int entry) {
        form_.Combo1_Click(entry);
        refresh();
    });
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Unlike the conversion window, every edit refreshes, so the read-only 上海路径 and 深圳路径 boxes
        // show whatever the form now holds.
        form_.Text1_Change(text);
        refresh();
    });
    connect(Dir1, &FolderPicker::folderChosen, this, [this](const QString& path) {
        form_.Dir1_Change(path);
        refresh();
    });
    connect(Command1, &QPushButton::clicked, this, &DataSet::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DataSet::Command2_Click);
}

DataSet::~DataSet() = default;

void DataSet::refresh() {
    const DataSetControls& c = form_.controls();
    {
        const QSignalBlocker block(Combo1);
        // The blocker keeps this from running Combo1_Click and refresh again.
        Combo1->setCurrentIndex(c.selected);
    }
    Label5->setText(c.formatHint);
    Label5->setHidden(c.formatHint.isEmpty());
    if (Text1->text() != c.dataFolder) {
        const QSignalBlocker block(Text1);
        Text1->setText(c.dataFolder);
    }
    Text2->setText(c.shanghaiFolder);
    Text3->setText(c.shenzhenFolder);
}

void DataSet::Command1_Click() {
    const DataSetForm::Ok result = form_.Command1_Click();
    // Quillon emits on every OK, even one that stores nothing, and emits before the dialog closes;
    // Pennick's dialog never emits.
    if (form_.variant() == ProgramVariant::Quillon)
        emit rebuildStockList();
    // The dialog closes only when the form stored the setting; otherwise it stays open.
    if (result == DataSetForm::Ok::Stored)
        accept();
}

void DataSet::Command2_Click() {
    reject();
}

} // namespace marketdata
