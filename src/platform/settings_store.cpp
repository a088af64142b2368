// The settings store: QSettings under fixed names, every key in section "Settings".
#include "settings_store.h"

#include <QSettings>

namespace platform {

namespace {
QString key(const QString& name) {
    return QStringLiteral("Settings/") + name;
}
} // namespace

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(iniFile.isEmpty()
                    ? std::make_unique<QSettings>(QStringLiteral("Quillon"), QStringLiteral("Quillon"))
                    : std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QVariant SettingsStore::value(const QString& name, const QVariant& fallback) const {
    return settings_->value(key(name), fallback);
}

void SettingsStore::setValue(const QString& name, const QVariant& value) {
    settings_->setValue(key(name), value);
}

void SettingsStore::sync() {
    settings_->sync();
}

} // namespace platform
