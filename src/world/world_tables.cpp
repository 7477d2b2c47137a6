/*
 * Maps the seven decorated table numbers, and the plain look's game numbers, to shared table
 * descriptions. It also reads each kind of source into a WorldView of display rows. A web or
 * account read sets Connected only after its main request succeeds; a club read sets it after the
 * file is read. Rows whose nick is "#" are treated as empty slots. RunSelection keeps one
 * selection for the whole run.
 */
#include "world_tables.h"

#include "account_requests.h"
#include "club_file.h"
#include "cp1251.h"

#include <array>

namespace pelko {

namespace {

const std::array<WorldTableInfo, 7> kDecorated{{
    {1, "ACCOUNT. RATING. ALL GAMES", WorldTableSource::AccountTopTen, 0, "Account48", WorldSelector::Rating, true},
    {2, "ACCOUNT. SCORE. GAMES IN CYCLE", WorldTableSource::Web, WorldTableAccount, "Account48", WorldSelector::Score, true},
    {3, "WINDOWS. SCORE. GAMES IN CYCLE", WorldTableSource::Web, WorldTableWindows, "Windows", WorldSelector::Score, false},
    {4, "ANDROID. SCORE. GAMES IN CYCLE", WorldTableSource::Web, WorldTableAndroid, "Android", WorldSelector::Score, false},
    {5, "WINDOWS. ONLINE TOURNAMENT", WorldTableSource::Tournament, 0, "Windows", WorldSelector::Score, false},
    {6, "WINDOWS. LOCAL GAMES WITH PC", WorldTableSource::LocalClub, 0, "Windows", WorldSelector::Score, false},
    {7, "WINDOWS. NET GAMES", WorldTableSource::NetClub, 0, "Windows", WorldSelector::Score, false},
}};

QString Text(const QByteArray& bytes) {
    const std::string utf8 = Cp1251ToUtf8(std::string_view(bytes.constData(), size_t(bytes.size())));
    return QString::fromStdString(utf8);
}

}  // namespace

const WorldTableInfo& DecoratedTable(int number) {
    // Numbers outside 1..7 fall back to table 3, the Windows web table.
    if (number < 1 || number > 7) number = 3;
    return kDecorated[size_t(number - 1)];
}

// Any game number other than Android or Account maps to the Windows entry.
const WorldTableInfo& PlainTable(int gid) {
    if (gid == WorldTableAndroid) return kDecorated[3];
    if (gid == WorldTableAccount) return kDecorated[1];
    return kDecorated[2];
}

// Only tables 2..4 are honoured on opening; for example, a remembered 6 opens on 3.
int TableOnOpen(int remembered) { return remembered >= 2 && remembered <= 4 ? remembered : 3; }

WorldSelection& RunSelection() {
    static WorldSelection selection;
    return selection;
}

QList<WorldRow> RowsOf(const TKavRecordTable& table) {
    QList<WorldRow> rows;
    for (const TKavRecord& e : table) {
        // Only a "#" nick with place 0 is skipped; a "#" row that has a real place is kept.
        if (e.Nick == QLatin1String("#") && e.Place == 0) continue;
        rows << WorldRow{e.Place, e.Country, e.R07, e.Nick, QString::number(e.Score)};
    }
    return rows;
}

WorldView ReadWebTable(const WebService& web, int gid, const QString& nick, const QString& city) {
    WorldView view;
    TKavRecordTable table;
    if (!ReadWorldTable(web, gid, table)) return view;
    view.Connected = true;
    view.Rows = RowsOf(table);
    // The size read happens only after the table read succeeded, and its result is taken as
    // returned.
    view.Size = ReadTableSize(web, gid);
    TKavRecordTable own;
    // Keeps at most five of the player's own rows. A failed own read leaves Own empty but the view
    // still counts as connected.
    if (ReadOwnResults(web, gid, nick, city, own)) view.Own = RowsOf(own).mid(0, 5);
    return view;
}

WorldView ReadAccountTable(const WebService& web) {
    WorldView view;
    TKavTop10Table table;
    if (!ReadClubTopTen(web, table)) return view;
    view.Connected = true;
    for (size_t i = 0; i < table.size(); ++i) {
        const TKavTop10& e = table[i];
        if (e.Nick == QLatin1String("#")) continue;
        // The place is the position in the table, counting skipped "#" slots, so skipped slots
        // leave gaps in the numbering. The rating is shown with two decimals.
        view.Rows << WorldRow{qint64(i + 1), e.Country, QString(e.Sex), e.Nick, QString::number(e.Rating, 'f', 2)};
    }
    return view;
}

WorldView ReadClubTable(const QString& clubPath) {
    WorldView view;
    ClubLines lines;
    if (!ReadClubLines(clubPath, lines)) return view;
    view.Connected = true;
    for (int k = 1; k <= 10; ++k) {
        // Rows 1..10 come from lines[5]..lines[14]. The nick is in the first 20 bytes and the
        // score in the next 6; both are converted from cp1251 and trimmed.
        const QByteArray& line = lines[size_t(k + 4)];
        view.Rows << WorldRow{k, QString(), QString(), Text(line.left(20)).trimmed(), Text(line.mid(20, 6)).trimmed()};
    }
    return view;
}

}  // namespace pelko
