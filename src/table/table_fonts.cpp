/*
 * Builds per-role faces and percentages from the settings and derives the fonts of the table
 * buttons, the menu lists and the waiting window. Each size goes through FontSize and RoundEven,
 * while ScaledFont rescales an existing QFont.
 */
#include "table_fonts.h"

#include <algorithm>
#include <cmath>

#include "table_layout.h"

namespace pelko {

TableFonts TableFonts::FromSettingsOrder(const std::array<QString, 4>& names, const std::array<int, 4>& percents) {
    TableFonts f;
    const FontRole order[4] = {FontRole::Decor, FontRole::Serif, FontRole::Fixed, FontRole::Conew};
    for (int i = 0; i < 4; ++i) {
        const int r = static_cast<int>(order[i]);
        // A blank name keeps the role's default face, but the percent is always taken.
        if (!names[i].trimmed().isEmpty()) f.Face[r] = names[i];
        f.Percent[r] = percents[i];
    }
    return f;
}

int TableFonts::FontSize(int n, FontRole r) const {
    // Ties round to even: base 11 at 150% is 16.5, which gives 16.
    return RoundEven(n * Percent[static_cast<int>(r)] / 100.0);
}

FontSpec TableButtonFont(const TableFonts& fonts, double cs, bool smallWindow) {
    const double k = smallWindow ? 1.0 : 0.9;
    // The role percentage applies first, then the scale and the 0.9 factor: 20 at cs 1.3 in a
    // larger window gives 20 * 1.17 = 23.4, so 23.
    return {fonts.FaceOf(FontRole::Decor), RoundEven(fonts.FontSize(20, FontRole::Decor) * cs * k), true, false};
}

FontSpec MenuListFont(const TableFonts& fonts, double cs, bool smallWindow) {
    if (smallWindow) return {fonts.FaceOf(FontRole::Fixed), fonts.FontSize(11, FontRole::Fixed), false, true};
    return {fonts.FaceOf(FontRole::Conew), fonts.FontSize(RoundEven(cs * 16), FontRole::Conew), true, true};
}

FontSpec WaitingButtonFont(const TableFonts& fonts) {
    return {fonts.FaceOf(FontRole::Decor), fonts.FontSize(20, FontRole::Decor), true, false};
}

FontSpec WaitingLabelFont(const TableFonts& fonts) {
    return {fonts.FaceOf(FontRole::Serif), fonts.FontSize(16, FontRole::Serif), false, false};
}

QFont ScaledFont(QFont font, double k) {
    // A zero, negative or unit factor returns the font unchanged.
    if (k <= 0 || k == 1.0) return font;
    if (font.pixelSize() > 0) font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * k))));
    else if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * k);
    return font;
}

}  // namespace pelko
