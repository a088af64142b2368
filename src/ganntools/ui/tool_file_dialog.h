// The file dialogs of the tool windows: "打开" and "另存为" on the window's folder, text files only.
#pragma once

#include <QFileDialog>
#include <QString>

namespace ganntools {

inline const QString ToolFileFilter = QStringLiteral("所有文件 (*.txt)");

// The chosen file, empty when cancelled.
inline QString openToolFileName(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("打开"), folder, ToolFileFilter);
}
inline QString saveToolFileName(QWidget* parent, const QString& folder) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("另存为"), folder, ToolFileFilter);
}

} // namespace ganntools
