/*
 * Paints each table widget into its QImage surface. Every paint starts by laying the table colour
 * and background under the widget's place, then draws one of several things on top: cards, a
 * speech strip, a score plate, the deal-info frame, chat lines or a seat timer. Card cells go
 * through DrawCardFace and DrawCardBack, which choose between the small outline-and-bitmap path
 * (picture class 1), the built-in deck rendered per cell, and loaded pictures rounded once into
 * ctx.ScaledCards. Text sizes come from CellFont, which caches one height ratio per face and
 * weight. PaintPlate alone keeps extra state: a `clean` copy of the freshly drawn plate that later
 * calls read back to blank single fields.
 */
#include "table_paint.h"

#include "builtin_cards.h"
#include "table_paint_furniture.h"
#include "table_paint_scale.h"

#include <QFontMetrics>
#include <QPainterPath>

namespace pelko {
namespace {

// These hand codes are checked before any card lookup. kNoCard draws nothing and kOutlineOnly
// draws an empty card outline.
const QString kNoCard = QStringLiteral("##");
const QString kOutlineOnly = QStringLiteral("No");

// A surface's size in the table's pixels (its pictures may hold more on a HiDPI screen).
QSize Logical(const QImage& surface) { return surface.deviceIndependentSize().toSize(); }
// The whole surface in logical pixels, used as the text box of the seat timer.
QRect LogicalRect(const QImage& surface) { return QRect(QPoint(0, 0), Logical(surface)); }

// A code counts as a real card only when it maps to a resource code, so "##", "No" and markers are
// never hidden behind a back.
bool IsRealCard(const QString& code) { return !CardResourceCodeOfText(code).isEmpty(); }

// Black outline of a small card cell, both end points of each side included.
void SmallOutline(QPainter& p, int x, int y) {
    // The sides stop two pixels short of each corner. The outline spans 71 x 96 pixels, with x+70
    // and y+95 as its last column and row, so the 69 x 94 picture drawn at (x+1, y+1) fits inside
    // it.
    p.setPen(Qt::black);
    p.drawLine(x + 2, y, x + 68, y);
    p.drawLine(x + 2, y + 95, x + 68, y + 95);
    p.drawLine(x, y + 2, x, y + 93);
    p.drawLine(x + 70, y + 2, x + 70, y + 93);
}

// A picture scaled to the cell with rounded corners (corner diameter s(8)).
QImage RoundedCell(const QImage& picture, const TablePaintContext& ctx) {
    const QSize cell = ctx.Cell;
    // Area-average scaling to the exact cell size; the result becomes the brush that fills the
    // rounded shape drawn from (0, 0).
    const QImage scaled = ScaleAreaAverage(picture, cell).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(cell, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps the corners outside the rounded rectangle see-through, so the
    // table shows past them.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(scaled));
    // The radius is half of s(8): at card scale 1.5, s(8) = 12 and r = 6.
    const double r = ctx.S(8) / 2.0;
    p.drawRoundedRect(QRectF(0, 0, cell.width(), cell.height()), r, r);
    return out;
}

// A face for a card the deck lacks: a plain card with its code.
QImage PlainFace(const QString& code, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    // A two-character code whose second character is one of the two given letters is painted dark
    // red, every other code black. The text cell is a quarter of the card's height.
    const bool red = code.size() == 2 && (code[1] == QChar(0x0447) || code[1] == QChar(0x0431));
    p.setPen(red ? QColor(190, 0, 0) : Qt::black);
    p.setFont(CellFont(QStringLiteral("DejaVu Sans"), size.height() / 4, true));
    p.drawText(img.rect(), Qt::AlignCenter, code);
    return img;
}

// Builds the rounded, cell-sized picture only on the first request for a key. The key holds no
// size, so ForgetScaled must empty the cache when the deck, back or cell changes.
QImage CachedCell(const QString& key, const QImage& picture, const TablePaintContext& ctx) {
    auto it = ctx.ScaledCards.constFind(key);
    if (it != ctx.ScaledCards.constEnd()) return *it;
    return *ctx.ScaledCards.insert(key, RoundedCell(picture, ctx));
}

// Centres text between left and right, with its top at y. The box is one line high, and
// TextDontClip lets wider text spill past the edges instead of being cut.
void DrawCentred(QPainter& p, int left, int right, int y, const QString& text) {
    const QFontMetrics fm(p.font());
    p.drawText(QRect(left, y, right - left, fm.height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}

}  // namespace

// The ratio is measured at 200 px and stored per face and weight ("|b" or "|r"). If that font's
// line height is 233 px, the ratio is about 0.858, so a 14-pixel cell gets pixel size
// RoundEven(12.02) = 12. A zero measured height falls back to ratio 1, and the result is never
// below 1 px.
QFont CellFont(const QString& face, int cellHeight, bool bold) {
    // The em size that gives a character cell of the wanted height, from the
    // face's proportions measured once at a large size (so heights scale evenly).
    static QHash<QString, double> emPerCell;
    const QString key = face + (bold ? QStringLiteral("|b") : QStringLiteral("|r"));
    auto it = emPerCell.constFind(key);
    if (it == emPerCell.constEnd()) {
        QFont probe(face);
        probe.setBold(bold);
        probe.setPixelSize(200);
        const int h = QFontMetrics(probe).height();
        it = emPerCell.insert(key, h > 0 ? 200.0 / h : 1.0);
    }
    QFont f(face);
    f.setBold(bold);
    f.setPixelSize(std::max(1, RoundEven(cellHeight * *it)));
    return f;
}

// Points are converted at 96 pixels per inch: 14 pt gives RoundEven(18.67) = 19 px, and 8 pt gives
// 11 px, with at least 1 px.
QFont PointFont(const QString& face, int pointSize, bool bold) {
    QFont f(face);
    f.setBold(bold);
    f.setPixelSize(std::max(1, RoundEven(pointSize * 96.0 / 72.0)));
    return f;
}

// The colour fill comes first, so the surface is fully defined even with no background or one that
// does not cover the place.
void EraseFromBackground(QImage& surface, const QRect& place, const TablePaintContext& ctx) {
    surface.fill(ctx.Colour);
    if (ctx.Background.isNull()) return;
    QPainter p(&surface);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Source mode copies the background's pixels as they are. The negative offset puts the
    // background's point at the widget's place onto the surface's origin, so the widget shows the
    // piece of table behind it.
    p.drawImage(QPoint(-place.left(), -place.top()), ctx.Background);
}

// The order of checks matters. Empty or "##" draws nothing, an "X" prefix is a marker looked up by
// its whole code, "No" draws an outline, and only then is the code resolved as a card; a code that
// does not resolve draws nothing.
void DrawCardFace(QPainter& p, int x, int y, const QString& code, const TablePaintContext& ctx) {
    if (code == kNoCard || code.isEmpty()) return;
    if (code.startsWith(QLatin1Char('X'))) {
        // A marker over the card just drawn, when the deck has a picture for it.
        const auto it = ctx.Cards.Faces.constFind(code);
        // A marker the deck has no picture for is skipped without drawing.
        if (it != ctx.Cards.Faces.constEnd()) p.drawImage(x, y, *it);
        return;
    }
    const bool small = ctx.Cards.PictureClass == 1;
    if (code == kOutlineOnly) {
        if (small) {
            SmallOutline(p, x, y);
            // Plots one pixel diagonally inside each open corner of the small outline, which gives
            // it bevelled corners.
            for (const QPoint c : {QPoint(x + 1, y + 1), QPoint(x + 69, y + 1), QPoint(x + 1, y + 94), QPoint(x + 69, y + 94)})
                p.drawPoint(c);
        } else {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            const double r = ctx.S(8) / 2.0;
            // The half-pixel offset and a size one pixel smaller keep the antialiased 1-pixel line
            // inside the cell.
            p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, ctx.Cell.width() - 1, ctx.Cell.height() - 1), r, r);
            p.restore();
        }
        return;
    }
    const QString resource = CardResourceCodeOfText(code);
    if (resource.isEmpty()) return;
    // Built-in faces are rendered for the size, pixel ratio and language instead of being scaled
    // from a bitmap. The small class keeps the 69 x 94 inner size inside the outline.
    if (ctx.Cards.BuiltinFaces) {
        // The program's own deck, drawn for this cell and screen in the language's letters.
        if (small) {
            SmallOutline(p, x, y);
            p.drawImage(QPointF(x + 1, y + 1), BuiltinCardFace(resource, {69, 94}, ctx.Dpr, ctx.Language));
        } else {
            p.drawImage(QPointF(x, y), BuiltinCardFace(resource, ctx.Cell, ctx.Dpr, ctx.Language, ctx.S(8) / 2.0));
        }
        return;
    }
    QImage face = ctx.Cards.Faces.value(resource);
    if (small) {
        SmallOutline(p, x, y);
        // A face the deck lacks is drawn as a plain card showing the code text.
        if (face.isNull()) face = PlainFace(code, {69, 94});
        p.drawImage(QRect(x + 1, y + 1, 69, 94), face);
        return;
    }
    if (face.isNull()) face = PlainFace(code, ctx.Cell);
    // Big classes go through the cache under the resource code, so each face is scaled and rounded
    // only once until ForgetScaled.
    p.drawImage(x, y, CachedCell(resource, face, ctx));
}

// Follows the same paths as DrawCardFace: a built-in back rendered per size, a small bitmap inside
// the outline, or a loaded back rounded through the cache.
void DrawCardBack(QPainter& p, int x, int y, const TablePaintContext& ctx) {
    if (ctx.Cards.BuiltinBack) {
        if (ctx.Cards.PictureClass == 1) {
            SmallOutline(p, x, y);
            p.drawImage(QPointF(x + 1, y + 1), BuiltinCardBack(ctx.Cards.BackPicture, {69, 94}, ctx.Dpr));
        } else {
            p.drawImage(QPointF(x, y), BuiltinCardBack(ctx.Cards.BackPicture, ctx.Cell, ctx.Dpr, ctx.S(8) / 2.0));
        }
        return;
    }
    QImage back = ctx.Cards.Back;
    if (back.isNull()) {
        // Without a back picture, a solid blue image of the class's size is drawn instead.
        back = QImage(ctx.Cards.PictureClass == 1 ? QSize(69, 94) : ctx.Cell, QImage::Format_ARGB32_Premultiplied);
        back.fill(QColor(30, 60, 140));
    }
    if (ctx.Cards.PictureClass == 1) {
        SmallOutline(p, x, y);
        p.drawImage(QRect(x + 1, y + 1, 69, 94), back);
        return;
    }
    // The back is cached under the empty string, a key no card resource code uses.
    p.drawImage(x, y, CachedCell(QString(), back, ctx));
}

// Erasing first removes cards that have left the hand since the last paint. The x positions come
// from HandFan over the surface's logical width.
void PaintHand(QImage& surface, const QRect& place, const HandCards& hand, bool showFaces,
               const TablePaintContext& ctx) {
    EraseFromBackground(surface, place, ctx);
    QPainter p(&surface);
    const std::vector<int> xs = HandFan(Logical(surface).width(), int(hand.Codes.size()), ctx.Cell.width());
    for (int i = 0; i < int(xs.size()); ++i) {
        const QString& code = hand.Codes[i];
        // With faces hidden, only real cards turn into backs. Other codes still draw as they are,
        // and no marker is drawn over a back.
        if (!showFaces && IsRealCard(code)) {
            DrawCardBack(p, xs[i], 0, ctx);
            continue;
        }
        DrawCardFace(p, xs[i], 0, code, ctx);
        // A missing marker entry counts as "#", so Markers may be shorter than Codes.
        const QString marker = i < hand.Markers.size() ? hand.Markers[i] : QStringLiteral("#");
        if (marker != QLatin1String("#")) DrawCardFace(p, xs[i], 0, QStringLiteral("X") + marker, ctx);
    }
}

int PaintSpeech(QImage& surface, const QRect& place, const QString& text, char colourCode,
                const TablePaintContext& ctx) {
    EraseFromBackground(surface, place, ctx);
    QString trimmed = text;
    while (!trimmed.isEmpty() && trimmed.back() == QLatin1Char(' ')) trimmed.chop(1);
    // Only trailing spaces are removed; leading spaces stay and count toward the width test. Empty
    // text returns 0 after the erase alone.
    if (trimmed.isEmpty()) return 0;

    // Colour codes other than b, g, r, y and o leave the text with no strip behind it.
    QString strip;
    switch (colourCode) {
    case 'b': strip = QStringLiteral("SPBlue"); break;
    case 'g': strip = QStringLiteral("SPGreen"); break;
    case 'r': strip = QStringLiteral("SPRed"); break;
    case 'y': strip = QStringLiteral("SPYellow"); break;
    case 'o': strip = QStringLiteral("SPFiolet"); break;
    default: break;  // no strip for other codes
    }
    QPainter p(&surface);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!strip.isEmpty()) {
        // At the small size on a 1:1 screen, the fixed furniture picture is drawn as it is.
        // Otherwise a picture rendered for the surface's logical size and pixel ratio is used, the
        // name with "B" being the large variant.
        if (ctx.Scale.IsSmall() && ctx.Dpr == 1) {
            p.drawImage(0, 0, TableFurniture(strip));
        } else {
            // The program's own strip, drawn for the caption's size and the screen.
            const QString name = ctx.Scale.IsSmall() ? strip : strip + QLatin1Char('B');
            p.drawImage(QPointF(0, 0), FurnitureAt(name, Logical(surface), ctx.Dpr));
        }
    }

    // Shrink the font until the text fits s(150).
    const QString& face = ctx.Fonts.FaceOf(FontRole::Serif);
    int base = 18;
    // Tries 18, 16 and 14 in turn and stops at the first regular font no wider than s(150); if
    // none fits, 14 is kept. The chosen size is then drawn bold, which was not itself measured.
    for (const int candidate : {18, 16, 14}) {
        base = candidate;
        const QFont f = CellFont(face, ctx.Fonts.FontSize(ctx.S(candidate), FontRole::Serif), false);
        if (QFontMetrics(f).horizontalAdvance(trimmed) <= ctx.S(150)) break;
    }
    const QFont bold = CellFont(face, ctx.Fonts.FontSize(ctx.S(base), FontRole::Serif), true);
    p.setFont(bold);
    p.setPen(Qt::white);
    p.setBackgroundMode(Qt::TransparentMode);
    const int textHeight = QFontMetrics(bold).height();
    // Vertical centring: a 20-pixel surface with 14-pixel text starts at RoundEven(3.0) = 3.
    // Horizontally, the text is centred across s(160).
    DrawCentred(p, 0, ctx.S(160), RoundEven((Logical(surface).height() - textHeight) / 2.0), trimmed);
    return base;
}

void PaintPlate(QImage& surface, QImage& clean, const QRect& place, int seat, const PlateRequest& r,
                const TablePaintContext& ctx) {
    const auto s = [&](double v) { return ctx.S(v); };
    // The plate frame is redrawn when asked, or when `clean` does not match the surface's size (on
    // the first paint or after a resize). `clean` then copies that bare plate.
    if (r.ShowBackground || clean.size() != surface.size()) {
        EraseFromBackground(surface, place, ctx);
        QPainter p(&surface);
        if (ctx.Scale.IsSmall() && ctx.Dpr == 1) {
            p.drawImage(0, 0, TableFurniture(QStringLiteral("TabloSm")));
        } else {
            const QString name = ctx.Scale.IsSmall() ? QStringLiteral("TabloSm") : QStringLiteral("TabloBg");
            p.drawImage(QPointF(0, 0), FurnitureAt(name, Logical(surface), ctx.Dpr));
        }
        // Only one painter may be active on an image at a time, so this one ends before the copy
        // and before the next painter opens.
        p.end();
        clean = surface.copy();
    }
    QPainter p(&surface);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Blanks a field by copying its s()-scaled base rectangle back from `clean`. The source
    // rectangle is multiplied by clean's device pixel ratio to address its physical pixels, and
    // Source mode replaces instead of blending.
    const auto restore = [&](int x, int y, int w, int h) {
        const QRect field(s(x), s(y), s(w), s(h));
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const qreal dpr = clean.devicePixelRatio();
        p.drawImage(QRectF(field), clean, QRectF(field.left() * dpr, field.top() * dpr, field.width() * dpr, field.height() * dpr));
        p.restore();
    };

    // Turn mark.
    if (r.TurnMark == 1 || r.TurnMark == 2) restore(15, 50, 35, 31);
    if (r.TurnMark == 1) {
        // Seat 3 gets the downward hand; every other seat gets the upward one.
        const QString handName = seat == 3 ? QStringLiteral("Hand_Down") : QStringLiteral("Hand_Up");
        if (ctx.Scale.IsSmall()) {
            // The small-size glyphs are scaled to 20 x 30 on first use and kept for the rest of
            // the run. On a screen whose ratio is not 1, a freshly rendered picture is drawn
            // instead.
            static QImage glyphUp, glyphDown;
            QImage& glyph = seat == 3 ? glyphDown : glyphUp;
            if (glyph.isNull()) glyph = ScaleAreaAverage(TableFurniture(handName), {20, 30});
            // Seat 3's glyph sits one pixel lower than the others.
            const QPoint at(22, seat == 3 ? 50 : 49);
            if (ctx.Dpr == 1) p.drawImage(at, glyph);
            else p.drawImage(QPointF(at), FurnitureAt(handName, {20, 30}, ctx.Dpr));
        } else {
            // Each edge is scaled on its own and the two are subtracted, so the box lines up with
            // the scaled positions of its edges.
            const QRect box(s(23), s(49), s(43) - s(23), s(79) - s(49));
            p.drawImage(QPointF(box.topLeft()), FurnitureAt(handName, box.size(), ctx.Dpr));
        }
    }

    const QString& decor = ctx.Fonts.FaceOf(FontRole::Decor);
    // Top number: the score.
    if (r.Top != kPlateLeave) {
        restore(15, 15, 125, 31);
        if (r.Top != kPlateErase) {
            QString text = QString::number(r.Top);
            QColor colour(255, 0, 255);
            // With SignedDisplay, a positive score gets a "+" and turns red; zero and negative
            // scores stay magenta.
            if (r.SignedDisplay && r.Top > 0) {
                text.prepend(QLatin1Char('+'));
                colour = QColor(255, 0, 0);
            }
            p.setFont(CellFont(decor, ctx.Fonts.FontSize(s(30), FontRole::Decor), false));
            p.setPen(colour);
            DrawCentred(p, 0, Logical(surface).width(), s(15), text);
        }
    }
    // Middle number: the deal's result.
    if (r.Middle != kPlateLeave) {
        restore(55, 50, 45, 31);
        if (r.Middle != kPlateErase) {
            p.setFont(CellFont(decor, ctx.Fonts.FontSize(s(20), FontRole::Decor), false));
            p.setPen(QColor(0, 0, 255));
            DrawCentred(p, 0, Logical(surface).width(), s(54), QString::number(r.Middle));
        }
    }
    // Pair: bid and place.
    if (r.PairLeft != kPlateLeave && r.PairRight != kPlateLeave) {
        restore(105, 50, 35, 31);
        if (r.PairLeft != kPlateErase && r.PairRight != kPlateErase) {
            // Only the first character of each number is shown: bid 12 and place 3 give "1:3", and
            // place 0 shows a blank. A bid below a non-zero place is drawn dark red, otherwise
            // dark blue.
            const QString left = QString::number(r.PairLeft).left(1);
            const QString right = r.PairRight == 0 ? QStringLiteral(" ") : QString::number(r.PairRight).left(1);
            const bool lost = r.PairRight != 0 && r.PairLeft < r.PairRight;
            p.setFont(PointFont(decor, s(14), false));
            p.setPen(lost ? QColor(128, 0, 0) : QColor(0, 0, 128));
            DrawCentred(p, s(105), s(141), s(51), left + QLatin1Char(':') + right);
        }
    }
    // The seat's win counter, in the top field's right corner.
    if (r.ShowSeatCounter && r.SeatCounter != 0) {
        restore(120, 15, 20, 20);
        p.setFont(PointFont(decor, s(8), false));
        p.setPen(QColor(0, 0, 255));
        DrawCentred(p, s(120), s(140), s(16), QString::number(r.SeatCounter));
    }
}

// Maps a game number into 1..perCycle. With perCycle 4, game 8 gives 4, game 9 gives 1 and game -1
// gives 3. A zero or negative cycle returns gameNo unchanged.
int CyclePosition(int gameNo, int perCycle) {
    if (perCycle <= 0) return gameNo;
    const int m = ((gameNo % perCycle) + perCycle) % perCycle;
    return m == 0 ? perCycle : m;
}

void PaintDealInfo(QImage& surface, const QRect& place, const QString& roundWord, int roundNo,
                   const QString& gameWord, int gameNo, const TablePaintContext& ctx) {
    EraseFromBackground(surface, place, ctx);
    QPainter p(&surface);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (ctx.Scale.IsSmall()) {
        p.drawImage(QPointF(0, 0), ctx.Dpr == 1 ? TableFurniture(QStringLiteral("RamkaBBSm"))
                                                : FurnitureAt(QStringLiteral("RamkaBBSm"), Logical(surface), ctx.Dpr));
    } else {
        p.drawImage(QPointF(0, 0), FurnitureAt(QStringLiteral("RamkaBBBg"), Logical(surface), ctx.Dpr));
    }
    p.setBackgroundMode(Qt::TransparentMode);
    const QFont font = CellFont(ctx.Fonts.FaceOf(FontRole::Decor), ctx.Fonts.FontSize(ctx.S(24), FontRole::Decor), false);
    const int w = Logical(surface).width();
    // A long word (in some languages) gets a smaller font rather than run over the frame.
    const int room = w - 2 * ctx.S(8);
    auto drawWord = [&](int y, const QString& word) {
        QFont f = font;
        while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(word) > room) f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
        DrawCentred(p, 0, w, y, word);
        p.setFont(font);
    };
    p.setFont(font);
    p.setPen(QColor(0, 0, 255));
    drawWord(ctx.S(25), roundWord);
    DrawCentred(p, 0, w, ctx.S(45), QString::number(roundNo));
    p.setPen(QColor(0, 128, 0));
    drawWord(ctx.S(80), gameWord);
    DrawCentred(p, 0, w, ctx.S(100), QString::number(gameNo));
}

// The chat font is a serif cell s(14) high, not passed through ctx.Fonts.FontSize as the other
// texts are.
QFont ChatFont(const TablePaintContext& ctx) {
    return CellFont(ctx.Fonts.FaceOf(FontRole::Serif), ctx.S(14), false);
}

// While the text is wider than maxWidth, chops characters from the end, at most 12, then appends
// "..." if anything was cut. The result can still be wider than maxWidth, since the dots are not
// measured.
QString ShortenChatText(const QString& text, const QFont& font, int maxWidth) {
    const QFontMetrics fm(font);
    QString line = text;
    int removed = 0;
    while (removed < 12 && !line.isEmpty() && fm.horizontalAdvance(line) > maxWidth) {
        line.chop(1);
        ++removed;
    }
    return removed > 0 ? line + QStringLiteral("...") : line;
}

void AddChatLine(ChatLines& lines, int senderSeat, const QString& message, const TablePaintContext& ctx) {
    // The message's first character is dropped before shortening to s(85) pixels.
    const QString text = ShortenChatText(message.mid(1), ChatFont(ctx), ctx.S(85));
    // Fills the first slot whose Seat is 0. When all four are taken, the lines move up one slot
    // and the new line goes last. A line stored with seat 0 counts as free and is not painted.
    for (ChatLine& line : lines) {
        if (line.Seat == 0) {
            line = {text, senderSeat};
            return;
        }
    }
    for (size_t i = 0; i + 1 < lines.size(); ++i) lines[i] = lines[i + 1];
    lines.back() = {text, senderSeat};
}

void PaintChat(QImage& surface, const QRect& place, const ChatLines& lines, const TablePaintContext& ctx) {
    EraseFromBackground(surface, place, ctx);
    QPainter p(&surface);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (ctx.Scale.IsSmall()) {
        p.drawImage(QPointF(0, 0), ctx.Dpr == 1 ? TableFurniture(QStringLiteral("RamkaERSm"))
                                                : FurnitureAt(QStringLiteral("RamkaERSm"), Logical(surface), ctx.Dpr));
    } else {
        p.drawImage(QPointF(0, 0), FurnitureAt(QStringLiteral("RamkaERBg"), Logical(surface), ctx.Dpr));
    }
    const QFont font = ChatFont(ctx);
    p.setFont(font);
    const QColor colours[5] = {Qt::black, QColor(128, 0, 0), QColor(0, 0, 128), QColor(0, 128, 0), QColor(128, 128, 0)};
    const QFontMetrics fm(font);
    // Line j is drawn at baseline s(14*j + 3) plus the ascent, so at scale 1 the first line sits
    // at 17 + ascent. The seat number, clamped to 0..4, picks the colour.
    for (int j = 1; j <= 4; ++j) {
        const ChatLine& line = lines[j - 1];
        if (line.Seat == 0) continue;
        p.setPen(colours[std::clamp(line.Seat, 0, 4)]);
        p.drawText(ctx.S(20), ctx.S(14 * j + 3) + fm.ascent(), line.Text);
    }
}

void PaintSeatTimer(QImage& surface, const QRect& place, int value, const TablePaintContext& ctx) {
    EraseFromBackground(surface, place, ctx);
    // -1 only erases. Values below 8 show a red dial with yellow digits; the rest show a yellow
    // dial with red digits.
    if (value == -1) return;
    const bool red = value < 8;
    QPainter p(&surface);
    p.drawImage(QPointF(0, 0), FurnitureAt(red ? QStringLiteral("GTimerR") : QStringLiteral("GTimerY"), Logical(surface), ctx.Dpr));
    p.setFont(CellFont(ctx.Fonts.FaceOf(FontRole::Serif), ctx.Fonts.FontSize(ctx.S(18), FontRole::Serif), true));
    p.setPen(red ? QColor(255, 255, 0) : QColor(255, 0, 0));
    p.drawText(LogicalRect(surface), Qt::AlignCenter, QString::number(value));
}

}  // namespace pelko
