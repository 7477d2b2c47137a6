// The world top-ten script (world tables per game number, the chat board as
// table 100) and the statistics script.
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include <optional>
#include <utility>

#include "field_rules.h"
#include "post_limit.h"
#include "script_context.h"

namespace pelko::service {

namespace {

constexpr qint64 MostGid = 100000;
constexpr qint64 MostCount = 100000000;
constexpr int ChatTextLength = 250;
constexpr qint64 ChatBoardGid = 100;


// Tables whose results are cycle totals of this game: the desktop table, the
// phone table and the table of the global rating.
bool HoldsCycleTotals(qint64 gid) { return gid == 2 || gid == 102 || gid == 302; }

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

// Places come from the counts of world_tree (see the schema): the key of a score
// is MostCount - score, so higher scores have smaller keys; a level-L node
// counts the results whose key >> 4L equals it. The results with a key below K
// are, level by level, the nodes left of K's digit under K's parent: at most 15
// nodes on each of 7 levels, whatever the size of the table.
constexpr int TreeLevels = 7;

qint64 TreeKey(qint64 score) { return MostCount - score; }

// SQL of the count of keys below one, with its values.
const QString& BelowSql() {
    static const QString sql = [] {
        QStringList parts;
        for (int level = 0; level < TreeLevels; ++level)
            parts << QStringLiteral("SELECT n FROM world_tree WHERE gid = ? AND lvl = %1 AND node >= ? AND node < ?").arg(level);
        return QStringLiteral("SELECT COALESCE(SUM(n), 0) FROM (%1) t").arg(parts.join(QLatin1String(" UNION ALL ")));
    }();
    return sql;
}
void AddBelowValues(QVariantList& values, qint64 gid, qint64 key) {
    for (int level = 0; level < TreeLevels; ++level) {
        const qint64 first = (key >> (4 * (level + 1))) << 4;
        values << gid << first << first + ((key >> (4 * level)) & 15);
    }
}

// SQL that counts one result in each level, with its values.
const QString& TreeSql() {
    static const QString sql =
        QStringLiteral("INSERT INTO world_tree (gid, lvl, node, n) VALUES %1"
                       " ON CONFLICT (gid, lvl, node) DO UPDATE SET n = world_tree.n + 1")
            .arg(QStringList(TreeLevels, QStringLiteral("(?, ?, ?, 1)")).join(QLatin1String(", ")));
    return sql;
}
void AddTreeValues(QVariantList& values, qint64 gid, qint64 key) {
    for (int level = 0; level < TreeLevels; ++level) values << gid << level << (key >> (4 * level));
}

std::optional<qint64> CountKeysBelow(Store& store, qint64 gid, qint64 key) {
    QVariantList values;
    AddBelowValues(values, gid, key);
    QSqlQuery q(store.Db());
    if (!store.Exec(q, BelowSql(), values) || !q.next()) return std::nullopt;
    return q.value(0).toLongLong();
}

bool CountInTree(Store& store, qint64 gid, qint64 key) {
    QVariantList values;
    AddTreeValues(values, gid, key);
    QSqlQuery q(store.Db());
    return store.Exec(q, TreeSql(), values);
}

const QString InsertResultSql = QStringLiteral(
    "INSERT INTO world_results (gid, nick, nick_key, country, city, score, r07, r08, r09, r10, created_at)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Stores a result and gives its place: the new result is the latest of its
// score, so it comes after every equal one. PostgreSQL does it in one round trip
// (its count sees the table as it was before the statement).
std::optional<qint64> InsertResult(Store& store, const QVariantList& row, qint64 gid, qint64 score) {
    QSqlQuery q(store.Db());
    if (store.IsPostgres()) {
        static const QString sql = QStringLiteral("WITH stored AS (%1 RETURNING id), counted AS (%2 RETURNING 1) "
                                                  "SELECT (SELECT COUNT(*) FROM stored), (SELECT COUNT(*) FROM counted), (%3)")
                                       .arg(InsertResultSql, TreeSql(), BelowSql());
        QVariantList values = row;
        AddTreeValues(values, gid, TreeKey(score));
        AddBelowValues(values, gid, TreeKey(score) + 1);
        if (!store.Exec(q, sql, values) || !q.next() || q.value(0).toLongLong() != 1 ||
            q.value(1).toLongLong() != TreeLevels)
            return std::nullopt;
        return q.value(2).toLongLong() + 1;
    }
    if (!store.Exec(q, InsertResultSql, row) || !CountInTree(store, gid, TreeKey(score))) return std::nullopt;
    return CountKeysBelow(store, gid, TreeKey(score) + 1);
}

// Place of a stored result: results with a higher score, then earlier ones with the same.
std::optional<qint64> PlaceOf(Store& store, qint64 gid, qint64 score, qint64 id) {
    const auto above = CountKeysBelow(store, gid, TreeKey(score));
    if (!above) return std::nullopt;
    QSqlQuery q(store.Db());
    if (!store.Exec(q, QStringLiteral("SELECT COUNT(*) FROM world_results WHERE gid = ? AND score = ? AND id < ?"),
                    {gid, score, id}) ||
        !q.next())
        return std::nullopt;
    return *above + q.value(0).toLongLong() + 1;
}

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
                        QStringLiteral("SELECT %1 FROM world_results w WHERE gid = ? AND nick_key = ? AND city = ?"
                                       " ORDER BY score DESC, id LIMIT 10")
                            .arg(ResultColumns),
                        {gid, NickKey(nick), city}))
        return NoReply();
    QList<QByteArray> records;
    QList<std::pair<qint64, qint64>> keys;  // score, id
    while (q.next()) {
        records << ResultRecord(q, 0);
        keys.append({q.value(1).toLongLong(), q.value(0).toLongLong()});
    }
    c.Storage.ReleaseStatements();
    QByteArray out;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const auto place = PlaceOf(c.Storage, gid, keys[i].first, keys[i].second);
        if (!place) return NoReply();
        out += "$" + QByteArray::number(*place) + records[i].mid(records[i].indexOf(' '));
    }
    return out;
}

QByteArray TableSize(ScriptContext& c, qint64 gid) {
    QSqlQuery q(c.Storage.Db());
    if (!c.Storage.Exec(q, QStringLiteral("SELECT COALESCE(SUM(n), 0) FROM world_tree WHERE gid = ? AND lvl = ?"),
                        {gid, TreeLevels - 1}) ||
        !q.next())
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
    // A total no cycle can reach is refused; so is an address posting results
    // faster than anyone plays (the chat board's messages are not results).
    if (HoldsCycleTotals(gid) && (*score > MostCycleTotal || *score < -MostCycleTotal)) return NoReply();
    if (gid != ChatBoardGid && !ProcessPostLimit().Take(c.ClientAddress, c.PostsPerMinute)) return NoReply();

    const QString key = NickKey(nick);
    const bool rated = gid >= 300 && gid < 400;
    const QString game = rated ? GamePrefixOfRatedTable(gid) : QString();
    // The password is checked before the transaction: no write lock is held while hashing.
    if (rated && (game.isEmpty() || !CheckMemberPassword(c, nick, f.Value(QStringLiteral("pw"))))) return NoReply();

    Transaction tx(c.Storage);
    if (!tx.Ok()) return NoReply();
    QSqlQuery q(c.Storage.Db());
    // Rated tables take one result per cycle the service saw complete; claiming the
    // cycle in this transaction means two posts (or two instances) cannot both use it.
    if (rated && (!c.Storage.Exec(q,
                                  QStringLiteral("UPDATE game_records SET cycles_posted = cycles_posted + 1"
                                                 " WHERE nick_key = ? AND game = ? AND cycles_posted < cycles_seen"),
                                  {key, game}) ||
                  q.numRowsAffected() != 1))
        return NoReply();
    const auto counted = InsertResult(c.Storage,
                                      {gid, nick, key, country, city, *score, r7, r8, r9, r10,
                                       QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                                      gid, *score);
    if (!counted) return NoReply();
    const qint64 place = *counted;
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
    values << gid;
    if (!c.Storage.Exec(q, QStringLiteral("UPDATE stats SET %1 WHERE gid = ?").arg(assignments), values)) return NoReply();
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
