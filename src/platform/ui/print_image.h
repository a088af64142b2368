// Printing a window image: on the default printer, or into a PDF file.
#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Prints an image on the default printer, fitted to the page; with pdfPath set, into that PDF file instead.
// False when there is no printer or the file cannot be written.
bool printImage(const QImage& image, const QString& pdfPath = {});

} // namespace platform
