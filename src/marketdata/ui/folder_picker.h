// The drive list over a folder list (Drive1/Dir1, Drive2/Dir2): the mounted volumes that are ready, and
// the folders of the chosen one. A folder the user picks is told by folderChosen, for the box above.
#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace marketdata {

class FolderPicker : public QWidget {
    Q_OBJECT
public:
    // The rows of folders the list asks room for, at its font.
    static constexpr int ShownRows = 6;

    explicit FolderPicker(QWidget* parent = nullptr);

    QComboBox* drives() const { return drives_; }   // the drive list
    QTreeView* folders() const { return folders_; } // the folder list

    // The root of the drive the folder list shows.
    QString currentDrive() const;
    // Moves the folder list to drive `index` of the drive list. A drive that cannot be read is ignored:
    // the list and the drive shown stay as they were (false).
    bool chooseDrive(int index);
    // Shows the drive that holds `path` and marks the folder when it exists, its parents opened and kept in
    // view while the folders above it are read (until the user scrolls or marks another); nothing is chosen.
    void showFolder(const QString& path);
    // The folder the list marks ("" when none).
    QString markedFolder() const;
    // A folder picked in the list, as the user's click does.
    void pickFolder(const QString& path);

signals:
    void folderChosen(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int driveIndexOf(const QString& path) const;
    void keepMarkedInView();

    QComboBox* drives_ = nullptr;
    QTreeView* folders_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    int shownDrive_ = -1;
    QString following_; // the folder showFolder marked, while it is kept in view
};

} // namespace marketdata
