// Printing a window image, into a PDF file where no printer is configured.
#include "platform/ui/print_image.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::printImage;

namespace {

TEST(PrintImage, IntoAPdfFile) {
    QTemporaryDir tmp;
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString pdf = tmp.filePath("chart.pdf");
    ASSERT_TRUE(printImage(image, pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 500);
}

TEST(PrintImage, EmptyImageOrUnwritableFileFails) {
    QTemporaryDir tmp;
    EXPECT_FALSE(printImage(QImage(), tmp.filePath("a.pdf")));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_FALSE(printImage(image, tmp.filePath("no/such/folder/a.pdf")));
}

} // namespace
