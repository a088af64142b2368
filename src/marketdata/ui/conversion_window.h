// The conversion window DataCon ("数据管理"): a fixed, modeless dialog over DataConForm whose run goes on
// worker threads. Leaving (退出, the close box, Esc) cancels a run and waits for it: no stock starts after
// that and no unfinished file stays.
#pragma once

#include "marketdata/conversion.h"
#include "marketdata/conversion_form.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace marketdata {

class FolderPicker;

class DataCon : public QDialog {
    Q_OBJECT
public:
    // Loads the window on the program's data source and the stored target.
    DataCon(const QString& programFolder, const DataSource& source, QWidget* parent = nullptr);
    ~DataCon() override;

    DataConForm& form() { return form_; }
    ConversionRun& run() { return run_; }
    // Worker threads of a run; 0 (the default) takes as many as the machine has.
    void setThreads(int threads) { threads_ = threads; }

    // ---- Controls, by the names the window declares.
    QTabWidget* SSTab1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    FolderPicker* Dir1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text2 = nullptr;
    FolderPicker* Dir2 = nullptr;
    QComboBox* Drive2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // Lists the stocks of the source (each missing folder's message shows now) and starts converting
    // them into the target layout and folder in the background. Nothing starts while a run goes on.
    void StarChangeGp(const QString& fPath, qint16 DataVal, qint16 ReadCyc);
    void Command1_Click();
    void Command2_Click();
    // Cancels a run in progress and returns once its workers have ended.
    void cancelRun();

    void done(int result) override;

private:
    void refresh(); // the one path from the form into the controls

    DataConForm form_;
    ConversionRun run_;
    int threads_ = 0;
    bool settingsSaved_ = true;
    // Where the focus went when 确定, which had it, was disabled for a run: still there at the end, it goes
    // back to 确定 (the next Space runs again rather than pressing 退出).
    bool okHadFocus_ = false;
    QPointer<QWidget> focusLeftByOk_;
};

} // namespace marketdata
