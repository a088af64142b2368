// DbPassword from pennick.ini, and its default; something other than a file in its place.
#include "account_db_fixture.h"

#include "accounts/db_password.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A FIFO named pennick.ini is no settings file: it is passed over at once instead of waiting for a writer.
TEST(PennickSettings, AFifoInPlaceOfTheFileIsPassedOver) {
    ProgramFolder folder;
    const QByteArray fifo = QFile::encodeName(folder.path() + QLatin1Char('/') + SettingsFileName);
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return readDbPassword(folder.path()); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Release the waiting reader: a writer opens the FIFO and closes it again.
        const int fd = ::open(fifo.constData(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
        read.wait();
        FAIL() << "the read waited for a writer";
    }
    EXPECT_EQ(read.get(), DefaultDbPassword);
}
