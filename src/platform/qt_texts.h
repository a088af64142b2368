// Qt's own texts (the standard buttons of message boxes, the file and folder dialogs) in Chinese, from the
// translations Qt ships, whatever the system's language: the programs speak Chinese throughout.
#pragma once

#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {

// Installs the translations for the object's life. Call after the application object exists, before the
// first window.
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
};

} // namespace platform
