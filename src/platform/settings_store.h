// The per-user settings store (window placement), section "Settings".
#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

namespace platform {

class SettingsStore {
public:
    // Empty file: the user's store under the fixed organisation and product names. Tests pass an ini file.
    explicit SettingsStore(const QString& iniFile = {});
    ~SettingsStore();

    QVariant value(const QString& key, const QVariant& fallback = {}) const; // in section "Settings"
    void setValue(const QString& key, const QVariant& value);
    void sync();

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace platform
