// Painting the table's picture widgets into their drawing surfaces. Every widget
// is erased by drawing the table background under it, then its content is drawn
// on top; the surfaces keep their last painting until they are painted again.
#pragma once

#include "table_fonts.h"
#include "table_layout.h"
#include "table_paint_cards.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace pelko {

// Plate field sentinels: erase the field / leave it as it is.
inline constexpr std::int32_t kPlateErase = -1000000;
inline constexpr std::int32_t kPlateLeave = -2000000;

// Everything the painting needs besides the widget's own values.
struct TablePaintContext {
    TableScale Scale;
    TableFonts Fonts;
    QSize Cell{71, 96};
    QImage Background;  // the table background at table size; null when there is none
    QRgb Colour = qRgb(0, 128, 0);
    CardPictures Cards;
    qreal Dpr = 1;     // device pixel ratio of the screen the table is on
    int Language = 0;  // the corner letters of the built-in deck follow it
    // Faces and backs scaled to the cell, by resource code ("" for the back).
    mutable QHash<QString, QImage> ScaledCards;

    int S(double v) const { return Scale.S(v); }
    // Drops the scaled pictures (after the deck, the back or the size changed).
    void ForgetScaled() const { ScaledCards.clear(); }
};

// A font whose character cell is `cellHeight` pixels high.
QFont CellFont(const QString& face, int cellHeight, bool bold);
// A font of a point size (at 96 pixels per inch, as the table was designed).
QFont PointFont(const QString& face, int pointSize, bool bold);

// Draws the table background under a widget placed at `place` into its surface.
void EraseFromBackground(QImage& surface, const QRect& place, const TablePaintContext& ctx);

// One card cell: a face ("##" draws nothing, "No" an empty outline, "X" + marker
// a marker picture when the deck has one) or the current back.
void DrawCardFace(QPainter& p, int x, int y, const QString& code, const TablePaintContext& ctx);
void DrawCardBack(QPainter& p, int x, int y, const TablePaintContext& ctx);

struct HandCards {
    QStringList Codes;    // card codes as text ("6ч", "##", "No")
    QStringList Markers;  // per card, "#" = no marker
};

// DrawHand: the seat's cards fanned in its hand area; faces or backs.
void PaintHand(QImage& surface, const QRect& place, const HandCards& hand, bool showFaces,
               const TablePaintContext& ctx);

// ShowSpeech. Returns the base font size used (18, 16 or 14; 0 when only erased).
int PaintSpeech(QImage& surface, const QRect& place, const QString& text, char colourCode,
                const TablePaintContext& ctx);

struct PlateRequest {
    int TurnMark = 0;  // 1 draw the hand, 2 erase it, else leave
    bool ShowBackground = false;
    std::int32_t PairRight = kPlateLeave;  // place
    std::int32_t PairLeft = kPlateLeave;   // bid
    std::int32_t Middle = kPlateLeave;     // the deal's result
    std::int32_t Top = kPlateLeave;        // the score
    bool SignedDisplay = false;            // end of game: positive scores in red with "+"
    int SeatCounter = 0;                   // shown when ShowSeatCounter and not 0
    bool ShowSeatCounter = false;
};

// DrawScorePlate. `clean` keeps the freshly drawn plate so that single fields can
// be erased later; it is made on the first paint or with ShowBackground.
void PaintPlate(QImage& surface, QImage& clean, const QRect& place, int seat, const PlateRequest& r,
                const TablePaintContext& ctx);

// DrawDealInfo.
void PaintDealInfo(QImage& surface, const QRect& place, const QString& roundWord, int roundNo,
                   const QString& gameWord, int gameNo, const TablePaintContext& ctx);
// The game's position in its cycle: gameNo mod perCycle, perCycle for 0.
int CyclePosition(int gameNo, int perCycle);

struct ChatLine {
    QString Text;
    int Seat = 0;  // 0 = free slot
};
using ChatLines = std::array<ChatLine, 4>;

// The chat strip's font and the rule that shortens a line to s(85) pixels.
QFont ChatFont(const TablePaintContext& ctx);
QString ShortenChatText(const QString& text, const QFont& font, int maxWidth);
// AddChatLine on the line store: drops the protocol mark, shortens, takes the
// first free slot or scrolls the lines up.
void AddChatLine(ChatLines& lines, int senderSeat, const QString& message, const TablePaintContext& ctx);
void PaintChat(QImage& surface, const QRect& place, const ChatLines& lines, const TablePaintContext& ctx);

// ShowSeatTimer: value -1 only erases.
void PaintSeatTimer(QImage& surface, const QRect& place, int value, const TablePaintContext& ctx);

}  // namespace pelko
