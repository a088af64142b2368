// Printing a window image: on the default printer, or into a PDF file.
#pragma once

#include <QImage>
#include <QString>

class QPrintDialog;

namespace platform {

// Prints an image on the default printer, fitted to the page: a landscape page for an image wider than tall,
// a portrait one otherwise. The job carries `docName` (the window's caption) into the printer's queue. With
// pdfPath set, into that PDF file instead. False when there is no printer or the file cannot be written.
bool printImage(const QImage& image, const QString& docName, const QString& pdfPath = {});

// A print dialog that offers no page range: the whole document, or the selection where the dialog offers it.
// Qt's own dialog shows its page boxes while a print server could select the pages whatever the options say.
void offerNoPageRange(QPrintDialog& dialog);

} // namespace platform
