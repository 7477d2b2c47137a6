// Data the world tests post to a fresh service: results in tables 2 and 102, two
// club members with rated records and completed cycles in table 302, and likes and
// game counts in the statistics of game 2.
#pragma once

#include "account_requests.h"
#include "startup_checks.h"
#include "world_requests.h"

#include <QString>

namespace pelko::testing {

struct WorldPost {
    int Gid;
    const char* Nick;
    const char* City;
    const char* Country;
    const char* Sex;
    qint64 Score;
};

inline const WorldPost kWorldPosts[] = {
    {2, "Anna", "Paris", "1-016", "W", 1200},  {2, "Boris", "Omsk", "1-001", "M", 1500},
    {2, "Anna", "Paris", "1-016", "W", 900},   {102, "Droid", "Rome", "1-020", "M", 700},
};

inline WorldResult ResultOf(const WorldPost& p) {
    WorldResult r;
    r.Gid = p.Gid;
    r.Nick = QString::fromUtf8(p.Nick);
    r.City = QString::fromUtf8(p.City);
    r.Country = QString::fromUtf8(p.Country);
    r.Sex = QString::fromUtf8(p.Sex);
    r.Score = p.Score;
    return r;
}

// A member with a completed rated cycle of `score` in table 302 and `rating` in
// the club's rating top ten.
inline bool AddRatedMember(const WebService& web, const QString& nick, const QString& city, double rating,
                           qint64 score) {
    TKavUser u;
    u.Nick = nick;
    u.Pw = QStringLiteral("secret1");
    u.City = city;
    u.Country1 = QStringLiteral("Russia");
    u.Country2 = QStringLiteral("1-001");
    u.EMail = QStringLiteral("a@b");
    u.DateR = QStringLiteral("12.12.2026");
    if (RegisterAccount(web, u) != RegisterResult::Created) return false;
    TKavGame g;
    g.Kon = 25;
    g.Sessions = 1;
    g.Rating = rating;
    if (!WriteGameRecord(web, nick, u.Pw, g)) return false;
    WorldResult r;
    r.Gid = 302;
    r.Nick = nick;
    r.City = city;
    r.Country = QStringLiteral("1-001");
    r.Score = score;
    r.Password = u.Pw;
    return WriteWorldResult(web, r).has_value();
}

// Everything above; false when the service refused a part.
inline bool SeedWorld(const WebService& web) {
    for (const WorldPost& p : kWorldPosts)
        if (!WriteWorldResult(web, ResultOf(p))) return false;
    if (!AddRatedMember(web, QStringLiteral("Ruler"), QStringLiteral("Kazan"), 12.5, 800)) return false;
    if (!AddRatedMember(web, QStringLiteral("Second"), QStringLiteral("Tula"), 3.25, 300)) return false;
    StatisticsStep won;
    won.GamesPlayed = 1;
    won.AmountWon = 30;
    StatisticsStep lost;
    lost.GamesPlayed = 1;
    lost.AmountLost = 10;
    for (const StatisticsStep& s : {won, lost, lost, lost})
        if (!PostGameCounts(web, s)) return false;
    return CountStart(web, 2, true);
}

}  // namespace pelko::testing
