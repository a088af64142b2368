// The second process of the database tests. Modes:
//   hold-exclusive <db> <key>: BEGIN EXCLUSIVE, print "locked", wait until standard input closes.
//   write-loop <folder>: open through AccountDb and insert trade records until killed; "writing" every 20.
//   as-nobody <folder> <action>: drop to the unprivileged user when run as root, then run the action
//     ("insert" a record, or "create" a new database) and print its message, "ok" when it worked.
//   insert-limited <folder> <bytes>: under that file-size limit, insert a record of 64 KB and print the
//     message, "ok" when it worked.
#include "accounts/account_setup.h"
#include "accounts/passwords.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace accounts;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    setPasswordCost(PasswordCost::Minimum);
    if (mode == QLatin1String("hold-exclusive")) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(args.value(2).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray key = args.value(3).toUtf8();
        sqlite3_key(db, key.constData(), int(key.size()));
        if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return 3;
        std::printf("locked\n");
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return 0;
    }
    if (mode == QLatin1String("write-loop")) {
        Result<AccountDb> db = AccountDb::open(args.value(2));
        if (!db)
            return 3;
        TradeRec rec{QStringLiteral("WANG"),
                     QStringLiteral("600000"),
                     QString(512, QChar(u'股')),
                     QDate(2002, 12, 20),
                     10.5,
                     100,
                     0.35,
                     BuyWord,
                     BuyWord};
        for (long i = 0;; ++i) {
            rec.shares = double(i);
            if (!db->insertTrade(rec))
                return 4;
            if (i % 20 == 0) {
                std::printf("writing\n");
                std::fflush(stdout);
            }
        }
    }
    if (mode == QLatin1String("insert-limited")) {
        Result<AccountDb> db = AccountDb::open(args.value(2));
        if (!db)
            return 3;
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(args.value(3).toLongLong()), rlim_t(args.value(3).toLongLong())};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 5;
        TradeRec rec{QStringLiteral("WANG"), QStringLiteral("600000")};
        rec.reason = QString(65536, QLatin1Char('x'));
        Result<qint64> r = db->insertTrade(rec);
        std::printf("%s\n", r ? "ok" : r.message().toUtf8().constData());
        return 0;
    }
    if (mode == QLatin1String("as-nobody")) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                return 5;
        }
        const QString folder = args.value(2);
        QString message = QStringLiteral("ok");
        if (args.value(3) == QLatin1String("insert")) {
            Result<AccountDb> db = AccountDb::open(folder);
            if (!db) {
                message = db.message();
            } else {
                Result<qint64> r =
                    db->insertTrade(TradeRec{QStringLiteral("WANG"), QStringLiteral("600000")});
                if (!r)
                    message = r.message();
            }
        } else {
            Status s = createAccountDatabase(folder, QStringLiteral("WANG"), QStringLiteral("pw"));
            if (!s)
                message = s.message();
        }
        std::printf("%s\n", message.toUtf8().constData());
        return 0;
    }
    return 2;
}
