// The conversion window's rules: its load, choices, OK and end.
#include "marketdata/conversion_form.h"

#include "marketdata/text_quote_writer.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace marketdata {

DataConForm::DataConForm(QString programFolder, const DataSource& source)
    : programFolder_(std::move(programFolder)), source_(source) {
    // The combo entries follow the tables' order, so an entry's position is its source number or
    // layout index.
    for (const SourceInfo& info : sourceTable())
        c_.sources << QString::fromUtf8(info.Name);
    for (const TargetLayout& layout : targetLayouts())
        c_.targets << QString::fromUtf8(layout.Name);
}

void DataConForm::Form_Load() {
    const CDateSet stored = LoadCDateSet(programFolder_);
    // The order matters: each click sets its folder to the default, and the lines after it then
    // overwrite that with the program's source folder and the stored target folder.
    Combo1_Click(source_.DataKind);
    Combo2_Click(stored.TargetFormat);
    c_.sourceFolder = source_.DataPath;
    c_.targetFolder = stored.TargetFolder;
}

void DataConForm::Combo1_Click(int entry) {
    const SourceInfo* info = sourceInfo(entry);
    // An entry with no source row selects none and leaves the source folder as it was.
    c_.source = info ? entry : -1;
    if (info)
        c_.sourceFolder = QString::fromUtf8(info->DefaultFolder);
}

void DataConForm::Combo2_Click(int entry) {
    // An invalid entry clears the selection and the format, but leaves the target folder and hint
    // as they were.
    if (entry < 0 || entry >= TargetLayoutCount) {
        c_.target = -1;
        targetFormat_ = qint16(-1);
        return;
    }
    const TargetLayout& layout = targetLayouts()[size_t(entry)];
    c_.target = entry;
    c_.targetFolder = QString::fromUtf8(layout.DefaultFolder);
    c_.targetHint = QString::fromUtf8(layout.Hint);
    targetFormat_ = qint16(entry);
}

std::optional<ConversionStart> DataConForm::Command1_Click() {
    // While a run is in progress OK does nothing.
    if (c_.running)
        return std::nullopt;
    const QString target = c_.targetFolder;
    if (!platform::dirExists(target)) {
        platform::messages().show(QStringLiteral("转换目录不存在！"));
        return std::nullopt;
    }
    // Cdateset.dat could not keep such a name; the run would write where the next load no longer points.
    if (!platform::gbkHolds(target)) {
        platform::messages().show(QStringLiteral("转换目录名中有 GBK 编码无法保存的字符！"));
        return std::nullopt;
    }
    ConversionStart start;
    start.fPath = c_.sourceFolder;
    // The source may be -1; readerOf then gives None and the plan lists nothing.
    start.DataVal = qint16(c_.source);
    start.ReadCyc = PeriodDay;
    start.targetFormat = targetFormat_;
    start.targetFolder = target;
    // The save happens before the run; its result is only carried along and does not stop the
    // start.
    start.settingsSaved = SaveCDateSet(programFolder_, CDateSet{qint16(c_.target), target});
    return start;
}

void DataConForm::runEnded(const ConversionCounts& counts, bool settingsSaved) {
    c_.running = false;
    c_.progressText = conversionEndText(counts, settingsSaved);
    // The failure message is shown in addition to the end text.
    if (counts.failed > 0)
        platform::messages().show(conversionFailureMessage(counts));
}

} // namespace marketdata
