// Where the two calendar pictures sit on the menu screen, from the table scale.
#pragma once

#include <QRect>

namespace pelko {

struct CalendarPlaces {
    QRect Left;   // ImCalL: the date
    QRect Right;  // ImCalR: the year and today's holidays
};

// With the table scale sx, sy: left round(150·sx) + round(30·(sx − 1)) and
// round(550·sx) + round(30·(sx − 1)), top round(95·sy) + round(50·(sy − 1)), both
// 60 x 100 at every window size. Halves round to even.
CalendarPlaces CalendarPlacesFor(double sx, double sy);

}  // namespace pelko
