// pennick-initdb: makes a new account database user2.mdb in Pennick's program folder, with the fee record
// and a first account of rights "System". On a terminal it asks for what the command line does not give
// (the password twice, without echo); otherwise the name is the argument and the password the first line
// of standard input, so that scripts can run it.
#include "accounts/account_setup.h"
#include "accounts/records.h"
#include "platform/blanks.h"
#include "platform/file_size_signal.h"
#include "platform/program_folder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

termios savedTerminal;
bool echoOff = false;

void restoreEcho() {
    if (echoOff) {
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
        echoOff = false;
    }
}

void onInterrupt(int sig) {
    restoreEcho();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void say(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// One line of standard input without its line end; empty optional at the end of input.
std::optional<QString> readLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

std::optional<QString> askHidden(const QString& prompt) {
    say(prompt);
    if (tcgetattr(STDIN_FILENO, &savedTerminal) == 0) {
        termios quiet = savedTerminal;
        quiet.c_lflag &= tcflag_t(~ECHO);
        echoOff = tcsetattr(STDIN_FILENO, TCSANOW, &quiet) == 0;
    }
    std::optional<QString> line = readLine();
    restoreEcho();
    say(QStringLiteral("\n"));
    return line;
}

} // namespace

int main(int argc, char** argv) {
    platform::ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pennick-initdb"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a new user2.mdb in Pennick's program folder with a first account of rights \"System\".\n"
        "Without a terminal the password is the first line of standard input."));
    parser.addHelpOption();
    QCommandLineOption folderOption(QStringList{QStringLiteral("f"), QStringLiteral("folder")},
                                    QStringLiteral("The program folder (default: Pennick's)."),
                                    QStringLiteral("folder"));
    parser.addOption(folderOption);
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("The first account's name."));
    parser.process(app);

    const QString folder =
        parser.isSet(folderOption) ? parser.value(folderOption) : platform::defaultProgramFolder();
    const bool terminal = isatty(STDIN_FILENO) == 1;
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);

    QString name = parser.positionalArguments().value(0);
    if (name.isEmpty() && terminal) {
        say(QStringLiteral("用户名称: "));
        name = readLine().value_or(QString());
    }
    if (platform::trimBlanks(name).isEmpty()) {
        say(QStringLiteral("没有输入用户名称！\n"));
        return 2;
    }

    QString password;
    if (terminal) {
        const std::optional<QString> first = askHidden(QStringLiteral("密码: "));
        const std::optional<QString> second = askHidden(QStringLiteral("再次输入密码: "));
        if (!first || !second)
            return 2;
        if (platform::trimBlanks(*first) != platform::trimBlanks(*second)) {
            say(QStringLiteral("两次输入密码不相同\n"));
            return 2;
        }
        password = *first;
    } else {
        password = readLine().value_or(QString());
    }

    const accounts::Status made = accounts::createAccountDatabase(folder, name, password);
    if (!made) {
        say(made.message() + QLatin1Char('\n'));
        return 1;
    }
    say(QStringLiteral("已建立 %1\n").arg(accounts::databasePath(folder)));
    return 0;
}
