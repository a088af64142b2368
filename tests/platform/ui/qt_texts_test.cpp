// Qt's standard texts in Chinese: the buttons of a message box, the texts of a file dialog, the names in a
// calendar.
#include "platform/qt_texts.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// True when the text holds a character of the CJK block and no Latin letter outside a "(&X)" mnemonic.
bool isChinese(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\(&[A-Za-z]\\)")));
    bool han = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            han = true;
        else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            return false;
    }
    return han;
}

QStringList buttonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* b : box.buttons())
        texts << b->text();
    return texts;
}

TEST(QtChineseTexts, MessageBoxButtonsAndFileDialogSpeakChinese) {
    const QLocale before;
    {
        platform::QtChineseTexts texts;
        ASSERT_TRUE(texts.installed());
        EXPECT_EQ(QLocale().language(), QLocale::Chinese);
        EXPECT_TRUE(isChinese(QLocale().monthName(12))) << QLocale().monthName(12).toStdString();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("提示"), QStringLiteral("x"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
        const QStringList buttons = buttonTexts(box);
        ASSERT_EQ(buttons.size(), 4);
        for (const QString& t : buttons)
            EXPECT_TRUE(isChinese(t)) << t.toStdString();

        QFileDialog dialog(nullptr, QStringLiteral("打开"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        const auto* box2 = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(box2, nullptr);
        for (QAbstractButton* b : box2->buttons())
            EXPECT_TRUE(isChinese(b->text())) << b->text().toStdString();
        int labels = 0;
        for (const QLabel* l : dialog.findChildren<QLabel*>()) {
            if (l->text().isEmpty())
                continue;
            ++labels;
            EXPECT_TRUE(isChinese(l->text())) << l->text().toStdString();
        }
        EXPECT_GT(labels, 0);
    }
    // Gone with the object: nothing else sees them.
    EXPECT_EQ(QLocale(), before);
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Yes);
    EXPECT_FALSE(isChinese(box.button(QMessageBox::Yes)->text()));
}

} // namespace
