/*
 * Recolours red-drawn pictures pixel by pixel. Swap rearranges or mixes the red, green and blue
 * channels for a style, and LightenRgb then moves each channel towards white. RecolourImage
 * applies either the plain rule or the Nata rule to every pixel of an ARGB32 copy. Alpha always
 * passes through unchanged.
 */
#include "recolour.h"

#include "table_layout.h"

#include <cmath>
#include <cstdlib>

namespace pelko {
namespace {

// Keeps mixed values inside a channel's 0..255 range.
int Clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

QRgb Swap(QRgb rgb, TColorSB style) {
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb), a = qAlpha(rgb);
    switch (style) {
    case TColorSB::DRed: return rgb;
    case TColorSB::DGreen: return qRgba(g, r, b, a);
    case TColorSB::DBlue: return qRgba(b, r, r, a);
    case TColorSB::DNavy: return qRgba(b, g, r, a);
    case TColorSB::DYellow: return qRgba(r, r, b, a);
    case TColorSB::DViolet: return qRgba(r, g, r, a);
    case TColorSB::DOrang:
        // Only pixels whose red exceeds both other channels change. Example: (200, 50, 100) gives
        // b2 = 70 and green = 70 + 0.4*130 = 122, so the result is (200, 122, 70).
        if (g < r && b < r) {
            const int b2 = RoundEven(0.7 * b);
            return qRgba(r, Clamp(b2 + RoundEven(0.4 * std::abs(r - b2))), b2, a);
        }
        return rgb;
    case TColorSB::DCards: return qRgba(RoundEven(0.7 * r), 0, r, a);
    }
    return rgb;
}

}  // namespace

QRgb LightenRgb(QRgb rgb, int light) {
    if (light == 0) return rgb;
    // Example: light 50 moves a channel of 100 to 100 + 155*0.5 = 177.5, which RoundEven then
    // rounds.
    const auto up = [light](int v) { return Clamp(RoundEven(v + (255 - v) * light / 100.0)); };
    return qRgba(up(qRed(rgb)), up(qGreen(rgb)), up(qBlue(rgb)), qAlpha(rgb));
}

QRgb RecolourRgb(QRgb rgb, TColorSB style, int light) { return LightenRgb(Swap(rgb, style), light); }

QRgb RecolourNataRgb(QRgb rgb, TColorSB style, int light) {
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    // Distance from pure red (255, 0, 0) in RGB space; anything under 180 counts as a body pixel.
    const double distance = std::sqrt(double((r - 255) * (r - 255) + g * g + b * b));
    const bool body = distance < 180.0;
    if (!body) return style == TColorSB::DCards ? rgb : Swap(rgb, style);
    if (style == TColorSB::DCards)
        return LightenRgb(qRgba(RoundEven(0.6 * r), RoundEven(0.7 * g), r, qAlpha(rgb)), light);
    return RecolourRgb(rgb, style, light);
}

QImage RecolourImage(const QImage& image, TColorSB style, int light, bool nata) {
    // DRed with no lightening changes no pixel, so the input is returned as it is.
    if (style == TColorSB::DRed && light == 0) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = nata ? RecolourNataRgb(line[x], style, light) : RecolourRgb(line[x], style, light);
    }
    return out;
}

}  // namespace pelko
