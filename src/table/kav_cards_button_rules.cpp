/*
 * Works out the geometry and colours of the card button for a given height. The three standard
 * heights 30, 45 and 60 map to height classes 1 to 3, which pick fixed values. Any other height
 * gets class 0 and falls back to formulas built on CapWidth and rounded with RoundEven. The
 * functions hold no state and touch no widget, and HeightClass is the switch that most of them go
 * through.
 */
#include "kav_cards_button_rules.h"

#include "table_layout.h"

namespace pelko {

// Any value other than D45 or D60 falls to the default and gives 30.
int HeightOf(THeightSB h) {
    switch (h) {
    case THeightSB::D45: return 45;
    case THeightSB::D60: return 60;
    default: return 30;
    }
}

// Only the exact heights count; for example 44 gives class 0 and takes the formula paths
// elsewhere.
int HeightClass(int h) {
    switch (h) {
    case 30: return 1;
    case 45: return 2;
    case 60: return 3;
    default: return 0;
    }
}

// The set is chosen by range, not by exact height: 31 to 45 gives "44" and anything above 45 gives
// "59". For example h = 50 without nata gives "R59", and heights of 0 or less give "29".
QString PieceSet(int h, bool nata) {
    const QString set = h <= 30 ? QStringLiteral("29") : (h <= 45 ? QStringLiteral("44") : QStringLiteral("59"));
    return (nata ? QStringLiteral("Q") : QStringLiteral("R")) + set;
}

// Scales the nearest set's cap width by h over that set's own height, so 30, 45 and 60 give
// exactly 8, 13 and 17. For example h = 40 gives 13 * 40 / 45 = 11.56, which rounds to 12.
int CapWidth(int h) {
    if (h <= 30) return RoundEven(8.0 * h / 30);
    if (h <= 45) return RoundEven(13.0 * h / 45);
    return RoundEven(17.0 * h / 60);
}

int ClassCapWidth(int heightClass) {
    static constexpr int kCaps[4] = {0, 8, 13, 17};
    // A class outside 0..3 gives 0 instead of reading past the table.
    return heightClass >= 0 && heightClass <= 3 ? kCaps[heightClass] : 0;
}

// Each table holds h - 1 entries (29, 44, 59), one per painted row. The references point at
// function-local statics, so they stay valid for the whole run. Callers get the empty kNone for
// any other height and must check the size before indexing.
const std::vector<QRgb>& GradientRows(int h) {
    static const std::vector<QRgb> k30{
        0x800000, 0x110000, 0x875B5B, 0xE8ADAD, 0xDFA3A3, 0xD79999, 0xCF9191, 0xC88888, 0xC27F7F, 0xBC7575,
        0xB86C6C, 0xB46363, 0xB25959, 0xB05050, 0x982424, 0x880000, 0x900000, 0x990000, 0xA10000, 0xAA0000,
        0xB20000, 0xBB0000, 0xC30000, 0xCC0000, 0xD40000, 0xDD0000, 0xE50000, 0xEE0000, 0x800000};
    static const std::vector<QRgb> k45{
        0x800000, 0x0B0000, 0x845D5D, 0xEFB4B4, 0xE9AFAF, 0xE3A9A9, 0xDDA2A2, 0xD79C9C, 0xD29696, 0xCE9090, 0xC98B8B,
        0xC48585, 0xC17F7F, 0xBD7979, 0xBA7373, 0xB76D6D, 0xB56767, 0xB26161, 0xB25B5B, 0xB05555, 0xB04F4F, 0xAF4A4A,
        0x992222, 0x880000, 0x8D0000, 0x930000, 0x990000, 0x9E0000, 0xA40000, 0xAA0000, 0xAF0000, 0xB50000, 0xBB0000,
        0xC00000, 0xC60000, 0xCC0000, 0xD10000, 0xD70000, 0xDD0000, 0xE30000, 0xE80000, 0xEE0000, 0xF40000, 0x800000};
    static const std::vector<QRgb> k60{
        0x800000, 0x090000, 0x835E5E, 0xF3B7B7, 0xEDB2B2, 0xE8AEAE, 0xE4A9A9, 0xE0A5A5, 0xDB9F9F, 0xD69C9C,
        0xD29797, 0xCE9393, 0xCA8E8E, 0xC78A8A, 0xC48686, 0xC18181, 0xBE7D7D, 0xBD7878, 0xB97474, 0xB76F6F,
        0xB56B6B, 0xB46666, 0xB16161, 0xB05D5D, 0xAF5959, 0xAE5454, 0xAD5050, 0xAC4B4B, 0xAC4747, 0x962121,
        0x840000, 0x880000, 0x8C0000, 0x900000, 0x940000, 0x990000, 0x9D0000, 0xA10000, 0xA50000, 0xAA0000,
        0xAE0000, 0xB20000, 0xB60000, 0xBB0000, 0xBF0000, 0xC30000, 0xC80000, 0xCC0000, 0xD00000, 0xD40000,
        0xD90000, 0xDD0000, 0xE10000, 0xE50000, 0xEA0000, 0xEE0000, 0xF20000, 0xF60000, 0x800000};
    static const std::vector<QRgb> kNone;
    switch (HeightClass(h)) {
    case 1: return k30;
    case 2: return k45;
    case 3: return k60;
    default: return kNone;
    }
}

int GlyphLeft(int h) {
    switch (HeightClass(h)) {
    case 1: return 15;
    case 2: return 18;
    case 3: return 20;
    // Outside the classes: h = 40 has q = 12, and 1.6 * 12 = 19.2 gives 19.
    default: return RoundEven(1.6 * CapWidth(h));
    }
}

int CaptionIndent(int h, int glyphWidth) {
    switch (HeightClass(h)) {
    case 1: return glyphWidth + 25;
    case 2: return glyphWidth + 28;
    case 3: return glyphWidth + 30;
    // The formula gap is the GlyphLeft formula plus 10, so the caption clears the glyph by the
    // same margin the glyph keeps from the edge.
    default: return glyphWidth + RoundEven(1.6 * CapWidth(h)) + 10;
    }
}

FocusOutline FocusOutlineFor(int h, TColorSB style) {
    FocusOutline f;
    // The geometry is set first by height class. The trailing 0 is only a placeholder, because the
    // colour is filled in by style below.
    switch (HeightClass(h)) {
    case 1: f = {7, 4, 7, 0}; break;
    case 2: f = {9, 5, 9, 0}; break;
    case 3: f = {11, 6, 11, 0}; break;
    default: {
        const int b = h <= 20 ? 3 : (h <= 30 ? 4 : (h <= 60 ? 5 : 6));
        // For example h = 40 gives q = 12, InsetX = RoundEven(9.6) = 10, InsetY b = 5 and Corner =
        // 10.
        f = {RoundEven(0.8 * CapWidth(h)), b, 2 * b, 0};
    }
    }
    switch (style) {
    case TColorSB::DRed:
    case TColorSB::DYellow: f.Colour = qRgb(255, 200, 200); break;
    case TColorSB::DGreen: f.Colour = qRgb(200, 200, 255); break;
    case TColorSB::DBlue:
    case TColorSB::DNavy: f.Colour = qRgb(200, 255, 200); break;
    case TColorSB::DViolet: f.Colour = qRgb(255, 255, 200); break;
    case TColorSB::DOrang: f.Colour = qRgb(255, 128, 64); break;
    case TColorSB::DCards: f.Colour = qRgb(200, 175, 50); break;
    }
    return f;
}

FocusDots FocusDotsFor(int h, TColorSB style) {
    FocusDots d;
    d.Diameter = h <= 20 ? 3 : (h <= 30 ? 4 : (h <= 45 ? 5 : (h <= 60 ? 6 : 7)));
    // Centres the dot vertically: h = 30 gives diameter 4 and Top = 15 - 2 = 13.
    d.Top = RoundEven(h / 2.0 - d.Diameter / 2.0);
    switch (HeightClass(h)) {
    case 1: d.Inset = 10; break;
    case 2: d.Inset = 13; break;
    case 3: d.Inset = 15; break;
    default: d.Inset = CapWidth(h);
    }
    switch (style) {
    case TColorSB::DRed: d.Colour = qRgb(255, 255, 0); break;
    case TColorSB::DYellow: d.Colour = qRgb(255, 0, 0); break;
    case TColorSB::DGreen:
    case TColorSB::DBlue: d.Colour = qRgb(0, 0, 255); break;
    case TColorSB::DNavy: d.Colour = qRgb(0, 128, 0); break;
    case TColorSB::DViolet:
    case TColorSB::DOrang: d.Colour = qRgb(255, 255, 255); break;
    case TColorSB::DCards: d.Colour = qRgb(220, 180, 255); break;
    }
    return d;
}

}  // namespace pelko
