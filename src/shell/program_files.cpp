// ver.txt, the txt folder and the sample series of the program folder.
#include "shell/program_files.h"

#include "marketdata/quote_readers.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <cmath>

namespace shell {

QString MainCaption() {
    return ProductName + QStringLiteral(" 2003  ") + EditionWord;
}

QString BuildLabel() {
    return EditionWord + QStringLiteral(" Build 20030621");
}

QString verPath(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\ver.txt"));
}

bool SaveVer(const QString& programFolder) {
    return platform::writeGbkLines(verPath(programFolder), {BuildLabel()});
}

QString diaryFolderPath(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\txt"));
}

bool EnsureDiaryFolder(const QString& programFolder) {
    const QString path = diaryFolderPath(programFolder);
    return platform::dirExists(path) || QDir().mkpath(path);
}

namespace {

// Two years of weekday bars drawn from a fixed smooth wave, so that every start shows the same chart.
QStringList sampleLines() {
    QStringList lines{QStringLiteral("Date,Open,High,Low,Close,Volume,OpenInt")};
    QDate day(2001, 6, 1);
    const QDate last(2003, 6, 20);
    double close = 1600;
    for (int i = 0; day <= last; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5)
            continue;
        const double open = close;
        close = 1600 + 220 * std::sin(i / 37.0) + 90 * std::sin(i / 9.0) + 25 * std::sin(i * 1.7);
        const double high = std::max(open, close) + 6 + 5 * std::fabs(std::sin(i * 0.9));
        const double low = std::min(open, close) - 6 - 5 * std::fabs(std::cos(i * 1.3));
        const double volume = 800000 + 300000 * std::fabs(std::sin(i / 5.0));
        lines << QStringLiteral("%1,%2,%3,%4,%5,%6,0")
                     .arg(day.toString(QStringLiteral("MM/dd/yyyy")))
                     .arg(open, 0, 'f', 2)
                     .arg(high, 0, 'f', 2)
                     .arg(low, 0, 'f', 2)
                     .arg(close, 0, 'f', 2)
                     .arg(volume, 0, 'f', 0);
        ++i;
    }
    return lines;
}

} // namespace

bool EnsureSampleSeries(const QString& programFolder) {
    if (programFolder.isEmpty())
        return false;
    const QString folder = marketdata::sampleDataFolder(programFolder);
    const QString file = platform::resolvePath(folder, QStringLiteral("\\000001.txt"));
    if (platform::fileExists(file))
        return true;
    if (!platform::dirExists(folder) && !QDir().mkpath(folder))
        return false;
    return platform::writeGbkLines(file, sampleLines());
}

} // namespace shell
