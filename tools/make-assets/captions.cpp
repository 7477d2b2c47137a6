// Captions with the game's name, club captions, window captions and ribbons.
#include "drawing.h"

#include <QRadialGradient>
#include <QtMath>

namespace assets {

namespace {

// Four UTF-8 strings per language: the game's name, the line under it and the two club captions.
struct LanguageTexts {
    const char* Title;
    const char* Subtitle;
    const char* Elite;
    const char* Net;
};

// In picture-language order: Eng Rus Deu Fra Spa Chi Ita Cze.
const LanguageTexts kTexts[8] = {
    {"Pelko", "The card game", "Elite Club", "Network Game"},
    {"Пелко", "Карточная игра", "Элитный клуб", "Сетевая игра"},
    {"Pelko", "Das Kartenspiel", "Elite-Klub", "Netzwerkspiel"},
    {"Pelko", "Le jeu de cartes", "Club d'élite", "Jeu en réseau"},
    {"Pelko", "El juego de cartas", "Club de élite", "Juego en red"},
    {"佩尔科", "纸牌游戏", "精英俱乐部", "网络游戏"},
    {"Pelko", "Il gioco di carte", "Club d'élite", "Gioco in rete"},
    {"Pelko", "Karetní hra", "Elitní klub", "Síťová hra"},
};

// Index 5 is the Chinese entry in kTexts, so it alone gets a CJK font.
const char* TitleFont(int language) { return language == 5 ? "Noto Serif CJK SC" : "C059"; }

QFont TitleFace(int language, int px) {
    QFont f = Font(TitleFont(language), px, true);
    // Every language except index 5 is set in italic.
    if (language != 5) f.setItalic(true);
    return f;
}

// Gold lettering with a deep red edge and a soft shadow.
void GoldText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font, qreal edge) {
    QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    // Centred horizontally by advance width; the baseline sits so that ascent minus descent is
    // centred, e.g. height 96, ascent 80, descent 20 gives top + 78.
    const qreal x = rect.left() + (rect.width() - w) / 2;
    const qreal y = rect.top() + (rect.height() + fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    // The text becomes a path so it can be stroked and filled in three passes: an offset shadow, a
    // dark red stroke 2*edge wide whose outer half shows as the rim, then the gold fill.
    path.addText(QPointF(x, y), font, text);
    p.save();
    p.translate(edge * 0.8, edge * 0.8);
    p.setPen(QPen(QColor(0, 0, 0, 90), edge * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(path);
    p.restore();
    p.setPen(QPen(colour::RedDark, edge * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The gradient runs from the top of the ascent down to the baseline, pale at the top and dark
    // gold at the foot.
    QLinearGradient g(0, y - fm.ascent(), 0, y);
    g.setColorAt(0, QColor(255, 246, 190));
    g.setColorAt(0.5, colour::Gold);
    g.setColorAt(1, colour::GoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

// A ribbon banner with folded tails.
void Ribbon(QPainter& p, const QRectF& r, const QColor& tone) {
    // Each tail is half the height; the left one spans from a quarter of the way down to the
    // bottom, is 1.6 tails wide and is notched at 0.6 tail, at 62% of the height.
    const qreal tail = r.height() * 0.5;
    QPainterPath left, right;
    left.moveTo(r.left(), r.top() + r.height() * 0.25);
    left.lineTo(r.left() + tail * 1.6, r.top() + r.height() * 0.25);
    left.lineTo(r.left() + tail * 1.6, r.bottom());
    left.lineTo(r.left(), r.bottom());
    left.lineTo(r.left() + tail * 0.6, r.top() + r.height() * 0.62);
    left.closeSubpath();
    // Translating by left+right and scaling x by -1 maps x to left + right - x, mirroring the tail
    // about the rectangle's centre.
    right = QTransform().translate(r.left() + r.right(), 0).scale(-1, 1).map(left);
    p.setPen(QPen(tone.darker(220), 1.2));
    p.setBrush(tone.darker(150));
    p.drawPath(left);
    p.drawPath(right);
    // The body lies between the tails in the upper 78% of the height and is drawn after them,
    // covering their inner ends.
    const QRectF body(r.left() + tail, r.top(), r.width() - 2 * tail, r.height() * 0.78);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, tone.lighter(140));
    g.setColorAt(0.5, tone);
    g.setColorAt(1, tone.darker(140));
    p.setBrush(g);
    QPainterPath band;
    band.moveTo(body.topLeft());
    // Both long edges bow upward by 12% of the body height through a quadratic control point,
    // giving the arch.
    band.quadTo(QPointF(body.center().x(), body.top() - body.height() * 0.12), body.topRight());
    band.lineTo(body.bottomRight());
    band.quadTo(QPointF(body.center().x(), body.bottom() - body.height() * 0.12), body.bottomLeft());
    band.closeSubpath();
    p.drawPath(band);
    p.setPen(QPen(colour::Gold, std::max(1.0, r.height() / 40)));
    p.setBrush(Qt::NoBrush);
    // The gold line is the outline of the band shifted 6% down and clipped to the band; the pen is
    // at least 1 pixel, otherwise height/40.
    p.drawPath(QTransform().translate(0, r.height() * 0.06).map(QPainterPath(band)).intersected(band));
}

QImage TitleCaption(int language) {
    QImage image = Canvas(800, 140);
    QPainter p;
    Begin(p, image);
    Ribbon(p, QRectF(120, 78, 560, 58), colour::Red);
    // Four suits to both sides of the name.
    for (int s = 0; s < 4; ++s) {
        DrawPip(p, s, QPointF(70 + s * 34, 46), 26);
        DrawPip(p, 3 - s, QPointF(628 + s * 34, 46), 26);
    }
    // Drawn after the ribbon and pips, so the name lies over them; only the subtitle sits on the
    // ribbon.
    GoldText(p, QRectF(0, -4, 800, 96), QString::fromUtf8(kTexts[language].Title), TitleFace(language, 82), 3);
    // Language 5 takes a CJK sans face for the subtitle; the others use a serif.
    OutlinedText(p, QRectF(160, 80, 480, 44), QString::fromUtf8(kTexts[language].Subtitle),
                 Font(language == 5 ? "Noto Sans CJK SC" : "DejaVu Serif", 24, true), colour::Ivory,
                 colour::RedDark, 1.5);
    p.end();
    return image;
}

QImage ClubCaption(const QString& text, int language, const QColor& tone) {
    QImage image = Canvas(700, 80);
    QPainter p;
    Begin(p, image);
    Ribbon(p, QRectF(20, 8, 660, 70), tone);
    // The same ribbon shape serves both club captions; the colour tone is the only thing that
    // differs.
    OutlinedText(p, QRectF(80, 6, 540, 54), text, TitleFace(language, 38), colour::GoldLight, colour::Ink, 2);
    p.end();
    return image;
}

// A window caption: a gilded plaque of the given width, 64 high.
QImage WindowCaption(int w) {
    QImage image = Canvas(w, 64);
    QPainter p;
    Begin(p, image);
    // The plaque is inset 4 pixels; a thin gold line runs 6 pixels inside it, and a pip sits 26
    // pixels from each end, suit 3 on the left and suit 0 on the right.
    Panel(p, QRectF(4, 8, w - 8, 48), 20, colour::Red.lighter(115), colour::RedDark, colour::Gold, 3);
    p.setPen(QPen(colour::GoldLight, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 13, w - 20, 38), 15, 15);
    for (int side = 0; side < 2; ++side)
        DrawPip(p, side ? 0 : 3, QPointF(side ? w - 26 : 26, 32), 18);
    p.end();
    return image;
}

QImage Scroll(int w, int h) {
    QImage image = Canvas(w, h);
    QPainter p;
    Begin(p, image);
    // The roll is 6% of the width, so a 450-wide scroll gets a 27-pixel roll and a sheet inset by
    // that much on every side.
    const qreal roll = w * 0.06;
    QLinearGradient paper(0, 0, w, 0);
    paper.setColorAt(0, QColor(236, 214, 166));
    paper.setColorAt(0.5, QColor(250, 238, 204));
    paper.setColorAt(1, QColor(230, 206, 158));
    p.setPen(QPen(QColor(150, 110, 60), 1.5));
    p.setBrush(paper);
    p.drawRect(QRectF(roll, roll, w - 2 * roll, h - 2 * roll));
    for (int end = 0; end < 2; ++end) {
        // End 0 is the top roller at 0.2 roll and end 1 the bottom one at h - 1.6 roll; each is
        // 1.4 rolls tall with red caps at both ends.
        const qreal y = end ? h - roll * 1.6 : roll * 0.2;
        QLinearGradient rg(0, y, 0, y + roll * 1.4);
        rg.setColorAt(0, QColor(200, 170, 120));
        rg.setColorAt(0.5, QColor(252, 240, 210));
        rg.setColorAt(1, QColor(170, 130, 80));
        p.setBrush(rg);
        p.drawRoundedRect(QRectF(roll * 0.4, y, w - roll * 0.8, roll * 1.4), roll * 0.7, roll * 0.7);
        p.setBrush(colour::RedDark);
        p.drawEllipse(QPointF(roll * 0.4, y + roll * 0.7), roll * 0.4, roll * 0.7);
        p.drawEllipse(QPointF(w - roll * 0.4, y + roll * 0.7), roll * 0.4, roll * 0.7);
    }
    p.setPen(QPen(QColor(170, 130, 70, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    // A faint inner border inset 1.6 rolls at the sides and 2 rolls at the top and bottom.
    p.drawRect(QRectF(roll * 1.6, roll * 2, w - roll * 3.2, h - roll * 4));
    p.end();
    return image;
}

QImage Title() {
    QImage image = Canvas(600, 160);
    QPainter p;
    Begin(p, image);
    // Fanned cards behind the name.
    for (int i = 0; i < 5; ++i) {
        p.save();
        // The pivot (300, 200) lies below the canvas, so turning from -36 to +36 degrees in
        // 18-degree steps fans the cards, drawn 196 above the pivot at 50×68.
        p.translate(300, 200);
        p.rotate(-36 + i * 18);
        // The suit cycles with i % 4, so the fifth card repeats the first suit.
        QImage card = CardFace(8, i % 4, 69, 94, DefaultDesign());
        p.drawImage(QRectF(-25, -196, 50, 68), card);
        p.restore();
    }
    // The name is always set in language 0's face, whatever the language.
    GoldText(p, QRectF(0, 40, 600, 110), "Pelko", TitleFace(0, 96), 4);
    p.end();
    return image;
}

}  // namespace

void DrawCaptions(AssetSink& sink) {
    for (int language = 0; language < 8; ++language) {
        // kPictureLanguages must list languages in kTexts order, since one index picks both the
        // suffix and the texts.
        const QString suffix = kPictureLanguages[language];
        sink.Png("Cap" + suffix, TitleCaption(language));
        sink.Png("Elite" + suffix, ClubCaption(QString::fromUtf8(kTexts[language].Elite), language, colour::Navy));
        sink.Png("Net__" + suffix, ClubCaption(QString::fromUtf8(kTexts[language].Net), language, colour::Felt));
    }
    sink.Png("GTitle", Title());
    sink.Png("GSvitok", Scroll(450, 570));
    // Six plaque widths give GCap150 up to GCap610.
    for (int w : {150, 280, 300, 430, 550, 610}) sink.Png("GCap" + QString::number(w), WindowCaption(w));
    const QSize ribbons[] = {{200, 100}, {220, 150}, {280, 90}, {300, 100}, {360, 100}, {380, 120}, {590, 116}};
    for (QSize s : ribbons) {
        QImage image = Canvas(s.width(), s.height());
        QPainter p;
        Begin(p, image);
        Ribbon(p, QRectF(2, s.height() * 0.2, s.width() - 4, s.height() * 0.6), colour::Red);
        p.end();
        // Heights are padded to three digits, so 280×90 becomes "GLenta280x090"; the ribbon fills
        // the middle 60% of the height with a 2-pixel margin at each side.
        sink.Png(QString("GLenta%1x%2").arg(s.width()).arg(s.height(), 3, 10, QChar('0')), image);
    }
}

}  // namespace assets
