// Cdateset.dat: the conversion's target layout and target folder, kept between runs.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class ItemReader;
}

namespace marketdata {

struct CDateSet {
    qint16 TargetFormat = 0; // 0 to 3, the position in the target layout list
    QString TargetFolder = QStringLiteral("c:\\csvtext");
};

QString cDateSetPath(const QString& programFolder);

// Reads Cdateset.dat as dateset.dat is read (line 1 the index, line 2 one list item). A missing file gives
// 0 and "c:\csvtext"; an index outside 0 to 3 (or one that cannot be read) gives 0.
CDateSet LoadCDateSet(const QString& programFolder);
// The same from the file's items.
CDateSet LoadCDateSet(platform::ItemReader& file);

// Writes the file whole in code page 936 (" <index> " and the folder, CR LF); false when nothing was
// written (a folder name code page 936 cannot hold is refused), the old file then kept.
bool SaveCDateSet(const QString& programFolder, const CDateSet& settings);

} // namespace marketdata
