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
    QStringList sources;  // Combo1: the fifteen sources
    QStringList targets;  // Combo2: the four target layouts
    int source = -1;      // Combo1's selected entry, -1 for none
    int target = -1;      // Combo2's selected entry, -1 for none
    QString sourceFolder; // Text1
    QString targetFolder; // Text2
    QString targetHint;   // Label6: the target layout's format
    QString progressText; // Text3: the stock in hand, then the end text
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
    void Text1_Change(const QString& text) { c_.sourceFolder = text; }
    void Text2_Change(const QString& text) { c_.targetFolder = text; }
    void Dir1_Change(const QString& path) { c_.sourceFolder = path; }
    void Dir2_Change(const QString& path) { c_.targetFolder = path; }

    // OK: the target folder must be a folder whose name code page 936 holds (else its message shows and
    // nothing is saved or started); then Cdateset.dat is written and the run's arguments come back.
    std::optional<ConversionStart> Command1_Click();

    void runStarted() { c_.running = true; }
    void showProgress(const QString& shown) { c_.progressText = shown; }
    // The end text; a failed write also shows its message.
    void runEnded(const ConversionCounts& counts, bool settingsSaved);

private:
    QString programFolder_;
    DataSource source_;
    DataConControls c_;
    qint16 targetFormat_ = 0;
};

} // namespace marketdata
