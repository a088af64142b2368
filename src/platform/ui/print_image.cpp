// Printing a window image fitted to the printable area, keeping its proportions; the print dialog's page
// range withdrawn.
#include "print_image.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

bool printImage(const QImage& image, const QString& docName, const QString& pdfPath) {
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
    printer.setDocName(docName);
    // A maximised chart on a portrait page would fill only its top third.
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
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

namespace {
// Qt's dialog enables its page choices again each time it is shown (for a print server that selects pages
// itself), whatever the options: they are withdrawn once it shows.
class NoPageRange : public QObject {
public:
    explicit NoPageRange(QPrintDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show)
            withdraw();
        return false;
    }

private:
    void withdraw() {
        // "Pages from … to …" and the print server's "Pages: 1-3, 5".
        for (const char* choice : {"printRange", "pagesRadioButton"}) {
            if (auto* button = dialog_.findChild<QAbstractButton*>(QLatin1String(choice))) {
                if (button->isChecked()) {
                    if (auto* all = dialog_.findChild<QAbstractButton*>(QStringLiteral("printAll")))
                        all->setChecked(true);
                }
                button->setEnabled(false);
            }
        }
        for (const char* box : {"from", "to", "pagesLineEdit"}) {
            if (auto* widget = dialog_.findChild<QWidget*>(QLatin1String(box)))
                widget->setEnabled(false);
        }
    }

    QPrintDialog& dialog_;
};
} // namespace

void offerNoPageRange(QPrintDialog& dialog) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    new NoPageRange(dialog);
}

} // namespace platform
