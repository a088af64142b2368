// Qt's own texts (the standard buttons of message boxes, the file and folder dialogs) in Chinese, from the
// translations Qt ships, and the Chinese locale for what Qt writes out itself (month and day names in the
// calendars, file sizes, dates and types in the file dialogs), whatever the system's language: the programs
// speak Chinese throughout. The programs' own number and date texts do not depend on the locale.
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {

// Installs the translations and the locale for the object's life. Call after the application object exists,
// before the first window.
class QtChineseTexts {
public:
    QtChineseTexts();
    ~QtChineseTexts();
    QtChineseTexts(const QtChineseTexts&) = delete;
    QtChineseTexts& operator=(const QtChineseTexts&) = delete;

    // True when the translation of Qt's base texts was found and installed.
    bool installed() const { return !translators_.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QLocale before_; // the default locale to go back to
};

} // namespace platform
