// What the four parameter dialogs send, read from what was typed: the Gann-net cycle and rate, the price
// step per bar, the ruler interval and the mark text.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace drawtools {

// The cycles of GannSet's options 0 to 4 ("52周期", "144周期", "90周期", "180周期", "360周期"); option 5
// ("自定义周期") takes the cycle typed.
inline constexpr std::array<qint16, 5> PresetCycles{52, 144, 90, 180, 360};
constexpr int CustomCycle = 5;

// GannSet's own values while it is open.
struct GannSetValues {
    qint16 CycleChoice = 0;
    qint16 CycleBars = 52;
    float CycleRate = 0;
};

// The cycle in bars of an option: its preset, or the leading number of the typed text rounded half to
// even. Empty when that does not fit 16 bits (it cannot be sent) or the option is none of the six.
std::optional<qint16> CycleBarsOf(int choice, const QString& typed);
// A rate as typed: the leading number as a float; beyond the float range it is infinite.
float RateOf(const QString& typed);
// The ruler interval: the leading number rounded half to even; empty beyond 16 bits.
std::optional<qint16> IntervalOf(const QString& typed);
// The mark text: what was typed without the blanks (U+0020) around it.
QString MarkOf(const QString& typed);
// A box left empty or holding blanks alone: its dialog sends nothing.
bool NothingTyped(const QString& typed);

} // namespace drawtools
