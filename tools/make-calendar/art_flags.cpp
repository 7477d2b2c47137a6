// Flags on a pole: Russia, the United States, Spain, France, Germany, England.
#include "art_parts.h"

namespace pelko::art {

namespace {

// Each band's share is its weight divided by the sum of all weights, so Spanish weights {1, 2, 1}
// give a total of 4 and the yellow band half of the height. Each band is drawn 0.05 wider than its
// share so that neighbouring bands overlap slightly and no gap shows at fractional edges.
void Stripes(QPainter& p, double w, double h, std::initializer_list<std::pair<QColor, double>> bands, bool vertical) {
    double total = 0;
    for (const auto& b : bands) total += b.second;
    double at = 0;
    p.setPen(Qt::NoPen);
    for (const auto& b : bands) {
        const double size = (vertical ? w : h) * b.second / total;
        p.setBrush(b.first);
        if (vertical)
            p.drawRect(QRectF(at, 0, size + 0.05, h));
        else
            p.drawRect(QRectF(0, at, w, size + 0.05));
        // The position advances by the unpadded size, so the 0.05 overlap does not add up from
        // band to band.
        at += size;
    }
}

}  // namespace

void PaintRussianFlag(QPainter& p) {
    DrawFlagOnPole(p, [](QPainter& c, double w, double h) {
        Stripes(c, w, h, {{QColor(255, 255, 255), 1}, {QColor(0, 57, 166), 1}, {QColor(213, 43, 30), 1}}, false);
    });
}

void PaintUsaFlag(QPainter& p) {
    DrawFlagOnPole(p, [](QPainter& c, double w, double h) {
        const QColor red(178, 34, 52), white(255, 255, 255);
        c.setPen(Qt::NoPen);
        // Even indexes are red, so stripes 0 and 12, the top and bottom ones, are red, and 7 of
        // the 13 stripes are red.
        for (int i = 0; i < 13; ++i) {
            c.setBrush(i % 2 ? white : red);
            c.drawRect(QRectF(0, h * i / 13.0, w, h / 13.0 + 0.05));
        }
        // The canton is 7/13 of the height, so it covers stripes 0 through 6 exactly, and 42% of
        // the width.
        const double cw = w * 0.42, ch = h * 7 / 13.0;
        c.setBrush(QColor(60, 59, 110));
        c.drawRect(QRectF(0, 0, cw, ch));
        c.setBrush(white);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                // The stars form 4 rows of 5, 20 in all, and each star sits at the centre of its
                // cell. For example, column 0 of row 0 is at (cw/10, ch/8).
                const double x = cw * (col + 0.5 + (row % 2) * 0.0) / 5.0, y = ch * (row + 0.5) / 4.0;
                c.drawPath(StarPath(QPointF(x, y), 1.35, 0.55, 5));
            }
    });
}

void PaintSpanishFlag(QPainter& p) {
    DrawFlagOnPole(p, [](QPainter& c, double w, double h) {
        // With weights 1:2:1, the yellow band runs from h/4 to 3h/4.
        Stripes(c, w, h, {{QColor(198, 11, 30), 1}, {QColor(255, 196, 0), 2}, {QColor(198, 11, 30), 1}}, false);
        // A small crest on the yellow band.
        c.setPen(Qt::NoPen);
        c.setBrush(QColor(170, 20, 30));
        // The crest parts use fixed sizes in pixels, anchored at (0.22 w, 0.36 h). Only the anchor
        // scales with the flag.
        c.drawRoundedRect(QRectF(w * 0.22, h * 0.36, 5, 7), 1.5, 1.5);
        c.setBrush(QColor(230, 160, 0));
        // The top strip is 1.6 high and ends exactly at the shield's top edge, so it sits directly
        // on the shield.
        c.drawRect(QRectF(w * 0.22 + 1.2, h * 0.36 - 1.6, 2.6, 1.6));
        c.setBrush(QColor(140, 140, 150));
        // The side bars are 1.2 wide with a gap of 0.6 on each side. The left bar spans -1.8 to
        // -0.6 from the shield's x, and the right bar starts at 5.6, which is the shield's width
        // of 5 plus 0.6.
        c.drawRect(QRectF(w * 0.22 - 1.8, h * 0.36, 1.2, 7));
        c.drawRect(QRectF(w * 0.22 + 5.6, h * 0.36, 1.2, 7));
    });
}

void PaintFrenchFlag(QPainter& p) {
    DrawFlagOnPole(p, [](QPainter& c, double w, double h) {
        // Because vertical is true, the bands run left to right, with the blue band at x = 0.
        Stripes(c, w, h, {{QColor(0, 35, 149), 1}, {QColor(255, 255, 255), 1}, {QColor(237, 41, 57), 1}}, true);
    });
}

void PaintGermanFlag(QPainter& p) {
    DrawFlagOnPole(p, [](QPainter& c, double w, double h) {
        Stripes(c, w, h, {{QColor(20, 20, 20), 1}, {QColor(221, 0, 0), 1}, {QColor(255, 206, 0), 1}}, false);
    });
}

void PaintEnglishFlag(QPainter& p) {
    DrawFlagOnPole(p, [](QPainter& c, double w, double h) {
        // fillRect ignores the pen and brush. Each cross arm is 6 wide and centred, for example
        // from h/2 - 3 to h/2 + 3.
        c.fillRect(QRectF(0, 0, w, h), QColor(255, 255, 255));
        c.fillRect(QRectF(0, h / 2 - 3, w, 6), QColor(206, 17, 36));
        c.fillRect(QRectF(w / 2 - 3, 0, 6, h), QColor(206, 17, 36));
    });
}

}  // namespace pelko::art
