// Cdateset.dat, in the conventions of dateset.dat.
#include "marketdata/conversion_settings.h"

#include "marketdata/text_quote_writer.h"
#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"

namespace marketdata {

QString cDateSetPath(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\Cdateset.dat"));
}

CDateSet LoadCDateSet(const QString& programFolder) {
    CDateSet settings;
    // An empty program folder or a missing file gives the defaults, and so does a file the reader
    // cannot open.
    if (programFolder.isEmpty())
        return settings;
    const QString path = cDateSetPath(programFolder);
    if (!platform::fileExists(path))
        return settings;
    std::optional<platform::ItemReader> reader = platform::ItemReader::fromFile(path);
    return reader ? LoadCDateSet(*reader) : settings;
}

CDateSet LoadCDateSet(platform::ItemReader& file) {
    CDateSet settings;
    if (const std::optional<QString> index = file.next()) {
        // An index that cannot be read counts as 0. Example: an index at or past
        // TargetLayoutCount, or below 0, also becomes 0.
        const qint16 read = platform::toInt16(platform::Val(*index)).value_or(0);
        settings.TargetFormat = read >= 0 && read < TargetLayoutCount ? read : 0;
    }
    // A file that is there stands for its folder line too, even an empty one.
    settings.TargetFolder = file.next().value_or(QString());
    return settings;
}

bool SaveCDateSet(const QString& programFolder, const CDateSet& settings) {
    if (programFolder.isEmpty() || !platform::gbkHolds(settings.TargetFolder))
        return false;
    const QStringList lines{platform::numText(int(settings.TargetFormat)) + QLatin1Char(' '),
                            settings.TargetFolder};
    return platform::writeGbkLines(cDateSetPath(programFolder), lines);
}

} // namespace marketdata
