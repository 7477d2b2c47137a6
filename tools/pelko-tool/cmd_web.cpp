// pelko-tool web REQUEST [--base URL] [name=value ...]: runs one of the program's
// web requests against a service and prints the parsed result as JSON.
#include "command.h"

#include <QFile>
#include <QMap>

#include <iostream>
#include <sstream>

#include "account_requests.h"
#include "reply_reader.h"
#include "world_requests.h"

namespace {

using pelko::tool::JsonString;

// J encodes one value as JSON text, with one overload per type. QString is quoted, integers and
// bools are bare, doubles go through a stream, and an empty optional becomes null.
std::string J(const QString& text) { return JsonString(text.toStdString()); }
std::string J(qint64 value) { return std::to_string(value); }
std::string J(bool value) { return value ? "true" : "false"; }
// The default stream format gives six significant digits, so 1234.5678 prints as 1234.57.
std::string J(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
template <typename T>
std::string J(const std::optional<T>& value) { return value ? J(*value) : "null"; }

// {"a": 1, "b": "x"} from ordered pairs of already-encoded values.
std::string Object(const std::vector<std::pair<std::string, std::string>>& members) {
    // Values are inserted exactly as given, so nested objects and arrays built by Object or Array
    // pass through unquoted.
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i) {
        if (i) out += ", ";
        out += JsonString(members[i].first) + ": " + members[i].second;
    }
    return out + "}";
}

std::string Array(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out + "]";
}

std::string Record(const pelko::TKavRecord& r) {
    return Object({{"place", J(r.Place)}, {"score", J(r.Score)}, {"nick", J(r.Nick)}, {"country", J(r.Country)},
                   {"city", J(r.City)}, {"r07", J(r.R07)}, {"r08", J(r.R08)}, {"r09", J(r.R09)}, {"r10", J(r.R10)}});
}

// Rows whose nick is "#" are left out, so only filled rows are listed.
std::string Table(const pelko::TKavRecordTable& table) {
    std::vector<std::string> rows;
    for (const auto& r : table)
        if (r.Nick != QLatin1String("#")) rows.push_back(Record(r));
    return Array(rows);
}

// Holds the name=value words from the command line. Get returns the fallback when a name was not
// given. Int also returns its fallback when the text is not a whole number, so kon=abc gives 0.
struct Input {
    QMap<QString, QString> Fields;
    QString Get(const char* name, const QString& fallback = {}) const {
        return Fields.value(QString::fromLatin1(name), fallback);
    }
    qint64 Int(const char* name, qint64 fallback = 0) const {
        bool ok = false;
        const qint64 v = Get(name).toLongLong(&ok);
        return ok ? v : fallback;
    }
};

// Every request prints one object holding ok and result. The exit code is 0 when ok and 1
// otherwise.
int Print(bool ok, const std::string& result) {
    std::cout << Object({{"ok", J(ok)}, {"result", result}}) << "\n";
    return ok ? 0 : 1;
}

// Dispatches on the first positional word. Each branch fills the service's record from the
// name=value fields, runs one request and prints the parsed reply; an unknown request exits 2.
int RunWeb(const pelko::tool::Args& args) {
    const pelko::tool::Args positional = pelko::tool::Positional(args);
    if (positional.empty()) {
        std::cerr << "usage: pelko-tool web REQUEST [--base URL] [name=value ...]\n"
                     "requests: bootstrap register login members top10 place game game-write kavs spend transfer\n"
                     "          profile profile-write photo photo-upload table own size write stats start like\n"
                     "          counts news ip playlist post-a post-b\n";
        return 2;
    }
    const std::string request = positional[0];
    Input in;
    // Only words with a name before '=' are taken, so a word without '=' or starting with it is
    // ignored. A repeated name keeps the last value.
    for (size_t i = 1; i < positional.size(); ++i) {
        const QString a = QString::fromStdString(positional[i]);
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        if (eq > 0) in.Fields.insert(a.left(eq), a.mid(eq + 1));
    }
    pelko::WebService web;
    const std::string base = pelko::tool::OptionValue(args, "--base");
    // --base replaces the default endpoints with ones built from the given base address.
    if (!base.empty()) web.Endpoints = pelko::WebEndpoints::ForBase(QString::fromStdString(base));

    using namespace pelko;
    if (request == "bootstrap") {
        // The printed addresses are the ones the endpoints hold after this read.
        const bool read = web.Endpoints.ReadBootstrap(web.Timeouts);
        return Print(read, Object({{"chat", J(web.Endpoints.ChatAvailable)},
                                   {"topTen", J(web.Endpoints.TopTenAvailable)},
                                   {"account", J(web.Endpoints.Address(ServiceEndpoint::Account))},
                                   {"topTenScript", J(web.Endpoints.Address(ServiceEndpoint::TopTen))},
                                   {"stats", J(web.Endpoints.Address(ServiceEndpoint::Stats))}}));
    }
    if (request == "register") {
        TKavUser u;
        u.Nick = in.Get("nick");
        u.Pw = in.Get("pw");
        // Optional fields not given are sent as "#", the same mark that Table and top10 treat as
        // an empty row.
        u.City = in.Get("city", "#");
        u.Country1 = in.Get("country1", "#");
        u.Country2 = in.Get("country2", "#");
        // An empty sex value falls back to M; otherwise only its first character is sent.
        u.Sex = in.Get("sex", "M").isEmpty() ? QLatin1Char('M') : in.Get("sex", "M")[0];
        u.EMail = in.Get("email", "#");
        u.DateR = in.Get("dater", "00.00.0000");
        const RegisterResult r = RegisterAccount(web, u);
        const char* names[] = {"created", "nick taken", "failed"};
        // The result indexes names directly, so the enum's values 0, 1 and 2 print as created,
        // nick taken and failed.
        return Print(r == RegisterResult::Created, JsonString(names[static_cast<int>(r)]));
    }
    if (request == "login") {
        TKavUser u;
        u.Nick = in.Get("nick");
        u.Pw = in.Get("pw");
        // The remaining fields of u are printed whatever LogIn returns.
        const bool ok = LogIn(web, u);
        return Print(ok, Object({{"city", J(u.City)}, {"country1", J(u.Country1)}, {"country2", J(u.Country2)},
                                 {"sex", J(QString(u.Sex))}, {"email", J(u.EMail)}, {"dater", J(u.DateR)},
                                 {"kavs", J(u.R04)}}));
    }
    if (request == "members") {
        const auto n = ReadMemberCount(web);
        return Print(n.has_value(), J(n));
    }
    if (request == "top10") {
        TKavTop10Table t;
        const bool ok = ReadClubTopTen(web, t);
        std::vector<std::string> rows;
        for (const auto& e : t)
            if (e.Nick != QLatin1String("#"))
                rows.push_back(Object({{"nick", J(e.Nick)}, {"city", J(e.City)}, {"country", J(e.Country)},
                                       {"sex", J(QString(e.Sex))}, {"rating", J(e.Rating)}}));
        return Print(ok, Array(rows));
    }
    if (request == "place") {
        // The rating text is parsed with ReadReal before it is sent.
        const auto p = ReadRatingPlace(web, ReadReal(in.Get("rating")));
        return Print(p.has_value(), J(p));
    }
    if (request == "game") {
        TKavGame g;
        const bool ok = ReadGameRecord(web, in.Get("nick"), in.Get("pw"), g);
        return Print(ok, Object({{"kon", J(g.Kon)}, {"best", J(g.Best)}, {"rating", J(g.Rating)},
                                 {"sessions", J(g.Sessions)}, {"konl", J(g.KonL)}, {"score", J(g.Score)},
                                 {"r1", J(g.R1)}, {"r2", J(g.R2)}}));
    }
    if (request == "game-write") {
        TKavGame g;
        g.Kon = in.Int("kon");
        g.Best = in.Int("best");
        g.Rating = ReadReal(in.Get("rating"));
        g.Sessions = in.Int("ses");
        g.KonL = in.Int("konl");
        g.Score = in.Int("score");
        g.R1 = in.Int("r1");
        g.R2 = in.Get("r2", "#");
        return Print(WriteGameRecord(web, in.Get("nick"), in.Get("pw"), g), "null");
    }
    if (request == "kavs") {
        const auto k = ReadKavs(web, in.Get("nick"));
        return Print(k.has_value(), J(k));
    }
    if (request == "spend") return Print(SpendKavs(web, in.Get("nick"), in.Get("pw"), in.Int("amount")), "null");
    if (request == "transfer")
        return Print(TransferKavs(web, in.Get("from"), in.Get("pw"), in.Get("to"), in.Int("amount")), "null");
    // Both requests share one field list. profile-write sets each field from its name, or "#" when
    // absent, and sends them; profile reads into the same fields and prints them under those
    // names.
    if (request == "profile" || request == "profile-write") {
        TInfo14 info;
        std::vector<std::pair<const char*, QString*>> fields{
            {"name1", &info.Name1}, {"name2", &info.Name2}, {"about", &info.About}, {"telephone", &info.Telephone},
            {"emailo", &info.EMailO}, {"website", &info.WebSite}, {"skype", &info.Skype}, {"ok", &info.OK},
            {"vk", &info.VK}, {"telegram", &info.Telegram}, {"facebook", &info.FaceBook},
            {"twitter", &info.Twitter}, {"instagramm", &info.Instagramm}, {"youtube", &info.YouTube}};
        if (request == "profile-write") {
            for (auto& [name, value] : fields) *value = in.Get(name, "#");
            return Print(WriteProfile(web, in.Get("nick"), in.Get("pw"), info), "null");
        }
        const bool ok = ReadProfile(web, in.Get("nick"), info);
        std::vector<std::pair<std::string, std::string>> members;
        for (auto& [name, value] : fields) members.push_back({name, J(*value)});
        return Print(ok, Object(members));
    }
    if (request == "photo") {
        const auto photo = FetchPhoto(web, in.Get("nick"));
        const QString out = in.Get("out");
        // With out=PATH the photo bytes are also saved, and a failed open or short write prints ok
        // false with the path. Without out, only the byte count is reported.
        if (photo && !out.isEmpty()) {
            QFile f(out);
            if (!f.open(QIODevice::WriteOnly) || f.write(*photo) != photo->size()) return Print(false, J(out));
        }
        return Print(photo.has_value(), photo ? J(static_cast<qint64>(photo->size())) : "null");
    }
    if (request == "photo-upload") {
        QFile f(in.Get("file"));
        if (!f.open(QIODevice::ReadOnly)) return Print(false, JsonString("cannot read file="));
        QString error;
        const FtpStore builtIn = BuiltInFtpStore();
        // Each of ftp, user and password falls back to the built-in store's value when it is not
        // given.
        const bool ok = UploadPhotoTo(in.Get("ftp", QString::fromStdString(builtIn.Address)),
                                      in.Get("user", QString::fromStdString(builtIn.User)),
                                      in.Get("password", QString::fromStdString(builtIn.Password)), in.Get("nick"),
                                      f.readAll(), &error);
        return Print(ok, J(error));
    }
    if (request == "table") {
        TKavRecordTable t;
        // gid defaults to 2 for every world-table, statistics and count request.
        const bool ok = ReadWorldTable(web, static_cast<int>(in.Int("gid", 2)), t);
        return Print(ok, Table(t));
    }
    if (request == "own") {
        TKavRecordTable t;
        const bool ok = ReadOwnResults(web, static_cast<int>(in.Int("gid", 2)), in.Get("nick"), in.Get("city"), t);
        return Print(ok, Table(t));
    }
    if (request == "size") {
        const auto n = ReadTableSize(web, static_cast<int>(in.Int("gid", 2)));
        return Print(n.has_value(), J(n));
    }
    if (request == "write") {
        WorldResult r;
        r.Gid = static_cast<int>(in.Int("gid", 2));
        r.Nick = in.Get("nick");
        r.City = in.Get("city");
        r.Country = in.Get("country", "1-001");
        r.Score = in.Int("score");
        r.Sex = in.Get("sex", "M");
        r.R9 = in.Get("r9", "#");
        r.R10 = in.Get("r10", "#");
        r.Password = in.Get("pw");
        const auto place = WriteWorldResult(web, r);
        return Print(place.has_value(), J(place));
    }
    if (request == "stats") {
        TKavStat s;
        const bool ok = ReadStatistics(web, static_cast<int>(in.Int("gid", 2)), s);
        std::vector<std::string> x;
        for (qint64 v : s.StatX) x.push_back(J(v));
        return Print(ok, Object({{"starts", J(s.Stat1)}, {"uniqueStarts", J(s.Stat2)}, {"likes", J(s.Stat3)},
                                 {"lastLike", J(s.Stat4)}, {"counts", Array(x)}}));
    }
    if (request == "start") return Print(CountStart(web, static_cast<int>(in.Int("gid", 2)), in.Int("first") != 0), "null");
    if (request == "like") return Print(PostLike(web, static_cast<int>(in.Int("gid", 2)), in.Get("nick")), "null");
    if (request == "counts") {
        std::array<qint64, 12> counts{};
        // r1..r12 fill the twelve counts; any not given count as 0.
        for (int i = 0; i < 12; ++i) counts[static_cast<size_t>(i)] = in.Int(("r" + std::to_string(i + 1)).c_str());
        return Print(AddGameCounts(web, static_cast<int>(in.Int("gid", 2)), counts), "null");
    }
    // news is always reported ok, with the number as ReadNewsNumber returns it.
    if (request == "news") return Print(true, J(static_cast<qint64>(ReadNewsNumber(web))));
    if (request == "ip") {
        const QString ip = ReadPublicAddress(web);
        return Print(!ip.isEmpty(), J(ip));
    }
    if (request == "playlist") {
        std::vector<std::string> lines;
        for (const QString& l : ReadPlaylist(web)) lines.push_back(J(l));
        // An empty playlist counts as a failure.
        return Print(!lines.empty(), Array(lines));
    }
    if (request == "post-a" || request == "post-b") {
        // Raw posts for diagnosis: script=account|top10|stat, the other fields in order.
        const QString script = in.Get("script", "account");
        // script picks the endpoint; any value other than top10 or stat means the account script.
        const ServiceEndpoint endpoint = script == QLatin1String("top10") ? ServiceEndpoint::TopTen
                                         : script == QLatin1String("stat") ? ServiceEndpoint::Stats
                                                                           : ServiceEndpoint::Account;
        // Unlike Input, this list keeps the fields in command-line order and keeps repeats, so the
        // raw post sends them as given. The script word itself is dropped.
        WebFields fields;
        for (size_t i = 1; i < positional.size(); ++i) {
            const QString a = QString::fromStdString(positional[i]);
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            if (eq > 0 && a.left(eq) != QLatin1String("script")) fields.push_back({a.left(eq), a.mid(eq + 1)});
        }
        const QString url = web.Endpoints.Address(endpoint);
        // post-a sends the fields with PostText and post-b with PostForm. Either way the status,
        // reply text and error are printed.
        const WebReply reply =
            request == "post-a" ? PostText(url, fields, web.Timeouts) : PostForm(url, fields, web.Timeouts);
        return Print(reply.Ok, Object({{"status", J(static_cast<qint64>(reply.Status))}, {"reply", J(reply.Text())},
                                       {"error", J(reply.Error)}}));
    }
    std::cerr << "pelko-tool web: unknown request " << request << "\n";
    return 2;
}

const pelko::tool::Registrar reg{
    {"web", "web REQUEST [--base URL] [name=value ...]  run a web request against the service, print JSON (web help)",
     &RunWeb}};

}  // namespace
