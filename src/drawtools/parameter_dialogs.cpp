// The values of the parameter dialogs.
#include "drawtools/parameter_dialogs.h"

#include "platform/blanks.h"
#include "platform/rounding.h"
#include "platform/val.h"

namespace drawtools {

std::optional<qint16> CycleBarsOf(int choice, const QString& typed) {
    if (choice >= 0 && choice < int(PresetCycles.size()))
        return PresetCycles[size_t(choice)];
    if (choice == CustomCycle)
        return platform::toInt16(platform::Val(typed));
    return std::nullopt;
}

float RateOf(const QString& typed) {
    // Past the float range the conversion gives the infinity of that sign, which the tools pass over.
    return float(platform::Val(typed));
}

std::optional<qint16> IntervalOf(const QString& typed) {
    return platform::toInt16(platform::Val(typed));
}

QString MarkOf(const QString& typed) {
    return platform::trimBlanks(typed);
}

bool NothingTyped(const QString& typed) {
    return platform::trimBlanks(typed).isEmpty();
}

} // namespace drawtools
