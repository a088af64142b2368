// Argon2id through libsodium's crypto_pwhash_argon2id_str family.
#include "accounts/passwords.h"

#include "accounts/records.h"
#include "platform/blanks.h"

#include <atomic>
#include <sodium.h>

namespace accounts {

namespace {

// Atomic because hashing may run on any thread while a test lowers the cost.
std::atomic<PasswordCost> currentCost{PasswordCost::Interactive};

// The function-local static makes sodium_init run once, on first use, and thread-safely; a failed
// init makes every later call see not ready.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr char Prefix[] = "$argon2id$";

} // namespace

PasswordCost passwordCost() {
    return currentCost.load();
}

void setPasswordCost(PasswordCost cost) {
    currentCost.store(cost);
}

bool isHashedPassword(const QString& stored) {
    // A string of STRBYTES characters or more cannot fit libsodium's zero-terminated form, so it
    // is taken as plain without calling into libsodium.
    if (!stored.startsWith(QLatin1String(Prefix)) || stored.size() >= crypto_pwhash_argon2id_STRBYTES ||
        !sodiumReady())
        return false;
    const QByteArray s = stored.toLatin1();
    // -1 for a string the Argon2id decoder does not take.
    return crypto_pwhash_argon2id_str_needs_rehash(s.constData(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                                   crypto_pwhash_argon2id_MEMLIMIT_MIN) != -1;
}

QString hashPassword(const QString& typed, PasswordCost cost) {
    if (!sodiumReady())
        return {};
    // Trimmed the same way as in matchPassword, so blanks around a password neither change its
    // hash nor stop it from verifying.
    const QByteArray pw = platform::trimBlanks(typed).toUtf8();
    const bool min = cost == PasswordCost::Minimum;
    char out[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(
            out, pw.constData(), quint64(pw.size()),
            min ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
            min ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

PasswordMatch matchPassword(const QString& typed, const QString& stored) {
    if (isHashedPassword(stored)) {
        const QByteArray pw = platform::trimBlanks(typed).toUtf8();
        const QByteArray s = stored.toLatin1();
        return crypto_pwhash_argon2id_str_verify(s.constData(), pw.constData(), quint64(pw.size())) == 0
                   ? PasswordMatch::Yes
                   : PasswordMatch::No;
    }
    // A plain stored value: both sides trimmed, then compared exactly with case counted; YesPlain
    // tells the caller to replace it with a hash.
    return platform::trimBlanks(typed) == platform::trimBlanks(stored) ? PasswordMatch::YesPlain
                                                                       : PasswordMatch::No;
}

} // namespace accounts
