/*
 * Turns a statistics record into ten display strings, builds the world result of a cycle from the
 * passport held in the settings, and cleans the nick typed for a like. PostCycleResult hands the
 * built result to WriteWorldResult.
 */
#include "world_posts.h"

namespace pelko {

const std::array<const char*, 10> kStatCaptions{
    "Number of starts",     "Number of unique starts",       "Likes",
    "Last Like",            "Games played with PC",          "Cycles played with PC",
    "Winning people (game with PC)", "Loss of people (game with PC)", "Games played Net",
    "Games played Online"};

// The order matches kStatCaptions: three counters, Stat4 as text for the last like, then
// StatX[0..5].
QStringList StatValues(const TKavStat& stat) {
    QStringList values{QString::number(stat.Stat1), QString::number(stat.Stat2), QString::number(stat.Stat3),
                       stat.Stat4};
    for (int i = 0; i < 6; ++i) values << QString::number(stat.StatX[size_t(i)]);
    return values;
}

WorldResult CycleResult(const TSettings& passport, qint64 score) {
    WorldResult r;
    r.Gid = 2;
    r.Nick = passport.Nick;
    r.City = passport.City;
    r.Country = passport.CountryCode;
    r.Score = score;
    // An empty sex is posted as "M".
    r.Sex = passport.Sex.isEmpty() ? QStringLiteral("M") : passport.Sex;
    return r;
}

std::optional<qint64> PostCycleResult(const WebService& web, const TSettings& passport, qint64 score) {
    return WriteWorldResult(web, CycleResult(passport, score));
}

// Surrounding spaces are removed first, then the nick is cut to 12 characters.
QString LikeNick(const QString& typed) { return typed.trimmed().left(kPassportNickLength); }

}  // namespace pelko
