// Drive list and folder list: ready volumes from QStorageInfo, folders only from QFileSystemModel.
#include "marketdata/ui/folder_picker.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace marketdata {

namespace {

// The folder list, asking room for a number of rows of folders: each row as high as the list's own rows, a
// folder's icon beside a name in its font (Latin or Chinese), whatever the font.
class FolderList : public QTreeView {
public:
    explicit FolderList(int rows, QWidget* parent) : QTreeView(parent), rows_(rows) {}
    QSize sizeHint() const override { return {QTreeView::sizeHint().width(), roomForRows()}; }
    QSize minimumSizeHint() const override { return {QTreeView::minimumSizeHint().width(), roomForRows()}; }

private:
    int roomForRows() const {
        QStyleOptionViewItem row;
        initViewItemOption(&row);
        row.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        row.text = QStringLiteral("Xg 数据");
        row.icon = style()->standardIcon(QStyle::SP_DirIcon);
        const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), this).height();
        return rows_ * height + 2 * frameWidth();
    }

    int rows_;
};

} // namespace

FolderPicker::FolderPicker(QWidget* parent) : QWidget(parent) {
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("Drive"));
    QList<QStorageInfo> volumes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // A file mounted on its own (as containers do) is no drive.
        if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir())
            volumes << v;
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo& a, const QStorageInfo& b) { return a.rootPath() < b.rootPath(); });
    for (const QStorageInfo& v : volumes)
        drives_->addItem(v.rootPath(), v.rootPath());
    if (drives_->count() == 0)
        drives_->addItem(QDir::rootPath(), QDir::rootPath());
    // A volume mounted deep in the tree has a long root; the box shows what its width holds (its list the
    // whole), and never widens the dialog for it.
    drives_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drives_->setMinimumContentsLength(8);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    folders_ = new FolderList(ShownRows, this);
    folders_->setObjectName(QStringLiteral("Dir"));
    folders_->setModel(model_);
    folders_->setHeaderHidden(true);
    for (int column = 1; column < model_->columnCount(); ++column)
        folders_->hideColumn(column);
    folders_->setUniformRowHeights(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(drives_);
    layout->addWidget(folders_, 1);

    connect(drives_, &QComboBox::currentIndexChanged, this, [this](int index) { chooseDrive(index); });
    const auto chosen = [this](const QModelIndex& index) {
        if (index.isValid())
            emit folderChosen(QDir::toNativeSeparators(model_->filePath(index)));
    };
    connect(folders_, &QTreeView::clicked, this, chosen);
    connect(folders_, &QTreeView::activated, this, chosen);
    // Enter in the list opens the folder; the list passes the key on, and a dialog's default button would
    // take it too.
    folders_->installEventFilter(this);
    // The folders above the marked one are read in the background; each batch of rows that arrives (and the
    // sort after it) would push it out of view.
    connect(model_, &QFileSystemModel::directoryLoaded, this, &FolderPicker::keepMarkedInView);
    connect(model_, &QFileSystemModel::rowsInserted, this, &FolderPicker::keepMarkedInView);
    connect(model_, &QFileSystemModel::layoutChanged, this, &FolderPicker::keepMarkedInView);
    // Once the user scrolls, the list is theirs.
    connect(folders_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { following_.clear(); });
    showFolder(QDir::homePath());
}

bool FolderPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == folders_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            const QModelIndex index = folders_->currentIndex();
            if (index.isValid()) {
                following_.clear();
                folders_->expand(index);
                emit folderChosen(QDir::toNativeSeparators(model_->filePath(index)));
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString FolderPicker::currentDrive() const {
    return shownDrive_ >= 0 ? drives_->itemData(shownDrive_).toString() : QString();
}

bool FolderPicker::chooseDrive(int index) {
    following_.clear();
    const QString root = drives_->itemData(index).toString();
    const QFileInfo info(root);
    // A volume that went away or cannot be listed leaves the folder list where it was.
    if (root.isEmpty() || !info.isDir() || !info.isReadable() || !QStorageInfo(root).isReady()) {
        const QSignalBlocker block(drives_);
        drives_->setCurrentIndex(shownDrive_);
        return false;
    }
    shownDrive_ = index;
    if (drives_->currentIndex() != index) {
        const QSignalBlocker block(drives_);
        drives_->setCurrentIndex(index);
    }
    model_->setRootPath(root);
    folders_->setRootIndex(model_->index(root));
    return true;
}

int FolderPicker::driveIndexOf(const QString& path) const {
    // The volume whose root is the longest leading part of the path.
    int best = -1;
    qsizetype bestLength = -1;
    const QString clean = QDir::cleanPath(path);
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = QDir::cleanPath(drives_->itemData(i).toString());
        const bool holds = clean == root ||
                           clean.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

void FolderPicker::showFolder(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool exists = !path.isEmpty() && QFileInfo(absolute).isDir();
    const int drive = exists ? driveIndexOf(absolute) : -1;
    if (drive >= 0 ? !chooseDrive(drive) : shownDrive_ < 0) {
        for (int i = 0; i < drives_->count() && shownDrive_ < 0; ++i)
            chooseDrive(i);
    }
    if (!exists || drive < 0 || drive != shownDrive_)
        return;
    const QModelIndex index = model_->index(absolute);
    if (!index.isValid())
        return;
    // Only a click or an activation is a choice; marking the folder tells nothing.
    folders_->setCurrentIndex(index);
    following_ = absolute;
    keepMarkedInView();
}

void FolderPicker::keepMarkedInView() {
    if (following_.isEmpty())
        return;
    const QModelIndex index = model_->index(following_);
    // Another folder marked since (by the user or the keys): nothing to keep.
    if (!index.isValid() || folders_->currentIndex() != index) {
        following_.clear();
        return;
    }
    folders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QString FolderPicker::markedFolder() const {
    const QModelIndex index = folders_->currentIndex();
    return index.isValid() ? QDir::toNativeSeparators(model_->filePath(index)) : QString();
}

void FolderPicker::pickFolder(const QString& path) {
    following_.clear();
    const QModelIndex index = model_->index(path);
    if (!index.isValid())
        return;
    folders_->setCurrentIndex(index);
    emit folderChosen(QDir::toNativeSeparators(model_->filePath(index)));
}

} // namespace marketdata
