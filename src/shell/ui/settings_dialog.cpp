// The settings dialog: four pages at their design places, the preview's blink, and OK by the page showing.
#include "shell/ui/settings_dialog.h"

#include "chart/ui/chart_window.h"
#include "platform/messages.h"
#include "platform/raster_picture.h"
#include "platform/ui/picture_box.h"
#include "shell/settings_preview.h"
#include "shell/ui/main_window.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace shell {

namespace {

// 7725 by 5160 twips at 15 twips a pixel.
constexpr QSize DialogSize{515, 344};
// Item data role under which each tree node keeps its key; TreeView1_Click and edits() read the
// key back from it.
constexpr int KeyRole = Qt::UserRole;

} // namespace

// The dialog is parented to the main window. All controls are built before Form_Load, because
// Form_Load writes into them.
SystemSet::SystemSet(chart::ChartShared& shared, frmMain& main)
    : QDialog(&main), shared_(shared), main_(main) {
    setObjectName(QStringLiteral("SystemSet"));
    setWindowTitle(QStringLiteral("系统设置"));
    // The flags give a title bar, system menu and close button but no minimise or maximise button,
    // and the size is fixed at 515 x 344.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(DialogSize);
    buildControls();
    Form_Load();
}

SystemSet::~SystemSet() = default;

// ------------------------------------------------------------------------------------------- controls

void SystemSet::buildControls() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(8, 8, 499, 292);
    const QStringList tabs{QStringLiteral("色彩配置"), QStringLiteral("指标参数"), QStringLiteral("开机设定"),
                           QStringLiteral("其他")};
    // The pages are added in the order of ColourPage, IndicatorPage, StartupPage and DaysPage,
    // which the widget() lookups below index by.
    for (const QString& caption : tabs) {
        auto* page = new QWidget;
        SSTab1->addTab(page, caption);
    }
    buildColourPage(SSTab1->widget(ColourPage));
    buildIndicatorPage(SSTab1->widget(IndicatorPage));
    buildStartupPage(SSTab1->widget(StartupPage));
    buildDaysPage(SSTab1->widget(DaysPage));

    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(340, 308, 78, 28);
    // As the default button, OK runs on Enter pressed in a line edit.
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("取消"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(428, 308, 78, 28);
    connect(Command1, &QPushButton::clicked, this, &SystemSet::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The blink steps every 100 ms. A List1 click starts the timer; Form_Load and OK stop it.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &SystemSet::Timer1_Timer);
}

void SystemSet::buildColourPage(QWidget* page) {
    Frame1 = new QGroupBox(QStringLiteral("图形预览"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 6, 296, 250);
    Picture1 = new platform::PictureBox(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(10, 22, 276, 218);
    // The picture's own pixel size matches the box, so the preview is drawn at the size it is
    // shown.
    Picture1->picture().resize(276, 218);
    // On a screen of another pixel ratio the preview is drawn again there.
    connect(Picture1, &platform::PictureBox::pixelRatioChanged, this, &SystemSet::DrawPreview);

    Label1 = new QLabel(QStringLiteral("系统配置"), page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(316, 12, 60, 20);
    List2 = new QListWidget(page);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(380, 10, 104, 60);
    List1 = new QListWidget(page);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(316, 78, 168, 178);

    // A click on an entry (or moving to one with the keys) starts the blink on it.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    // A row of -1 means no current row, which would give no entry to blink.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List1_Click();
    });
    // The double-clicked item's row goes to List1_DblClick, which checks that the row is in range.
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List1_DblClick(List1->row(item)); });
    // A scheme chosen with the keys is a choice as a click is. A click also chooses the scheme already
    // chosen again (the custom one, to drop the edits); choosing twice gives the same colours.
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            List2_Click(row);
    });
    connect(List2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { List2_Click(List2->row(item)); });
}

void SystemSet::buildIndicatorPage(QWidget* page) {
    Frame2 = new QGroupBox(QStringLiteral("指标"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(8, 6, 476, 222);
    TreeView1 = new QTreeWidget(Frame2);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setGeometry(10, 22, 196, 190);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setRootIsDecorated(false); // no expand boxes
    TreeView1->setItemsExpandable(false);
    TreeView1->setFrameShape(QFrame::Box);
    TreeView1->setIndentation(16);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows follow the node chosen, by mouse or by keys, so that OK never stores one node's rows into
    // another's settings.
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView1_Click(node); });
    // A null current item, as after clearing, is ignored by TreeView1_Click.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TreeView1_Click(node); });

    Frame3 = new QGroupBox(QStringLiteral("参数"), Frame2);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(216, 14, 250, 198);
    // Builds ParameterRows rows on a 28-pixel pitch from y 22. All rows are hidden at opening and
    // shown per node.
    for (int r = 0; r < ParameterRows; ++r) {
        RowLabel[size_t(r)] = new QLabel(Frame3);
        RowLabel[size_t(r)]->setObjectName(QStringLiteral("Label%1").arg(r + 2));
        RowLabel[size_t(r)]->setGeometry(12, 22 + 28 * r, 118, 22);
        RowText[size_t(r)] = new QLineEdit(Frame3);
        RowText[size_t(r)]->setObjectName(QStringLiteral("Text%1").arg(r + 1));
        RowText[size_t(r)]->setGeometry(134, 22 + 28 * r, 100, 22);
    }
    HintLabel = new QLabel(page);
    HintLabel->setObjectName(QStringLiteral("Label8"));
    HintLabel->setGeometry(12, 234, 470, 20);
}

void SystemSet::buildStartupPage(QWidget* page) {
    const auto& lists = startupLists();
    // Builds one caption and one list per startup list, on a 44-pixel pitch from y 24, with the
    // entries taken from startupLists.
    for (int i = 0; i < StartupListCount; ++i) {
        auto* label = new QLabel(lists[size_t(i)].label, page);
        label->setGeometry(60, 24 + 44 * i, 90, 24);
        auto* combo = new QComboBox(page);
        combo->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
        combo->setGeometry(156, 24 + 44 * i, 210, 24);
        // Editable: the user may type over the text; typed text never becomes an entry.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(lists[size_t(i)].entries);
        Combo[size_t(i)] = combo;
    }
}

void SystemSet::buildDaysPage(QWidget* page) {
    // Builds one caption and one box per day count on a 50-pixel pitch, with object names numbered
    // from Text7.
    for (int i = 0; i < DayBoxCount; ++i) {
        auto* label = new QLabel(dayBoxLabels()[i], page);
        label->setGeometry(80, 50 + 50 * i, 110, 24);
        DayText[size_t(i)] = new QLineEdit(page);
        DayText[size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(i + 7));
        DayText[size_t(i)]->setGeometry(196, 50 + 50 * i, 110, 24);
    }
}

// ---------------------------------------------------------------------------------------------- load

void SystemSet::Form_Load() {
    const SystemSetForm form = openSystemSet(shared_.programFolder, shared_.settings);
    // The opening reads the settings file into the program's settings, as every reload does.
    shared_.settings = form.settings;
    for (int i = 0; i < StartupListCount; ++i)
        Combo[size_t(i)]->setCurrentIndex(form.positions[size_t(i)]);
    for (int i = 0; i < DayBoxCount; ++i)
        DayText[size_t(i)]->setText(form.days[size_t(i)]);

    // The page opens with no blink running and an empty parameter frame until a node is chosen.
    Timer1->stop();
    HintLabel->setText(QStringLiteral("请尽量保持指标原来参数"));
    for (int r = 0; r < ParameterRows; ++r) {
        RowLabel[size_t(r)]->hide();
        RowText[size_t(r)]->hide();
    }
    // Colour edits go into this working copy; they reach shared_.ColorSet only through storeOnOk
    // on OK.
    WorkColors_ = form.WorkColors;
    List1->addItems(colorEntryNames());
    List2->addItems(colorSchemeNames());
    DrawPreview();
    // Resets the blink to its starting state so the first tick begins a fresh cycle.
    blink_ = PreviewBlink{};
    {
        // The choice runs once, as the opening's own step.
        const QSignalBlocker quiet(List2);
        // With signals blocked, currentRowChanged does not call List2_Click; the explicit call
        // below, with row 0, rereads the colour file.
        List2->setCurrentRow(0);
    }
    List2_Click(0);

    // The root carries the root key and the indicator nodes hang under it in indicatorNodes order.
    // The last node is kept so the list can be scrolled to its end.
    auto* root = new QTreeWidgetItem(TreeView1, QStringList{IndicatorRootText});
    root->setData(0, KeyRole, IndicatorRootKey);
    QTreeWidgetItem* last = nullptr;
    for (const IndicatorNode& node : indicatorNodes()) {
        last = new QTreeWidgetItem(root, QStringList{node.text});
        last->setData(0, KeyRole, node.key);
    }
    TreeView1->expandAll();
    // No node is chosen at opening: OK on this page then stores the settings as they are.
    TreeView1->setCurrentItem(nullptr);
    TreeView1->clearSelection();
    // With no indicator nodes, last stays null and nothing is scrolled.
    if (last)
        TreeView1->scrollToItem(last);
}

// ----------------------------------------------------------------------------------------- colour page

void SystemSet::DrawPreview() {
    // The shell:: qualifier calls the free DrawPreview rather than this member of the same name.
    shell::DrawPreview(Picture1->picture(), WorkColors_);
}

void SystemSet::Timer1_Timer() {
    // Each tick asks the blink whether to draw the full preview or hide the part of List1's
    // current entry.
    if (blink_.tick() == PreviewBlink::Draw)
        DrawPreview();
    else
        HidePreviewItem(Picture1->picture(), List1->currentRow());
}

void SystemSet::List1_Click() {
    // QTimer::start restarts a running timer, so the check keeps repeated clicks from resetting
    // the blink interval.
    if (!Timer1->isActive())
        Timer1->start();
    // Redraws the full preview so that a part left hidden by the last tick is shown again.
    DrawPreview();
}

void SystemSet::List1_DblClick(int position) {
    // A row of -1 or one past the entry names does nothing.
    if (position < 0 || position >= colorEntryNames().size())
        return;
    // colorSlotOfEntry maps the list position to a colour slot, so the row number is not used as
    // the slot itself.
    const size_t slot = size_t(colorSlotOfEntry(position));
    QColorDialog dialog(platform::toQColor(WorkColors_[slot]), this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WorkColors_[slot] = platform::fromQColor(dialog.selectedColor());
    DrawPreview();
}

void SystemSet::List2_Click(int position) {
    // Row 0 rereads the colour file from the program folder into the working colours, dropping
    // unsaved edits. Any other row applies the scheme at that position.
    if (position == 0)
        chart::ReadColorSet(shared_.programFolder, WorkColors_);
    else
        applyColorScheme(position, WorkColors_);
    DrawPreview();
}

// -------------------------------------------------------------------------------------- indicator page

void SystemSet::TreeView1_Click(QTreeWidgetItem* node) {
    if (!node)
        return;
    // A key with no parameter rows returns no value and leaves the rows as they were.
    const auto rows = parameterRowsFor(node->data(0, KeyRole).toString(), shared_.settings);
    if (!rows)
        return;
    for (int r = 0; r < ParameterRows; ++r) {
        // Rows past the node's count are hidden and emptied, so edits() reads empty text for them.
        // For example, a count of 2 shows rows 0 and 1 only. value() gives an empty string for a
        // missing index.
        const bool shown = r < rows->count();
        RowLabel[size_t(r)]->setVisible(shown);
        RowText[size_t(r)]->setVisible(shown);
        RowLabel[size_t(r)]->setText(shown ? rows->captions.value(r) : QString());
        RowText[size_t(r)]->setText(shown ? rows->texts.value(r) : QString());
    }
}

// ---------------------------------------------------------------------------------------------- OK

SystemSetEdits SystemSet::edits() const {
    SystemSetEdits e;
    // The current tab index tells storeOnOk which page's edits to store.
    e.page = SSTab1->currentIndex();
    e.WorkColors = WorkColors_;
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    // With no node selected, selectedNode stays empty.
    if (!selected.isEmpty())
        e.selectedNode = selected.first()->data(0, KeyRole).toString();
    for (int r = 0; r < ParameterRows; ++r)
        e.rows[size_t(r)] = RowText[size_t(r)]->text();
    // An editable list's choice is the entry its text names; typed-over text chooses none.
    const auto& lists = startupLists();
    for (int i = 0; i < StartupListCount; ++i)
        e.positions[size_t(i)] = positionOfText(lists[size_t(i)].entries, Combo[size_t(i)]->currentText());
    for (int i = 0; i < DayBoxCount; ++i)
        e.days[size_t(i)] = DayText[size_t(i)]->text();
    return e;
}

void SystemSet::Command1_Click() {
    // storeOnOk works out what to store from the edits, the current settings and the colours;
    // writeStore then applies it with shared_.
    const SystemSetStore store = storeOnOk(edits(), shared_.settings, shared_.ColorSet);
    const StoreOutcome outcome = writeStore(shared_, store);
    // On a failed write the message carries the dialog's title. The dialog stays open with its
    // edits and the blink unchanged.
    if (!outcome.stored) {
        platform::messages().show(outcome.message, windowTitle());
        return;
    }
    // After a successful store, the main window has its chart window reload its values and redo
    // its layout.
    main_.sendToChartWindow([](chart::frmDrawPic& w) {
        w.iniAllVal();
        w.DoResize();
    });
    // Stops the timer before accept so no tick draws into the closed dialog.
    Timer1->stop();
    accept();
}

} // namespace shell
