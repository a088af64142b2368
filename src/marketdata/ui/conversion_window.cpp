// The conversion window's controls in 463 x 282 pixels, or more where the folder lists' rows and the hint
// need it at the window's font: the tab page "数据格式转换" with the lists and the two folder pickers, and
// below it the progress box and the two buttons.
#include "marketdata/ui/conversion_window.h"

#include "marketdata/text_quote_writer.h"
#include "marketdata/ui/dialog_room.h"
#include "marketdata/ui/folder_picker.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/window_frame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace marketdata {

namespace {

// The box's width comes from `shownCharacters`, not from its longest entry, so a long source or
// target name does not widen the fixed window; its drop-down list still shows the whole name.
QComboBox* listBox(QWidget* parent, const char* name, const QStringList& items, int shownCharacters) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(shownCharacters);
    return box;
}

} // namespace

// CustomizeWindowHint keeps only the listed title-bar parts: a title and a close box, with no
// minimise or maximise on a fixed-size window.
DataCon::DataCon(const QString& programFolder, const DataSource& source, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      form_(programFolder, source) {
    setObjectName(QStringLiteral("DataCon"));
    setWindowTitle(QStringLiteral("数据管理"));
    setModal(false);

    SSTab1 = new QTabWidget(this);
    auto* page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("数据格式转换"));

    Label1 = new QLabel(QStringLiteral("从"), page);
    Combo1 = listBox(page, "Combo1", form_.controls().sources, 9);
    Label2 = new QLabel(QStringLiteral("数据格式转换到"), page);
    Combo2 = listBox(page, "Combo2", form_.controls().targets, 9);
    Label3 = new QLabel(QStringLiteral("数据格式"), page);
    Label6 = new QLabel(page);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    Label4 = new QLabel(QStringLiteral("被转换数据目录"), page);
    Text1 = new QLineEdit(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    Dir1 = new FolderPicker(page);
    // Drive1 is the picker's own drive list, not a separate control; it reaches the layout inside
    // Dir1.
    Drive1 = Dir1->drives();
    Label5 = new QLabel(QStringLiteral("转换后数据目录"), page);
    Text2 = new QLineEdit(page);
    Text2->setObjectName(QStringLiteral("Text2"));
    Dir2 = new FolderPicker(page);
    Drive2 = Dir2->drives();
    // The progress line and the buttons are children of the window, not the page, because they sit
    // below the tab widget.
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("退出"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);
    // No default button (Enter in a box runs nothing), but Enter on a focused one presses it.
    platform::enterPressesFocusedButton(*this);

    auto* choice = new QHBoxLayout;
    choice->setSpacing(4);
    choice->addWidget(Label1);
    choice->addWidget(Combo1, 1);
    choice->addWidget(Label2);
    choice->addWidget(Combo2, 1);
    choice->addWidget(Label3);
    auto* folders = new QGridLayout;
    folders->setHorizontalSpacing(8);
    folders->setVerticalSpacing(2);
    folders->addWidget(Label4, 0, 0);
    folders->addWidget(Text1, 1, 0);
    folders->addWidget(Dir1, 2, 0);
    folders->addWidget(Label5, 0, 1);
    folders->addWidget(Text2, 1, 1);
    folders->addWidget(Dir2, 2, 1);
    // The row of folder pickers takes all the extra height the grid gets.
    folders->setRowStretch(2, 1);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(6, 4, 6, 4);
    pageLayout->setSpacing(3);
    pageLayout->addLayout(choice);
    pageLayout->addWidget(Label6);
    pageLayout->addLayout(folders, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Text3, 1);
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    outer->addWidget(SSTab1, 1);
    outer->addLayout(bottom);
    // Sized with the longest hint shown.
    for (const TargetLayout& layout : targetLayouts()) {
        const QString hint = QString::fromUtf8(layout.Hint);
        // Only a longer hint replaces the shown one, counted in characters: with hints of 10 and
        // 25 characters, Label6 ends up with the 25-character one. refresh later puts in the
        // target's own hint.
        if (hint.size() > Label6->text().size())
            Label6->setText(hint);
    }
    // This is called only after every control is laid out and Label6 holds the longest hint, so
    // the fixed size has room for any hint.
    fixSizeAtLeast(*this, QSize(463, 282));

    // The signals are connected only after loading: filling the lists selected their first
    // entries, and that must not reach Combo1_Click or Combo2_Click.
    form_.Form_Load();
    refresh();
    // Marking a folder emits no folderChosen, so the form's folders are not changed here.
    Dir1->showFolder(form_.controls().sourceFolder);
    Dir2->showFolder(form_.controls().targetFolder);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int entry) {
        form_.Combo1_Click(entry);
        refresh();
    });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int entry) {
        form_.Combo2_Click(entry);
        refresh();
    });
    // Typed text reaches the form with no refresh after it.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) { form_.Text1_Change(text); });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) { form_.Text2_Change(text); });
    connect(Dir1, &FolderPicker::folderChosen, this, [this](const QString& path) {
        form_.Dir1_Change(path);
        refresh();
    });
    connect(Dir2, &FolderPicker::folderChosen, this, [this](const QString& path) {
        form_.Dir2_Change(path);
        refresh();
    });
    connect(Command1, &QPushButton::clicked, this, &DataCon::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DataCon::Command2_Click);
    connect(&run_, &ConversionRun::progress, this, [this](const QString& shown) {
        form_.showProgress(shown);
        refresh();
    });
    connect(&run_, &ConversionRun::finished, this, [this](const ConversionCounts& counts) {
        // The form gets the counts and whether the settings were saved at the start. Focus goes
        // back to 确定 only if 确定 had it when the run began and it still rests where it went when 确定
        // was disabled.
        form_.runEnded(counts, settingsSaved_);
        refresh();
        if (okHadFocus_ && focusWidget() == focusLeftByOk_.data())
            Command1->setFocus();
        okHadFocus_ = false;
    });

    // With no parent, the window is centred relative to itself on the screen.
    platform::centreOnScreen(*this, parent ? *parent->window() : *this);
}

DataCon::~DataCon() {
    // Workers end here, before the members they use are destroyed.
    cancelRun();
}

void DataCon::refresh() {
    const DataConControls& c = form_.controls();
    for (auto [box, index] : {std::pair{Combo1, c.source}, std::pair{Combo2, c.target}}) {
        // Without the blocker, setting the index would run Combo1_Click or Combo2_Click, and that
        // in turn runs refresh again.
        const QSignalBlocker block(box);
        box->setCurrentIndex(index);
    }
    for (auto [edit, text] : {std::pair{Text1, &c.sourceFolder}, std::pair{Text2, &c.targetFolder}}) {
        // Text is set only when it differs, so typing in a box does not have its cursor reset.
        if (edit->text() != *text) {
            const QSignalBlocker block(edit);
            edit->setText(*text);
        }
    }
    Label6->setText(c.targetHint);
    Text3->setText(c.progressText);
    // 确定 stays disabled while a run goes on; StarChangeGp also refuses to start a second run.
    Command1->setEnabled(!c.running);
}

void DataCon::Command1_Click() {
    const std::optional<ConversionStart> start = form_.Command1_Click();
    // No start means the form declined to run; nothing changes.
    if (!start)
        return;
    // This is kept until the run ends, for runEnded.
    settingsSaved_ = start->settingsSaved;
    StarChangeGp(start->fPath, start->DataVal, start->ReadCyc);
}

void DataCon::StarChangeGp(const QString& fPath, qint16 DataVal, qint16 ReadCyc) {
    if (run_.running())
        return;
    ConversionPlan plan = planConversion(fPath, DataVal, ReadCyc);
    // The order matters here. Whether 确定 has focus is read before runStarted and refresh disable
    // it, because disabling moves the focus away. Where the focus went is read only after that.
    okHadFocus_ = focusWidget() == Command1;
    form_.runStarted();
    refresh();
    focusLeftByOk_ = focusWidget();
    // The target folder is read at the moment of starting; later edits do not reach this run.
    run_.start(std::move(plan), form_.targetFormat(), form_.controls().targetFolder, threads_);
}

void DataCon::Command2_Click() {
    reject();
}

void DataCon::cancelRun() {
    run_.cancel();
    run_.wait();
}

void DataCon::done(int result) {
    // Every way out (退出, Esc, the close box) ends in done, so a run is always cancelled and
    // awaited before the window closes.
    cancelRun();
    QDialog::done(result);
}

} // namespace marketdata
