// Where everything sits on the game table. The table is designed on a 760 x 500
// base and scaled to the chosen window size; this file holds that arithmetic and
// nothing else, so it can be checked without a display.
#pragma once

#include "picture_names.h"  // PictureClass

#include <QRect>
#include <QSize>

#include <array>
#include <vector>

namespace pelko {

// Round to the nearest integer, halves to even (the rule used for every place).
int RoundEven(double v);

// Window size option 1..5: small, full screen, average 1, average 2, large.
enum WindowSizeOption { SmallWindow = 1, FullScreen = 2, AverageWindow1 = 3, AverageWindow2 = 4, LargeWindow = 5 };

inline constexpr int kBaseTableWidth = 760;
inline constexpr int kBaseTableHeight = 500;

struct TableScale {
    int WindowSize = SmallWindow;
    QSize Table{kBaseTableWidth, kBaseTableHeight};  // pixels
    double Sx = 1.0;
    double Sy = 1.0;
    double Cs = 1.0;  // card scale

    bool IsSmall() const { return WindowSize == SmallWindow; }
    // s(v): a base length at the card scale.
    int S(double v) const { return RoundEven(Cs * v); }
};

// The geometry of a window size; `clientArea` is used only for full screen. An
// option outside 1..5 is taken as the small window.
TableScale ScaleFor(int windowSize, QSize clientArea = {});

// The size hint the options window shows ("760 x 500" ...; empty for full screen).
const char* WindowSizeHint(int windowSize);

#ifdef PELKO_TABLE_OWN_PICTURE_CLASS
// Picture class of the card pictures: 1 small (cs < 1.3), 0 big scaled, 2 big (cs >= 2.0).
int PictureClass(double cs);
#endif

// Width x height of one card on the table for a deck shape group.
QSize CardCell(double cs, bool wideDeck);
// Extra spacing of narrow decks: 0 for wide decks and in the small window, else 5.
int NarrowDeckSpacing(bool wideDeck, int windowSize);

// A rectangle (L, T)-(R, B) on the base table.
struct BaseRect {
    int L = 0, T = 0, R = 0, B = 0;
    int W() const { return R - L; }
    int H() const { return B - T; }
    bool IsEmpty() const { return R <= L || B <= T; }
};

// The widget keeps its base size times the card scale while its centre moves
// with the table scale.
QRect ScaledRect(const BaseRect& base, const TableScale& scale);

// Base rectangles of the table's picture widgets, index 0..3 = seat 1..4 (the
// fourth widget of each kind is empty).
extern const std::array<BaseRect, 4> kHandAreaBase;
extern const std::array<BaseRect, 4> kPlateBase;
extern const std::array<BaseRect, 4> kSpeechBase;
extern const BaseRect kDealInfoBase;
extern const BaseRect kChatStripBase;

// Every place of the table at one window size (index 0..3 = seat 1..4).
struct TableLayout {
    TableScale Scale;
    QSize Cell;                        // card cell
    std::array<QRect, 4> HandArea;     // ImageCards1..4 (height = cell height)
    std::array<QRect, 4> Plate;        // ImageTab1..4
    std::array<QRect, 4> Speech;       // ImageSay1..4
    QRect DealInfo;                    // ImageKon
    QRect ChatStrip;                   // ImageMemo
    QRect Koloda, Stol, Help;          // unused by this game: empty
    QRect NameField;                   // Edit1
    int NameFieldFontHeight = 14;
    QRect SendButton;                  // BitBtn1
    std::array<QRect, 3> ActionButton; // Button7, Button8, Button12
    std::array<QRect, 3> SeatTimer;    // ImTimer1..3
};

TableLayout ComputeTableLayout(const TableScale& scale, bool wideDeck);

// x of every card of a hand of n cards inside a hand area `areaWidth` wide.
std::vector<int> HandFan(int areaWidth, int n, int cellWidth);

}  // namespace pelko
