/*
 * Paints TKavCardsButton entirely by itself. RenderFace builds the capsule image from red pieces
 * (built-in pictures, or ones drawn from the gradient rows), recoloured by style and lightening.
 * DrawItem places that face, the caption in a font fitted by CaptionFontFor, then the OnDrawButton
 * hook and the focus mark. The setters store a property and request a repaint, and paintEvent
 * turns the button's pressed, disabled and focus state into a DrawItem call. Drawn pieces are
 * cached per name in a static hash, and ShareCaptionSize makes a group of buttons use one caption
 * pixel size.
 */
#include "kav_cards_button_widget.h"

#include "table_layout.h"
#include "table_paint_scale.h"
#include "table_pictures.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pelko {
namespace {

// The gradient tables store 24-bit colours with a zero alpha byte, so this is ORed in before
// painting.
constexpr QRgb kOpaque = 0xFF000000u;

// A piece drawn from the gradient rows of its height: a capsule end for the caps,
// a two-pixel column for the body.
QImage DrawnPiece(int rows, char kind) {
    // A piece has one row per gradient entry, so the standard height is rows + 1. For example
    // "R29_L" gives 29 rows, height 30 and cap width 8.
    const int standard = rows + 1;
    const std::vector<QRgb>& colours = GradientRows(standard);
    const int capWidth = ClassCapWidth(HeightClass(standard));
    const int w = kind == '2' ? 2 : capWidth;
    QImage img(w, rows, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Each capsule end is half an ellipse: the horizontal radius is the cap width and the vertical
    // radius is half the rows. For 'L' the centre lies on the piece's right edge, and for other
    // kinds it lies on the left edge.
    const double rx = capWidth, ry = rows / 2.0;
    for (int y = 0; y < rows; ++y) {
        const QRgb c = colours[y] | kOpaque;
        for (int x = 0; x < w; ++x) {
            // The body column '2' and kind 'T' are filled solid, with no edge coverage.
            if (kind == '2' || kind == 'T') {
                img.setPixel(x, y, c);
                continue;
            }
            // Coverage of the pixel by the capsule end, 4 x 4 samples.
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
                    const double dx = kind == 'L' ? (rx - px) / rx : px / rx;
                    const double dy = (py - ry) / ry;
                    if (dx <= 0 || dx * dx + dy * dy <= 1.0) ++inside;
                }
            // Alpha is proportional to the samples inside: 8 of 16 gives 127 and all 16 give 255.
            // Pixels with no sample inside stay transparent.
            if (inside) img.setPixel(x, y, (c & 0xFFFFFFu) | (QRgb(inside * 255 / 16) << 24));
        }
    }
    return img;
}

QColor Opaque(QRgb rgb) { return QColor::fromRgb(rgb | kOpaque); }

}  // namespace

// Built-in pictures win. Otherwise the piece is drawn once and kept in a function-local hash for
// the rest of the run. Characters 1 and 2 of the name give the row count ("R44_R" gives 44), and
// the last character gives the kind. An empty name gives 0 rows of kind '2'.
QImage ButtonPiece(const QString& name) {
    QImage img = BuiltinPicture(name);
    if (!img.isNull()) return img;
    static QHash<QString, QImage> drawn;
    auto it = drawn.find(name);
    if (it == drawn.end()) {
        const int rows = name.mid(1, 2).toInt();
        const char kind = name.isEmpty() ? '2' : name.back().toLatin1();
        it = drawn.insert(name, DrawnPiece(rows, kind));
    }
    return *it;
}

TKavCardsButton::TKavCardsButton(QWidget* parent) : TKavCardsButton(QString(), parent) {}

TKavCardsButton::TKavCardsButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // The starting size matches the default height class D30.
    resize(100, 30);
    // Everything the button shows is painted here; the parent shows through the
    // transparent corners of the capsule.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
}

void TKavCardsButton::SetColorSB(TColorSB v) {
    // Returning early on an unchanged value spares a repaint.
    if (v == colorSB_) return;
    colorSB_ = v;
    update();
}

void TKavCardsButton::SetColorMouse(const QColor& c) {
    colorMouse_ = c;
    update();
}

void TKavCardsButton::SetLightFont(bool v) {
    lightFont_ = v;
    update();
}

void TKavCardsButton::SetGrayDis(bool v) {
    grayDis_ = v;
    update();
}

void TKavCardsButton::SetHeightSB(THeightSB v) {
    // Even with the same class, a button whose height has drifted from 30/45/60 is resized back.
    if (v == heightSB_ && height() == HeightOf(v)) return;
    heightSB_ = v;
    resize(width(), HeightOf(v));
    update();
}

void TKavCardsButton::SetKLightSB(int v) {
    // Clamping comes before the comparison, so 150 is stored as 100 and a later 120 changes
    // nothing.
    v = std::clamp(v, 0, 100);
    if (v == kLightSB_) return;
    kLightSB_ = v;
    update();
}

void TKavCardsButton::SetKontur(bool v) {
    kontur_ = v;
    update();
}

void TKavCardsButton::SetSmooth(bool v) {
    smooth_ = v;
    update();
}

void TKavCardsButton::SetNata(bool v) {
    nata_ = v;
    update();
}

QColor TKavCardsButton::FontColor() const { return palette().color(QPalette::ButtonText); }

// The colour lives in the palette's ButtonText role, which is where FontColor reads it back.
// setPalette also raises PaletteChange, which changeEvent repaints on.
void TKavCardsButton::SetFontColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, c);
    setPalette(p);
    update();
}

void TKavCardsButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    update();
}

void TKavCardsButton::SetLayout(TButtonLayout l) {
    layout_ = l;
    update();
}

void TKavCardsButton::SetMargin(int m) {
    margin_ = m;
    update();
}

// Returns a premultiplied image, transparent where nothing is drawn, and blank when w <= 0 or h <=
// 1. Every piece is h - 1 tall, so the bottom row always stays transparent.
QImage TKavCardsButton::RenderFace(int w, int h, int light) const {
    QImage face(w, h, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    if (w <= 0 || h <= 1) return face;
    const int heightClass = HeightClass(h);
    const bool standard = heightClass != 0;
    const QString set = PieceSet(h, nata_);
    const int q = CapWidth(h);
    const auto recolour = [&](const QImage& piece) { return RecolourImage(piece, colorSB_, light, nata_); };

    QPainter p(&face);
    // Caps: stretched at the standard heights, otherwise scaled smoothly.
    const auto drawCap = [&](const QString& suffix, int x) {
        QImage cap = recolour(ButtonPiece(set + suffix));
        const QRect target(x, 0, q, h - 1);
        // Only non-standard heights with smooth_ set go through ScaleBilinear; in every other case
        // QPainter stretches the piece into the target rectangle.
        if (!standard && smooth_) {
            p.drawImage(target.topLeft(), ScaleBilinear(cap, target.size()));
        } else {
            p.drawImage(target, cap);
        }
    };
    drawCap(QStringLiteral("_L"), 0);
    // The right cap covers columns w - q - 1 to w - 2, which leaves the last column unpainted.
    drawCap(QStringLiteral("_R"), w - q - 1);

    // Body.
    if (!standard || colorSB_ == TColorSB::DCards || nata_) {
        const QImage body = recolour(ButtonPiece(set + QStringLiteral("_2")));
        p.drawImage(QRect(q, 0, w - 2 * q, h - 1), body);
    } else {
        const std::vector<QRgb>& rows = GradientRows(h);
        const int cap = ClassCapWidth(heightClass);
        // Bounded by both the row count and the table size, so a shorter table cannot be overrun.
        for (int i = 1; i <= h - 1 && i <= int(rows.size()); ++i) {
            p.setPen(Opaque(RecolourRgb(rows[i - 1] | kOpaque, colorSB_, light)));
            // The line's end point is not painted.
            p.drawLine(cap, i - 1, w - cap - 2, i - 1);
        }
    }

    // Glyph, vertically centred.
    if (!glyph_.isNull()) {
        const int gw = glyph_.width(), gh = glyph_.height();
        // For example h = 30 with a glyph 15 high gives (30 - 15 - 1) / 2 = 7.
        const int gy = RoundEven((h - gh - 1) / 2.0);
        int gx = GlyphLeft(h);
        if (layout_ == TButtonLayout::GlyphRight) gx = w - GlyphLeft(h) - gw;
        // The top and bottom layouts only centre horizontally; the vertical centring above still
        // applies.
        if (layout_ == TButtonLayout::GlyphTop || layout_ == TButtonLayout::GlyphBottom) gx = (w - gw) / 2;
        p.drawPixmap(gx, gy, glyph_);
    }
    return face;
}

// With a margin, the room is the width minus the caption indent minus 2; without one, it is the
// width minus h / 2. The font shrinks one pixel at a time down to 6, or half a point at a time
// down to 5 when it is sized in points (pixelSize() is then -1), for at most 40 steps. If the room
// is 0 or less, the font comes back unchanged.
QFont TKavCardsButton::CaptionFontFor(int w, int h) const {
    int textWidth = w;
    if (margin_ >= 0) textWidth -= CaptionIndent(h, glyph_.isNull() ? 0 : glyph_.width());
    // A caption longer than the button (a long word in some languages) is drawn in a
    // smaller size rather than cut at both ends.
    QFont captionFont = font();
    const int room = textWidth - (margin_ >= 0 ? 2 : h / 2);
    for (int guard = 0; guard < 40 && room > 0 && QFontMetrics(captionFont).horizontalAdvance(text()) > room; ++guard) {
        if (captionFont.pixelSize() > 6)
            captionFont.setPixelSize(captionFont.pixelSize() - 1);
        else if (captionFont.pointSizeF() > 5)
            captionFont.setPointSizeF(captionFont.pointSizeF() - 0.5);
        else
            break;
    }
    return captionFont;
}

// Takes the smallest positive fitted pixel size across the buttons. Point-sized fonts report -1
// and are skipped, and if none is positive, or the list is empty, no font changes. Each setFont
// raises FontChange, so every button repaints.
void ShareCaptionSize(const std::vector<TKavCardsButton*>& buttons) {
    int pixels = 0;
    for (TKavCardsButton* b : buttons) {
        const int fitted = b->CaptionFont().pixelSize();
        if (fitted > 0 && (pixels == 0 || fitted < pixels)) pixels = fitted;
    }
    if (pixels <= 0) return;
    for (TKavCardsButton* b : buttons) {
        QFont f = b->font();
        f.setPixelSize(pixels);
        b->setFont(f);
    }
}

void TKavCardsButton::DrawItem(QPainter& painter, const QRect& rect, ButtonDrawState state) {
    const int w = rect.width(), h = rect.height();
    // A pressed button shifts its face, caption and outline one pixel right and down.
    const QPoint offset = state.Selected ? QPoint(1, 1) : QPoint(0, 0);
    painter.save();
    painter.translate(rect.topLeft());
    // A disabled button fades the way the options window's disabled download
    // buttons do, so that it never reads as one that can be pressed.
    const int light = state.Disabled ? std::max(kLightSB_, kDisabledLight) : kLightSB_;
    painter.drawImage(offset, RenderFace(w, h, light));

    // Caption.
    QRect textRect = QRect(0, 0, w, h).translated(offset);
    // The nata set raises the caption one pixel.
    if (nata_) textRect.translate(0, -1);
    int align = Qt::AlignCenter;
    if (margin_ >= 0) {
        const int indent = CaptionIndent(h, glyph_.isNull() ? 0 : glyph_.width());
        if (layout_ == TButtonLayout::GlyphRight) {
            textRect.setRight(textRect.right() - indent);
            align = Qt::AlignRight | Qt::AlignVCenter;
        } else {
            textRect.setLeft(textRect.left() + indent);
            align = Qt::AlignLeft | Qt::AlignVCenter;
        }
    }
    QColor textColour = FontColor();
    // A disabled caption turns grey only with grayDis_ set, and otherwise keeps the font colour.
    // The hover colour applies only to an enabled button with lightFont_ set.
    if (state.Disabled) {
        if (grayDis_) textColour = QColor(192, 192, 192);
    } else if (lightFont_ && hover_) {
        textColour = colorMouse_;
    }
    painter.setFont(CaptionFontFor(w, h));
    painter.setPen(textColour);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(textRect, align | Qt::TextSingleLine, text());
    // Restoring before the hook hands OnDrawButton the painter untranslated, matching the `rect`
    // it receives.
    painter.restore();

    if (OnDrawButton) OnDrawButton(this, painter, rect, state);

    if (!state.Focused || !kontur_) return;
    painter.save();
    painter.translate(rect.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!nata_) {
        const FocusOutline f = FocusOutlineFor(h, colorSB_);
        painter.setPen(Opaque(f.Colour));
        painter.setBrush(Qt::NoBrush);
        // For example w = 100, h = 30 gives the rectangle (7, 4, 85, 21) with corner radius 3.5.
        const QRect outline = QRect(f.InsetX, f.InsetY, w - 2 * f.InsetX - 1, h - 2 * f.InsetY - 1).translated(offset);
        painter.drawRoundedRect(outline, f.Corner / 2.0, f.Corner / 2.0);
    } else {
        const FocusDots d = FocusDotsFor(h, colorSB_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Opaque(d.Colour));
        painter.drawEllipse(QRect(d.Inset, d.Top, d.Diameter, d.Diameter));
        painter.drawEllipse(QRect(w - d.Inset - d.Diameter, d.Top, d.Diameter, d.Diameter));
    }
    painter.restore();
}

void TKavCardsButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Brace order follows ButtonDrawState: Selected, Disabled, Focused.
    DrawItem(painter, rect(), {isDown(), !isEnabled(), hasFocus()});
}

void TKavCardsButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    // hover_ is set before the callback, so OnMouseEnter already sees IsHovered() true.
    hover_ = true;
    update();
    if (OnMouseEnter) OnMouseEnter(this);
}

void TKavCardsButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    // Cleared before the callback, so OnMouseLeave sees IsHovered() false.
    hover_ = false;
    update();
    if (OnMouseLeave) OnMouseLeave(this);
}

void TKavCardsButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    switch (event->type()) {
    // The caption colour and font depend on these states, so the button repaints when they change.
    case QEvent::EnabledChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange: update(); break;
    default: break;
    }
}

// Sending the event to the press handler means the release that follows completes a click, as
// after any other press.
void TKavCardsButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a second press.
    mousePressEvent(event);
}

}  // namespace pelko
