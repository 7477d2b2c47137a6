// What the statistics window shows and what the world windows post: the ten
// statistics rows, the result of a finished cycle under the passport, and the like.
// The requests block; the windows run them off the window thread.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "settings.h"
#include "world_requests.h"

namespace pelko {

// The captions of the ten statistics rows (each shown with ":" after it).
extern const std::array<const char*, 10> kStatCaptions;
// The ten values of a statistics record: Stat1..Stat4 and StatX 1..6.
QStringList StatValues(const TKavStat& stat);

// The result of a finished cycle under the passport: table 2, nick, city, country
// code, score and sex.
WorldResult CycleResult(const TSettings& passport, qint64 score);
// Posts it; the place, nothing when it was not written.
std::optional<qint64> PostCycleResult(const WebService& web, const TSettings& passport, qint64 score);

// The longest nick the passport takes.
inline constexpr int kPassportNickLength = 12;
// The nick asked for a like: trimmed and cut to the passport's length.
QString LikeNick(const QString& typed);

}  // namespace pelko
