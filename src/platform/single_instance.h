// Detects another running copy of the same program (same program name and program folder).
#pragma once

#include <QString>

namespace platform {

class SingleInstance {
public:
    enum class Lock {
        Held,          // this process holds the lock; a lock file that no process holds (a crashed run's,
                       // whatever it says) does not block
        HeldByAnother, // a running copy holds it: "已经运行！"
        Failed,        // the lock file could not be made or locked: failureMessage() says which and why
    };

    SingleInstance(const QString& programName, const QString& programFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    Lock tryLock();
    QString lockPath() const;
    // After Failed: the lock file and the reason, for the user.
    QString failureMessage() const { return failure_; }

private:
    int fd_ = -1; // the open lock file while this process holds its lock
    QString path_;
    QString failure_;
};

// Tests only: called in tryLock between the open of the lock file and its lock, where another process may
// act on the file.
void setBetweenOpenAndLock(void (*call)(const QString& lockPath));

} // namespace platform
