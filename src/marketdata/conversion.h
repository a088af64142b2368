// The conversion of a whole data source into text quote files: the stock lists of each source kind, the
// run over every stock on worker threads (each with its own series) with progress and cancel, and the
// counts a run ends with.
#pragma once

#include "marketdata/quote_readers.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace marketdata {

// The text before the first NUL character; the whole text when it holds none.
QString CutAtNul(const QString& text);

// The names (without folder) of the folder's files matching the pattern, letters of either case alike, in
// the order the file system gives them. A folder that does not exist shows "没有发现原目录" and gives
// nothing (an empty optional).
std::optional<QStringList> ListFiles(const QString& folder, const QString& pattern);

// The entries "code name" of a Fenxijia code list (folder + fileName, a Stkinfo.dat): per whole record the
// code field and the name field each cut at their first NUL, the name padded with blanks to six
// characters; records with an empty code are passed over. A file that cannot be opened lists nothing.
QStringList ReadStkinfoList(const QString& folder, const QString& fileName);

// The stock code a listed name stands for: its first six characters cut at the first "." or blank
// ("0001.DAY" -> "0001", "600000 浦发银行" -> "600000").
QString listedCode(const QString& name);

// One stock of a run.
struct ConversionItem {
    QString shown;  // what the progress shows: the code, or a text source's listed file name
    QString read;   // what the reader takes: the code, or the listed file name
    QString output; // the output file is output + ".txt"; empty for a name that can name no file
};

struct ConversionPlan {
    QString fPath;
    qint16 DataVal = -1;
    qint16 ReadCyc = 1;
    std::vector<ConversionItem> items; // both markets, in list order
};

// StarChangeGp's lists: every market of the source kind, taken before any stock is converted (so each
// missing folder's message shows at once). Kinds 0 and 3 to 10 list \DATA\SZNSE\DAY then \DATA\SHASE\DAY
// and the extra name 1A0001.DAY when the Shanghai folder exists; 1 \Data\Sz\Day then \DATA\Sh\DAY; 2 the
// code lists \DATA\SZ\Stkinfo.dat then \DATA\Sh\Stkinfo.dat; 11 to 14 the *.txt files of the folder itself.
// Any other kind lists nothing.
ConversionPlan planConversion(const QString& fPath, qint16 DataVal, qint16 ReadCyc);

struct ConversionCounts {
    int listed = 0; // names in the lists
    // Files, not writes: names listed twice give one file, which ends as its last write left it.
    int written = 0;         // files written
    int readNothing = 0;     // stocks that read no bar: no file is written for them
    int skipped = 0;         // names that are no code (or no file name): skipped
    int failed = 0;          // files whose last write failed: the old file is kept
    QString firstFailedFile; // the failed write first in list order
    QString firstFailedError;
    bool cancelled = false;
};

// Told which stock a run has in hand, at most every ProgressIntervalMs; called from the worker threads.
class ConversionProgress {
public:
    virtual ~ConversionProgress() = default;
    virtual void stockInHand(const QString& shown) = 0;
};
constexpr int ProgressIntervalMs = 40;

// Converts every stock of the plan into `targetFolder` in the layout `targetFormat`, on `threads` threads
// (the calling one among them; below 1 means one). Outputs of one name are written in list order, so the
// later wins. `cancel` is read before each stock and before each rename: once set, no stock starts and no
// unfinished file is left. First the temporary files a killed run left in the target folder are removed
// (removeLeftoverTemporaries).
ConversionCounts runConversion(const ConversionPlan& plan, qint16 targetFormat, const QString& targetFolder,
                               int threads, const std::atomic<bool>& cancel,
                               ConversionProgress* progress = nullptr);

// The end text of a run: "转换完成" with the files written and the stocks that read nothing when every write
// succeeded, else "转换失败" with the failed count; a failed write of the conversion settings is told too.
QString conversionEndText(const ConversionCounts& counts, bool settingsSaved = true);
// The message of a run with failed writes: the first failed file and its error.
QString conversionFailureMessage(const ConversionCounts& counts);

// A run in the background: the workers run on threads of their own and report through queued signals.
class ConversionRun : public QObject, private ConversionProgress {
    Q_OBJECT
public:
    explicit ConversionRun(QObject* parent = nullptr);
    // Cancels a run in progress and waits for it.
    ~ConversionRun() override;

    // Starts a run; false (nothing started) while one is running. threads 0: as many as the machine has.
    bool start(ConversionPlan plan, qint16 targetFormat, QString targetFolder, int threads = 0);
    bool running() const { return running_.load(); }
    // No further stock starts; the stock in hand is finished or dropped whole.
    void cancel() { cancel_.store(true); }
    // Returns once the workers have ended (the finished signal is then on its way).
    void wait();

signals:
    // The stock in hand (throttled), and the counts once the run has ended.
    void progress(const QString& shown);
    void finished(const marketdata::ConversionCounts& counts);

private:
    void stockInHand(const QString& shown) override { emit progress(shown); }

    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> running_{false};
};

} // namespace marketdata

Q_DECLARE_METATYPE(marketdata::ConversionCounts)
