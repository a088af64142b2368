// Text quote lines and the whole-file write of one output.
#include "marketdata/text_quote_writer.h"

#include "platform/number_text.h"
#include "platform/system_error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace marketdata {

namespace {

// The position of each layout is the target format index that dateForm and appendTextQuoteLines
// take; the hint texts are UTF-8 byte strings.
constexpr std::array<TargetLayout, TargetLayoutCount> Layouts{{
    {"Csv Text", "c:\\csvtext", "格式：YYYY/MM/DD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
    {"GET Text", "c:\\gettext", "格式：MM/DD/YYYY,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
    {"MetaStock Text", "c:\\metatext", "格式：YYYYMMDD,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
    {"Time Trader Text", "c:\\ttext", "格式：MM/DD/YYYY,OPEN,HIGH,LOW,CLOSE,VOLUME,OPENINT"},
}};

// Date field, date number, close, the six numbers with their commas, CR LF.
constexpr int MaxLine = 16 + 6 * (1 + platform::NumCharsMax) + 2;

enum class DateForm { YearFirst, MonthFirst, Digits };

// Maps a target format index to its date field: 0 is year first, 1 and 3 month first, and 2 or any
// other index, negative ones included, the plain digits.
DateForm dateForm(qint16 format) {
    switch (format) {
    case 0:
        return DateForm::YearFirst;
    case 1:
    case 3:
        return DateForm::MonthFirst;
    default:
        return DateForm::Digits;
    }
}

// Copies n bytes and returns the position just past them, so calls can be chained.
char* put(char* out, const char* text, qsizetype n) {
    std::memcpy(out, text, size_t(n));
    return out + n;
}

// Writes v as exactly two digits, so v must be 0 to 99: 7 gives "07".
char* twoDigits(char* out, int v) {
    *out++ = char('0' + v / 10);
    *out++ = char('0' + v % 10);
    return out;
}

// The field is cut from the decimal text of the date number by character positions; eight-digit dates,
// the only ones quote files hold, take the direct way.
char* appendDate(char* out, qint32 date, DateForm form) {
    // The digits form is the number text of the date itself, with no separators.
    if (form == DateForm::Digits)
        return platform::appendNumText(out, date);
    // The fast way for eight digits: 20030616 gives year 2003, month 6 and day 16, so "
    // 2003/06/16" year first or "06/16/2003" month first.
    if (date >= 10000000 && date <= 99999999) {
        const int year = date / 10000;
        const int month = date / 100 % 100;
        const int day = date % 100;
        if (form == DateForm::YearFirst) {
            *out++ = ' ';
            out = twoDigits(twoDigits(out, year / 100), year % 100);
            *out++ = '/';
            out = twoDigits(out, month);
            *out++ = '/';
            return twoDigits(out, day);
        }
        out = twoDigits(out, month);
        *out++ = '/';
        out = twoDigits(out, day);
        *out++ = '/';
        return twoDigits(twoDigits(out, year / 100), year % 100);
    }
    // Any other date is cut by position from its decimal text, and short text gives short or empty
    // parts: 123 gives y "123" and empty m and d, so " 123//" year first.
    const QByteArray s = QByteArray::number(date);
    const QByteArray y = s.mid(0, 4), m = s.mid(4, 2), d = s.mid(6, 2);
    if (form == DateForm::YearFirst) {
        *out++ = ' ';
        out = put(out, y.constData(), y.size());
        *out++ = '/';
        out = put(out, m.constData(), m.size());
        *out++ = '/';
        return put(out, d.constData(), d.size());
    }
    out = put(out, m.constData(), m.size());
    *out++ = '/';
    out = put(out, d.constData(), d.size());
    *out++ = '/';
    return put(out, y.constData(), y.size());
}

// Shared by every thread of the process; fetch_add hands each call its own number, so two writers
// never pick the same name.
std::atomic<quint64> temporaryCounter{0};
// The test hook set by setBetweenLinkAndRename; only replaceFile calls it.
void (*betweenLinkAndRename)() = nullptr;

// A short hidden name beside the target that no listing pattern of the conversion matches, unique in this
// process: ".quillon-<pid>-<n>.tmp".
QByteArray temporaryName(const QByteArray& target, qsizetype slash) {
    return target.left(slash + 1) + ".quillon-" + QByteArray::number(::getpid()) + '-' +
           QByteArray::number(temporaryCounter.fetch_add(1)) + ".tmp";
}

// Where unnamed files are refused: a named temporary file, removed again on a failure or a cancel.
WriteOutcome replaceThroughNamedFile(const QByteArray& target, QByteArrayView bytes,
                                     const std::atomic<bool>* cancel, WriteOutcome& outcome) {
    // With no slash, left(0) is empty, so the temporary name lies in the current directory.
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray temporary;
    int fd = -1;
    int error = 0;
    // O_EXCL never opens an existing file; only a clash (EEXIST) tries the next name, up to 100
    // times, and any other error stops at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(target, slash);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // errno still holds the failure of the last open here.
    if (fd < 0) {
        outcome.error = platform::systemErrorText(errno);
        return outcome;
    }
    error = platform::writeAll(fd, bytes);
    bool ok = error == 0;
    // A failing close counts only when the write succeeded, so the first error is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The cancel is checked once the whole file is written and before the rename, so a cancel
    // keeps the old target.
    if (ok && cancel && cancel->load(std::memory_order_relaxed)) {
        ::unlink(temporary.constData());
        outcome.kind = WriteOutcome::Cancelled;
        return outcome;
    }
    // rename replaces the target in one step; a reader sees the old file or the new one.
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        outcome.error = platform::systemErrorText(error);
        return outcome;
    }
    outcome.kind = WriteOutcome::Written;
    return outcome;
}

} // namespace

std::span<const TargetLayout> targetLayouts() {
    return Layouts;
}

// Sizes the buffer once for the longest possible lines, then trims it; each line must fit in
// MaxLine bytes, so 100 bars first grow `out` by 100 * MaxLine.
void appendTextQuoteLines(const BarSeries& bars, qint16 format, QByteArray& out) {
    const DateForm form = dateForm(format);
    const qsizetype start = out.size();
    out.resize(start + qsizetype(bars.BarCount()) * MaxLine);
    char* p = out.data() + start;
    const KLineRec* bar = bars.data();
    for (int i = 0; i < bars.BarCount(); ++i, ++bar) {
        p = appendDate(p, bar->DateNum, form);
        for (float v :
             {bar->OpenPrice, bar->HighPrice, bar->LowPrice, bar->ClosePrice, bar->Volume, bar->Amount}) {
            *p++ = ',';
            p = platform::appendNumText(p, v);
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    // Drops the unused tail, leaving what was there before plus the written lines.
    out.resize(p - out.data());
}

WriteOutcome WriteTextQuotes(const BarSeries& Bars, const QString& code, qint16 format, const QString& folder,
                             const std::atomic<bool>* cancel, QByteArray* buffer) {
    QByteArray own;
    QByteArray& bytes = buffer ? *buffer : own;
    // The caller's buffer is emptied, not kept: the file holds only this stock's lines.
    bytes.resize(0); // keeps the capacity for the next stock
    appendTextQuoteLines(Bars, format, bytes);
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return replaceFile(base + code + QStringLiteral(".txt"), bytes, cancel);
}

WriteOutcome replaceFile(const QString& file, QByteArrayView bytes, const std::atomic<bool>* cancel) {
    WriteOutcome outcome;
    outcome.file = file;
    const QByteArray target = QFile::encodeName(file);
    const qsizetype slash = target.lastIndexOf('/');
    // The folder that the unnamed file is opened in: "600000.txt" gives ".", "/600000.txt" gives
    // "/", and "/data/out/600000.txt" gives "/data/out".
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    // A file without a name until it is whole: a kill or a file-size limit part way leaves nothing.
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        // File systems without unnamed files (and kernels that predate them) refuse the flag itself.
        if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL)
            return replaceThroughNamedFile(target, bytes, cancel, outcome);
        outcome.error = platform::systemErrorText(error);
        return outcome;
    }
    // Closing an unnamed file that was never linked discards it, so a failed write leaves nothing
    // behind.
    int error = platform::writeAll(fd, bytes);
    if (error != 0) {
        ::close(fd);
        outcome.error = platform::systemErrorText(error);
        return outcome;
    }
    // A cancel closes before any link, so the target is never touched.
    if (cancel && cancel->load(std::memory_order_relaxed)) {
        ::close(fd);
        outcome.kind = WriteOutcome::Cancelled;
        return outcome;
    }
    // Linking /proc/self/fd/<fd> with AT_SYMLINK_FOLLOW gives the open unnamed file a name.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    bool ok = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0;
    error = ok ? 0 : errno;
    // EEXIST means the target is already there; any other link error ends with a failure.
    if (!ok && error == EEXIST) {
        // A link cannot replace a file: link under a temporary name, then rename that over the target.
        QByteArray temporary;
        for (int attempt = 0; attempt < 100 && !ok; ++attempt) {
            temporary = temporaryName(target, slash);
            ok =
                ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0;
            error = ok ? 0 : errno;
            if (!ok && error != EEXIST)
                break;
        }
        if (ok && betweenLinkAndRename)
            betweenLinkAndRename();
        // A failed rename removes the temporary link, so only the old file remains.
        if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
            ok = false;
            error = errno;
            ::unlink(temporary.constData());
        }
    }
    ::close(fd);
    if (!ok) {
        outcome.error = platform::systemErrorText(error);
        return outcome;
    }
    outcome.kind = WriteOutcome::Written;
    return outcome;
}

// Only stale names are removed: glob matches that fail the exact pattern, such as
// ".quillon-01-2.tmp", are passed over.
void removeLeftoverTemporaries(const QString& folder) {
    // As temporaryName writes them; a pid has at most 10 digits, the counter at most 20.
    static const QRegularExpression ours(
        QStringLiteral("^\\.quillon-([1-9][0-9]{0,9})-(0|[1-9][0-9]{0,19})\\.tmp$"));
    const QDir dir(folder);
    // The glob only narrows the listing; the pattern above decides. Symbolic links are left out
    // here, and lstat below checks again.
    const QStringList names =
        dir.entryList({QStringLiteral(".quillon-*.tmp")},
                      QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = ours.match(name);
        if (!match.hasMatch())
            continue;
        // A pid too large for pid_t stays, as does any process that answers kill 0 or refuses it;
        // only ESRCH, no such process, lets the file go.
        const qint64 pid = match.captured(1).toLongLong();
        // Whatever answers a signal test runs (another user's process refuses it but runs).
        if (pid > std::numeric_limits<pid_t>::max() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        // lstat does not follow links, so only a regular file under that name is unlinked.
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(path.constData());
    }
}

// Stores the hook; a null pointer turns it off again.
void setBetweenLinkAndRename(void (*call)()) {
    betweenLinkAndRename = call;
}

} // namespace marketdata
