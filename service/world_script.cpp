// The world top-ten script (world tables per game number, the chat board as
// table 100) and the statistics script.
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include "field_rules.h"
#include "script_context.h"

namespace pelko::service {

namespace {

constexpr qint64 MostGid = 100000;
constexpr qint64 MostCount = 100000000;
constexpr int ChatTextLength = 250;

// Tables of rated play (300 + game number) belong to account members; the game
// number names the game record whose completed cycles they may post.
QString GamePrefixOfRatedTable(qint64 gid) {
    if (gid == 302) return QStringLiteral("crdpelko");
    return {};
}

QByteArray ResultRecord(const QSqlQuery& q, qint64 place) {
    // Columns: id, score, nick, country, city, r07, r08, r09, r10.
    QStringList parts{QString::number(place), q.value(0).toString(), q.value(1).toString()};
    for (int i = 2; i < 9; ++i) parts << q.value(i).toString();
    return "$" + parts.join(QLatin1Char(' ')).toUtf8() + "*";
}

const QString ResultColumns = QStringLiteral("id, score, nick, country, city, r07, r08, r09, r10");
// Places by score, highest first, ties to the earlier result. Two range counts so
// that both run on the (gid, score, id) index.
const QString PlaceOf = QStringLiteral(
    "((SELECT COUNT(*) FROM world_results b WHERE b.gid = w.gid AND b.score > w.score) +"
    " (SELECT COUNT(*) FROM world_results b WHERE b.gid = w.gid AND b.score = w.score AND b.id < w.id))");

QByteArray ReadTable(ScriptContext& c, qint64 gid) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q,
                        QStringLiteral("SELECT %1 FROM world_results WHERE gid = ? ORDER BY score DESC, id LIMIT 10")
                            .arg(ResultColumns),
                        {gid}))
        return NoReply();
    QByteArray out;
    qint64 place = 0;
    while (q.next()) out += ResultRecord(q, ++place);
    return out;
}

QByteArray OwnResults(ScriptContext& c, qint64 gid, const QString& nick, const QString& city) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q,
                        QStringLiteral("SELECT %1, %2 FROM world_results w WHERE gid = ? AND nick_key = ? AND city = ?"
                                       " ORDER BY score DESC, id LIMIT 10")
                            .arg(ResultColumns, PlaceOf),
                        {gid, NickKey(nick), city}))
        return NoReply();
    QByteArray out;
    while (q.next()) out += ResultRecord(q, q.value(9).toLongLong() + 1);
    return out;
}

QByteArray TableSize(ScriptContext& c, qint64 gid) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT COUNT(*) FROM world_results WHERE gid = ?"), {gid}) || !q.next())
        return NoReply();
    return "$" + QByteArray::number(q.value(0).toLongLong());
}

QByteArray WriteResult(ScriptContext& c, const FormFields& f, qint64 gid) {
    const QString nick = f.Value(QStringLiteral("nick"));
    const QString city = f.Value(QStringLiteral("city"));
    const QString country = f.Value(QStringLiteral("country"));
    const auto score = ParseInteger(f.Value(QStringLiteral("score")), -MostCount, MostCount);
    const QString r7 = f.Value(QStringLiteral("r7"));
    const QString r8 = f.Value(QStringLiteral("r8"));
    const QString r9 = f.Value(QStringLiteral("r9"));
    QString r10 = f.Value(QStringLiteral("r10"));
    if (r10.endsWith(QLatin1Char('*'))) r10.chop(1);  // the record's end mark travels with the last field
    if (!GoodPassportNick(nick) || !GoodCity(city) || !GoodShortWord(country, 20) || !score ||
        !GoodShortWord(r7, 1) || !GoodShortWord(r8, 10) ||
        !(r9 == QLatin1String("#") || GoodFreeText(r9, 40, false)) || !GoodClassText(r10, ChatTextLength))
        return NoReply();

    const QString key = NickKey(nick);
    const bool rated = gid >= 300 && gid < 400;
    if (rated) {
        // Rated tables take only completed cycles of the member's own record, each once.
        const QString game = GamePrefixOfRatedTable(gid);
        if (game.isEmpty() || !CheckMemberPassword(c, nick, f.Value(QStringLiteral("pw")))) return NoReply();
        QSqlQuery q(c.Storage.Db());
        if (!c.Storage.Exec(q,
                            QStringLiteral("SELECT (SELECT sessions FROM game_records WHERE nick_key = ? AND game = ?),"
                                           " (SELECT COUNT(*) FROM world_results WHERE gid = ? AND nick_key = ?)"),
                            {key, game, gid, key}) ||
            !q.next() || q.value(0).isNull() || q.value(0).toLongLong() <= q.value(1).toLongLong())
            return NoReply();
    }

    Transaction tx(c.Storage);
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q,
                        QStringLiteral("INSERT INTO world_results (gid, nick, nick_key, country, city, score, r07, r08,"
                                       " r09, r10, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {gid, nick, key, country, city, *score, r7, r8, r9, r10,
                         QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}))
        return NoReply();
    const QVariant id = q.lastInsertId();
    if (!id.isValid() ||
        !c.Storage.Exec(q, QStringLiteral("SELECT %1 FROM world_results w WHERE id = ?").arg(PlaceOf), {id}) ||
        !q.next())
        return NoReply();
    const qint64 place = q.value(0).toLongLong() + 1;
    // The end-of-cycle award of rated play: 25 Kavs for first place, 10 for the rest of the top ten.
    if (rated && place <= 10 && !CreditKavs(c.Storage, key, place == 1 ? 25 : 10)) return NoReply();
    if (!tx.Commit()) return NoReply();
    return "$" + QByteArray::number(place);
}

QByteArray ReadStats(ScriptContext& c, qint64 gid) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q,
                        QStringLiteral("SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11,"
                                       " x12, staty, statz FROM stats WHERE gid = ?"),
                        {gid}))
        return NoReply();
    QStringList parts;
    if (q.next()) {
        for (int i = 0; i < 18; ++i) parts << q.value(i).toString();
    } else {
        for (int i = 0; i < 18; ++i) parts << ((i == 3 || i == 17) ? QStringLiteral("#") : QStringLiteral("0"));
    }
    return "$" + parts.join(QLatin1Char(' ')).toUtf8() + "*";
}

// Adds to the counters of one game number; `assignments` is the SET part.
QByteArray UpdateStats(ScriptContext& c, qint64 gid, const QString& assignments, QList<QVariant> values) {
    Transaction tx(c.Storage);
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("INSERT INTO stats (gid) VALUES (?) ON CONFLICT (gid) DO NOTHING"), {gid}))
        return NoReply();
    if (!q.prepare(QStringLiteral("UPDATE stats SET %1 WHERE gid = ?").arg(assignments))) return NoReply();
    values << gid;
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) return NoReply();
    return tx.Commit() ? OkReply() : NoReply();
}

}  // namespace

QByteArray HandleWorld(ScriptContext& c, const FormFields& f) {
    if (f.Has(QStringLiteral("rgid"))) {
        const auto gid = ParseInteger(f.Value(QStringLiteral("rgid")), 0, MostGid);
        return gid ? TableSize(c, *gid) : NoReply();
    }
    const auto gid = ParseInteger(f.Value(QStringLiteral("gid")), 0, MostGid);
    if (!gid) return NoReply();
    if (f.Has(QStringLiteral("score"))) return WriteResult(c, f, *gid);
    if (f.Has(QStringLiteral("nick")) || f.Has(QStringLiteral("city"))) {
        const QString nick = f.Value(QStringLiteral("nick"));
        const QString city = f.Value(QStringLiteral("city"));
        if (!GoodPassportNick(nick) || !GoodCity(city)) return QByteArray();  // nobody can have posted under it
        return OwnResults(c, *gid, nick, city);
    }
    return ReadTable(c, *gid);
}

QByteArray HandleStats(ScriptContext& c, const FormFields& f) {
    const auto gid = ParseInteger(f.Value(QStringLiteral("gid")), 0, MostGid);
    if (!gid) return NoReply();
    if (f.Has(QStringLiteral("stat1"))) {
        const auto stat1 = ParseInteger(f.Value(QStringLiteral("stat1")), 0, 1);
        const auto stat2 = ParseInteger(f.Value(QStringLiteral("stat2")), 0, 1);
        if (!stat1 || !stat2) return NoReply();
        return UpdateStats(c, *gid, QStringLiteral("stat1 = stat1 + ?, stat2 = stat2 + ?"), {*stat1, *stat2});
    }
    if (f.Has(QStringLiteral("stat3"))) {
        const QString nick = f.Value(QStringLiteral("stat4"));
        if (f.Value(QStringLiteral("stat3")) != QLatin1String("1") || !GoodPassportNick(nick)) return NoReply();
        return UpdateStats(c, *gid, QStringLiteral("stat3 = stat3 + 1, stat4 = ?"), {nick});
    }
    if (f.Has(QStringLiteral("r1"))) {
        QStringList sets;
        QList<QVariant> values;
        for (int i = 1; i <= 12; ++i) {
            const bool flag = i == 1 || i == 2 || i == 5 || i == 6;
            const auto v = ParseInteger(f.Value(QStringLiteral("r%1").arg(i)), 0, flag ? 1 : 10000000);
            if (!v) return NoReply();
            sets << QStringLiteral("x%1 = x%1 + ?").arg(i);
            values << *v;
        }
        return UpdateStats(c, *gid, sets.join(QLatin1String(", ")), values);
    }
    return ReadStats(c, *gid);
}

}  // namespace pelko::service
