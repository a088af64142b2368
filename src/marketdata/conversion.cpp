// The stock lists of a conversion, the run over them on worker threads, and its end texts.
#include "marketdata/conversion.h"

#include "marketdata/record_file.h"
#include "marketdata/stock_list.h"
#include "marketdata/text_quote_writer.h"
#include "platform/messages.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>

namespace marketdata {

namespace {

QString folderBelow(const QString& fPath, const char* relative) {
    // An empty source folder names nothing (it would otherwise resolve from the file system's root).
    return fPath.isEmpty() ? QString() : platform::resolvePath(fPath, QString::fromLatin1(relative));
}

// The code listedCode cuts from the name serves as both what is shown and what is read. It becomes
// the output only when platform::isValidCode accepts it; otherwise output stays empty and
// runConversion counts the item as skipped. Example: "600000 浦发银行" gives shown, read and output
// "600000".
ConversionItem codeItem(const QString& name) {
    const QString code = listedCode(name);
    return {code, code, platform::isValidCode(code) ? code : QString()};
}

// A text source's file keeps its name: the output is the listed name less ".txt".
ConversionItem textItem(const QString& name) {
    QString stem = name;
    // The suffix test ignores case, so "abc.TXT" also becomes "abc".
    if (stem.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        stem.chop(4);
    // Both the full listed name and the stem must pass; otherwise output stays empty and the item
    // is skipped. The reader still gets the full name either way.
    const bool usable = platform::isSafeComponent(name) && platform::isSafeComponent(stem);
    return {name, name, usable ? stem : QString()};
}

// Items keep the order of the names. An empty optional, which ListFiles gives for a missing
// folder, adds nothing.
void addFiles(ConversionPlan& plan, const std::optional<QStringList>& names,
              ConversionItem (*item)(const QString&)) {
    if (!names)
        return;
    for (const QString& name : *names)
        plan.items.push_back(item(name));
}

void readStock(const ConversionPlan& plan, ReaderKind reader, const QString& format,
               const ConversionItem& item, BarSeries& bars) {
    // The series is reused by a worker across stocks. Clearing it first means a reader that finds
    // nothing, or ReaderKind::None, leaves it empty, which work counts as readNothing.
    bars.clear();
    switch (reader) {
    case ReaderKind::Qianlong:
        ReadQianlongQuotes(plan.fPath, item.read, plan.ReadCyc, 0, 0, bars);
        break;
    case ReaderKind::Shenglong:
        ReadShenglongQuotes(plan.fPath, item.read, plan.ReadCyc, 0, 0, bars);
        break;
    case ReaderKind::Fenxijia:
        ReadFenxijiaQuotes(plan.fPath, item.read, plan.ReadCyc, 0, 0, bars);
        break;
    case ReaderKind::Text:
        ReadTextQuotes(plan.fPath, item.read, plan.ReadCyc, 0, 0, format, 0, bars);
        break;
    case ReaderKind::None:
        break;
    }
}

// What the workers share: the groups to take, the progress clock and the counts.
struct RunState {
    // The references point into runConversion's arguments; they stay valid because every worker is
    // joined before runConversion returns.
    const ConversionPlan& plan;
    qint16 format;
    const QString& folder;
    const std::atomic<bool>& cancel;
    ConversionProgress* progress;
    ReaderKind reader;
    QString textFormat;
    // Items of one output name form a group, taken by one worker and done in list order.
    std::vector<std::vector<int>> groups;
    std::atomic<size_t> nextGroup{0};
    // The minimum stands for "never reported", so the first call of report always reports.
    std::atomic<qint64> lastReport{std::numeric_limits<qint64>::min()};
    std::mutex mutex;
    ConversionCounts counts;
    // This is the index in plan.items of the earliest failed group end across all workers, so the
    // failure message names the first failure in list order whatever the thread timing. The
    // maximum means none.
    int firstFailedItem = std::numeric_limits<int>::max();

    void report(const QString& shown) {
        if (!progress)
            return;
        const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
        qint64 last = lastReport.load(std::memory_order_relaxed);
        // This skips when less than ProgressIntervalMs has passed since the last report. Example:
        // last 1000, now 1030 gives 30 < 40, skipped; now 1045 reports.
        if (now - last < ProgressIntervalMs && last != std::numeric_limits<qint64>::min())
            return;
        // Of workers racing for the same slot, only the one whose exchange succeeds reports; the
        // others skip this stock.
        if (lastReport.compare_exchange_strong(last, now))
            progress->stockInHand(shown);
    }

    // Each worker keeps its own series, write buffer and counts, so no lock is taken per stock.
    // The counts are merged into the shared ones once, under the mutex, when the worker runs out
    // of groups.
    void work() {
        BarSeries bars;
        QByteArray buffer;
        ConversionCounts local;
        int localFirstFailed = std::numeric_limits<int>::max();
        QString failedFile, failedError;
        for (;;) {
            // fetch_add hands each group index to exactly one worker. An index past the end, or a
            // set cancel, ends this worker.
            const size_t g = nextGroup.fetch_add(1);
            if (g >= groups.size() || cancel.load())
                break;
            // The group's file ends as its last write left it: one file, counted once.
            WriteOutcome last;
            // -1 means no write of this group counted: every item read nothing, or every write was
            // cancelled.
            int lastIndex = -1;
            for (int index : groups[g]) {
                // The cancel flag is checked before each stock, so a cancelled run starts no
                // further stock even inside a group.
                if (cancel.load())
                    break;
                const ConversionItem& item = plan.items[size_t(index)];
                report(item.shown);
                readStock(plan, reader, textFormat, item, bars);
                // No write happens for this stock; a file written earlier for the same group keeps
                // that earlier outcome.
                if (bars.empty()) {
                    ++local.readNothing;
                    continue;
                }
                // The worker's buffer is handed on for reuse, and cancel goes along so the write
                // itself can stop.
                WriteOutcome out = WriteTextQuotes(bars, item.output, format, folder, &cancel, &buffer);
                // A cancelled write leaves the group judged by its last write that was not
                // cancelled.
                if (out.kind != WriteOutcome::Cancelled) {
                    last = std::move(out);
                    lastIndex = index;
                }
            }
            // Such a group adds to neither written nor failed.
            if (lastIndex < 0)
                continue;
            if (last.kind == WriteOutcome::Written) {
                ++local.written;
            } else {
                ++local.failed;
                // Only the lowest failing item index is kept, with its file and error, so later
                // failures of this worker do not replace it.
                if (lastIndex < localFirstFailed) {
                    localFirstFailed = lastIndex;
                    failedFile = last.file;
                    failedError = last.error;
                }
            }
        }
        // Merging takes the lock once per worker; the earliest failure across workers wins by item
        // index.
        const std::lock_guard lock(mutex);
        counts.written += local.written;
        counts.readNothing += local.readNothing;
        counts.failed += local.failed;
        if (localFirstFailed < firstFailedItem) {
            firstFailedItem = localFirstFailed;
            counts.firstFailedFile = failedFile;
            counts.firstFailedError = failedError;
        }
    }
};

} // namespace

QString CutAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// A missing folder gives an empty optional, unlike an existing empty folder, which gives an empty
// list. planConversion relies on this difference to add 1A0001.DAY only when the Shanghai folder
// exists.
std::optional<QStringList> ListFiles(const QString& folder, const QString& pattern) {
    if (!platform::dirExists(folder)) {
        platform::messages().show(QStringLiteral("没有发现原目录"));
        return std::nullopt;
    }
    // Without QDir::CaseSensitive the name filter matches letters of either case.
    return QDir(folder).entryList(QStringList{pattern}, QDir::Files, QDir::Unsorted);
}

QStringList ReadStkinfoList(const QString& folder, const QString& fileName) {
    QStringList list;
    // An empty folder name lists nothing, without resolving against the root.
    if (folder.isEmpty())
        return list;
    const QString path = platform::resolvePath(folder, fileName);
    if (!platform::fileExists(path))
        return list;
    QFile file(path);
    // The file must be larger than FenxijiaFirstRecord. The record count is rounded down, so a
    // trailing partial record is not read.
    if (!file.open(QIODevice::ReadOnly) || file.size() <= FenxijiaFirstRecord)
        return list;
    RecordWalker walker(file, FenxijiaRecordSize, (file.size() - FenxijiaFirstRecord) / FenxijiaRecordSize,
                        FenxijiaFirstRecord);
    while (const char* record = walker.next()) {
        // The code is the first 7 bytes of the record, decoded as GBK and cut at the first NUL.
        const QString code = CutAtNul(decodeGbkField(QByteArrayView(record, 7)));
        if (code.isEmpty())
            continue;
        QString name = CutAtNul(decodeGbkField(QByteArrayView(record + FenxijiaNameOffset, 6)));
        // Padding counts decoded characters, not bytes. Example: a name that decodes to three
        // characters gets three blanks.
        if (name.size() < 6)
            name += QString(6 - name.size(), QLatin1Char(' '));
        // listedCode later cuts this entry at the blank, taking back the code alone.
        list << code + QLatin1Char(' ') + name;
    }
    return list;
}

QString listedCode(const QString& name) {
    const QStringView code = QStringView(name).left(6);
    // Only the first six characters are searched. Example: "1A0001.DAY" gives "1A0001", while
    // "SH600000.DAY", with no stop inside six, gives "SH6000".
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == QLatin1Char('.') || code[i] == QLatin1Char(' '))
            return code.left(i).toString();
    }
    return code.toString();
}

ConversionPlan planConversion(const QString& fPath, qint16 DataVal, qint16 ReadCyc) {
    ConversionPlan plan;
    plan.fPath = fPath;
    plan.DataVal = DataVal;
    plan.ReadCyc = ReadCyc;
    switch (readerOf(DataVal)) {
    case ReaderKind::Qianlong: {
        // Both folders are listed before any item is added, so each missing folder's message
        // shows.
        const auto sz = ListFiles(folderBelow(fPath, "\\DATA\\SZNSE\\DAY"), QStringLiteral("*.DAY"));
        const auto sh = ListFiles(folderBelow(fPath, "\\DATA\\SHASE\\DAY"), QStringLiteral("*.DAY"));
        addFiles(plan, sz, codeItem);
        addFiles(plan, sh, codeItem);
        // The Shanghai composite, read through the index fallback when the folder has no file of its own.
        if (sh)
            plan.items.push_back(codeItem(QStringLiteral("1A0001.DAY")));
        break;
    }
    case ReaderKind::Shenglong: {
        const auto sz = ListFiles(folderBelow(fPath, "\\Data\\Sz\\Day"), QStringLiteral("*.DAY"));
        const auto sh = ListFiles(folderBelow(fPath, "\\DATA\\Sh\\DAY"), QStringLiteral("*.DAY"));
        addFiles(plan, sz, codeItem);
        addFiles(plan, sh, codeItem);
        break;
    }
    case ReaderKind::Fenxijia:
        // ReadStkinfoList returns a plain list that is always engaged, so a missing Stkinfo.dat
        // adds nothing and shows no message.
        addFiles(plan, ReadStkinfoList(fPath, QStringLiteral("\\DATA\\SZ\\Stkinfo.dat")), codeItem);
        addFiles(plan, ReadStkinfoList(fPath, QStringLiteral("\\DATA\\Sh\\Stkinfo.dat")), codeItem);
        break;
    case ReaderKind::Text:
        // Text sources list fPath itself, not a folder below it.
        addFiles(plan, ListFiles(fPath, QStringLiteral("*.txt")), textItem);
        break;
    case ReaderKind::None:
        break;
    }
    return plan;
}

ConversionCounts runConversion(const ConversionPlan& plan, qint16 targetFormat, const QString& targetFolder,
                               int threads, const std::atomic<bool>& cancel, ConversionProgress* progress) {
    RunState state{plan,
                   targetFormat,
                   targetFolder,
                   cancel,
                   progress,
                   readerOf(plan.DataVal),
                   textFormatOf(plan.DataVal),
                   {},
                   {},
                   {},
                   {},
                   {}};
    // Listed counts every item, including those later skipped for an empty output.
    state.counts.listed = int(plan.items.size());
    // This maps an output name to its index in state.groups.
    QHash<QString, size_t> groupOf;
    for (int i = 0; i < int(plan.items.size()); ++i) {
        const QString& output = plan.items[size_t(i)].output;
        if (output.isEmpty()) {
            ++state.counts.skipped;
            continue;
        }
        const auto found = groupOf.constFind(output);
        if (found != groupOf.cend()) {
            // i only grows, so a group keeps its items in list order and the last one is written
            // last. Example: Shenzhen's "000001" and Shanghai's "000001" share one group, and the
            // Shanghai item, listed later, decides the file.
            state.groups[*found].push_back(i);
        } else {
            groupOf.insert(output, state.groups.size());
            state.groups.push_back({i});
        }
    }
    // What an earlier run killed between a link and its rename left behind.
    removeLeftoverTemporaries(targetFolder);
    // The worker count lies between 1 and the number of groups. Example: threads 8 with 3 groups
    // gives 3; threads 0 gives 1; no groups gives one worker that ends at once.
    const int workers = std::clamp(threads, 1, std::max(1, int(state.groups.size())));
    std::vector<std::thread> others;
    // The calling thread is one of the workers, so only workers - 1 threads are started.
    for (int t = 1; t < workers; ++t)
        others.emplace_back([&state] { state.work(); });
    state.work();
    // After every join no worker touches state, so counts is read without the lock.
    for (std::thread& t : others)
        t.join();
    // Cancelled tells whether the flag was set by the end, even if every group had already
    // finished.
    state.counts.cancelled = cancel.load();
    return state.counts;
}

QString conversionEndText(const ConversionCounts& c, bool settingsSaved) {
    QString text;
    // Cancelling takes precedence, so a cancelled run with failures does not give the failed count
    // in its opening words.
    if (c.cancelled)
        text = QStringLiteral("转换中止：");
    else if (c.failed > 0)
        text = QStringLiteral("转换失败：%1 个文件未能写入，").arg(c.failed);
    else
        text = QStringLiteral("转换完成：");
    text += QStringLiteral("写入 %1 个文件，%2 个股票无数据").arg(c.written).arg(c.readNothing);
    if (c.skipped > 0)
        text += QStringLiteral("，跳过 %1 个无效名称").arg(c.skipped);
    if (!settingsSaved)
        text += QStringLiteral("，Cdateset.dat 未能保存");
    return text;
}

QString conversionFailureMessage(const ConversionCounts& c) {
    // The file and its error stand on two lines; both are empty when no write failed.
    return QStringLiteral("无法写入 %1\n%2").arg(c.firstFailedFile, c.firstFailedError);
}

// ------------------------------------------------------------------------------------- ConversionRun

ConversionRun::ConversionRun(QObject* parent) : QObject(parent) {
    // The registration lets ConversionCounts be queued, as the argument of finished, across
    // threads.
    qRegisterMetaType<ConversionCounts>();
}

ConversionRun::~ConversionRun() {
    // A std::thread still joinable when destroyed ends the program, so the run is cancelled and
    // joined first.
    cancel();
    wait();
}

bool ConversionRun::start(ConversionPlan plan, qint16 targetFormat, QString targetFolder, int threads) {
    if (running_.load())
        return false;
    // This joins the thread of an earlier run that has ended but is still joinable. Assigning to
    // thread_ while it is joinable would end the program.
    wait();
    cancel_.store(false);
    // This is set before the thread starts, so a second start made right away is refused.
    running_.store(true);
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    thread_ =
        std::thread([this, plan = std::move(plan), targetFormat, folder = std::move(targetFolder), threads] {
            // The run passes this object as its progress, so stockInHand turns each report into
            // the progress signal.
            const ConversionCounts counts = runConversion(plan, targetFormat, folder, threads, cancel_, this);
            // Cleared before finished is emitted, so anything reacting to finished sees running()
            // false.
            running_.store(false);
            emit finished(counts);
        });
    return true;
}

void ConversionRun::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace marketdata
