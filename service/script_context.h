// What every script handler needs: the storage, the password guard and the
// address the request came from.
#pragma once

#include <QByteArray>
#include <QString>

#include "form_fields.h"
#include "login_guard.h"
#include "password_hash.h"
#include "store.h"

namespace pelko::service {

struct ScriptContext {
    Store& Storage;
    LoginGuard& Guard;
    HashCost Cost = HashCost::Interactive;
    QString ClientAddress;
    QString DataDir;                // photos go to DataDir/photo
    qint64 MinGameIntervalS = 30;   // shortest time between two started rated games
    bool CheckGameRecords = true;   // off: records are taken as written (tests seeding state)
    int PostsPerMinute = 5;         // world-table results one address may post in a minute (0: any)
};

// Replies of the scripts (UTF-8 text; the front declares the charset).
inline QByteArray NoReply() { return QByteArrayLiteral("no"); }
inline QByteArray OkReply() { return QByteArrayLiteral("ok"); }

QByteArray HandleAccount(ScriptContext& context, const FormFields& fields);
QByteArray HandleWorld(ScriptContext& context, const FormFields& fields);
QByteArray HandleStats(ScriptContext& context, const FormFields& fields);
// The photo script: nick, pw and photo (base64 JPEG) in a form post.
QByteArray HandlePhoto(ScriptContext& context, const FormFields& fields);

// The lower-case key under which nicks are unique.
inline QString NickKey(const QString& nick) { return nick.toLower(); }

// Checks `password` against the stored hash of `nick`, through the guard. An
// unknown nick costs a hash check too, so the time of the answer tells nothing.
bool CheckMemberPassword(ScriptContext& context, const QString& nick, const QString& password);

// Adds `amount` Kavs to a member inside the caller's transaction.
bool CreditKavs(Store& store, const QString& nickKey, qint64 amount);

}  // namespace pelko::service
