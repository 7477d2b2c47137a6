/*
 * Picks the table colour from a fixed seven-entry table; the graphics-package violet is checked
 * first, so it wins over both the picture and the index.
 */
#include "table_colour.h"

namespace pelko {

QRgb TableColour(int backgroundColour, int backgroundPicture, bool fromGraphicsPackage) {
    if (fromGraphicsPackage) return qRgb(120, 0, 200);
    static constexpr QRgb kColours[7] = {qRgb(0, 128, 0),   qRgb(128, 0, 0), qRgb(128, 64, 0), qRgb(128, 128, 0),
                                         qRgb(0, 128, 128), qRgb(0, 0, 128), qRgb(128, 0, 128)};
    if (backgroundPicture == 0 || backgroundColour < 0 || backgroundColour > 6) return kColours[0];
    return kColours[backgroundColour];
}

}  // namespace pelko
