// The ratio calculator's keys.
#include "ganntools/calc_engine.h"

#include "platform/messages.h"
#include "platform/number_text.h"
#include "platform/val.h"

#include <cmath>
#include <utility>

namespace ganntools {

namespace {

// The ratio keys and their factors.
const std::pair<const char*, double> Ratios[] = {
    {"x0.25", 0.25}, {"x0.382", 0.382}, {"x0.5", 0.5}, {"x0.618", 0.618}, {"x0.75", 0.75},
    {"x1.25", 1.25}, {"x1.382", 1.382}, {"x1.5", 1.5}, {"x1.618", 1.618}, {"x1.75", 1.75},
};

} // namespace

// Builds the 37 captions on the first call and returns the same list afterwards: the ten digits,
// sixteen operator and memory keys, the ten ratio keys in Ratios order, then "x2".
const QStringList& CalcEngine::keys() {
    static const QStringList all = [] {
        QStringList k;
        for (int d = 0; d <= 9; ++d)
            k << QString::number(d);
        k << QStringLiteral("+/-") << QStringLiteral("1/X") << QStringLiteral("sqrt") << QStringLiteral("+")
          << QStringLiteral("-") << QStringLiteral("*") << QStringLiteral("/") << QStringLiteral("Cos")
          << QStringLiteral("Sin") << QStringLiteral(".") << QStringLiteral("=") << QStringLiteral("CE")
          << QStringLiteral("CA") << QStringLiteral("MC") << QStringLiteral("MR") << QStringLiteral("M+");
        for (const auto& r : Ratios)
            k << QString::fromLatin1(r.first);
        k << QStringLiteral("x2");
        return k;
    }();
    return all;
}

double CalcEngine::number() const {
    return platform::Val(display);
}

void CalcEngine::show(double value) {
    if (std::isfinite(value)) {
        display = platform::numText(value, platform::NumberForm::Plain);
        return;
    }
    platform::messages().show(CalcErrorTitle + QLatin1Char('\n') + QStringLiteral("Overflow"));
    display = QStringLiteral("ERROR");
    clearOnDigit = true;
}

void CalcEngine::press(const QString& key) {
    // Only the ASCII digits 0 to 9 count as digit keys, since isDigit alone would also accept
    // other Unicode digits. Typing stops at ten characters, with the point and the sign counted
    // among them.
    if (key.size() == 1 && key[0].isDigit() && key[0].unicode() < 128) {
        // Only an error sets the flag, so the first digit after "ERROR" replaces it, while digits
        // typed after an ordinary result are appended to it.
        if (clearOnDigit) {
            display.clear();
            clearOnDigit = false;
        }
        if (display.size() < 10)
            display += key;
        return;
    }
    if (key == QLatin1String(".")) {
        if (!display.contains(QLatin1Char('.')))
            display += key;
    } else if (key == QLatin1String("+") || key == QLatin1String("-") || key == QLatin1String("*") ||
               key == QLatin1String("/")) {
        // The display becomes the first operand and is emptied for the second. A second operator
        // pressed before "=" takes the display as it then stands.
        first = number();
        pending = key;
        display.clear();
    } else if (key == QLatin1String("=")) {
        // With no pending operator, or a division by zero, the result is 0. The result becomes the
        // next first operand and pending stays, so "=" repeats: 2 + 3 = shows 5, and another =
        // gives 5 + 5 = 10.
        second = number();
        double result = 0;
        if (pending == QLatin1String("+"))
            result = first + second;
        else if (pending == QLatin1String("-"))
            result = first - second;
        else if (pending == QLatin1String("*"))
            result = first * second;
        else if (pending == QLatin1String("/") && second != 0)
            result = first / second;
        show(result);
        if (std::isfinite(result))
            first = result;
    } else if (key == QLatin1String("CE")) {
        display.clear();
    } else if (key == QLatin1String("CA")) {
        // Unlike CE, this also zeroes both operands; the pending operator and the memory stay.
        first = second = 0;
        display.clear();
    } else if (key == QLatin1String("M+")) {
        // Stores the displayed number, replacing the memory rather than adding to it.
        memory = number();
    } else if (key == QLatin1String("MR")) {
        show(memory);
    } else if (key == QLatin1String("MC")) {
        memory = 0;
    } else if (key == QLatin1String("+/-")) {
        show(0.0 - number()); // an empty display shows 0, not -0
    } else if (key == QLatin1String("1/X")) {
        // A display that reads as zero leaves the key without effect.
        if (const double v = number(); v != 0)
            show(1 / v);
    } else if (key == QLatin1String("sqrt")) {
        const double v = number();
        // The test is made on the value narrowed to float, so a negative too small for a float
        // reads as zero and its square root shows 0.
        if (float(v) >= 0)
            show(std::sqrt(v < 0 ? 0.0 : v));
        else
            platform::messages().show(CalcSqrtMessage);
    } else if (key == QLatin1String("Sin")) {
        // The argument is taken in radians.
        show(std::sin(number()));
    } else if (key == QLatin1String("Cos")) {
        show(std::cos(number()));
    } else if (key == QLatin1String("x2")) {
        show(number() + number());
    } else {
        for (const auto& r : Ratios) {
            if (key == QLatin1String(r.first)) {
                // A caption that matches no ratio falls through and changes nothing.
                show(number() * r.second);
                break;
            }
        }
    }
}

} // namespace ganntools
