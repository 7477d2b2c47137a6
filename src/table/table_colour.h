// The table colour: what shows where no background picture covers the table.
#pragma once

#include <QRgb>

namespace pelko {

// By background colour index 0..6 (green, maroon, brown, olive, teal, navy,
// purple); green when there is no background picture (picture 0) or the index is
// out of range; violet when the background comes from the graphics package.
QRgb TableColour(int backgroundColour, int backgroundPicture, bool fromGraphicsPackage);

}  // namespace pelko
