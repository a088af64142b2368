// ver.txt, the txt folder and the sample series of the program folder.
#include "shell/program_files.h"

#include "marketdata/quote_readers.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>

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

bool EnsureSampleSeries(const QString& programFolder) {
    if (programFolder.isEmpty())
        return false;
    const QString folder = marketdata::sampleDataFolder(programFolder);
    const QString file = platform::resolvePath(folder, QStringLiteral("\\000001.txt"));
    if (platform::fileExists(file))
        return true;
    if (!platform::dirExists(folder) && !QDir().mkpath(folder))
        return false;
    // The series that ships with the programs, built into the program so that a per-user program folder
    // gets it too.
    QFile shipped(QStringLiteral(":/sample/000001.txt"));
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    return platform::writeFileAtomically(file, shipped.readAll());
}

} // namespace shell
