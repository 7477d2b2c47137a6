// Colour styles of the card button. Its picture pieces are drawn in red; every
// other style is produced by swapping and mixing the channels at paint time, and
// a lightening percentage moves each channel towards white.
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

namespace pelko {

enum class TColorSB { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };

// One colour of a red-based picture or gradient row under style `style` with
// lightening `light` (0..100 percent). Alpha is kept.
QRgb RecolourRgb(QRgb rgb, TColorSB style, int light);

// The same for the alternative ("Nata") piece set: pixels far from red (distance
// 180 or more) keep their colour under DCards and are never lightened; under
// DCards the body pixels take their own mix.
QRgb RecolourNataRgb(QRgb rgb, TColorSB style, int light);

// Lightening alone: each channel v becomes round(v + (255 - v) * light / 100).
QRgb LightenRgb(QRgb rgb, int light);

// Recolours a whole picture (ARGB32); returns it unchanged when there is
// nothing to do (DRed without lightening).
QImage RecolourImage(const QImage& image, TColorSB style, int light, bool nata);

}  // namespace pelko
