// Card faces inside packages are stored with an elliptical area colour-inverted;
// the loader inverts the same area back. Inverting twice gives the picture back
// bit for bit, so make-assets and the loader share this one routine.
#pragma once

#include <QImage>
#include <QRect>

namespace pelko {

// The ellipse's bounding box (left, top, right, bottom; right and bottom are
// exclusive) for a picture class and deck shape group. The boxes reach past the
// right edge of the pictures; only the part inside is touched.
struct EllipseBox {
    int Left, Top, Right, Bottom;
};
EllipseBox FaceEllipse(int pictureClass, bool wideDeck);

// Replaces the colour of every pixel inside the ellipse (outline included) by its
// bitwise complement; alpha is kept. Works on Format_ARGB32 / RGB32 pictures
// (others are converted to ARGB32 first).
void InvertEllipse(QImage& image, const EllipseBox& box);

}  // namespace pelko
