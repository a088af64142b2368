// The data source of one program: the source index and the data folder, kept in dateset.dat, and the table
// of the fifteen sources (name, reader, text layout) that both programs number alike.
#pragma once

#include <QString>
#include <QtGlobal>
#include <span>

namespace platform {
class ItemReader;
}

// Which reader serves a source; Quillon numbers sources 0 to 14 in one table shared with Pennick.
// One instance per program, handed to the windows that need it (no scattered globals).
struct DataSource {
    qint16 DataKind = 0; // 0 when none is set; a value outside 0..14 selects no reader
    QString DataPath;    // the data folder as the user chose it; empty when none is set
};

namespace marketdata {

enum class ReaderKind { None, Qianlong, Shenglong, Fenxijia, Text };

struct SourceInfo {
    qint16 DataKind;
    const char* Name; // the entry of the data-source list (UTF-8)
    ReaderKind Reader;
    const char* Format;        // the text reader's layout key ("CSV", "GET", "METATEXT", "TT2"), else ""
    const char* DefaultFolder; // the folder the dialog proposes for the source (UTF-8)
    const char* FormatHint;    // the dialog's hint for a text source (UTF-8), else ""
};

constexpr int SourceCount = 15;

// All fifteen sources, in list order (the position is the DataKind).
std::span<const SourceInfo> sourceTable();
// The row of a source number; nullptr outside 0..14.
const SourceInfo* sourceInfo(int dataKind);
QString sourceName(int dataKind);   // empty outside 0..14
ReaderKind readerOf(int dataKind);  // None outside 0..14
QString textFormatOf(int dataKind); // the layout key of sources 11..14, else empty

// Pennick's data-source list: the source numbers its seven entries stand for, in list order.
std::span<const qint16> pennickSourceKinds();

// The data-source file of a program folder.
QString dateSetPath(const QString& programFolder);

// Reads dateset.dat: line 1 the source index, line 2 the data folder (one list item: up to a comma, or a
// quoted text). A missing or unreadable file gives source 0 and an empty folder; a value that cannot be
// read stays 0 or empty. The index is taken whether or not a source stands for it (-1 stays -1).
DataSource GetDateSet(const QString& programFolder);
// The same from the file's items.
DataSource GetDateSet(platform::ItemReader& file);

// Writes dateset.dat whole (the old file stays when the write fails): " <index> " and the folder, CR LF.
// False when nothing was written, a folder name code page 936 cannot hold included; the caller then keeps
// its old DataSource.
bool SaveDateSet(const QString& programFolder, const DataSource& source);

} // namespace marketdata
