// The data-source dialog DataSet without its window: the entries of Quillon's fifteen-entry or Pennick's
// seven-entry list, the folder boxes each choice and each folder change fill, and the checks and the store
// of OK. The window shows what this holds and forwards its events here.
#pragma once

#include "marketdata/data_source.h"
#include "marketdata/quote_readers.h"

#include <QString>
#include <QStringList>

namespace marketdata {

// What the dialog's controls show.
struct DataSetControls {
    QStringList entries;    // Combo1's list
    int selected = -1;      // Combo1: the selected entry, -1 for none
    QString formatHint;     // Label5: the format of a text source
    QString dataFolder;     // Text1
    QString shanghaiFolder; // Text2
    QString shenzhenFolder; // Text3
};

// The suffixes of one source's Shanghai and Shenzhen folders ("" stands for the folder itself), on a
// choice in the list and on a change of the folder box.
struct MarketFolders {
    const char* pickShanghai;
    const char* pickShenzhen;
    const char* changeShanghai;
    const char* changeShenzhen;
};
// The suffixes of a source number (0 to 14); nullptr outside.
const MarketFolders* marketFolders(int dataKind);
// A folder text followed by a suffix; a folder written with "/" gets the suffix with "/" too.
QString joinFolder(const QString& folder, const char* suffix);

class DataSetForm {
public:
    enum class Ok {
        Stored,     // stored and the dialog closes
        Refused,    // a folder is missing: the message has shown, nothing stored, the dialog stays
        SaveFailed, // dateset.dat could not be written: the message has shown, nothing changed, it stays
    };

    // `source` is the program's data source, which GetDateSet and a stored OK set.
    DataSetForm(ProgramVariant variant, QString programFolder, DataSource& source);

    const DataSetControls& controls() const { return c_; }
    ProgramVariant variant() const { return variant_; }
    // The source number entry `entry` stands for; -1 outside the list.
    qint16 kindOfEntry(int entry) const;
    // The entry that stands for a source number; -1 when none does.
    int entryOfKind(int dataKind) const;

    // Fills the list (nothing selected) and runs GetDateSet.
    void Form_Load();
    // Selects the stored source and puts the stored folder into the folder box; sets the program's data
    // source.
    void GetDateSet();
    // A choice in the list (-1: none).
    void Combo1_Click(int entry);
    // Any change of Text1's text, typed or set.
    void Text1_Change(const QString& text);
    // A folder chosen in the folder list.
    void Dir1_Change(const QString& path);
    // OK: the folder checks (their messages shown), then the store. Quillon's caller rebuilds the stock
    // list after every OK, whatever it returns.
    Ok Command1_Click();

private:
    void setDataFolder(const QString& text);
    qint16 selectedKind() const;
    bool folderExists(const char* suffix) const;

    ProgramVariant variant_;
    QString programFolder_;
    DataSource& source_;
    std::vector<qint16> kinds_; // the source number of each entry
    DataSetControls c_;
    // Pennick with a stored source that none of its entries stands for (3 to 10): kept and stored again.
    qint16 keptKind_ = -1;
};

} // namespace marketdata
