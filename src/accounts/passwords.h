// Stored passwords: Argon2id strings (libsodium), or plain text left by older files, which a successful
// login replaces. Passwords are trimmed of blanks; case counts; the empty password is allowed.
#pragma once

#include <QString>

namespace accounts {

// The work of one hash; the cost travels inside the stored text, so any cost verifies.
enum class PasswordCost {
    Interactive, // libsodium's interactive limits, about 50 ms: what the program stores
    Minimum,     // the least libsodium allows: tests
};

// The cost new hashes use in this process (Interactive unless a test lowers it).
PasswordCost passwordCost();
void setPasswordCost(PasswordCost cost);

// True only for a well-formed Argon2id string; anything else is a plain password.
bool isHashedPassword(const QString& stored);

// The stored form of a typed password (trimmed of blanks first). Empty on an out-of-memory failure.
QString hashPassword(const QString& typed, PasswordCost cost = passwordCost());

enum class PasswordMatch {
    No,
    Yes,
    YesPlain, // matched a plain stored value: replace it with its hash
};

// The typed password (trimmed) against the stored form: a hash is verified, any other value compared as
// text after trimming; a typed hash string never matches its own hash.
PasswordMatch matchPassword(const QString& typed, const QString& stored);

} // namespace accounts
