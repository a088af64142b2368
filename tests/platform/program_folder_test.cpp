// The program folder's default rule: beside the executables when writable, else the shared data folder.
#include "platform/program_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ProgramFolder, ExecutablesFolderWhenWritable) {
    QTemporaryDir tmp;
    EXPECT_TRUE(isWritableFolder(tmp.path()));
    EXPECT_EQ(programFolderFor(tmp.path()), tmp.path());
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(ProgramFolder, SharedDataFolderOtherwise) {
    // Tests must not write into the user's data folder.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir tmp;
    const QString missing = tmp.filePath("no/such/folder");
    EXPECT_FALSE(isWritableFolder(missing));
    EXPECT_FALSE(isWritableFolder(QString()));
    const QString folder = programFolderFor(missing);
    EXPECT_EQ(folder, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/quillon"));
    EXPECT_TRUE(QDir(folder).exists());
    QStandardPaths::setTestModeEnabled(false);
}

TEST(ProgramFolder, DefaultIsAnExistingFolder) {
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_TRUE(QDir(defaultProgramFolder()).exists());
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
