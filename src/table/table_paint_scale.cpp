/*
 * Resizes pictures in two independent ways. One is a hand-written bilinear resampler that reads
 * ARGB32 scan lines and blends four neighbouring pixels per channel. The other is an
 * area-averaging scale that passes the work to Qt's smooth transformation. Neither keeps any state
 * between calls.
 */
#include "table_paint_scale.h"

#include <cmath>

namespace pelko {

QImage ScaleBilinear(const QImage& source, QSize target) {
    // If either side has a width or height of 1 or less, the source comes back unchanged, so the
    // divisions by the target size below never divide by zero.
    if (source.width() <= 1 || source.height() <= 1 || target.width() <= 1 || target.height() <= 1) return source;
    // Converting to ARGB32 first lets every scan line be read as QRgb values, whatever format the
    // source had.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(target, QImage::Format_ARGB32);
    const int sw = src.width(), sh = src.height();
    for (int y = 0; y < target.height(); ++y) {
        // Example: sh = 11 and a target height of 5 give y = 3 → sy = 3 * 10 / 5 = 6.0, so y0 = 6,
        // y1 = 7, fy = 0. Since y < H, sy always stays below sh - 1.
        const double sy = double(y) * (sh - 1) / target.height();
        const int y0 = int(std::floor(sy));
        const int y1 = std::min(y0 + 1, sh - 1);
        const double fy = sy - y0;
        const auto* row0 = reinterpret_cast<const QRgb*>(src.constScanLine(y0));
        const auto* row1 = reinterpret_cast<const QRgb*>(src.constScanLine(y1));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            const double sx = double(x) * (sw - 1) / target.width();
            const int x0 = int(std::floor(sx));
            const int x1 = std::min(x0 + 1, sw - 1);
            const double fx = sx - x0;
            // These are the top-left, top-right, bottom-left and bottom-right neighbours of the
            // sample point.
            const QRgb p00 = row0[x0], p10 = row0[x1], p01 = row1[x0], p11 = row1[x1];
            // mix takes a channel extractor such as qRed. It blends along x on both rows, then
            // along y, and rounds to the nearest integer. Alpha is blended like any other channel,
            // because ARGB32 is not premultiplied.
            const auto mix = [&](int (*ch)(QRgb)) {
                const double top = ch(p00) * (1 - fx) + ch(p10) * fx;
                const double bottom = ch(p01) * (1 - fx) + ch(p11) * fx;
                return int(std::lround(top * (1 - fy) + bottom * fy));
            };
            dst[x] = qRgba(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha));
        }
    }
    return out;
}

QImage ScaleAreaAverage(const QImage& source, QSize target) {
    // A target of the same size, or an empty one, returns the source untouched.
    if (source.size() == target || target.isEmpty()) return source;
    // Qt's smooth transformation averages the covered source area when shrinking
    // and interpolates when enlarging.
    return source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace pelko
