// Path rules of the quote layouts. Folder names are matched case-insensitively under the data folder,
// since installs copied from Windows carry any case mix.
#include "marketdata/quote_paths.h"

#include "platform/paths.h"

#include <array>
#include <utility>

namespace marketdata {

namespace {

struct PeriodFolder {
    const char* folder;
    const char* extension;
};

// Every period other than week and month, the daily period included, maps to the day folder and
// the .day extension.
PeriodFolder periodFolder(qint16 period) {
    switch (period) {
    case PeriodWeek:
        return {"week", ".wek"};
    case PeriodMonth:
        return {"month", ".mnt"};
    default:
        return {"day", ".day"};
    }
}

// Only the first two characters are compared, so a one-character code matches no two-letter
// prefix.
bool hasPrefix(const QString& code, std::initializer_list<const char*> prefixes) {
    const QStringView two = QStringView(code).left(2);
    for (const char* p : prefixes)
        if (two == QLatin1String(p))
            return true;
    return false;
}

// A file below the data folder; empty when it is not an ordinary file. When the name exists exactly as
// written, the case-insensitive lookup would keep every component as it stands and give this same path:
// one check then replaces a check (and perhaps a folder listing) per component.
QString existing(const QString& path, const QString& relative) {
    // With an empty data folder the exact-name check is skipped and only the case-insensitive
    // lookup runs.
    if (!path.isEmpty()) {
        QString exact = path;
        qsizetype start = 0;
        // Running i up to relative.size() treats the end as one more separator, so the last
        // component is appended too. Empty components from leading or doubled separators are
        // skipped by i > start. For example, "/q" with "\data\sh\day\x.day" gives
        // "/q/data/sh/day/x.day".
        for (qsizetype i = 0; i <= relative.size(); ++i) {
            if (i < relative.size() && relative[i] != u'\\' && relative[i] != u'/')
                continue;
            if (i > start) {
                if (!exact.endsWith(QLatin1Char('/')))
                    exact += QLatin1Char('/');
                exact += QStringView(relative).sliced(start, i - start);
            }
            start = i + 1;
        }
        if (platform::fileExists(exact))
            return exact;
    }
    const QString resolved = platform::resolvePath(path, relative);
    return platform::fileExists(resolved) ? resolved : QString();
}

// The relative path is "\data\<market>\<folder>\<code><extension>", e.g. shase, week and 600000
// give "\data\shase\week\600000.wek". The book keeps the market and code so that qianlongDailyOf
// can find the daily file of the same market.
QianlongBook bookFile(const QString& path, const char* market, qint16 period, const QString& code) {
    const PeriodFolder pf = periodFolder(period);
    return {existing(path, QStringLiteral("\\data\\%1\\%2\\%3%4")
                               .arg(QLatin1String(market), QLatin1String(pf.folder), code,
                                    QLatin1String(pf.extension))),
            market, code};
}

bool usable(const QString& path, const QString& code) {
    // An empty data folder would turn "\data\..." into a path from the root.
    return !path.isEmpty() && platform::isValidCode(code);
}

} // namespace

// Maps the 11 listed index codes to their numbered names; any other code gives an empty string.
QString indexCodeNumber(const QString& code) {
    static const std::array<std::pair<const char*, const char*>, 11> table{{
        {"1A0001", "000001"},
        {"1A0002", "000002"},
        {"1A0003", "000003"},
        {"1B0001", "000004"},
        {"1B0002", "000005"},
        {"1B0003", "000006"},
        {"1B0004", "000007"},
        {"1B0005", "000008"},
        {"1B0006", "000009"},
        {"1B0007", "000010"},
        {"1B0008", "000011"},
    }};
    for (const auto& [index, number] : table)
        if (code == QLatin1String(index))
            return QString::fromLatin1(number);
    return {};
}

QianlongBook qianlongBook(const QString& path, const QString& code, qint16 period, ProgramVariant variant) {
    if (!usable(path, code))
        return {};
    const bool pennick = variant == ProgramVariant::Pennick;
    // A 4-digit code tries sznse and then shase, except under Pennick, which keeps the sznse
    // result even if it is empty. A 5-digit code goes to shase and gets no file under Pennick. A
    // 6-digit code is placed by its prefix.
    switch (code.size()) {
    case 4: {
        QianlongBook sz = bookFile(path, "sznse", period, code);
        if (!sz.file.isEmpty() || pennick)
            return sz;
        return bookFile(path, "shase", period, code);
    }
    case 5:
        return pennick ? QianlongBook{} : bookFile(path, "shase", period, code);
    case 6:
        // For an index code with a number, Pennick reads the numbered file directly. Other
        // variants try the code's own file first and fall back to the number.
        if (hasPrefix(code, {"60", "50", "90", "1A", "1B", "1C", "80", "81", "82"})) {
            const QString number = indexCodeNumber(code);
            if (pennick && !number.isEmpty())
                return bookFile(path, "shase", period, number);
            QianlongBook own = bookFile(path, "shase", period, code);
            if (!own.file.isEmpty() || number.isEmpty())
                return own;
            return bookFile(path, "shase", period, number);
        }
        if (hasPrefix(code, {"39", "00", "20", "18"}))
            return bookFile(path, "sznse", period, code);
        return {};
    default:
        return {};
    }
}

QString qianlongFile(const QString& path, const QString& code, qint16 period, ProgramVariant variant) {
    return qianlongBook(path, code, period, variant).file;
}

// The daily file is rebuilt from book.name, which is the number when an index code was mapped, so
// it lies in the same market folder as the file read.
QString qianlongDailyOf(const QString& path, const QianlongBook& book) {
    if (book.file.isEmpty() || !usable(path, book.name))
        return {};
    return bookFile(path, book.market, PeriodDay, book.name).file;
}

QString shenglongFile(const QString& path, const QString& code, qint16 period) {
    if (!usable(path, code))
        return {};
    if (code.size() == 4)
        return bookFile(path, "sz", period, code).file;
    if (code.size() != 6)
        return {};
    // Shenglong uses the sh and sz folders, and its Shanghai prefixes are narrower than
    // Qianlong's: 80 to 82 are not included.
    if (hasPrefix(code, {"60", "50", "90", "1A", "1B", "1C"}))
        return bookFile(path, "sh", period, code).file;
    if (hasPrefix(code, {"39", "00", "20", "18"}))
        return bookFile(path, "sz", period, code).file;
    return {};
}

// Fenxijia keeps one day.dat per market under DATA. The same file serves every code of that
// market, and unlike Shenglong the prefix 80 also counts as SH.
QString fenxijiaStore(const QString& path, const QString& code) {
    if (!usable(path, code))
        return {};
    const char* market = nullptr;
    if (code.size() == 4)
        market = "SZ";
    else if (code.size() == 6 && hasPrefix(code, {"60", "50", "90", "1A", "1B", "1C", "80"}))
        market = "SH";
    else if (code.size() == 6 && hasPrefix(code, {"39", "00", "20", "18"}))
        market = "SZ";
    if (!market)
        return {};
    return existing(path, QStringLiteral("\\DATA\\%1\\day.dat").arg(QLatin1String(market)));
}

QString textQuoteFile(const QString& path, const QString& code, bool addTxt) {
    if (path.isEmpty())
        return {};
    // With addTxt the code must be a valid code and gets ".txt" appended. Without it the code is
    // used as the whole file name and only has to be a safe path component.
    if (addTxt ? !platform::isValidCode(code) : !platform::isSafeComponent(code))
        return {};
    return existing(path, QStringLiteral("\\") + code + (addTxt ? QStringLiteral(".txt") : QString()));
}

} // namespace marketdata
