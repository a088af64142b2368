// DbPassword from pennick.ini, and its default.
#include "account_db_fixture.h"

#include "accounts/db_password.h"

#include <gtest/gtest.h>

using namespace accounts;
using accounts_test::ProgramFolder;

TEST(DbPassword, DefaultWithoutTheFile) {
    ProgramFolder folder;
    EXPECT_EQ(readDbPassword(folder.path()), QStringLiteral("qqz.vrtlpnk.zzx"));
    EXPECT_EQ(readDbPassword(folder.path() + QStringLiteral("/missing")), DefaultDbPassword);
}

TEST(DbPassword, ReadFromTheSettingsFile) {
    const struct {
        const char* ini;
        const char* password;
    } cases[] = {
        {"DbPassword=abc\n", "abc"},
        {"[Database]\r\nDbPassword = a,b;c\\d \r\n", "a,b;c\\d"},
        {"\xEF\xBB\xBF"
         "DbPassword=\"  spaced \"\n",
         "  spaced "},
        {"; comment\nOther=1\nDbPassword=密码'\"\n", "密码'\""},
        {"DbPassword=\n", "qqz.vrtlpnk.zzx"}, // an empty key would leave the file unencrypted
        {"dbpassword=x\n", "qqz.vrtlpnk.zzx"},
        {"", "qqz.vrtlpnk.zzx"},
        {"DbPassword=first\nDbPassword=second\n", "first"},
    };
    for (const auto& c : cases) {
        ProgramFolder folder;
        folder.writeIni(c.ini);
        EXPECT_EQ(readDbPassword(folder.path()), QString::fromUtf8(c.password)) << c.ini;
    }
}

TEST(PennickSettings, AddressBesideThePassword) {
    ProgramFolder folder;
    EXPECT_EQ(readAddress(folder.path()), QStringLiteral("http://www.example.com"));
    folder.writeIni("DbPassword=k\r\nAddress = https://pennick.example.org/help \r\n");
    EXPECT_EQ(readAddress(folder.path()), QStringLiteral("https://pennick.example.org/help"));
    EXPECT_EQ(readDbPassword(folder.path()), QStringLiteral("k"));
    folder.writeIni("Address=\n");
    EXPECT_EQ(readAddress(folder.path()), DefaultAddress);
}
