/*
 * Builds the club account requests, sends them and reads the service's replies into the account
 * records. Each request posts named fields to the account address, or to the photo script, the
 * photo folder or an FTP store. It then checks the transport result and either looks for a status
 * token or parses "$"-marked records with the reply_reader helpers. The readers that fill a record
 * reset it before sending, so a failure leaves placeholders behind. Calls share no state and may
 * come in any order; each one takes the address, the game prefix and the timeouts from the
 * WebService it is given.
 */
#include "account_requests.h"

#include <QUrl>

#include "reply_reader.h"

namespace pelko {

namespace {

// The account script's address from the endpoint table; every request except the photo fetch, save
// and upload goes here.
QString Account(const WebService& web) { return web.Endpoints.Address(ServiceEndpoint::Account); }

// The photo script sits beside the account script; its body limit fits a photo.
QString PhotoScript(const WebService& web) {
    // Drops the last path segment and appends photo.php. A path "/club/account.php" gives section
    // 0..-2 = "/club", and so "/club/photo.php"; scheme, host and query stay as they are.
    QUrl url(Account(web));
    url.setPath(url.path().section(QLatin1Char('/'), 0, -2) + QStringLiteral("/photo.php"));
    return url.toString();
}

// A form A value may not hold the pair separator or the reply's record marks.
bool SafeTextValue(const QString& value) {
    // Rejects '&', '$', '~', '*' and every character below 0x20. For example "a&b" fails, and so
    // does a text holding a newline. Only WriteProfile uses this check.
    for (QChar c : value)
        if (c == QLatin1Char('&') || c == QLatin1Char('$') || c == QLatin1Char('~') || c == QLatin1Char('*') ||
            c.unicode() < 0x20)
            return false;
    return true;
}

// An empty text yields the fallback, so a missing field never indexes past the end.
QChar FirstChar(const QString& text, QChar fallback) { return text.isEmpty() ? fallback : text[0]; }

}  // namespace

RegisterResult RegisterAccount(const WebService& web, const TKavUser& u) {
    // Optional texts go through Placeholder, Sex is sent as one character, and the three numbers
    // are sent in decimal.
    const WebFields fields{{"nick", u.Nick},
                           {"pw", u.Pw},
                           {"city", Placeholder(u.City)},
                           {"country1", Placeholder(u.Country1)},
                           {"country2", Placeholder(u.Country2)},
                           {"sex", QString(u.Sex)},
                           {"email", Placeholder(u.EMail)},
                           {"dater", Placeholder(u.DateR)},
                           {"R01", Placeholder(u.R01)},
                           {"R02", Placeholder(u.R02)},
                           {"R03", Placeholder(u.R03)},
                           {"R04", QString::number(u.R04)},
                           {"R05", QString::number(u.R05)},
                           {"R06", QString::number(u.R06)}};
    const WebReply reply = PostText(Account(web), fields, web.Timeouts);
    if (!reply.Ok) return RegisterResult::Failed;
    // LaterTokenWins picks between the tokens: index 0 ("ok") means Created, index 1 ("is") means
    // NickTaken, and any other result is Failed, as is a transport failure.
    switch (LaterTokenWins(reply.Text(), {QStringLiteral("ok"), QStringLiteral("is")})) {
    case 0: return RegisterResult::Created;
    case 1: return RegisterResult::NickTaken;
    default: return RegisterResult::Failed;
    }
}

bool LogIn(const WebService& web, TKavUser& u) {
    // The reset comes before the request, so a failed or refused login leaves placeholders behind.
    // Sex becomes '#' here rather than the struct default 'M'.
    u.City = u.Country1 = u.Country2 = u.EMail = u.R01 = u.R02 = u.R03 = QStringLiteral("#");
    u.Sex = QLatin1Char('#');
    u.DateR = QStringLiteral("00.00.0000");
    u.R04 = u.R05 = u.R06 = 0;
    const WebReply reply = PostForm(Account(web), {{"nick", u.Nick}, {"pw", u.Pw}, {"label0", "0"}}, web.Timeouts);
    if (!reply.Ok) return false;
    const QString text = reply.Text();
    // A "no" in the status part is a refusal, even when a record follows it.
    if (HasToken(StatusPart(text), QStringLiteral("no"))) return false;
    // Fields are read from index 1 on: 1 city, 2 and 3 the countries, 4 sex, 5 e-mail, 6 date, 7
    // to 9 the texts and 10 to 12 the numbers.
    const QStringList r = FirstRecord(text, QStringLiteral("$"));
    if (r.isEmpty()) return false;
    u.City = Field(r, 1);
    u.Country1 = Field(r, 2);
    u.Country2 = Field(r, 3);
    u.Sex = FirstChar(Field(r, 4), QLatin1Char('#'));
    u.EMail = Field(r, 5);
    // "00.00.0000" is passed as the fallback when field 6 is absent.
    u.DateR = Field(r, 6, QStringLiteral("00.00.0000"));
    u.R01 = Field(r, 7);
    u.R02 = Field(r, 8);
    u.R03 = Field(r, 9);
    u.R04 = IntegerField(r, 10);
    u.R05 = IntegerField(r, 11);
    u.R06 = IntegerField(r, 12);
    return true;
}

std::optional<qint64> ReadMemberCount(const WebService& web) {
    const WebReply reply = PostText(Account(web), {{"label1", "0"}}, web.Timeouts);
    if (!reply.Ok) return std::nullopt;
    return NumberAfterLastDollar(reply.Text());
}

bool ReadClubTopTen(const WebService& web, TKavTop10Table& table) {
    // The reset runs first, so any rows past the records returned keep their placeholders. At most
    // 10 "*"-separated records after "$" are read.
    table = TKavTop10Table{};
    const WebReply reply = PostForm(Account(web), {{web.GamePrefix + "kon", "0"}}, web.Timeouts);
    if (!reply.Ok) return false;
    const QList<QStringList> records = RecordsAfterDollar(reply.Text(), QStringLiteral("*"), 10);
    for (int i = 0; i < records.size(); ++i) {
        const QStringList& r = records[i];
        TKavTop10& e = table[static_cast<size_t>(i)];
        e.Nick = Field(r, 2);
        e.City = Field(r, 3);
        e.Country = Field(r, 4);
        e.Country = Field(r, 5, e.Country);  // field 5 is the one kept
        // The fallback "M" applies twice: once when field 6 is absent and again when it is empty.
        e.Sex = FirstChar(Field(r, 6, QStringLiteral("M")), QLatin1Char('M'));
        e.Rating = ReadReal(Field(r, 7, QString()));
    }
    return true;
}

std::optional<qint64> ReadRatingPlace(const WebService& web, double rating) {
    const WebReply reply = PostText(Account(web), {{web.GamePrefix + "rating", FormatRating(rating)}}, web.Timeouts);
    if (!reply.Ok) return std::nullopt;
    return NumberAfterLastDollar(reply.Text());
}

bool ReadGameRecord(const WebService& web, const QString& nick, const QString& pw, TKavGame& g) {
    // Place is kept across the reset because the reply's fields 1..8 do not carry it.
    const qint64 place = g.Place;
    g = TKavGame{};
    g.Place = place;
    const WebReply reply =
        PostForm(Account(web), {{"nick", nick}, {"pw", pw}, {web.GamePrefix + "best", "0"}}, web.Timeouts);
    if (!reply.Ok) return false;
    const QStringList r = FirstRecord(reply.Text(), QStringLiteral("$"));
    // Fewer than three fields counts as not read, even though the reset has already zeroed the
    // numbers.
    if (r.size() < 3) return false;
    g.Kon = IntegerField(r, 1);
    g.Best = IntegerField(r, 2);
    g.Rating = ReadReal(Field(r, 3, QString()));
    g.Sessions = IntegerField(r, 4);
    g.KonL = IntegerField(r, 5);
    g.Score = IntegerField(r, 6);
    g.R1 = IntegerField(r, 7);
    g.R2 = Field(r, 8);
    return true;
}

bool WriteGameRecord(const WebService& web, const QString& nick, const QString& pw, const TKavGame& g) {
    // Every game key carries the prefix: with prefix "pk" the keys become "pkkon", "pkbest" and so
    // on.
    const QString p = web.GamePrefix;
    const WebFields fields{{"nick", nick},
                           {"pw", pw},
                           {p + "kon", QString::number(g.Kon)},
                           {p + "best", QString::number(g.Best)},
                           {p + "rating", FormatRating(g.Rating)},
                           {p + "ses", QString::number(g.Sessions)},
                           {p + "konl", QString::number(g.KonL)},
                           {p + "score", QString::number(g.Score)},
                           {p + "R1", QString::number(g.R1)},
                           {p + "R2", Placeholder(g.R2)}};
    const WebReply reply = PostText(Account(web), fields, web.Timeouts);
    // Success needs a delivered reply with an "ok" token anywhere in its text; WriteProfile checks
    // only the status part.
    return reply.Ok && HasToken(reply.Text(), QStringLiteral("ok"));
}

std::optional<qint64> ReadKavs(const WebService& web, const QString& nick) {
    const WebReply reply = PostForm(Account(web), {{"nick", nick}, {"labelkavread", "0"}}, web.Timeouts);
    if (!reply.Ok) return std::nullopt;
    const QString text = reply.Text();
    if (HasToken(StatusPart(text), QStringLiteral("no"))) return std::nullopt;
    // The balance is the text between the first '$' and the next one, or the end, trimmed.
    // "ok$150$" gives 150; a non-number gives nothing.
    const qsizetype first = text.indexOf(QLatin1Char('$'));
    if (first < 0) return std::nullopt;
    const qsizetype next = text.indexOf(QLatin1Char('$'), first + 1);
    bool ok = false;
    const qint64 value = text.mid(first + 1, next < 0 ? -1 : next - first - 1).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool SpendKavs(const WebService& web, const QString& nick, const QString& pw, qint64 amount) {
    // Zero and negative amounts are refused before any request, so this call can only take Kavs
    // off the balance.
    if (amount <= 0) return false;
    // The amount goes out negated: spending 30 sends R04 = "-30" under the player's own nick.
    const WebReply reply = PostText(
        Account(web), {{"nick", nick}, {"labelkavsave", "0"}, {"R04", QString::number(-amount)}, {"pw", pw}},
        web.Timeouts);
    return reply.Ok && HasToken(reply.Text(), QStringLiteral("ok"));
}

bool TransferKavs(const WebService& web, const QString& from, const QString& pw, const QString& to, qint64 amount) {
    // The same guard applies here; a positive R04 is sent with the recipient as "nick" and the
    // sender's password.
    if (amount <= 0) return false;
    const WebReply reply = PostText(
        Account(web),
        {{"nick", to}, {"labelkavsave", "0"}, {"R04", QString::number(amount)}, {"pw", pw}, {"from", from}},
        web.Timeouts);
    return reply.Ok && HasToken(reply.Text(), QStringLiteral("ok"));
}

bool ReadProfile(const WebService& web, const QString& nick, TInfo14& info) {
    info = TInfo14{};
    const WebReply reply = PostForm(Account(web), {{"nick", nick}, {"labelinforead", "0"}}, web.Timeouts);
    if (!reply.Ok) return false;
    const QString text = reply.Text();
    if (HasToken(StatusPart(text), QStringLiteral("no"))) return false;
    // Profile fields are separated by '~' rather than the default separator.
    const QStringList r = FirstRecord(text, QStringLiteral("$"), QLatin1Char('~'));
    if (r.isEmpty()) return false;
    // The read order places WebSite before Skype. This matches the order WriteProfile sends, not
    // the order of the struct's members; field i+1 fills entry i.
    QString* order[] = {&info.Name1, &info.Name2,    &info.About,    &info.Telephone, &info.EMailO,
                        &info.WebSite, &info.Skype,  &info.OK,       &info.VK,        &info.Telegram,
                        &info.FaceBook, &info.Twitter, &info.Instagramm, &info.YouTube};
    for (int i = 0; i < 14; ++i) *order[i] = Field(r, i + 1);
    return true;
}

bool WriteProfile(const WebService& web, const QString& nick, const QString& pw, const TInfo14& i) {
    const WebFields fields{{"nick", nick},
                           {"labelinfosave", "0"},
                           {"namei", Placeholder(i.Name1)},
                           {"name2", Placeholder(i.Name2)},
                           {"about", Placeholder(i.About)},
                           {"telephone", Placeholder(i.Telephone)},
                           {"emailo", Placeholder(i.EMailO)},
                           {"website", Placeholder(i.WebSite)},
                           {"skype", Placeholder(i.Skype)},
                           {"ok", Placeholder(i.OK)},
                           {"vk", Placeholder(i.VK)},
                           {"telegram", Placeholder(i.Telegram)},
                           {"facebook", Placeholder(i.FaceBook)},
                           {"twitter", Placeholder(i.Twitter)},
                           {"instagramm", Placeholder(i.Instagramm)},
                           {"youtube", Placeholder(i.YouTube)},
                           {"pw", pw}};
    // One unsafe value aborts the write before anything is sent, and this covers the nick and the
    // password as well as the profile texts.
    for (const auto& f : fields)
        if (!SafeTextValue(f.second)) return false;
    const WebReply reply = PostText(Account(web), fields, web.Timeouts);
    // The reply of a good write is exactly "ok"; a refusal is "no".
    return reply.Ok && HasToken(StatusPart(reply.Text()), QStringLiteral("ok"));
}

std::optional<QByteArray> FetchPhoto(const WebService& web, const QString& nick) {
    QString folder = web.Endpoints.Address(ServiceEndpoint::PhotoFolder);
    // A trailing slash is added when it is missing. The nick is percent-encoded, so spaces and
    // other reserved characters still form one path segment.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const WebReply reply = HttpGet(folder + QString::fromUtf8(QUrl::toPercentEncoding(nick)) + QStringLiteral(".jpg"),
                                   web.Timeouts);
    // An empty body counts as no photo, just as a failed request does.
    if (!reply.Ok || reply.Body.isEmpty()) return std::nullopt;
    return reply.Body;
}

bool SavePhoto(const WebService& web, const QString& nick, const QString& pw, const QByteArray& jpeg) {
    if (jpeg.isEmpty()) return false;
    // The JPEG bytes travel as Latin-1 base64 text in the form field "photo".
    const WebReply reply = PostForm(PhotoScript(web),
                                    {{"nick", nick},
                                     {"pw", pw},
                                     {"labelphotosave", "0"},
                                     {"photo", QString::fromLatin1(jpeg.toBase64())}},
                                    web.Timeouts);
    return reply.Ok && HasToken(StatusPart(reply.Text()), QStringLiteral("ok"));
}

bool UploadPhoto(const QString& nick, const QByteArray& jpeg, QString* error) {
    // Reads the built-in store's address and credentials, converts them from std::string and
    // delegates to UploadPhotoTo.
    const FtpStore store = BuiltInFtpStore();
    return UploadPhotoTo(QString::fromStdString(store.Address), QString::fromStdString(store.User),
                         QString::fromStdString(store.Password), nick, jpeg, error);
}

bool UploadPhotoTo(const QString& ftpAddress, const QString& user, const QString& password, const QString& nick,
                   const QByteArray& jpeg, QString* error) {
    // The remote file name is the nick plus ".jpg", unencoded; `error` is passed through to
    // FtpUpload.
    return FtpUpload(ftpAddress, user, password, nick + QStringLiteral(".jpg"), jpeg, error);
}

}  // namespace pelko
