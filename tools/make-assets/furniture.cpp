// Table furniture, speech strips and the pieces of the card button.
#include "drawing.h"
#include "furniture_art.h"

#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace assets {

namespace {

// The colour rows the card button paints its body with at the standard
// heights 30, 45 and 60 (pieces 29, 44 and 59 pixels high); the pieces here
// are drawn from the same rows so that caps and body meet without a seam.
const std::vector<QRgb>& BodyRows(int pieceHeight) {
    static const std::vector<QRgb> k29{
        0x800000, 0x110000, 0x875B5B, 0xE8ADAD, 0xDFA3A3, 0xD79999, 0xCF9191, 0xC88888, 0xC27F7F, 0xBC7575,
        0xB86C6C, 0xB46363, 0xB25959, 0xB05050, 0x982424, 0x880000, 0x900000, 0x990000, 0xA10000, 0xAA0000,
        0xB20000, 0xBB0000, 0xC30000, 0xCC0000, 0xD40000, 0xDD0000, 0xE50000, 0xEE0000, 0x800000};
    static const std::vector<QRgb> k44{
        0x800000, 0x0B0000, 0x845D5D, 0xEFB4B4, 0xE9AFAF, 0xE3A9A9, 0xDDA2A2, 0xD79C9C, 0xD29696, 0xCE9090, 0xC98B8B,
        0xC48585, 0xC17F7F, 0xBD7979, 0xBA7373, 0xB76D6D, 0xB56767, 0xB26161, 0xB25B5B, 0xB05555, 0xB04F4F, 0xAF4A4A,
        0x992222, 0x880000, 0x8D0000, 0x930000, 0x990000, 0x9E0000, 0xA40000, 0xAA0000, 0xAF0000, 0xB50000, 0xBB0000,
        0xC00000, 0xC60000, 0xCC0000, 0xD10000, 0xD70000, 0xDD0000, 0xE30000, 0xE80000, 0xEE0000, 0xF40000, 0x800000};
    static const std::vector<QRgb> k59{
        0x800000, 0x090000, 0x835E5E, 0xF3B7B7, 0xEDB2B2, 0xE8AEAE, 0xE4A9A9, 0xE0A5A5, 0xDB9F9F, 0xD69C9C,
        0xD29797, 0xCE9393, 0xCA8E8E, 0xC78A8A, 0xC48686, 0xC18181, 0xBE7D7D, 0xBD7878, 0xB97474, 0xB76F6F,
        0xB56B6B, 0xB46666, 0xB16161, 0xB05D5D, 0xAF5959, 0xAE5454, 0xAD5050, 0xAC4B4B, 0xAC4747, 0x962121,
        0x840000, 0x880000, 0x8C0000, 0x900000, 0x940000, 0x990000, 0x9D0000, 0xA10000, 0xA50000, 0xAA0000,
        0xAE0000, 0xB20000, 0xB60000, 0xBB0000, 0xBF0000, 0xC30000, 0xC80000, 0xCC0000, 0xD00000, 0xD40000,
        0xD90000, 0xDD0000, 0xE10000, 0xE50000, 0xEA0000, 0xEE0000, 0xF20000, 0xF60000, 0x800000};
    return pieceHeight <= 29 ? k29 : (pieceHeight <= 44 ? k44 : k59);
}

// A capsule of height h across width w whose ends are half ellipses cap wide,
// filled row by row from the button's body rows; pieces are cut from it. The
// alternative set adds a white rim.
QImage Capsule(int w, int h, int cap, bool alternative) {
    const std::vector<QRgb>& rows = BodyRows(h);
    QImage fill(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const QRgb c = rows[std::min<size_t>(y, rows.size() - 1)] | 0xFF000000u;
        for (int x = 0; x < w; ++x) fill.setPixel(x, y, c);
    }
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addEllipse(QRectF(0, 0, 2 * cap, h));
    shape.addEllipse(QRectF(w - 2 * cap, 0, 2 * cap, h));
    shape.addRect(QRectF(cap, 0, w - 2 * cap, h));
    shape = shape.simplified();
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    p.setClipPath(shape);
    p.drawImage(0, 0, fill);
    if (alternative) {
        p.setClipping(false);
        p.setPen(QPen(QColor(250, 250, 250), h / 14.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    p.end();
    return image;
}

}  // namespace

void DrawFurniture(AssetSink& sink) {
    const struct { const char* Name; int W, H; } pieces[] = {
        {"TabloSm", 155, 95},   {"TabloBg", 310, 190},   {"Hand_Up", 40, 60},      {"Hand_Down", 40, 60},
        {"Hand_Left", 60, 40},  {"Hand_Right", 60, 40},  {"GTimerY", 50, 50},      {"GTimerR", 50, 50},
        {"RamkaERSm", 130, 90}, {"RamkaERBg", 260, 180}, {"RamkaBBSm", 120, 150}, {"RamkaBBBg", 240, 300},
        {"RamkaAc", 330, 55},   {"SPBlue", 160, 20},     {"SPGreen", 160, 20},     {"SPRed", 160, 20},
        {"SPYellow", 160, 20},  {"SPFiolet", 160, 20},   {"SPBlueB", 320, 40},     {"SPGreenB", 320, 40},
        {"SPRedB", 320, 40},    {"SPYellowB", 320, 40},  {"SPFioletB", 320, 40}};
    for (const auto& piece : pieces) sink.Png(piece.Name, FurniturePicture(piece.Name, piece.W, piece.H));
}

void DrawButtons(AssetSink& sink) {
    const struct { int H, Cap; } classes[] = {{29, 8}, {44, 13}, {59, 17}};
    for (bool alternative : {false, true})
        for (const auto& c : classes) {
            const QString set = QString(alternative ? "Q" : "R") + QString::number(c.H);
            const QImage capsule = Capsule(c.Cap * 2 + 40, c.H, c.Cap, alternative);
            sink.Png(set + "_L", capsule.copy(0, 0, c.Cap, c.H));
            sink.Png(set + "_R", capsule.copy(capsule.width() - c.Cap, 0, c.Cap, c.H));
            sink.Png(set + "_2", capsule.copy(capsule.width() / 2 - 1, 0, 2, c.H));
            sink.Png(set + "_T", capsule.copy(c.Cap + 4, 0, 16, c.H));
        }
}

}  // namespace assets
