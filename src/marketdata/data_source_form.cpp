// The data-source dialog's rules: list entries, folder boxes, OK's checks and the store.
#include "marketdata/data_source_form.h"

#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QSaveFile>
#include <array>

namespace marketdata {

namespace {

// Every suffix is empty, so both market folders are the data folder itself.
constexpr MarketFolders Itself{"", "", "", ""};
constexpr MarketFolders Upper{"\\DATA\\SHASE", "\\DATA\\SZNSE", "\\DATA\\SHASE", "\\DATA\\SZNSE"};

// There is one row per source number, indexed directly by marketFolders. Combo1_Click fills the
// market boxes with the pick suffixes, and Text1_Change refills them with the change suffixes; row
// 3 is the only row whose two pairs differ.
constexpr std::array<MarketFolders, SourceCount> Folders{{
    Upper,
    {"\\Data\\Sh", "\\Data\\Sz", "\\Data\\Sh", "\\Data\\Sz"},
    Itself,
    // 核新天网 keeps the Shanghai history apart; a folder of its own is taken like the others.
    {"\\history\\SHASE", "\\data\\SZNSE", "\\Data\\SHASE", "\\Data\\SZNSE"},
    Upper,
    Upper,
    Upper,
    Upper,
    Upper,
    Upper,
    Upper,
    Itself,
    Itself,
    Itself,
    Itself,
}};

// Why dateset.dat could not be written, as far as the file system tells without writing it.
QString saveFailureReason(const QString& path, const QString& folder) {
    // A folder name that GBK cannot hold is reported before the file system is touched.
    if (!platform::gbkHolds(folder))
        return QStringLiteral("数据目录名中有 GBK 编码无法保存的字符");
    // QSaveFile only replaces the target on commit, so opening and then cancelling leaves any
    // existing dateset.dat as it was. A failed open gives its own error text; otherwise the reason
    // stays generic.
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.cancelWriting();
    return QStringLiteral("写入失败");
}

} // namespace

const MarketFolders* marketFolders(int dataKind) {
    // A kind of -1 (no selection) gets nullptr here, and Text1_Change relies on that to leave the
    // market boxes alone.
    if (dataKind < 0 || dataKind >= SourceCount)
        return nullptr;
    return &Folders[size_t(dataKind)];
}

// With "/home/a/ml30/" and "\DATA\SHASE", the backslashes become "/" and the suffix's leading
// separator is dropped, giving "/home/a/ml30/DATA/SHASE". "c:\ml30" gives "c:\ml30\DATA\SHASE",
// and an empty suffix returns the folder unchanged.
QString joinFolder(const QString& folder, const char* suffix) {
    QString tail = QString::fromLatin1(suffix);
    if (tail.isEmpty())
        return folder;
    // A folder of this system ("/home/a/ml30") reads better with its own separator; Windows-style names
    // ("c:\ml30") keep theirs.
    if (folder.contains(QLatin1Char('/')) && !folder.contains(QLatin1Char('\\'))) {
        tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (folder.endsWith(QLatin1Char('/')))
            return folder + tail.mid(1);
    }
    return folder + tail;
}

DataSetForm::DataSetForm(ProgramVariant variant, QString programFolder, DataSource& source)
    : variant_(variant), programFolder_(std::move(programFolder)), source_(source) {
    if (variant_ == ProgramVariant::Pennick) {
        for (qint16 kind : pennickSourceKinds())
            kinds_.push_back(kind);
    } else {
        for (const SourceInfo& info : sourceTable())
            kinds_.push_back(info.DataKind);
    }
    // The list entries mirror kinds_ index for index, so an entry's index is also its position in
    // kinds_.
    for (qint16 kind : kinds_)
        c_.entries << sourceName(kind);
}

qint16 DataSetForm::kindOfEntry(int entry) const {
    return entry >= 0 && entry < int(kinds_.size()) ? kinds_[size_t(entry)] : qint16(-1);
}

int DataSetForm::entryOfKind(int dataKind) const {
    // When a kind appears twice, the first entry wins.
    for (size_t i = 0; i < kinds_.size(); ++i) {
        if (kinds_[i] == dataKind)
            return int(i);
    }
    return -1;
}

void DataSetForm::Form_Load() {
    c_.selected = -1;
    GetDateSet();
}

void DataSetForm::GetDateSet() {
    // With no program folder or no dateset.dat, the first entry shows its defaults and the
    // program's source resets to a default DataSource.
    if (programFolder_.isEmpty() || !platform::fileExists(dateSetPath(programFolder_))) {
        Combo1_Click(0);
        source_ = DataSource{};
        return;
    }
    const DataSource stored = marketdata::GetDateSet(programFolder_);
    const int entry = entryOfKind(stored.DataKind);
    if (entry >= 0) {
        // Combo1_Click fills the defaults first; setDataFolder below then overwrites the folder
        // with the stored path and recomputes the market boxes.
        Combo1_Click(entry);
    } else if (variant_ == ProgramVariant::Pennick) {
        // A Qianlong-layout source only Quillon offers stays selected by number; anything outside the
        // table opens on the first entry, so that nothing outside it is stored again.
        if (stored.DataKind >= 3 && stored.DataKind <= 10) {
            c_.selected = -1;
            keptKind_ = stored.DataKind;
        } else {
            Combo1_Click(0);
        }
    } else if (stored.DataKind == -1) {
        // For Quillon, any other unlisted kind leaves the selection as it stands.
        c_.selected = -1;
    }
    setDataFolder(stored.DataPath);
    source_ = stored;
}

void DataSetForm::Combo1_Click(int entry) {
    const qint16 kind = kindOfEntry(entry);
    // An entry outside the list clears the selection and leaves every box untouched.
    c_.selected = kind < 0 ? -1 : entry;
    if (kind < 0)
        return;
    keptKind_ = -1;
    // Every listed kind is expected to have a sourceInfo row and to be below SourceCount, because
    // neither pointer is checked.
    const SourceInfo* info = sourceInfo(kind);
    const MarketFolders* folders = marketFolders(kind);
    const QString folder = QString::fromUtf8(info->DefaultFolder);
    setDataFolder(folder);
    // Text sources only update the hint, so the market boxes keep what setDataFolder just set.
    // Other sources overwrite them with the pick suffixes.
    if (readerOf(kind) == ReaderKind::Text) {
        c_.formatHint = QString::fromUtf8(info->FormatHint);
    } else {
        c_.shanghaiFolder = joinFolder(folder, folders->pickShanghai);
        c_.shenzhenFolder = joinFolder(folder, folders->pickShenzhen);
    }
}

void DataSetForm::Text1_Change(const QString& text) {
    c_.dataFolder = text;
    const MarketFolders* folders = marketFolders(kindOfEntry(c_.selected));
    // With no selection, including a kept Pennick kind, only the folder box changes.
    if (!folders)
        return;
    c_.shanghaiFolder = joinFolder(text, folders->changeShanghai);
    c_.shenzhenFolder = joinFolder(text, folders->changeShenzhen);
}

void DataSetForm::setDataFolder(const QString& text) {
    Text1_Change(text);
}

void DataSetForm::Dir1_Change(const QString& path) {
    setDataFolder(path);
}

qint16 DataSetForm::selectedKind() const {
    if (c_.selected >= 0)
        return kindOfEntry(c_.selected);
    // Quillon with nothing selected stores -1.
    return variant_ == ProgramVariant::Pennick ? keptKind_ : qint16(-1);
}

bool DataSetForm::folderExists(const char* suffix) const {
    // The readers take the data folder as it is written and look below it case-insensitively.
    if (c_.dataFolder.isEmpty())
        return false;
    if (!*suffix)
        return platform::dirExists(c_.dataFolder);
    return platform::dirExists(platform::resolvePath(c_.dataFolder, QString::fromLatin1(suffix)));
}

DataSetForm::Ok DataSetForm::Command1_Click() {
    const qint16 kind = selectedKind();
    bool found = false;
    // Only a listed source 0 or 1 checks both market folders, with one message per missing folder.
    // Everything else checks the data folder alone.
    if (c_.selected >= 0 && (kind == 0 || kind == 1)) {
        const MarketFolders* folders = marketFolders(kind);
        const bool shanghai = folderExists(folders->changeShanghai);
        const bool shenzhen = folderExists(folders->changeShenzhen);
        if (!shanghai)
            platform::messages().show(QStringLiteral("上海目录错误"));
        if (!shenzhen)
            platform::messages().show(QStringLiteral("深圳目录错误"));
        found = shanghai && shenzhen;
    } else {
        found = folderExists("");
        if (!found)
            platform::messages().show(QStringLiteral("没有这个目录"));
    }
    if (!found)
        return Ok::Refused;
    const DataSource chosen{kind, c_.dataFolder};
    if (!SaveDateSet(programFolder_, chosen)) {
        const QString path = dateSetPath(programFolder_);
        platform::messages().show(
            QStringLiteral("无法保存数据路径：%1\n%2").arg(path, saveFailureReason(path, c_.dataFolder)));
        return Ok::SaveFailed;
    }
    // The program's source changes only after a successful save, so SaveFailed leaves it as it
    // was.
    source_ = chosen;
    return Ok::Stored;
}

} // namespace marketdata
