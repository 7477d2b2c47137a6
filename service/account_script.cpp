// The account script: register, log in, member count, club top ten, rating place,
// game records, Kavs and profiles.
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <array>

#include "field_rules.h"
#include "photo_check.h"
#include "script_context.h"

namespace pelko::service {

namespace {

// MostKavs bounds one amount and any balance (see CreditKavs); MostCount bounds the numeric
// game-record fields.
constexpr qint64 MostKavs = 1000000000;
constexpr qint64 MostCount = 100000000;

// Profile fields in the order of the profile reply, with their longest length.
struct ProfileField {
    // Column names the profiles table column, Field the form field; they differ only in the first
    // entry. Length is the limit handed to GoodFreeText.
    const char* Column;
    const char* Field;
    int Length;
};
// ReadProfile's reply order, WriteProfile's column and placeholder order and both SQL column lists
// all come from this one array, so reordering it changes the reply layout.
constexpr std::array<ProfileField, 14> ProfileFields{{
    {"name1", "namei", 20},      {"name2", "name2", 20},         {"about", "about", 50},
    {"telephone", "telephone", 20}, {"emailo", "emailo", 50},    {"website", "website", 50},
    {"skype", "skype", 50},      {"ok", "ok", 50},               {"vk", "vk", 50},
    {"telegram", "telegram", 50}, {"facebook", "facebook", 60},  {"twitter", "twitter", 50},
    {"instagramm", "instagramm", 50}, {"youtube", "youtube", 50},
}};

// One to sixteen lowercase ASCII letters. Every game-record handler is reached only after this
// check in HandleAccount.
bool GoodGamePrefix(const QString& prefix) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{1,16}$"));
    return pattern.match(prefix).hasMatch();
}

// UTC time as ISO 8601 text, stored as created_at.
QString Now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

// Replies "is" when the nick's key is taken, OkReply on insert, NoReply otherwise. Every field is
// validated before any query runs.
QByteArray Register(ScriptContext& c, const FormFields& f) {
    const QString nick = f.Value(QStringLiteral("nick"));
    const QString pw = f.Value(QStringLiteral("pw"));
    const QString city = f.Value(QStringLiteral("city"));
    const QString country1 = f.Value(QStringLiteral("country1"));
    const QString country2 = f.Value(QStringLiteral("country2"));
    const QString sex = f.Value(QStringLiteral("sex"));
    const QString email = f.Value(QStringLiteral("email"));
    const QString dater = f.Value(QStringLiteral("dater"));
    const QString r01 = f.Value(QStringLiteral("r01")), r02 = f.Value(QStringLiteral("r02")),
                  r03 = f.Value(QStringLiteral("r03"));
    // country2 must be a country code or the literal "#". sex must be one letter with a code no
    // higher than 'z', so "m" passes while a letter such as "é" (code 233) fails.
    if (!GoodAccountNick(nick) || !GoodPassword(pw) || !GoodCity(city) || !GoodEmail(email) ||
        !GoodShortWord(country1, 20) || !(GoodCountryCode(country2) || country2 == QLatin1String("#")) ||
        sex.size() != 1 || !sex[0].isLetter() || sex[0].unicode() > 'z' || !GoodFreeText(dater, 12, false) ||
        !GoodShortWord(r01, 10) || !GoodShortWord(r02, 10) || !GoodShortWord(r03, 10))
        return NoReply();
    QSqlQuery q(c.Storage.Db());
    // Lookups and the uniqueness test go by the key, so two spellings with the same key count as
    // one nick.
    const QString key = NickKey(nick);
    if (!c.Storage.Exec(q, QStringLiteral("SELECT 1 FROM members WHERE nick_key = ?"), {key})) return NoReply();
    if (q.next()) return QByteArrayLiteral("is");
    // Hashing happens outside the transaction; an empty hash means it failed.
    const QByteArray hash = HashPassword(pw, c.Cost);
    if (hash.isEmpty()) return NoReply();
    // A new account starts with no Kavs whatever the request says: Kavs are bought.
    bool inserted = false;
    {
        // inserted is true only when both the insert and the commit succeed. The block closes the
        // transaction before the fallback query below runs.
        Transaction tx(c.Storage);
        inserted = c.Storage.Exec(q,
                                  QStringLiteral("INSERT INTO members (nick, nick_key, pw_hash, city, country1, country2,"
                                                 " sex, email, dater, r01, r02, r03, kavs, r05, r06, created_at)"
                                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?)"),
                                  {nick, key, QString::fromLatin1(hash), city, country1, country2, sex, email, dater,
                                   r01, r02, r03, Now()}) &&
                   tx.Commit();
    }
    if (inserted) return OkReply();
    // Two registrations of one nick at the same moment: the unique key decides.
    if (c.Storage.Exec(q, QStringLiteral("SELECT 1 FROM members WHERE nick_key = ?"), {key}) && q.next())
        return QByteArrayLiteral("is");
    return NoReply();
}

// Replies "ok$" plus the twelve member columns joined by spaces plus "$". The client reads them by
// position, so the SELECT order is the reply order.
QByteArray Login(ScriptContext& c, const FormFields& f) {
    const QString nick = f.Value(QStringLiteral("nick"));
    if (!CheckMemberPassword(c, nick, f.Value(QStringLiteral("pw")))) return NoReply();
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q,
                        QStringLiteral("SELECT city, country1, country2, sex, email, dater, r01, r02, r03, kavs, r05,"
                                       " r06 FROM members WHERE nick_key = ?"),
                        {NickKey(nick)}) ||
        !q.next())
        return NoReply();
    QStringList parts;
    for (int i = 0; i < 12; ++i) parts << q.value(i).toString();
    return "ok$" + parts.join(QLatin1Char(' ')).toUtf8() + "$";
}

// Counts every member row; the reply is "$N" with no "ok" prefix.
QByteArray MemberCount(ScriptContext& c) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT COUNT(*) FROM members")) || !q.next()) return NoReply();
    return "$" + QByteArray::number(q.value(0).toLongLong());
}

// Only records with kon > 0 are ranked, and equal ratings fall back to ascending member id. Each
// row becomes "$place nick city country1 country2 sex rating*", so two rows read "$1 …*$2 …*".
QByteArray ClubTopTen(ScriptContext& c, const QString& game) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q,
                        QStringLiteral("SELECT m.nick, m.city, m.country1, m.country2, m.sex, g.rating"
                                       " FROM game_records g JOIN members m ON m.nick_key = g.nick_key"
                                       " WHERE g.game = ? AND g.kon > 0 ORDER BY g.rating DESC, m.id LIMIT 10"),
                        {game}))
        return NoReply();
    QByteArray out;
    int place = 0;
    while (q.next()) {
        QStringList parts{QString::number(++place)};
        for (int i = 0; i < 5; ++i) parts << q.value(i).toString();
        parts << FormatRating(q.value(5).toDouble());
        out += "$" + parts.join(QLatin1Char(' ')).toUtf8() + "*";
    }
    return out;  // an empty table is an empty reply
}

// The place is the number of strictly higher ratings plus one, so ties share a place. With ratings
// 9.5, 8 and 8, asking for 8 counts one row and replies "$2".
QByteArray RatingPlace(ScriptContext& c, const QString& game, const QString& ratingText) {
    const auto rating = ParseReal(ratingText);
    if (!rating) return NoReply();
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT COUNT(*) FROM game_records WHERE game = ? AND kon > 0 AND rating > ?"),
                        {game, *rating}) ||
        !q.next())
        return NoReply();
    return "$" + QByteArray::number(q.value(0).toLongLong() + 1);
}

// Requires the member's password. Only the rating column (index 2) goes through FormatRating; the
// other seven are sent as stored.
QByteArray ReadGameRecord(ScriptContext& c, const FormFields& f, const QString& game) {
    const QString nick = f.Value(QStringLiteral("nick"));
    if (!CheckMemberPassword(c, nick, f.Value(QStringLiteral("pw")))) return NoReply();
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q,
                        QStringLiteral("SELECT kon, best, rating, sessions, konl, score, r1, r2 FROM game_records"
                                       " WHERE nick_key = ? AND game = ?"),
                        {NickKey(nick), game}))
        return NoReply();
    if (!q.next()) return QByteArrayLiteral("ok$0 0 0 0 0 0 0 #$");  // a member who has not played yet
    QStringList parts;
    for (int i = 0; i < 8; ++i) parts << (i == 2 ? FormatRating(q.value(i).toDouble()) : q.value(i).toString());
    return "ok$" + parts.join(QLatin1Char(' ')).toUtf8() + "$";
}

// The service grants the cycle award only for cycles it saw complete, so a
// record moves as play moves it: Kon grows by at most one per write and at most
// once per MinGameIntervalS; Sessions grows by one only with KonL back at 0 and
// after 25 increases of Kon since the last completed cycle. Each cycle seen
// complete allows one result in the rated world table. The cycle's running
// total (Score, after KonL games) and the best cycle stay within what those
// games can reach.
QByteArray WriteGameRecord(ScriptContext& c, const FormFields& f, const QString& game) {
    const QString nick = f.Value(QStringLiteral("nick"));
    // The fields are named game prefix plus suffix. konl is limited to 0..24, and a missing or
    // unparsable field leaves its optional empty.
    const auto kon = ParseInteger(f.Value(game + QStringLiteral("kon")), 0, MostCount);
    const auto best = ParseInteger(f.Value(game + QStringLiteral("best")), -MostCount, MostCount);
    const auto rating = ParseReal(f.Value(game + QStringLiteral("rating")));
    const auto sessions = ParseInteger(f.Value(game + QStringLiteral("ses")), 0, MostCount);
    const auto konl = ParseInteger(f.Value(game + QStringLiteral("konl")), 0, 24);
    const auto score = ParseInteger(f.Value(game + QStringLiteral("score")), -MostCount, MostCount);
    const auto r1 = ParseInteger(f.Value(game + QStringLiteral("r1")), -MostCount, MostCount);
    QString r2 = f.Value(game + QStringLiteral("r2"));
    // An empty r2 is stored as "#", matching the default read reply.
    if (r2.isEmpty()) r2 = QStringLiteral("#");
    // The form is rejected before the password check, so a malformed form never reaches hashing or
    // Guard.Failed.
    if (!kon || !best || !rating || !sessions || !konl || !score || !r1 || !GoodShortWord(r2, 10)) return NoReply();
    if (!CheckMemberPassword(c, nick, f.Value(QStringLiteral("pw")))) return NoReply();
    const QString key = NickKey(nick);
    QSqlQuery q(c.Storage.Db());
    // The read and the upsert run in one transaction, so the step checks compare against the row
    // that is then replaced.
    Transaction tx(c.Storage);
    if (!tx.Ok()) return NoReply();
    // The row is locked until the commit (SQLite: the transaction holds the write lock).
    if (!c.Storage.Exec(q,
                        QStringLiteral("SELECT kon, sessions, kon_steps, kon_at, cycles_seen FROM game_records"
                                       " WHERE nick_key = ? AND game = ?") +
                            (c.Storage.IsPostgres() ? QStringLiteral(" FOR UPDATE") : QString()),
                        {key, game}))
        return NoReply();
    // With no row yet, every old value is 0. Under the checks a first write therefore needs kon 0
    // or 1 and sessions 0, since a session step needs 25 prior kon steps.
    qint64 oldKon = 0, oldSessions = 0, steps = 0, konAt = 0, seen = 0;
    if (q.next()) {
        oldKon = q.value(0).toLongLong();
        oldSessions = q.value(1).toLongLong();
        steps = q.value(2).toLongLong();
        konAt = q.value(3).toLongLong();
        seen = q.value(4).toLongLong();
    }
    // Statements are released once the old values are read, before the upsert reuses q.
    c.Storage.ReleaseStatements();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 konStep = *kon - oldKon;
    const qint64 sessionStep = *sessions - oldSessions;
    if (c.CheckGameRecords) {
        // Example: old kon 40, steps 24, new kon 41 gives konStep 1 and steps 25. If sessions also
        // rises by one with konl 0, the write is accepted, steps resets to 0 and seen becomes seen
        // + 1. With konl 3 it is rejected.
        if (konStep < 0 || konStep > 1 || sessionStep < 0 || sessionStep > 1) return NoReply();
        // The score is bounded by konl games of the largest result, so konl 0 forces a score of 0.
        if (std::abs(*score) > *konl * MostGameResult || std::abs(*best) > MostCycleTotal) return NoReply();
        // konAt 0 means no increase has been recorded yet, so the first increase is not timed.
        if (konStep == 1 && konAt > 0 && now - konAt < c.MinGameIntervalS) return NoReply();
        steps += konStep;
        if (sessionStep == 1) {
            if (*konl != 0 || steps < 25) return NoReply();
            steps = 0;
            seen += 1;
        }
    } else {
        // Without the checks, only session increases are counted toward cycles; decreases add
        // nothing.
        seen += std::max<qint64>(0, sessionStep);
    }
    // konAt moves only on a kon increase, so MinGameIntervalS is measured between successive
    // increases.
    if (konStep > 0) konAt = now;
    // The upsert replaces every column, including the derived kon_steps, kon_at and cycles_seen.
    if (!c.Storage.Exec(q,
                        QStringLiteral("INSERT INTO game_records (nick_key, game, kon, best, rating, sessions, konl,"
                                       " score, r1, r2, kon_steps, kon_at, cycles_seen)"
                                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                       " ON CONFLICT (nick_key, game) DO UPDATE SET kon = excluded.kon,"
                                       " best = excluded.best, rating = excluded.rating, sessions = excluded.sessions,"
                                       " konl = excluded.konl, score = excluded.score, r1 = excluded.r1, r2 = excluded.r2,"
                                       " kon_steps = excluded.kon_steps, kon_at = excluded.kon_at,"
                                       " cycles_seen = excluded.cycles_seen"),
                        {key, game, *kon, *best, *rating, *sessions, *konl, *score, *r1, r2, steps, konAt, seen}))
        return NoReply();
    return tx.Commit() ? OkReply() : NoReply();
}

// Needs no password; an unknown nick gives NoReply.
QByteArray ReadKavs(ScriptContext& c, const FormFields& f) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT kavs FROM members WHERE nick_key = ?"),
                        {NickKey(f.Value(QStringLiteral("nick")))}) ||
        !q.next())
        return NoReply();
    return "ok$" + QByteArray::number(q.value(0).toLongLong()) + "$";
}

// Own balance: the owner's password, spending only (Kavs are bought, never
// self-granted). Transfer: the sender's password and one transaction for both sides.
QByteArray AddKavs(ScriptContext& c, const FormFields& f) {
    const QString nick = f.Value(QStringLiteral("nick"));
    QString from = f.Value(QStringLiteral("from"));
    // With no from field the request acts on the nick's own balance.
    if (from.isEmpty()) from = nick;
    const auto amount = ParseInteger(f.Value(QStringLiteral("r04")), -MostKavs, MostKavs);
    if (!amount || *amount == 0) return NoReply();
    // The keys are compared, not the spellings, so a from that differs only in a way NickKey
    // ignores is still the member's own balance.
    const bool transfer = NickKey(from) != NickKey(nick);
    // On the member's own balance only negative amounts are allowed; a transfer allows only
    // positive ones. Either way debit ends up positive: r04 -30 on the own balance debits 30, and
    // a transfer of 30 debits the sender 30 and credits the nick 30.
    if (transfer ? *amount < 0 : *amount > 0) return NoReply();
    if (!CheckMemberPassword(c, from, f.Value(QStringLiteral("pw")))) return NoReply();
    const qint64 debit = transfer ? *amount : -*amount;
    Transaction tx(c.Storage);
    QSqlQuery q(c.Storage.Db());
    // The guarded UPDATE changes one row only when the sender exists and holds at least debit, so
    // an unknown sender and a short balance both fail here.
    if (!c.Storage.Exec(q, QStringLiteral("UPDATE members SET kavs = kavs - ? WHERE nick_key = ? AND kavs >= ?"),
                        {debit, NickKey(from), debit}) ||
        q.numRowsAffected() != 1)
        return NoReply();
    // The credit fails for an unknown receiver or one that would pass MostKavs. Returning before
    // Commit leaves the debit uncommitted.
    if (transfer && !CreditKavs(c.Storage, NickKey(nick), *amount)) return NoReply();
    return tx.Commit() ? OkReply() : NoReply();
}

// Needs no password, only an existing member. Without a profile row each of the 14 values is "#",
// and the values are joined with '~'.
QByteArray ReadProfile(ScriptContext& c, const FormFields& f) {
    const QString key = NickKey(f.Value(QStringLiteral("nick")));
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT 1 FROM members WHERE nick_key = ?"), {key}) || !q.next())
        return NoReply();
    QStringList columns;
    for (const auto& p : ProfileFields) columns << QString::fromLatin1(p.Column);
    // The column list comes only from ProfileFields, never from the request.
    if (!c.Storage.Exec(q, QStringLiteral("SELECT %1 FROM profiles WHERE nick_key = ?").arg(columns.join(QLatin1String(", "))),
                        {key}))
        return NoReply();
    QStringList values;
    const bool found = q.next();
    for (int i = 0; i < static_cast<int>(ProfileFields.size()); ++i)
        values << (found ? q.value(i).toString() : QStringLiteral("#"));
    return "ok$" + values.join(QLatin1Char('~')).toUtf8() + "$";
}

// Empty fields become "#", and each field is checked against its Length before the password is
// checked.
QByteArray WriteProfile(ScriptContext& c, const FormFields& f) {
    const QString nick = f.Value(QStringLiteral("nick"));
    QList<QVariant> values{NickKey(nick)};
    for (const auto& p : ProfileFields) {
        QString value = f.Value(QString::fromLatin1(p.Field));
        if (value.isEmpty()) value = QStringLiteral("#");
        if (!GoodFreeText(value, p.Length, true)) return NoReply();
        values << value;
    }
    if (!CheckMemberPassword(c, nick, f.Value(QStringLiteral("pw")))) return NoReply();
    QStringList columns{QStringLiteral("nick_key")};
    for (const auto& p : ProfileFields) columns << QString::fromLatin1(p.Column);
    QStringList updates;
    for (const auto& p : ProfileFields) updates << QStringLiteral("%1 = excluded.%1").arg(QString::fromLatin1(p.Column));
    QSqlQuery q(c.Storage.Db());
    Transaction tx(c.Storage);
    // nick_key plus the 14 columns make 15 placeholders, bound in the same order as values.
    if (!c.Storage.Exec(q,
                        QStringLiteral("INSERT INTO profiles (%1) VALUES (%2) ON CONFLICT (nick_key) DO UPDATE SET %3")
                            .arg(columns.join(QLatin1String(", ")),
                                 QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")),
                                 updates.join(QLatin1String(", "))),
                        QVariantList(values)))
        return NoReply();
    return tx.Commit() ? OkReply() : NoReply();
}

// The photo arrives base64-encoded in a form post with the owner's password; it
// is stored only when it decodes as a JPEG of the photo size.
QByteArray WritePhoto(ScriptContext& c, const FormFields& f) {
    const QString nick = f.Value(QStringLiteral("nick"));
    const QByteArray base64 = f.Value(QStringLiteral("photo")).toLatin1();
    // Decoding stops at the first invalid character, and the result is empty when it does, so bad
    // input ends in NoReply.
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !GoodPhoto(*decoded)) return NoReply();
    if (!CheckMemberPassword(c, nick, f.Value(QStringLiteral("pw")))) return NoReply();
    // The stored spelling of the nick names the file, as the photo folder is read by it.
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT nick FROM members WHERE nick_key = ?"), {NickKey(nick)}) || !q.next())
        return NoReply();
    // The stored nick is validated again before it becomes a file name.
    const QString stored = q.value(0).toString();
    c.Storage.ReleaseStatements();
    if (!GoodAccountNick(stored)) return NoReply();
    return StorePhoto(QDir(c.DataDir).filePath(QStringLiteral("photo")), stored, *decoded) ? OkReply() : NoReply();
}

}  // namespace

namespace {

// A hash of a password nobody has, at the cost new hashes get, checked in place
// of a member's hash when the nick is unknown.
const QByteArray& DummyHash(HashCost cost) {
    // Both hashes are computed once, on the first call, whichever cost is asked for.
    static const QByteArray interactive = HashPassword(QStringLiteral("no-such-member"), HashCost::Interactive);
    static const QByteArray minimum = HashPassword(QStringLiteral("no-such-member"), HashCost::Minimum);
    return cost == HashCost::Interactive ? interactive : minimum;
}

}  // namespace

// A malformed nick or password and a blocked key return false without recording a failure. Every
// other false result, an unknown nick included, goes through Guard.Failed.
bool CheckMemberPassword(ScriptContext& c, const QString& nick, const QString& password) {
    if (!GoodAccountNick(nick) || !GoodPassword(password)) return false;
    const QString key = NickKey(nick);
    if (c.Guard.Blocked(key, c.ClientAddress)) return false;
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT pw_hash FROM members WHERE nick_key = ?"), {key})) return false;
    const bool known = q.next();
    // An unknown nick is verified against the dummy hash, so it takes the same hashing path and is
    // rejected only by the known flag.
    const QByteArray hash = known ? q.value(0).toString().toLatin1() : DummyHash(c.Cost);
    c.Storage.ReleaseStatements();  // no read snapshot held while hashing
    const bool good = VerifyPassword(hash, password) && known;
    if (!good) c.Guard.Failed(key, c.ClientAddress);
    return good;
}

// The guarded UPDATE keeps a balance at or below MostKavs. An unknown key or an overflow changes
// no row and returns false.
bool CreditKavs(Store& store, const QString& nickKey, qint64 amount) {
    QSqlQuery q(store.Db());
    return store.Exec(q, QStringLiteral("UPDATE members SET kavs = kavs + ? WHERE nick_key = ? AND kavs + ? <= ?"),
                      {amount, nickKey, amount, MostKavs}) &&
           q.numRowsAffected() == 1;
}

QByteArray HandlePhoto(ScriptContext& c, const FormFields& f) { return WritePhoto(c, f); }

QByteArray HandleAccount(ScriptContext& c, const FormFields& f) {
    // A selector matches only when its field's value is exactly "0", and the first match wins.
    auto selector = [&](const char* name) { return f.Value(QString::fromLatin1(name)) == QLatin1String("0"); };
    if (selector("label0")) return Login(c, f);
    if (selector("label1")) return MemberCount(c);
    if (selector("labelkavread")) return ReadKavs(c, f);
    if (selector("labelkavsave")) return AddKavs(c, f);
    if (selector("labelinforead")) return ReadProfile(c, f);
    if (selector("labelinfosave")) return WriteProfile(c, f);
    if (selector("labelphotosave")) return WritePhoto(c, f);
    QString game, value;
    // A record write also carries the best, kon and rating fields that the later branches look
    // for, so konl has to be tested first.
    if (f.FindSuffix(QStringLiteral("konl"), &game, &value)) {
        return GoodGamePrefix(game) ? WriteGameRecord(c, f, game) : NoReply();
    }
    // best with value 0 plus a password picks the record read; kon with value 0 and no such best
    // picks the top ten.
    if (f.FindSuffix(QStringLiteral("best"), &game, &value) && value == QLatin1String("0") && f.Has(QStringLiteral("pw")))
        return GoodGamePrefix(game) ? ReadGameRecord(c, f, game) : NoReply();
    if (f.FindSuffix(QStringLiteral("kon"), &game, &value) && value == QLatin1String("0"))
        return GoodGamePrefix(game) ? ClubTopTen(c, game) : NoReply();
    if (f.FindSuffix(QStringLiteral("rating"), &game, &value))
        return GoodGamePrefix(game) ? RatingPlace(c, game, value) : NoReply();
    // Registration is the fallback for a form carrying nick, pw and email with no selector.
    if (f.Has(QStringLiteral("nick")) && f.Has(QStringLiteral("pw")) && f.Has(QStringLiteral("email"))) return Register(c, f);
    return NoReply();
}

}  // namespace pelko::service
