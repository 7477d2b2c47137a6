/*
 * Builds the fixed ellipse box for each picture class and deck shape group, and flips the colour
 * bits of the pixels inside that ellipse, so two calls with the same box restore a picture
 * exactly.
 */
#include "face_ellipse.h"

namespace pelko {

EllipseBox FaceEllipse(int pictureClass, bool wideDeck) {
    if (pictureClass == 1) return {10, 10, 84, 59};
    return {10, 10, 188, wideDeck ? 136 : 116};
}

void InvertEllipse(QImage& image, const EllipseBox& box) {
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
    const double rx = (box.Right - box.Left) / 2.0, ry = (box.Bottom - box.Top) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    // Clipping the box to the image keeps every scanLine access inside the picture, although the
    // boxes run past its right edge.
    const int y0 = std::max(box.Top, 0), y1 = std::min(box.Bottom, image.height());
    const int x0 = std::max(box.Left, 0), x1 = std::min(box.Right, image.width());
    for (int y = y0; y < y1; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            // A pixel counts as inside when its centre (x + 0.5, y + 0.5), scaled by the radii,
            // lies within the unit circle.
            if (dx * dx + dy * dy <= 1.0) line[x] ^= 0x00FFFFFFu;
        }
    }
}

}  // namespace pelko
