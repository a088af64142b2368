// Windows-style relative names, existence tests and the checks on what becomes part of a path.
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Creates an empty file. An ASSERT here ends only this helper, so the calling test goes on even if
// the file is missing.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Both exact.txt and EXACT.txt are made, so each can be reached only by its own spelling; this
// needs a file system that keeps the two apart.
TEST(ResolvePath, MatchesEachComponentIgnoringCase) {
    QTemporaryDir tmp;
    const QString base = tmp.path();
    QDir(base).mkpath("Data/SHase/Day");
    touch(base + "/Data/SHase/Day/600000.DAY");
    touch(base + "/Data/exact.txt");
    touch(base + "/Data/EXACT.txt");

    // Backslashes and slashes both separate, doubled separators count as one, and a leading
    // separator still resolves under base. Once a component is missing, it and every component
    // after it keep the spelling as written, as week shows here.
    const struct {
        const char* relative;
        QString expected;
    } cases[] = {
        {"\\data\\shase\\day\\600000.day", base + "/Data/SHase/Day/600000.DAY"},
        {"/DATA/SHASE/DAY/600000.DAY", base + "/Data/SHase/Day/600000.DAY"},
        {"data\\\\shase//day\\600000.day", base + "/Data/SHase/Day/600000.DAY"},
        // the exact name wins over a case-insensitive one
        {"\\Data\\EXACT.txt", base + "/Data/EXACT.txt"},
        {"\\Data\\exact.txt", base + "/Data/exact.txt"},
        // what does not exist is kept as written, so that it can be created
        {"\\data\\shase\\week\\600000.wek", base + "/Data/SHase/week/600000.wek"},
        {"\\nothing\\Day", base + "/nothing/Day"},
        {"", base},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvePath(base, QString::fromLatin1(c.relative)), c.expected) << c.relative;
}

// Where several spellings exist, the one the sorted listing gives first is taken, also when the capitals
// are looked for before listing.
TEST(ResolvePath, SeveralSpellingsGiveTheFirstListed) {
    // There are four spellings of one name and three of another, with one mask bit for each
    // spelling.
    const QStringList spellings{"600000.day", "600000.Day", "600000.DAY", "600000.dAY", "Ab", "AB", "aB"};
    // Each mask from 1 to 127 is a non-empty subset; mask 6, for example, makes only 600000.Day
    // and 600000.DAY.
    for (int mask = 1; mask < (1 << spellings.size()); ++mask) {
        QTemporaryDir tmp;
        QStringList present;
        for (int i = 0; i < spellings.size(); ++i) {
            if (mask & (1 << i)) {
                touch(tmp.filePath(spellings[i]));
                present << spellings[i];
            }
        }
        // A case-sensitive sort compares code units, so capitals come first. With mask 6, a
        // request for 600000.day expects 600000.DAY, the first case-insensitive match. A spelling
        // that is present exactly is expected as itself.
        present.sort(Qt::CaseSensitive);
        for (const char* asked : {"600000.day", "600000.dAy", "ab", "aB", "AB"}) {
            QString expected = tmp.filePath(QString::fromLatin1(asked));
            if (!present.contains(QString::fromLatin1(asked))) {
                for (const QString& name : present) {
                    if (name.compare(QString::fromLatin1(asked), Qt::CaseInsensitive) == 0) {
                        expected = tmp.filePath(name);
                        break;
                    }
                }
            }
            EXPECT_EQ(resolvePath(tmp.path(), QString::fromLatin1(asked)), expected) << asked << " " << mask;
        }
    }
}

// With no base nothing is looked up: separators become slashes, and a leading one makes the name
// absolute.
TEST(ResolvePath, EmptyBaseKeepsTheName) {
    EXPECT_EQ(resolvePath(QString(), QStringLiteral("\\no\\such\\file")), QStringLiteral("/no/such/file"));
    EXPECT_EQ(resolvePath(QString(), QStringLiteral("no\\such")), QStringLiteral("no/such"));
}

// fileExists is false for a folder and dirExists is false for a file; an empty path is neither.
TEST(Exists, FilesAndFoldersApart) {
    QTemporaryDir tmp;
    touch(tmp.filePath("f"));
    QDir(tmp.path()).mkdir("d");
    EXPECT_TRUE(fileExists(tmp.filePath("f")));
    EXPECT_FALSE(fileExists(tmp.filePath("d")));
    EXPECT_FALSE(fileExists(tmp.filePath("none")));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_TRUE(dirExists(tmp.filePath("d")));
    EXPECT_FALSE(dirExists(tmp.filePath("f")));
    EXPECT_FALSE(dirExists(QString()));
}

// The refused cases cover a ninth character, separators, a space, a trailing newline, an embedded
// NUL kept by the fromLatin1 length, Chinese characters and full-width digits.
TEST(Codes, OnlyOneToEightAsciiLettersAndDigits) {
    const struct {
        QString code;
        bool ok;
    } cases[] = {
        {"600000", true},
        {"1A0001", true},
        {"a", true},
        {"12345678", true},
        {"123456789", false},
        {"", false},
        {"../etc", false},
        {"60 000", false},
        {"600000\n", false},
        {"浦发", false},
        {QString::fromLatin1("60\0000", 4), false},
        {"a/b", false},
        {"a\\b", false},
        {"１２", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidCode(c.code), c.ok) << c.code.toStdString();
}

// Unlike codes, components may be non-ASCII or start with a dot. Only the empty name, . and ..,
// and names holding a slash, backslash or NUL are refused.
TEST(Codes, SafeComponents) {
    const struct {
        QString name;
        bool ok;
    } cases[] = {
        {"600000.day", true}, {"浦发银行.txt", true}, {".hidden", true},
        {"", false},          {".", false},           {"..", false},
        {"a/b", false},       {"a\\b", false},        {QString::fromLatin1("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeComponent(c.name), c.ok) << c.name.toStdString();
}

} // namespace
