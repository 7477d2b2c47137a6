// The geometry and colours of the card button, apart from the widget so that
// they can be checked without a display.
#pragma once

#include "recolour.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace pelko {

enum class THeightSB { D30, D45, D60 };

int HeightOf(THeightSB h);  // 30, 45, 60

// 1 for height 30, 2 for 45, 3 for 60, 0 for any other height.
int HeightClass(int h);

// Piece set prefix for a height: "R29"/"R44"/"R59", or the "Q" set with nata.
QString PieceSet(int h, bool nata);
// Cap width q = round(c * H / n) with (c, n) = (8, 30), (13, 45), (17, 60) by set.
int CapWidth(int h);
// The cap width of a standard height class (8, 13, 17); 0 for class 0.
int ClassCapWidth(int heightClass);

// The body's row colours at a standard height (H - 1 rows, top first); empty for
// other heights.
const std::vector<QRgb>& GradientRows(int h);

// x of a left-laid glyph: 15, 18, 20 at the standard heights, round(1.6 q) otherwise.
int GlyphLeft(int h);
// Where a left-aligned caption starts after a glyph `glyphWidth` wide.
int CaptionIndent(int h, int glyphWidth);

// The focus outline of the normal set.
struct FocusOutline {
    int InsetX = 0;
    int InsetY = 0;
    int Corner = 0;  // diameter
    QRgb Colour = 0;
};
FocusOutline FocusOutlineFor(int h, TColorSB style);

// The two focus dots of the alternative set.
struct FocusDots {
    int Diameter = 0;
    int Top = 0;
    int Inset = 0;  // from the left and right edges
    QRgb Colour = 0;
};
FocusDots FocusDotsFor(int h, TColorSB style);

}  // namespace pelko
