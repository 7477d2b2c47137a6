#include "rated_figures.h"

namespace pelko {

TKavGame StartRecord(const TKavGame& read) {
    TKavGame g = read;
    const double before = static_cast<double>(read.Kon);  // n - 1
    const double n = before + 1.0;
    g.Kon = read.Kon + 1;
    g.Rating = (before * (read.Rating - before / 25.0) - 1000.0) / n + n / 25.0;
    g.KonL = 0;
    g.Score = 0;
    return g;
}

TKavGame EndRecord(const TKavGame& read, const TKavGame& local, qint64 result, qint64 totalAfter) {
    TKavGame g = read;
    if (g.Kon <= 0) {
        // The record reads back with Kon 0: its start record was lost or the record was
        // reset on the service. Dividing by its Kon would divide by zero, so this game
        // counts as the record's first (Kon 1); the copy kept from before the start
        // belongs to the record that is gone, so the cycle starts with this game too.
        g.Kon = 1;
        g.Rating = 1.0 / 25.0 + static_cast<double>(result);
        g.KonL = 1;
        g.Score = result;
        return g;
    }
    const double k = static_cast<double>(g.Kon);
    g.Rating = k / 25.0 + (1000.0 + k * (read.Rating - k / 25.0) + static_cast<double>(result)) / k;
    // The start record sent KonL and Score as 0; the cycle counts from the local copy.
    if (local.KonL + 1 > 24) {
        if (totalAfter > g.Best) g.Best = totalAfter;
        g.Sessions = read.Sessions + 1;
        g.KonL = 0;
        g.Score = 0;
    } else {
        g.KonL = local.KonL + 1;
        g.Score = totalAfter;
    }
    return g;
}

qint64 AwardKavsForPlace(qint64 place) {
    if (place == 1) return 25;
    if (place >= 2 && place <= 10) return 10;
    return 0;
}

}  // namespace pelko
