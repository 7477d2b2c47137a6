/*
 * Places the two calendar pictures from the table scale. At sx 1.5 and sy 1.2, the left one sits
 * at x 225 + 15 = 240 and y 114 + 10 = 124.
 */
#include "calendar_layout.h"

#include "calendar_pictures.h"

#include <cmath>

namespace pelko {

namespace {
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

CalendarPlaces CalendarPlacesFor(double sx, double sy) {
    const int top = Round(95 * sy) + Round(50 * (sy - 1));
    const int shift = Round(30 * (sx - 1));
    return {QRect(Round(150 * sx) + shift, top, kCalendarPictureWidth, kCalendarPictureHeight),
            QRect(Round(550 * sx) + shift, top, kCalendarPictureWidth, kCalendarPictureHeight)};
}

}  // namespace pelko
