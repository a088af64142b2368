// The data source of one program: the source index and the data folder, kept in dateset.dat.
#pragma once

#include <QString>

// Which reader serves a source; Quillon numbers sources 0 to 14 in one table shared with Pennick.
struct DataSource {
    qint16 DataKind = 0; // 0 when none is set; a value outside 0..14 selects no reader
    QString DataPath;    // the data folder as the user chose it; empty when none is set
};
