// The drawing helpers and the house palette shared by every picture the program
// draws itself: at build time by make-assets, at run time by the table (the
// built-in deck at the size it is shown at).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace pelko::art {

// The house palette: green baize, deep red, ivory, antique gold, ink.
namespace colour {
inline const QColor Felt{22, 102, 58};
inline const QColor FeltDark{12, 62, 36};
inline const QColor FeltLight{44, 140, 82};
inline const QColor Red{196, 28, 36};
inline const QColor RedDark{122, 14, 22};
inline const QColor Ivory{252, 249, 240};
inline const QColor Paper{255, 255, 252};
inline const QColor Parchment{236, 222, 186};
inline const QColor Gold{214, 170, 62};
inline const QColor GoldLight{250, 222, 130};
inline const QColor GoldDark{140, 100, 28};
inline const QColor Ink{24, 24, 32};
inline const QColor Navy{28, 48, 112};
inline const QColor Sky{70, 130, 200};
inline const QColor Skin{246, 208, 170};
}  // namespace colour

// A transparent ARGB canvas of the given size.
QImage Canvas(int w, int h);
// A canvas for a picture of logical size w x h on a screen of device pixel ratio
// `dpr`: round(w·dpr) x round(h·dpr) pixels, marked with that ratio.
QImage Canvas(int w, int h, qreal dpr);
// Antialiased painter on an image.
void Begin(QPainter& p, QImage& image);
// A font by family and pixel height.
QFont Font(const char* family, int pixelHeight, bool bold = true);
// Text drawn centred in a rect with a dark outline and a fill.
void OutlinedText(QPainter& p, const QRectF& rect, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal outlineWidth = 2.0,
                  int flags = Qt::AlignCenter);
// A rounded panel with a vertical gradient and a gold rim.
void Panel(QPainter& p, const QRectF& rect, qreal radius, const QColor& top, const QColor& bottom,
           const QColor& rim = colour::Gold, qreal rimWidth = 2.0);
// Suit shapes in a unit box (0..1); suit 0 hearts, 1 diamonds, 2 clubs, 3 spades.
QPainterPath SuitPath(int suit);
QColor SuitColour(int suit);
// A suit pip filled in its colour, centred on `centre` with height `size`.
void DrawPip(QPainter& p, int suit, QPointF centre, qreal size, bool upsideDown = false);

}  // namespace pelko::art
