// Shell services: open an address or mail link, start another program, print a window image.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace platform {

bool openAddress(const QString& url);
// Starts a program by path, detached. False when the file is missing or cannot be started.
bool startProgram(const QString& path, const QStringList& arguments = {});
// The folder that holds the running executable (where the other programs are looked for).
QString executableFolder();
// Prints an image on the default printer, fitted to the page; with pdfPath set, into that PDF file instead.
// False when there is no printer or the file cannot be written.
bool printImage(const QImage& image, const QString& pdfPath = {});

} // namespace platform
