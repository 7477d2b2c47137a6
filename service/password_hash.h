// Password hashes (argon2id through libsodium). Only the hash is ever stored.
#pragma once

#include <QByteArray>
#include <QString>

namespace pelko::service {

enum class HashCost {
    Interactive,  // libsodium's interactive limits: the production setting
    Minimum,      // the smallest limits libsodium allows: test runs only
};

bool InitPasswordHashing();
// Empty on failure (out of memory).
QByteArray HashPassword(const QString& password, HashCost cost);
bool VerifyPassword(const QByteArray& hash, const QString& password);

}  // namespace pelko::service
