// Printing a window image, into a PDF file where no printer is configured; the print dialog without a page
// range.
#include "platform/ui/print_image.h"

#include "common/pdf_facts.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::printImage;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PrintImage, IntoAPdfFile) {
    QTemporaryDir tmp;
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString pdf = tmp.filePath("chart.pdf");
    ASSERT_TRUE(printImage(image, QStringLiteral("600000"), pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 500);
}

// A window wider than tall (a maximised chart) goes on a landscape page, any other on a portrait one; the job
// is named after the window's caption.
TEST(PrintImage, PageTurnedToTheWindowAndNamedAfterIt) {
    const struct {
        int width;
        int height;
        bool landscape;
        const char* caption;
    } cases[] = {
        {1600, 900, true, "600000 浦发银行 1 日"},
        {433, 433, false, "江恩四方图"},
        {300, 301, false, "600000"},
        {301, 300, true, "(a) \\ b)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QTemporaryDir tmp;
        QImage image(c.width, c.height, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString pdf = tmp.filePath("print.pdf");
        ASSERT_TRUE(printImage(image, QString::fromUtf8(c.caption), pdf));
        const QByteArray bytes = fileBytes(pdf);
        const QList<QSizeF> pages = testpdf::pageSizes(bytes);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].width() > pages[0].height(), c.landscape)
            << pages[0].width() << "x" << pages[0].height();
        EXPECT_EQ(testpdf::title(bytes), QString::fromUtf8(c.caption));
    }
}

TEST(PrintImage, EmptyImageOrUnwritableFileFails) {
    QTemporaryDir tmp;
    EXPECT_FALSE(printImage(QImage(), QStringLiteral("x"), tmp.filePath("a.pdf")));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_FALSE(printImage(image, QStringLiteral("x"), tmp.filePath("no/such/folder/a.pdf")));
}

// The range choices the dialog offers once shown, by name: what can be chosen there when its options are
// unfolded (they are folded at first).
QString offeredRanges(const QPrintDialog& dialog) {
    QStringList offered;
    const auto* group = dialog.findChild<QGroupBox*>(QStringLiteral("gbPrintRange"));
    if (!group)
        return QStringLiteral("no range group");
    if (group->isHidden())
        return {};
    for (const QAbstractButton* button : group->findChildren<QAbstractButton*>()) {
        if (!button->isHidden() && button->isEnabled())
            offered << button->objectName();
    }
    for (const char* box : {"from", "to", "pagesLineEdit"}) {
        const auto* widget = dialog.findChild<QWidget*>(QLatin1String(box));
        if (widget && !widget->isHidden() && widget->isEnabled())
            offered << QLatin1String(box);
    }
    offered.sort();
    return offered.join(QLatin1Char(' '));
}

// Qt's dialog shows its page choices whatever its options say: withdrawn, the whole document (or the
// selection where it is offered) is what can be printed, at every showing.
TEST(PrintDialog, OffersNoPageRange) {
    for (const bool selection : {false, true}) {
        SCOPED_TRACE(selection);
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        platform::offerNoPageRange(dialog);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
        for (int showing = 0; showing < 2; ++showing) {
            dialog.show();
            EXPECT_EQ(offeredRanges(dialog).toStdString(),
                      selection ? "printAll printSelection" : "printAll");
            dialog.hide();
        }
    }
}

} // namespace
