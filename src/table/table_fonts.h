// The four font roles of the table and the rules that turn a base size into a
// pixel height for each of them.
#pragma once

#include <QFont>
#include <QString>

#include <array>

namespace pelko {

enum class FontRole { Serif, Decor, Fixed, Conew };

struct TableFonts {
    // Indexed by FontRole.
    std::array<QString, 4> Face{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Sans MS"),
                                QStringLiteral("Fixedsys"), QStringLiteral("Courier New")};
    std::array<int, 4> Percent{100, 100, 100, 100};

    // From the settings' order: decor, serif, fixed, conew.
    static TableFonts FromSettingsOrder(const std::array<QString, 4>& names, const std::array<int, 4>& percents);

    const QString& FaceOf(FontRole r) const { return Face[static_cast<int>(r)]; }
    // Pixel height (character cell) of base size n in role r: round(n * percent / 100).
    int FontSize(int n, FontRole r) const;
};

// A font as the painting code needs it; PixelHeight is the character cell height.
struct FontSpec {
    QString Face;
    int PixelHeight = 0;
    bool Bold = false;
    bool FixedPitch = false;
};

// SetTableFonts: the menu and action buttons.
FontSpec TableButtonFont(const TableFonts& fonts, double cs, bool smallWindow);
// The five menu list buttons and the four information panels of the menu screen.
FontSpec MenuListFont(const TableFonts& fonts, double cs, bool smallWindow);
// The waiting window of network play: its buttons and its labels.
FontSpec WaitingButtonFont(const TableFonts& fonts);
FontSpec WaitingLabelFont(const TableFonts& fonts);

// A font `k` times as large (pixel or point size, whichever it is given in): the
// small window's design at the table scale of a larger window.
QFont ScaledFont(QFont font, double k);

}  // namespace pelko
