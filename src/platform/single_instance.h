// Detects another running copy of the same program (same program name and program folder).
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
public:
    enum class Lock {
        Held,          // this process holds the lock; a stale one (no process holds it and it names no live
                       // process: a crashed run's, or one left empty or garbled) does not block
        HeldByAnother, // a running copy holds it: "已经运行！"
        Failed,        // the lock file could not be made or written: failureMessage() says which and why
    };

    SingleInstance(const QString& programName, const QString& programFolder);
    ~SingleInstance();
    Lock tryLock();
    QString lockPath() const;
    // After Failed: the lock file and the reason, for the user.
    QString failureMessage() const { return failure_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString path_;
    QString failure_;
};

} // namespace platform
