// Trimming of blanks, removal of control characters.
#include "blanks.h"

namespace platform {

// Two indices close in from each end; text that is empty or all spaces leaves first equal to last,
// so the slice is empty.
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.sliced(first, last - first);
}

// The result views the caller's characters, so it is valid only while they are.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

QString withoutControlCharacters(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Other_Control is the Cc category, the ranges the header names.
        if (c.category() != QChar::Other_Control)
            out += c;
    }
    return out;
}

} // namespace platform
