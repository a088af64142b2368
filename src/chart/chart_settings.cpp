// Reading and writing set1.dat and Color1.dat.
#include "chart/chart_settings.h"

#include "platform/number_text.h"
#include "platform/paths.h"
#include "platform/rounding.h"
#include "platform/text_file.h"
#include "platform/val.h"

#include <QStringList>

namespace chart {

// Only the bare "量线" is rewritten. Every other name, the empty one included, passes through
// unchanged.
QString normalisedSubIndex(const QString& name) {
    return name == QStringLiteral("量线") ? DefaultSubIndex : name;
}

// The relative path uses backslash separators and is resolved against the program folder.
QString sysSetPath(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\set1.dat"));
}

QString colorSetPath(const QString& programFolder) {
    return platform::resolvePath(programFolder, QStringLiteral("\\Color1.dat"));
}

namespace {

// The numeric values in file order, after the three names.
std::array<qint16 SysSet::*, 22> numericFields() {
    return {&SysSet::StartPics, &SysSet::AxisType,  &SysSet::ReservedDays, &SysSet::MoveDays,
            &SysSet::KdjN,      &SysSet::KdjM,      &SysSet::RsiShort,     &SysSet::RsiLong,
            &SysSet::MacdShort, &SysSet::MacdLong,  &SysSet::MacdDea,      &SysSet::ExpmaShort,
            &SysSet::ExpmaLong, &SysSet::Ma1,       &SysSet::Ma2,          &SysSet::Ma3,
            &SysSet::Ma4,       &SysSet::Ma5,       &SysSet::Drawp1,       &SysSet::Drawp2,
            &SysSet::Drawp3,    &SysSet::ScreenDays};
}

} // namespace

// A file that cannot be opened leaves the settings untouched.
void ReadSysSet(const QString& programFolder, SysSet& settings) {
    if (auto reader = platform::ItemReader::fromFile(sysSetPath(programFolder)))
        ReadSysSet(*reader, settings);
}

// Reading stops at the first missing item, and every later value keeps what it held. The sub-chart
// name is normalised on the way in.
void ReadSysSet(platform::ItemReader& file, SysSet& settings) {
    if (auto v = file.next())
        settings.KLineType = *v;
    else
        return;
    if (auto v = file.next())
        settings.MainIndex = *v;
    else
        return;
    if (auto v = file.next())
        settings.SubIndex = normalisedSubIndex(*v);
    else
        return;
    // A value that does not fit still uses up its line, so the next line still goes to the next
    // field: "40000" keeps the old value and the following line fills the next field.
    for (qint16 SysSet::*field : numericFields()) {
        const auto v = file.next();
        if (!v)
            return;
        // A number outside 16 bits cannot be stored; that value keeps what it held.
        if (const auto n = platform::toInt16(platform::Val(*v)))
            settings.*field = *n;
    }
}

// Three names and 22 numbers, 25 lines in all, written together.
bool SaveSysSet(const QString& programFolder, const SysSet& settings, QString* error) {
    QStringList lines{settings.KLineType, settings.MainIndex, settings.SubIndex};
    for (qint16 SysSet::*field : numericFields())
        lines << platform::numText(int(settings.*field));
    return platform::writeGbkLines(sysSetPath(programFolder), lines, error);
}

platform::Color defaultColor(int slot) {
    using platform::rgbColor;
    switch (slot) {
    case ColorBack:
        return rgbColor(255, 255, 255);
    case ColorText:
        return rgbColor(0, 0, 0);
    case ColorUp:
        return rgbColor(245, 120, 123);
    case ColorDown:
        return rgbColor(139, 139, 139);
    case ColorLine1:
        return rgbColor(0, 0, 128);
    case ColorLine2:
        return rgbColor(255, 0, 0);
    case ColorLine3:
        return rgbColor(255, 128, 255);
    case ColorLine4:
        return rgbColor(0, 255, 64);
    case ColorLine5:
        return rgbColor(192, 192, 192);
    case ColorLine6:
        return rgbColor(0, 128, 255);
    case ColorLine7:
        return rgbColor(225, 0, 0);
    case ColorLine8:
        return rgbColor(210, 253, 239);
    case ColorGrid:
        return rgbColor(245, 120, 123);
    // Slots 0, 5, 6 and any number outside the table all get 0.
    default:
        return 0;
    }
}

void ReadColorSet(const QString& programFolder, ColorTable& colours) {
    const QString path = colorSetPath(programFolder);
    // Without the file, slot 0 as well as slots 5 and 6 keep what they held.
    if (!platform::fileExists(path)) {
        for (int slot = 1; slot < ColorSlots; ++slot) {
            if (slot != 5 && slot != 6)
                colours[size_t(slot)] = defaultColor(slot);
        }
        return;
    }
    if (auto reader = platform::ItemReader::fromFile(path))
        ReadColorSet(*reader, colours);
}

// Stops at the first missing item. A line that is not a 32-bit number leaves its slot and reading
// goes on to the next slot.
void ReadColorSet(platform::ItemReader& file, ColorTable& colours) {
    for (int slot = 1; slot < ColorSlots; ++slot) {
        const auto v = file.next();
        if (!v)
            return;
        if (const auto n = platform::toInt32(platform::Val(*v)))
            colours[size_t(slot)] = *n;
    }
}

// Slot 0 is never written, so the file has 15 lines, slots 1 to 15 in order.
bool SaveColorSet(const QString& programFolder, const ColorTable& colours, QString* error) {
    QStringList lines;
    for (int slot = 1; slot < ColorSlots; ++slot)
        lines << platform::numText(int(colours[size_t(slot)]));
    return platform::writeGbkLines(colorSetPath(programFolder), lines, error);
}

} // namespace chart
