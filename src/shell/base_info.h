// The base-information viewer's logic: which company text files the current data source keeps for a
// code, how one is read, and what the viewer shows for a code.
#pragma once

#include "marketdata/data_source.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// The text the viewer shows when no file is found.
inline const QString NoBaseInfoText = QStringLiteral("没有发现资料");
// A larger file shows its first this many bytes.
constexpr qint64 BaseInfoMaxBytes = qint64(16) << 20;

// The two files of a code, Shenzhen's first and Shanghai's second, for sources 0 to 2; none for any other
// source, an empty data folder or a code that cannot be part of a path.
QStringList baseInfoFiles(const DataSource& source, const QString& code);

// 29 blanks, the code, 30 blanks and the paging hint.
QString baseInfoCaption(const QString& code);

// The file's text (code page 936; a UTF-8 byte-order mark is read as UTF-8), at most BaseInfoMaxBytes of
// it; empty when it is no ordinary file or cannot be read.
std::optional<QString> readBaseInfoFile(const QString& path);

struct BaseInfoShown {
    QString caption;
    QString text;
};
// What ShowBaseInfo puts into the viewer; empty for a source other than 0 to 2, whose viewer keeps its
// caption and text. With both files, Shanghai's is shown; a file that cannot be read counts as missing.
std::optional<BaseInfoShown> ShowBaseInfo(const DataSource& source, const QString& code);

} // namespace shell
