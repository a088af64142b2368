// Loading one stock for a period through the reader of the data source, and the shipped sample series.
#include "marketdata/quote_readers.h"

#include "platform/paths.h"

namespace marketdata {

// Dispatches on the reader kind of source.DataKind. Each reader gets 0 and 0 as its date bounds,
// the open ends of the readers' window, so the whole file is loaded. Only the text reader gets the
// code trimmed and the format named by the data kind.
ReadStatus LoadQuotes(const DataSource& source, const QString& Code, qint16 Period, BarSeries& Bars,
                      ProgramVariant variant) {
    switch (readerOf(source.DataKind)) {
    case ReaderKind::Qianlong:
        return ReadQianlongQuotes(source.DataPath, Code, Period, 0, 0, Bars, variant);
    case ReaderKind::Shenglong:
        return ReadShenglongQuotes(source.DataPath, Code, Period, 0, 0, Bars);
    case ReaderKind::Fenxijia:
        return ReadFenxijiaQuotes(source.DataPath, Code, Period, 0, 0, Bars);
    case ReaderKind::Text:
        return ReadTextQuotes(source.DataPath, Code.trimmed(), Period, 0, 0, textFormatOf(source.DataKind), 1,
                              Bars, variant);
    case ReaderKind::None:
        break;
    }
    // ReaderKind::None, and any kind not listed, ends here with NoFile.
    return ReadStatus::NoFile;
}

QString sampleDataFolder(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\data"));
}

// An empty program folder is refused before resolving, so "\data" never becomes a path from the
// root. The sample is the series 000001 in GET text format.
ReadStatus LoadSampleQuotes(const QString& programFolder, qint16 Period, BarSeries& Bars) {
    if (programFolder.isEmpty())
        return ReadStatus::NoFile;
    return ReadTextQuotes(sampleDataFolder(programFolder), QStringLiteral("000001"), Period, 0, 0,
                          QStringLiteral("GET"), 1, Bars);
}

} // namespace marketdata
