// The table of the fifteen data sources and the data-source file dateset.dat.
#include "marketdata/data_source.h"

#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"

#include <array>

namespace marketdata {

namespace {

// The position of each row equals its DataKind. Only rows 11 to 14 carry a text layout key and a
// format hint; rows 3 to 10 share the Qianlong reader with row 0.
constexpr std::array<SourceInfo, SourceCount> Sources{{
    {0, "钱龙", ReaderKind::Qianlong, "", "c:\\ml30", ""},
    {1, "胜龙", ReaderKind::Shenglong, "", "C:\\slon", ""},
    {2, "分析家", ReaderKind::Fenxijia, "", "c:\\superstk", ""},
    {3, "核新天网", ReaderKind::Qianlong, "", "c:\\Program Files\\hexin\\tw2003", ""},
    {4, "国泰君安交易系统", ReaderKind::Qianlong, "", "c:\\Program Files\\国泰君安证券\\标准版", ""},
    {5, "泰阳证券网上交易系统", ReaderKind::Qianlong, "", "c:\\sunsc", ""},
    {6, "恒生大福星行情分析系统", ReaderKind::Qianlong, "", "c:\\Program Files\\hsnew", ""},
    {7, "联合证券网上交易系统", ReaderKind::Qianlong, "", "c:\\lhzqstk", ""},
    {8, "华福网上交易系统", ReaderKind::Qianlong, "", "c:\\hfzq", ""},
    {9, "河南中期期货交易系统", ReaderKind::Qianlong, "", "c:\\河南中期", ""},
    {10, "盈艺福星实时期货行情系统", ReaderKind::Qianlong, "", "c:\\yyinfo", ""},
    {11, "Csv Text", ReaderKind::Text, "CSV", "c:\\csvtext",
     "格式：YYYY/MM/DD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
    {12, "GET Text", ReaderKind::Text, "GET", "c:\\gettext",
     "格式：MM/DD/YYYY,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
    {13, "MetaStock Text", ReaderKind::Text, "METATEXT", "c:\\metatext",
     "格式：YYYYMMDD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
    {14, "Time Trader Text", ReaderKind::Text, "TT2", "c:\\ttext",
     "格式：MM/DD/YYYY,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
}};

// Each position of Pennick's list maps to a source number here. Example: Pennick's fourth entry,
// position 3, stands for source 11.
constexpr std::array<qint16, 7> PennickKinds{0, 1, 2, 11, 12, 13, 14};

} // namespace

std::span<const SourceInfo> sourceTable() {
    return Sources;
}

const SourceInfo* sourceInfo(int dataKind) {
    // Bounds are checked before indexing, so any number outside 0..14 gives nullptr and the
    // helpers below fall back to their empty values.
    if (dataKind < 0 || dataKind >= SourceCount)
        return nullptr;
    return &Sources[static_cast<size_t>(dataKind)];
}

QString sourceName(int dataKind) {
    const SourceInfo* info = sourceInfo(dataKind);
    return info ? QString::fromUtf8(info->Name) : QString();
}

ReaderKind readerOf(int dataKind) {
    const SourceInfo* info = sourceInfo(dataKind);
    // None here makes planConversion list nothing for the source.
    return info ? info->Reader : ReaderKind::None;
}

QString textFormatOf(int dataKind) {
    const SourceInfo* info = sourceInfo(dataKind);
    // The layout keys are ASCII, so Latin-1 decoding keeps them as written.
    return info ? QString::fromLatin1(info->Format) : QString();
}

std::span<const qint16> pennickSourceKinds() {
    return PennickKinds;
}

QString dateSetPath(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\dateset.dat"));
}

DataSource GetDateSet(const QString& programFolder) {
    DataSource source;
    const QString path = dateSetPath(programFolder);
    // An empty program folder or a missing file gives source 0 with an empty folder.
    if (programFolder.isEmpty() || !platform::fileExists(path))
        return source;
    std::optional<platform::ItemReader> reader = platform::ItemReader::fromFile(path);
    return reader ? GetDateSet(*reader) : source;
}

DataSource GetDateSet(platform::ItemReader& file) {
    DataSource source;
    // Each value that cannot be read stays as it was: 0 for the index, empty for the folder.
    if (const std::optional<QString> kind = file.next())
        source.DataKind = platform::toInt16(platform::Val(*kind)).value_or(0);
    if (const std::optional<QString> folder = file.next())
        source.DataPath = *folder;
    return source;
}

bool SaveDateSet(const QString& programFolder, const DataSource& source) {
    // A folder name code page 936 cannot hold would be stored with '?' in its place and read nothing at the
    // next start: refused, the old file kept.
    if (programFolder.isEmpty() || !platform::gbkHolds(source.DataPath))
        return false;
    const QStringList lines{platform::numText(int(source.DataKind)) + QLatin1Char(' '), source.DataPath};
    return platform::writeGbkLines(dateSetPath(programFolder), lines);
}

} // namespace marketdata
