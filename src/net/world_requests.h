// The world tables (results per game number, the chat board as table 100), the
// world statistics, and the plain pages of the service: news, playlist and the
// caller's public address.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "web_endpoints.h"

namespace pelko {

inline constexpr int ChatBoardTable = 100;
inline constexpr const char* ProgramVersion = "5.7f";

struct TKavRecord {
    qint64 RID = 0;
    qint64 GID = 0;
    qint64 Score = 0;
    QString Nick = QStringLiteral("#");
    QString Country = QStringLiteral("#");
    QString City = QStringLiteral("#");
    QString R07 = QStringLiteral("#");
    QString R08 = QStringLiteral("#");
    QString R09 = QStringLiteral("#");
    QString R10 = QStringLiteral("#*");
    qint64 Place = 0;
};
using TKavRecordTable = std::array<TKavRecord, 10>;

struct TKavStat {
    qint64 GID = 0;
    qint64 Stat1 = 0;  // starts
    qint64 Stat2 = 0;  // unique starts
    qint64 Stat3 = 0;  // likes
    QString Stat4 = QStringLiteral("#");  // nick of the last like
    std::array<qint64, 12> StatX{};
    qint64 StatY = 0;
    QString StatZ = QStringLiteral("#");
};

// read table (form B). The table is reset to its placeholders (GID = gid) first.
bool ReadWorldTable(const WebService& web, int gid, TKavRecordTable& table);
// read own results (form A): the player's results with that nick and city.
bool ReadOwnResults(const WebService& web, int gid, const QString& nick, const QString& city, TKavRecordTable& table);
// read table size (form B).
std::optional<qint64> ReadTableSize(const WebService& web, int gid);

struct WorldResult {
    int Gid = 2;
    QString Nick;
    QString City;
    QString Country;
    qint64 Score = 0;
    QString Sex = QStringLiteral("M");
    QString R9 = QStringLiteral("#");
    QString R10 = QStringLiteral("#");
    // Rated tables (302) take a completed cycle of the member's own record only:
    // the account's password travels with the result.
    QString Password;
};
// write result (form A): the place of the new result, nothing when not written.
std::optional<qint64> WriteWorldResult(const WebService& web, const WorldResult& result);

// read statistics (form B, statistics script).
bool ReadStatistics(const WebService& web, int gid, TKavStat& stat);
// count a start (form A): stat1 = 1, stat2 = 1 on a first start, else 0.
bool CountStart(const WebService& web, int gid, bool firstStart);
// like (form A): stat3 = 1, stat4 = the passport nick.
bool PostLike(const WebService& web, int gid, const QString& nick);
// add game counts (form A): R1..R12.
bool AddGameCounts(const WebService& web, int gid, const std::array<qint64, 12>& counts);

// The news number of a news page: the five characters after the first "KavNews"
// as a decimal number; 0 when the marker is missing or they are not a number.
int NewsNumberOfPage(const QString& page);
// Fetches the news page; 0 on any failure.
int ReadNewsNumber(const WebService& web);
// The lines of the music playlist page; empty on failure.
QStringList ReadPlaylist(const WebService& web);
// The caller's public address from get_ip.php, trimmed; empty on failure.
QString ReadPublicAddress(const WebService& web);
// The address of a file in the download area.
QString DownloadAddress(const WebService& web, const QString& fileName);

}  // namespace pelko
