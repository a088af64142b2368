// The per-user settings store (window placement), section "Settings".
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class QSettings;

namespace platform {

class SettingsStore {
public:
    // Empty file: the user's store under the fixed organisation and product names (defaultFile()). Tests
    // pass an ini file. A file that is there but no regular file, larger than the settings files' bound
    // (ItemReader::SettingsFileMaxBytes) or not readable, is neither read nor written: the store keeps its
    // values in memory for the run, and notice() says so.
    explicit SettingsStore(const QString& iniFile = {});
    ~SettingsStore();

    // Where QSettings keeps the organisation "Quillon"'s application "Quillon" for the user.
    static QString defaultFile();

    QVariant value(const QString& key, const QVariant& fallback = {}) const; // in section "Settings"
    void setValue(const QString& key, const QVariant& value);
    void sync();

    // Empty while the file is in use; otherwise the message that the settings live in memory this run
    // (which file, and why), for the program to show once.
    const QString& notice() const { return notice_; }

private:
    std::unique_ptr<QSettings> settings_; // null while in memory
    QVariantMap memory_;
    QString notice_;
};

} // namespace platform
