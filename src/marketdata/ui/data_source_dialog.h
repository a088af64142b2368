// The data-source dialog DataSet ("数据路径"): a fixed dialog over DataSetForm. Quillon's has fifteen
// entries and is shown modally (exec); after every OK it emits rebuildStockList. Pennick's has seven and
// is shown without waiting (show, with Qt::WA_DeleteOnClose when the opener does not keep it).
#pragma once

#include "marketdata/data_source_form.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace marketdata {

class FolderPicker;

class DataSet : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog: the list, then GetDateSet, which sets `source` (the program's data source, which
    // must outlive the dialog) from dateset.dat. A stored OK sets it again.
    DataSet(ProgramVariant variant, const QString& programFolder, DataSource& source,
            QWidget* parent = nullptr);
    ~DataSet() override;

    DataSetForm& form() { return form_; }

    // ---- Controls, by the names the dialog declares.
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    FolderPicker* Dir1 = nullptr; // with Drive1, its drive list
    QComboBox* Drive1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // ---- Events.
    void Command1_Click();
    void Command2_Click();

signals:
    // Quillon: OK was pressed (stored or not); the stock list is to be rebuilt from the data source.
    void rebuildStockList();

private:
    void refresh(); // the one path from the form into the controls

    DataSetForm form_;
};

} // namespace marketdata
