// The ratio calculator's key machine: the display, the two operands, the pending operator, memory and the
// clear-on-digit flag, driven key by key by the keys' captions.
#pragma once

#include <QString>
#include <QStringList>

namespace ganntools {

class CalcEngine {
public:
    // The keys by their captions, in the window's rows: digits, "+/-", "1/X", "sqrt", the ratio keys
    // "x0.25" to "x2", "+", "-", "*", "/", "Cos", "Sin", ".", "=", "CE", "CA", "MC", "MR", "M+".
    static const QStringList& keys();

    // Runs one key; an unknown caption does nothing. The two messages go to the message sink.
    void press(const QString& key);

    QString display; // lblDisplay
    double first = 0;
    double second = 0;
    QString pending;
    bool clearOnDigit = false;
    double memory = 0;

private:
    double number() const;
    // Shows a result; one that is not finite shows the overflow message and "ERROR".
    void show(double value);
};

inline const QString CalcErrorTitle = QStringLiteral("The operation resulted in the following error");
inline const QString CalcSqrtMessage = QStringLiteral("Can't calculate the square root of a negative number");

} // namespace ganntools
