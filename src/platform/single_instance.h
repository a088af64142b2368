// Detects another running copy of the same program (same program name and program folder).
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
public:
    SingleInstance(const QString& programName, const QString& programFolder);
    ~SingleInstance();
    // True when this process now holds the lock; a stale lock of a crashed run does not block.
    bool tryLock();
    QString lockPath() const;

private:
    std::unique_ptr<QLockFile> lock_;
    QString path_;
};

} // namespace platform
