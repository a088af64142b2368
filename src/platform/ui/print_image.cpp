// Printing a window image fitted to the printable area, keeping its proportions.
#include "print_image.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

bool printImage(const QImage& image, const QString& pdfPath) {
    if (image.isNull())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (pdfPath.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return false;
        printer.setPrinterName(info.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    const bool ok = painter.end();
    return ok && (pdfPath.isEmpty() || QFileInfo(pdfPath).size() > 0);
}

} // namespace platform
