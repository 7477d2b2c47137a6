// The tables of the world top-ten viewer. The decorated look offers seven tables
// by button number; the plain look offers the three web tables by game number.
// Every read here blocks and is meant to run off the window thread; each returns
// what the viewer shows, with `Connected` false when the service did not answer.
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "world_requests.h"

namespace pelko {

// The game numbers of the web tables.
inline constexpr int WorldTableWindows = 2;
inline constexpr int WorldTableAndroid = 102;
inline constexpr int WorldTableAccount = 302;

enum class WorldTableSource { AccountTopTen, Web, Tournament, LocalClub, NetClub };
// The row of the kind selector a table marks.
enum class WorldSelector { Score = 0, Rating = 1, Games = 2 };

struct WorldTableInfo {
    int Number = 3;             // button 1..7
    const char* Title = "";     // the words of the table's caption
    WorldTableSource Source = WorldTableSource::Web;
    int Gid = 0;                // web tables only
    const char* Icon = "";      // "Account48", "Android" or "Windows"
    WorldSelector Selector = WorldSelector::Score;
    bool ByAccount = false;     // own results by the account instead of the passport
};

// Button 1..7; any other number gives table 3.
const WorldTableInfo& DecoratedTable(int number);
// The plain look's tables by game number (2, 102, 302); another number gives 2.
const WorldTableInfo& PlainTable(int gid);
// The table a window opening with `remembered` shows: 2, 3 and 4 stay, the rest
// give 3.
int TableOnOpen(int remembered);

// The selections of the run: the decorated look's button number and the plain
// look's game number.
struct WorldSelection {
    int Decorated = 3;
    int PlainGid = WorldTableWindows;
};
WorldSelection& RunSelection();

struct WorldRow {
    qint64 Place = 0;
    QString Country;  // country code "1-016", "#" when unknown
    QString Sex;      // "M" or another letter
    QString Nick;
    QString Score;    // as shown
};

struct WorldView {
    bool Connected = false;
    QList<WorldRow> Rows;              // up to ten
    std::optional<qint64> Size;        // "Number of games" (web tables)
    QList<WorldRow> Own;               // the player's first five results (web tables)
};

// A web table with its size and the results of `nick` and `city` in it.
WorldView ReadWebTable(const WebService& web, int gid, const QString& nick, const QString& city);
// The club top ten of the account script: rating with two decimals.
WorldView ReadAccountTable(const WebService& web);
// Lines 6..15 of a club file: name (columns 1..20) and score (columns 21..26),
// numbered 1 to 10. Not connected when the file cannot be read.
WorldView ReadClubTable(const QString& clubPath);

// The rows of a read table: the filled entries in order.
QList<WorldRow> RowsOf(const TKavRecordTable& table);

}  // namespace pelko
