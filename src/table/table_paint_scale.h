// Resampling used by the table and the card button.
#pragma once

#include <QImage>
#include <QSize>

namespace pelko {

// Bilinear scaling of a picture with alpha: target pixel (x, y) samples the source
// at x * (sw - 1) / W, y * (sh - 1) / H and blends the 2 x 2 neighbours by the
// fractional parts, each channel rounded. Pictures or targets of width or height
// 1 or less are returned unchanged.
QImage ScaleBilinear(const QImage& source, QSize target);

// Area-averaging resampling (for card faces drawn at a size other than their own).
QImage ScaleAreaAverage(const QImage& source, QSize target);

}  // namespace pelko
