/*
 * Hashes passwords into libsodium's self-describing argon2id string, and checks a password against
 * such a string. InitPasswordHashing must succeed before either call is used. The cost chooses
 * between libsodium's interactive limits and its minimum limits.
 */
#include "password_hash.h"

#include <sodium.h>

namespace pelko::service {

bool InitPasswordHashing() { return sodium_init() >= 0; }

QByteArray HashPassword(const QString& password, HashCost cost) {
    const QByteArray plain = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops =
        cost == HashCost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const size_t mem =
        cost == HashCost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    if (crypto_pwhash_str_alg(out, plain.constData(), static_cast<unsigned long long>(plain.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    // QByteArray(out) stops at the NUL that libsodium writes, so the result holds only the hash
    // text.
    return QByteArray(out);
}

bool VerifyPassword(const QByteArray& hash, const QString& password) {
    // A stored hash must fit within crypto_pwhash_STRBYTES with room for its NUL, so an empty or
    // over-long value is refused before libsodium reads it as a C string.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}

}  // namespace pelko::service
