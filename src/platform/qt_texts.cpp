// Loads Qt's zh_CN translations from Qt's own translations folder and makes zh_CN the default locale.
#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

QtChineseTexts::QtChineseTexts() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // qtbase holds the buttons and dialogs; qtwebengine the web window's menus.
    for (const char* catalog : {"qtbase", "qtwebengine"}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(chinese, QLatin1String(catalog), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get()))
            translators_.push_back(std::move(translator));
        else if (translators_.empty())
            return; // without the base texts nothing else is worth having
    }
}

QtChineseTexts::~QtChineseTexts() {
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(before_);
}

} // namespace platform
