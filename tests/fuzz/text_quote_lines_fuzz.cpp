// Fuzz entry: any bytes as bars for the text quote lines (which must stay inside their buffer), and as
// floats whose byte-buffer number text must equal numText.
#include "fuzz_entry.h"
#include "marketdata/text_quote_writer.h"
#include "platform/number_text.h"

#include <QByteArray>
#include <cstring>

QUILLON_FUZZ_ENTRY(TextQuoteLinesFuzz) {
    if (size < 1)
        return 0;
    const qint16 format = qint16(static_cast<qint8>(data[0]));
    BarSeries bars;
    for (size_t at = 1; at + sizeof(KLineRec) <= size; at += sizeof(KLineRec)) {
        KLineRec bar;
        std::memcpy(&bar, data + at, sizeof bar);
        bars.append(bar);
    }
    QByteArray out;
    marketdata::appendTextQuoteLines(bars, format, out);
    if (out.count('\n') != bars.BarCount())
        __builtin_trap();

    for (size_t at = 0; at + 4 <= size; at += 4) {
        float v;
        std::memcpy(&v, data + at, 4);
        char buf[platform::NumCharsMax];
        const char* end = platform::appendNumText(buf, v);
        if (QByteArray(buf, end - buf) != platform::numText(v).toLatin1())
            __builtin_trap();
    }
    return 0;
}
