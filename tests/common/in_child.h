// Running a piece of a test in a child process of its own: for a limit (ulimit -f), a user or a crash that
// must stay with the child.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testchild {

struct ChildResult {
    int status = 0; // as waitpid gives it
    QByteArray output;
};

// Runs `body` in a child process that a hang cannot keep (an alarm ends it); what it writes to the given
// descriptor comes back with its exit status. The child ends with status 0 after `body` unless `body` ends
// it with another.
inline ChildResult inChild(const std::function<void(int out)>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {-1, {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ::alarm(20);
        body(pipeFds[1]);
        _exit(0);
    }
    ::close(pipeFds[1]);
    ChildResult result;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        result.output.append(buf, n);
    ::close(pipeFds[0]);
    if (child < 0 || ::waitpid(child, &result.status, 0) != child)
        result.status = -1;
    return result;
}

inline void writeOut(int fd, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    [[maybe_unused]] const ssize_t n = ::write(fd, bytes.constData(), size_t(bytes.size()));
}

} // namespace testchild
