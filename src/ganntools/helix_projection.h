// The spiral date projection's logic: the mode's offsets, the rows of projected dates from up to five start
// dates, the sorted close pairs, and the seven-line file.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

namespace ganntools {

inline const QString HelixRangeMessage = QStringLiteral("计算日期超出范围");

// The option captions of a mode (1 to 4); empty for mode 4, which leaves them as they are, and for any other
// value.
std::optional<std::pair<QString, QString>> HelixCaptions(int mode);
// The offset of row n in days before rounding and signing: 29.5306 x sqrt(F(n)) in mode 1, F(n) in modes 2
// and 3, 29.5306 x F(n) in mode 4; empty for another mode or an n whose F(n) leaves 32 bits.
std::optional<double> HelixOffset(int mode, int n);

// The window's inputs, as its boxes hold them.
struct HelixInputs {
    std::array<QString, 5> startDates;       // Text1(1) to Text1(5) at [0] to [4]: dates YYYYMMDD
    QString lastIndex = QStringLiteral("6"); // Text6: the last Fibonacci index N
    QString tolerance = QStringLiteral("2"); // Text2: days apart that still make a close pair
    bool forward = true;                     // Option1: forward in time; Option2 backward
};

struct HelixResult {
    QStringList rows;        // List1: the header row, then one row per n
    QStringList closePairs;  // List2: the "相近时间对:" rows
    bool outOfRange = false; // the message was shown
};

// One click of " 开始" in `mode`. N above 46 (or beyond 16 bits) and a projected date outside the years 100
// to 9999 show HelixRangeMessage and end the calculation, keeping the rows already listed. Another mode
// than 1 to 4 calculates nothing.
HelixResult HelixProjection(const HelixInputs& inputs, int mode);

bool SaveHelixFile(const QString& path, const HelixInputs& inputs);
// Changes no box when the file cannot be read.
bool LoadHelixFile(const QString& path, HelixInputs& inputs);
// The inputs from the file's lines (ToolFileLines); a line missing leaves its box empty.
void LoadHelixLines(const QStringList& lines, HelixInputs& inputs);
constexpr int HelixFileLines = 7;

} // namespace ganntools
