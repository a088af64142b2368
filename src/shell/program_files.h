// Files the program keeps in its program folder at start: the version file ver.txt, the diary folder txt,
// and the sample series shown while no data folder is set.
#pragma once

#include <QString>

namespace shell {

inline const QString ProductName = QStringLiteral("Quillon");
inline const QString EditionWord = QStringLiteral("专业版");

// "Quillon 2003  专业版": the main window's caption.
QString MainCaption();
// "专业版 Build 20030621": the one line of ver.txt.
QString BuildLabel();

// Writes ver.txt as the one line of the build label (the file is replaced). False when it cannot be
// written; the program goes on.
bool SaveVer(const QString& programFolder);
QString verPath(const QString& programFolder);

// The diary folder txt, created when missing (an existing one is left with its files). False when it is
// neither there nor creatable.
bool EnsureDiaryFolder(const QString& programFolder);
QString diaryFolderPath(const QString& programFolder);

// Writes the sample series (code 000001 in the GET text layout) into the program folder's data folder when
// no such file is there yet. False when it is missing and cannot be written.
bool EnsureSampleSeries(const QString& programFolder);

} // namespace shell
