// The main window's placement in the settings store: defaults, round trip, bad values, off-screen.
#include "shell/main_placement.h"

#include "platform/settings_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {
const QList<QRect> oneScreen{QRect(0, 0, 1920, 1080)};
}

// The defaults are 1000, 1000, 6500 and 6500 twips, and toPixels divides by 15. So 1000 becomes
// 66.67 and rounds to 67, and 6500 becomes 433.33 and rounds to 433.
TEST(Placement, FirstStartGivesTheDefaultsInTwips) {
    QTemporaryDir dir;
    platform::SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    const Placement p = ReadPlacement(store, oneScreen);
    EXPECT_EQ(p, (Placement{1000, 1000, 6500, 6500}));
    EXPECT_EQ(toPixels(p), QRect(67, 67, 433, 433)) << "15 twips to a pixel, halves to even";
}

TEST(Placement, StoredValuesComeBackAsStored) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    {
        // The first store ends with this block, before a second store opens the same file, so the
        // values below are read back through the file.
        platform::SettingsStore store(file);
        // The width 9000.5 keeps its fraction: it is stored as the text "9000.5" and read back as
        // the same float.
        StorePlacement(store, Placement{1500, 300, 9000.5f, 7200});
    }
    platform::SettingsStore store(file);
    EXPECT_EQ(store.value(QStringLiteral("MainLeft")).toString(), QStringLiteral("1500"));
    EXPECT_EQ(store.value(QStringLiteral("MainWidth")).toString(), QStringLiteral("9000.5"));
    EXPECT_EQ(ReadPlacement(store, oneScreen), (Placement{1500, 300, 9000.5f, 7200}));
}

// Each key falls back on its own default, so one stored key changes only its own field.
TEST(Placement, AbsentValuesTakeTheirOwnDefaults) {
    QTemporaryDir dir;
    platform::SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    // Only the width is stored, so the result keeps the default 1000, 1000 and 6500 around the
    // stored 9000.
    store.setValue(QStringLiteral("MainWidth"), QStringLiteral("9000"));
    EXPECT_EQ(ReadPlacement(store, oneScreen), (Placement{1000, 1000, 9000, 6500}));
}

// One bad value anywhere throws away the whole stored placement, including a valid MainLeft. Bad
// values are text that is not a number, a partly numeric value such as "12abc", an empty value,
// "inf", a width or height of zero or less, and a position off the screen.
TEST(Placement, NotANumberOrOffEveryScreenGivesTheDefaultPlacement) {
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {{"MainLeft", "abc"},     {"MainTop", "12abc"},  {"MainHeight", ""},
                          {"MainLeft", "900000"},  {"MainTop", "-90000"}, {"MainWidth", "0"},
                          {"MainHeight", "-6500"}, {"MainWidth", "inf"}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        platform::SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
        // A valid MainLeft is written first so each case shows that it is lost too. When the
        // case's key is MainLeft, the bad value overwrites it.
        store.setValue(QStringLiteral("MainLeft"), QStringLiteral("2000"));
        store.setValue(QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        EXPECT_EQ(ReadPlacement(store, oneScreen), Placement{}) << c.key << "=" << c.value;
    }
}

TEST(Placement, ASecondScreenKeepsAPlacementOnIt) {
    QTemporaryDir dir;
    platform::SettingsStore store(dir.filePath(QStringLiteral("s.ini")));
    // A left of 30000 twips is 2000 pixels. That lies past the 1920-pixel single screen but inside
    // the second screen, which starts at 1920.
    StorePlacement(store, Placement{30000, 1500, 6000, 6000});
    EXPECT_EQ(ReadPlacement(store, oneScreen), Placement{});
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    EXPECT_EQ(ReadPlacement(store, twoScreens), (Placement{30000, 1500, 6000, 6000}));
}
