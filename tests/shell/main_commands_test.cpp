// Which chart member a name goes to, and starting the programs beside Quillon.
#include "shell/main_commands.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using shell::NameMember;

TEST(MainCommands, StyleNamesGoToKLineSelectAndAllOthersToZhiBiaoSelect) {
    for (const char* style : {"蜡烛线", "价格线", "美国线", "江恩柱", "混沌K线", "高低价线", "江恩蜡烛线"})
        EXPECT_EQ(shell::memberForName(QString::fromUtf8(style)), NameMember::KLineSelect) << style;
    // The toolbar list's keys: the overlay row "不显示" sends "主图不叠加", the divider rows their keys.
    for (const char* name : {"不显示", "主图不叠加", "买卖系统1", "--", "--2", "Vol--量线", "蜡烛"})
        EXPECT_EQ(shell::memberForName(QString::fromUtf8(name)), NameMember::ZhiBiaoSelect) << name;
}

void writeProgram(const QString& path, QFile::Permissions permissions) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

TEST(MainCommands, StartsAProgramOnlyWhenItIsBesideUs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(shell::startProgramBeside(dir.path(), shell::PennickProgram));

    writeProgram(dir.filePath("pennick"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(shell::startProgramBeside(dir.path(), shell::PennickProgram));
    // Only the named program: the update program is still missing.
    EXPECT_FALSE(shell::startProgramBeside(dir.path(), shell::NuvrelProgram));

    // A file that cannot run starts nothing.
    writeProgram(dir.filePath("nuvrel"), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(shell::startProgramBeside(dir.path(), shell::NuvrelProgram));
}

} // namespace

namespace {

TEST(ChildArrangement, TilesOneAboveTheOtherOrSideBySide) {
    const auto above = shell::tileRects(QSize(300, 100), 3, true);
    ASSERT_EQ(above.size(), 3u);
    EXPECT_EQ(above[0], QRect(0, 0, 300, 33));
    EXPECT_EQ(above[1], QRect(0, 33, 300, 33));
    EXPECT_EQ(above[2], QRect(0, 66, 300, 34)); // the rest of the division
    const auto side = shell::tileRects(QSize(300, 100), 2, false);
    ASSERT_EQ(side.size(), 2u);
    EXPECT_EQ(side[0], QRect(0, 0, 150, 100));
    EXPECT_EQ(side[1], QRect(150, 0, 150, 100));
    EXPECT_TRUE(shell::tileRects(QSize(300, 100), 0, true).empty());
    // More windows than pixels: every window still gets a place inside the area.
    for (const QRect& r : shell::tileRects(QSize(5, 5), 9, true))
        EXPECT_TRUE(QRect(0, 0, 5, 5).contains(r.topLeft()));
}

TEST(ChildArrangement, IconsLineUpFromTheBottomLeft) {
    const auto icons = shell::iconRects(QSize(250, 200), 3, QSize(100, 20));
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0], QRect(0, 180, 100, 20));
    EXPECT_EQ(icons[1], QRect(100, 180, 100, 20));
    EXPECT_EQ(icons[2], QRect(0, 160, 100, 20)); // the next row up
}

} // namespace
