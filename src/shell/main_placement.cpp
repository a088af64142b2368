// Reading and storing the main window's placement.
#include "shell/main_placement.h"

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/settings_store.h"

#include <cmath>
#include <optional>

namespace shell {

QRect toPixels(const Placement& p) {
    // Each of the four values is divided and rounded separately, so the width is not derived from
    // the rounded edges.
    return QRect(platform::roundToInt(p.Left / TwipsPerPixel), platform::roundToInt(p.Top / TwipsPerPixel),
                 platform::roundToInt(p.Width / TwipsPerPixel),
                 platform::roundToInt(p.Height / TwipsPerPixel));
}

Placement fromPixels(const QRect& r) {
    // Each pixel value is multiplied by TwipsPerPixel and only then narrowed to float.
    return Placement{float(r.x() * TwipsPerPixel), float(r.y() * TwipsPerPixel),
                     float(r.width() * TwipsPerPixel), float(r.height() * TwipsPerPixel)};
}

namespace {

// Absent: the fallback. Present: the whole text must be a finite number, else nothing.
std::optional<float> storedNumber(const platform::SettingsStore& store, const char* key, float fallback) {
    const QVariant v = store.value(QString::fromLatin1(key));
    // An invalid QVariant means the key is absent, and an absent key is not a failure: it takes
    // the default.
    if (!v.isValid())
        return fallback;
    bool ok = false;
    // Blanks around the text are allowed. Other trailing text makes toFloat fail, so "1000 " reads
    // as 1000 but "1000px" gives nothing.
    const float n = v.toString().trimmed().toFloat(&ok);
    // A non-finite result is rejected as well, so no infinity or NaN reaches the pixel conversion.
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

} // namespace

Placement ReadPlacement(const platform::SettingsStore& store, const QList<QRect>& screens) {
    const Placement defaults;
    const auto left = storedNumber(store, "MainLeft", defaults.Left);
    const auto top = storedNumber(store, "MainTop", defaults.Top);
    const auto width = storedNumber(store, "MainWidth", defaults.Width);
    const auto height = storedNumber(store, "MainHeight", defaults.Height);
    // One unreadable value discards all four, so a stored placement is never mixed with defaults.
    // Absent values were already given their defaults above.
    if (!left || !top || !width || !height)
        return defaults;
    const Placement stored{*left, *top, *width, *height};
    const QRect pixels = toPixels(stored);
    // The size test is made after rounding, so a stored size that rounds to zero pixels also gives
    // the defaults.
    if (pixels.width() < 1 || pixels.height() < 1)
        return defaults;
    if (screens.isEmpty())
        return stored;
    // Overlapping any screen by even one pixel keeps the stored placement. A window lying wholly
    // off every screen returns to the defaults instead.
    for (const QRect& screen : screens) {
        if (pixels.intersects(screen))
            return stored;
    }
    return defaults;
}

void StorePlacement(platform::SettingsStore& store, const Placement& p) {
    using platform::NumberForm;
    store.setValue(QStringLiteral("MainLeft"), platform::numText(p.Left, NumberForm::Plain));
    store.setValue(QStringLiteral("MainTop"), platform::numText(p.Top, NumberForm::Plain));
    store.setValue(QStringLiteral("MainWidth"), platform::numText(p.Width, NumberForm::Plain));
    store.setValue(QStringLiteral("MainHeight"), platform::numText(p.Height, NumberForm::Plain));
    // sync writes the four values out now.
    store.sync();
}

} // namespace shell
