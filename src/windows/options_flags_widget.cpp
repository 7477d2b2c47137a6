/*
 * Supplies the small flag icons of the Options window's lists. CardFaceFlag maps a card-face index
 * to a language, DrawnFlag paints a simple flag image for a language, and RedTransparent makes the
 * pure red pixels of a supplied flag picture transparent. The Options pages pass a loaded flag
 * picture through RedTransparent and fall back to DrawnFlag when the picture is null.
 */
#include "options_flags_widget.h"

#include "lang.h"

#include <QPainter>

namespace pelko {

// The language each card-face name is listed with (its small flag).
int CardFaceFlag(int deck) {
    // Ranges by deck index: up to 28 English (negatives included), 29..31 German, 32..39 Russian,
    // 40 French, 41..44 Spanish, 45 Chinese, 46 Italian, and 47 or more Czech. For example, deck
    // 41 gives Spanish.
    if (deck <= 28) return kEnglish;
    if (deck <= 31) return kGerman;
    if (deck <= 39) return kRussian;
    if (deck == 40) return kFrench;
    if (deck <= 44) return kSpanish;
    if (deck == 45) return kChinese;
    if (deck == 46) return kItalian;
    return kCzech;
}

// A flag drawn by the program for when no flag picture is given: the stripes of the
// language's country, 22 x 14.
QImage DrawnFlag(int language, QSize size) {
    QImage flag(size, QImage::Format_ARGB32);
    flag.fill(Qt::white);
    QPainter p(&flag);
    const int w = size.width(), h = size.height();
    // Splits the height into n bands with integer division so the bands cover every row. For h =
    // 14 and three colours the tops are 0, 4 and 9, and the heights are 4, 5 and 5.
    auto hStripes = [&](std::initializer_list<QColor> colours) {
        int i = 0;
        const int n = static_cast<int>(colours.size());
        for (const QColor& c : colours) {
            p.fillRect(0, h * i / n, w, h * (i + 1) / n - h * i / n, c);
            ++i;
        }
    };
    auto vStripes = [&](std::initializer_list<QColor> colours) {
        int i = 0;
        const int n = static_cast<int>(colours.size());
        for (const QColor& c : colours) {
            p.fillRect(w * i / n, 0, w * (i + 1) / n - w * i / n, h, c);
            ++i;
        }
    };
    switch (language) {
        case kEnglish:
            p.fillRect(flag.rect(), QColor(1, 33, 105));
            // Each cross band is one fifth of the side plus one pixel. On 22 x 14 that is a band 3
            // px tall at y 5 and a band 5 px wide at x 8.
            p.fillRect(0, h * 2 / 5, w, h / 5 + 1, QColor(200, 16, 46));
            p.fillRect(w * 2 / 5, 0, w / 5 + 1, h, QColor(200, 16, 46));
            break;
        case kRussian: hStripes({Qt::white, QColor(0, 57, 166), QColor(213, 43, 30)}); break;
        case kGerman: hStripes({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}); break;
        case kFrench: vStripes({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}); break;
        case kSpanish: hStripes({QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}); break;
        case kChinese:
            p.fillRect(flag.rect(), QColor(222, 41, 16));
            p.setBrush(QColor(255, 222, 0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(w * 0.22, h * 0.3), h * 0.16, h * 0.16);
            break;
        case kItalian: vStripes({QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}); break;
        case kCzech: {
            hStripes({Qt::white, QColor(215, 20, 26)});
            p.setBrush(QColor(17, 69, 126));
            p.setPen(Qt::NoPen);
            const QPointF tri[3] = {{0, 0}, {w / 2.0, h / 2.0}, {0, double(h)}};
            p.drawPolygon(tri, 3);
            break;
        }
        case kJapanese:
            p.setBrush(QColor(188, 0, 45));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(w / 2.0, h / 2.0), h * 0.3, h * 0.3);
            break;
        case kKorean:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(205, 46, 58));
            p.drawPie(QRectF(w / 2.0 - h * 0.25, h * 0.25, h * 0.5, h * 0.5), 0, 180 * 16);
            p.setBrush(QColor(0, 71, 160));
            p.drawPie(QRectF(w / 2.0 - h * 0.25, h * 0.25, h * 0.5, h * 0.5), 180 * 16, 180 * 16);
            break;
        // Any other language value keeps the plain white fill, which is still framed below.
        default: break;
    }
    // A one-pixel grey frame is drawn last, over every flag.
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    return flag;
}

// Pure red pixels of the flag pictures are see-through.
QImage RedTransparent(QImage image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) == 0xff0000) line[x] = 0;
    }
    return image;
}

}  // namespace pelko
