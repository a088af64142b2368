// Fuzz entry: a settings file's bytes through the code page 936 decoder, the item reader and Val.
#include "fuzz_entry.h"
#include "platform/text_file.h"
#include "platform/val.h"

#include <algorithm>

// A settings file holds a few short values; a longer input only has more values of the same kinds.
constexpr size_t MaxFuzzSettingsBytes = 1024;

QUILLON_FUZZ_ENTRY(fuzzSettingsItems) {
    size = std::min(size, MaxFuzzSettingsBytes);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::ItemReader reader(platform::decodeGbk(bytes));
    // Each value consumes at least one character, so the reader ends within size + 1 steps.
    for (size_t i = 0; i <= size + 1; ++i) {
        const auto value = reader.next();
        if (!value)
            break;
        (void)platform::Val(*value);
    }
    return 0;
}
