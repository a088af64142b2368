// The settings store keeps its keys in section "Settings" of the file it is given.
#include "platform/settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::SettingsStore;

namespace {

TEST(SettingsStore, KeepsValuesInSectionSettings) {
    QTemporaryDir tmp;
    const QString ini = tmp.filePath("q.ini");
    {
        SettingsStore s(ini);
        EXPECT_EQ(s.value("MainLeft", 1000).toInt(), 1000);
        s.setValue("MainLeft", 1500);
        s.setValue("MainWidth", 6500);
        s.sync();
    }
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("[Settings]"));
    EXPECT_TRUE(text.contains("MainLeft=1500"));

    SettingsStore again(ini);
    EXPECT_EQ(again.value("MainLeft").toInt(), 1500);
    EXPECT_EQ(again.value("MainWidth").toInt(), 6500);
    EXPECT_FALSE(again.value("MainTop").isValid());
}

} // namespace
