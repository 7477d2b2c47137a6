/*
 * Typed requests to the top-ten, statistics, news, playlist, public-address and downloads
 * endpoints, each sent with web.Timeouts. Reads that fill a table or a stat reset it first, so a
 * failed request leaves default rows tagged with the game id. Posts to the statistics script count
 * as done only when the reply is a 2xx and its text carries the "ok" token. Read-only table
 * queries go as UTF-8 forms, while requests carrying nick or city pass them through Placeholder
 * and go as Windows-1251 text.
 */
#include "world_requests.h"

#include "reply_reader.h"

namespace pelko {

namespace {

QString TopTen(const WebService& web) { return web.Endpoints.Address(ServiceEndpoint::TopTen); }
QString Stats(const WebService& web) { return web.Endpoints.Address(ServiceEndpoint::Stats); }

void FillTable(const QString& reply, int gid, TKavRecordTable& table) {
    // Records after the "$", fields split by "*", at most 10. The limit bounds the row index i
    // used below.
    const QList<QStringList> records = RecordsAfterDollar(reply, QStringLiteral("*"), 10);
    for (int i = 0; i < records.size(); ++i) {
        const QStringList& r = records[i];
        TKavRecord& e = table[static_cast<size_t>(i)];
        e.GID = gid;
        // Field 2 is not taken. R10 passes its current value as the third argument.
        e.Place = IntegerField(r, 1);
        e.Score = IntegerField(r, 3);
        e.Nick = Field(r, 4);
        e.Country = Field(r, 5);
        e.City = Field(r, 6);
        e.R07 = Field(r, 7);
        e.R08 = Field(r, 8);
        e.R09 = Field(r, 9);
        e.R10 = Field(r, 10, e.R10);
    }
}

void ResetTable(int gid, TKavRecordTable& table) {
    table = TKavRecordTable{};
    // Every row goes back to its defaults, then gets the game id.
    for (TKavRecord& e : table) e.GID = gid;
}

bool TokenOk(const WebReply& reply) { return reply.Ok && HasToken(reply.Text(), QStringLiteral("ok")); }

}  // namespace

bool ReadWorldTable(const WebService& web, int gid, TKavRecordTable& table) {
    ResetTable(gid, table);
    const WebReply reply = PostForm(TopTen(web), {{"gid", QString::number(gid)}}, web.Timeouts);
    if (!reply.Ok) return false;
    FillTable(reply.Text(), gid, table);
    return true;
}

bool ReadOwnResults(const WebService& web, int gid, const QString& nick, const QString& city, TKavRecordTable& table) {
    ResetTable(gid, table);
    const WebReply reply = PostText(
        TopTen(web), {{"gid", QString::number(gid)}, {"nick", Placeholder(nick)}, {"city", Placeholder(city)}},
        web.Timeouts);
    if (!reply.Ok) return false;
    FillTable(reply.Text(), gid, table);
    return true;
}

std::optional<qint64> ReadTableSize(const WebService& web, int gid) {
    // The query differs from ReadWorldTable only in the field name "rgid". The reply is read as
    // the number after the last "$".
    const WebReply reply = PostForm(TopTen(web), {{"rgid", QString::number(gid)}}, web.Timeouts);
    if (!reply.Ok) return std::nullopt;
    return NumberAfterLastDollar(reply.Text());
}

std::optional<qint64> WriteWorldResult(const WebService& web, const WorldResult& r) {
    WebFields fields{{"gid", QString::number(r.Gid)},
                     {"nick", Placeholder(r.Nick)},
                     {"city", Placeholder(r.City)},
                     {"country", Placeholder(r.Country)},
                     {"score", QString::number(r.Score)},
                     {"R7", Placeholder(r.Sex)},
                     {"R8", QString::fromLatin1(ProgramVersion)},
                     {"R9", Placeholder(r.R9)},
                     {"R10", Placeholder(r.R10) + QStringLiteral("*")}};
    if (!r.Password.isEmpty()) fields.push_back({"pw", r.Password});
    const WebReply reply = PostText(TopTen(web), fields, web.Timeouts);
    if (!reply.Ok) return std::nullopt;
    return NumberAfterLastDollar(reply.Text());
}

bool ReadStatistics(const WebService& web, int gid, TKavStat& stat) {
    stat = TKavStat{};
    stat.GID = gid;
    const WebReply reply = PostForm(Stats(web), {{"gid", QString::number(gid)}}, web.Timeouts);
    if (!reply.Ok) return false;
    const QStringList r = FirstRecord(reply.Text(), QStringLiteral("*"));
    // Fewer than three fields counts as failure, and stat keeps its reset values with the GID.
    if (r.size() < 3) return false;
    stat.Stat1 = IntegerField(r, 1);
    stat.Stat2 = IntegerField(r, 2);
    stat.Stat3 = IntegerField(r, 3);
    stat.Stat4 = Field(r, 4);
    // Fields 5..16 fill StatX[0..11].
    for (int i = 0; i < 12; ++i) stat.StatX[static_cast<size_t>(i)] = IntegerField(r, 5 + i);
    stat.StatY = IntegerField(r, 17);
    stat.StatZ = Field(r, 18);
    return true;
}

bool CountStart(const WebService& web, int gid, bool firstStart) {
    return TokenOk(PostText(
        Stats(web), {{"gid", QString::number(gid)}, {"stat1", "1"}, {"stat2", firstStart ? "1" : "0"}}, web.Timeouts));
}

bool PostLike(const WebService& web, int gid, const QString& nick) {
    return TokenOk(
        PostText(Stats(web), {{"gid", QString::number(gid)}, {"stat3", "1"}, {"stat4", Placeholder(nick)}}, web.Timeouts));
}

bool AddGameCounts(const WebService& web, int gid, const std::array<qint64, 12>& counts) {
    WebFields fields{{"gid", QString::number(gid)}};
    for (int i = 0; i < 12; ++i)
        fields.push_back({QStringLiteral("R%1").arg(i + 1), QString::number(counts[static_cast<size_t>(i)])});
    return TokenOk(PostText(Stats(web), fields, web.Timeouts));
}

int NewsNumberOfPage(const QString& page) {
    const qsizetype at = page.indexOf(QLatin1String("KavNews"));
    if (at < 0) return 0;
    // The 7 skips "KavNews". "...KavNews00042..." gives 42. A missing marker, fewer than five
    // characters after it, or any non-digit gives 0.
    const QString digits = page.mid(at + 7, 5);
    if (digits.size() != 5) return 0;
    for (QChar c : digits)
        if (c.unicode() < '0' || c.unicode() > '9') return 0;
    return digits.toInt();
}

int ReadNewsNumber(const WebService& web) {
    const WebReply reply = HttpGet(web.Endpoints.Address(ServiceEndpoint::News), web.Timeouts);
    return reply.Ok ? NewsNumberOfPage(QString::fromUtf8(reply.Body)) : 0;
}

QStringList ReadPlaylist(const WebService& web) {
    const WebReply reply = HttpGet(web.Endpoints.Address(ServiceEndpoint::Playlist), web.Timeouts);
    if (!reply.Ok) return {};
    QStringList lines;
    // Lines are split on LF. trimmed drops a CR and blanks, and empty lines are skipped.
    for (QString line : QString::fromUtf8(reply.Body).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (!line.isEmpty()) lines << line;
    }
    return lines;
}

QString ReadPublicAddress(const WebService& web) {
    const WebReply reply = HttpGet(web.Endpoints.Address(ServiceEndpoint::PublicAddress), web.Timeouts);
    // The trimmed body is cut to its first 64 characters. A failed request gives an empty string.
    return reply.Ok ? QString::fromUtf8(reply.Body).trimmed().left(64) : QString();
}

QString DownloadAddress(const WebService& web, const QString& fileName) {
    QString folder = web.Endpoints.Address(ServiceEndpoint::Downloads);
    // Makes sure exactly one "/" sits between folder and name. fileName is appended unescaped.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + fileName;
}

}  // namespace pelko
