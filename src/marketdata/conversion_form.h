// The conversion window DataCon without its window: the source and target lists, the folder boxes, the
// checks and the store of OK, and the progress and end texts of a run.
#pragma once

#include "marketdata/conversion.h"
#include "marketdata/conversion_settings.h"
#include "marketdata/data_source.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace marketdata {

struct DataConControls {
    QStringList sources; // Combo1: the fifteen sources
    QStringList targets; // Combo2: the four target layouts
    int Combo1 = -1;
    int Combo2 = -1;
    QString Text1;        // the source folder
    QString Text2;        // the target folder
    QString Label6;       // the target layout's hint
    QString Text3;        // the stock in hand, then the end text
    bool running = false; // OK is disabled during a run
};

// What OK starts: StarChangeGp's arguments and the target.
struct ConversionStart {
    QString fPath;
    qint16 DataVal = -1;
    qint16 ReadCyc = 1;
    qint16 targetFormat = 0;
    QString targetFolder;
    bool settingsSaved = true; // Cdateset.dat was written
};

class DataConForm {
public:
    // `source` is the program's data source, which the window opens on (and never changes).
    DataConForm(QString programFolder, const DataSource& source);

    const DataConControls& controls() const { return c_; }
    qint16 targetFormat() const { return targetFormat_; }

    void Form_Load();
    void Combo1_Click(int entry);
    void Combo2_Click(int entry);
    void Text1_Change(const QString& text) { c_.Text1 = text; }
    void Text2_Change(const QString& text) { c_.Text2 = text; }
    void Dir1_Change(const QString& path) { c_.Text1 = path; }
    void Dir2_Change(const QString& path) { c_.Text2 = path; }

    // OK: the target folder must be a folder whose name code page 936 holds (else its message shows and
    // nothing is saved or started); then Cdateset.dat is written and the run's arguments come back.
    std::optional<ConversionStart> Command1_Click();

    void runStarted() { c_.running = true; }
    void showProgress(const QString& shown) { c_.Text3 = shown; }
    // The end text; a failed write also shows its message.
    void runEnded(const ConversionCounts& counts, bool settingsSaved);

private:
    QString programFolder_;
    DataSource source_;
    DataConControls c_;
    qint16 targetFormat_ = 0;
};

} // namespace marketdata
